/*
 * Plays the game out greedily on a copy of the given state: it claims the best paying offer, then
 * for each drop tries every accepted target from every non-empty stack, keeps the drop whose row
 * offers most, and claims again, recording each move. A won game adds the collecting bonus for the
 * cards left in the stacks.
 */
#include "game/SolverGreedy.h"

#include <algorithm>

namespace solver {

bool GameOver(const GameData& g) {
    return g.GameState == gsWon || g.GameState == gsLost || JudgeEnd(g) != EndVerdict::Playing;
}

SolverResult GreedyPlay(const GameData& from) {
    SolverResult result;
    if (GameOver(from)) return result;
    GameData g = from;
    // Only a strictly positive value is claimed, so when nothing pays, at stays 0 and no move is
    // made.
    const auto claimBest = [&]() {
        int best = 0, at = 0;
        for (int i = 1; i <= g.PatternCount; ++i)
            if (ClaimValue(g, i) > best) best = ClaimValue(g, i), at = i;
        if (at == 0) return;
        result.Moves.push_back(SolverMove::Claim(g.PatternIds[at], at));
        result.Points += best;
        ApplyClaim(g, at, best);
    };
    const auto bestOffer = [](GameData& t) {
        EvaluatePatterns(t);
        int best = 0;
        for (int i = 1; i <= t.PatternCount; ++i)
            best = std::max(best, ClaimValue(t, i));
        return best;
    };
    claimBest();
    while (JudgeEnd(g) == EndVerdict::Playing) {
        // Starting at -1 lets the first accepted drop win even when its row offers nothing.
        int bestPay = -1, bestStack = -1, bestTarget = -1;
        for (int s = 0; s < StackTotal; ++s) {
            if (g.StackCount[s] == 0) continue;
            for (int t = 0; t < RowSize; ++t) {
                if (JudgeDrop(g, t) != DropVerdict::Accepted) continue;
                GameData trial = g;
                ApplyDrop(trial, s, t);
                const int pay = bestOffer(trial);
                if (pay > bestPay) bestPay = pay, bestStack = s, bestTarget = t;
            }
        }
        ApplyDrop(g, bestStack, bestTarget);
        EvaluatePatterns(g);
        result.Moves.push_back(SolverMove::Drop(bestStack, bestTarget));
        ++result.Nodes;
        if (JudgeEnd(g) != EndVerdict::Playing) break;
        claimBest();
    }
    if (JudgeEnd(g) == EndVerdict::Won) {
        result.Won = true;
        result.Points += PointsPerCollectedCard * g.CardsInStacks();
    }
    return result;
}

} // namespace solver

SolverResult SolveGreedy(const GameData& from) {
    SolverResult result = solver::GreedyPlay(from);
    // A finished game gets no bound and keeps the default.
    if (!solver::GameOver(from)) result.Bound = UpperBound(from);
    return result;
}
