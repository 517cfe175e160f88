/*
 * Entry points of the solver: a bound and a full search from a position, and the text form of a
 * card and of a solved deal. UpperBound puts the position into the search's terms (stack heights,
 * a mask of claimed patterns, whether an offer stands now) and asks for its bound; Solve runs the
 * search itself. A game already over gives 0 or an empty result.
 */
#include "game/Solver.h"
#include "game/SolverGreedy.h"
#include "game/SolverSearch.h"

using solver::GameOver;
using solver::Search;

int UpperBound(const GameData& from) {
    if (GameOver(from)) return 0;
    Search search(from, {});
    std::array<std::int8_t, StackTotal> height{};
    std::uint32_t claimed = 0;
    bool claimNow = false;
    for (int s = 0; s < StackTotal; ++s)
        height[s] = static_cast<std::int8_t>(from.StackCount[s]);
    // Pattern i (1-based) sets bit i - 1: patterns 1 and 3 claimed give claimed = 5.
    for (int i = 1; i <= from.PatternCount; ++i) {
        if (from.PatternState[i] == TPatternState::Claimed) claimed |= 1u << (i - 1);
        claimNow = claimNow || IsOffered(from.PatternState[i]);
    }
    return search.BoundOf(from.Row, height, claimed, claimNow);
}

SolverResult Solve(const GameData& from, const SolverSettings& settings) {
    if (GameOver(from)) return {};
    return Search(from, settings).Run();
}

std::string CardText(CardCode card) {
    if (IsJoker(card)) return "J";
    static constexpr char Letters[ColourCount] = {'R', 'G', 'B', 'V'};
    // The value field counts from 0, so a red card with field 4 prints as R5.
    return Letters[ColourIndex(card)] + std::to_string(ValueField(card) + 1);
}

std::string SolutionText(std::int32_t deal, const GameData& dealt, const SolverResult& result) {
    std::string text = "deal " + std::to_string(deal) + " level " + std::to_string(dealt.Level) + "\nrow";
    for (CardCode card : dealt.Row)
        text += " " + CardText(card);
    text += "\n";
    for (int s = 0; s < StackTotal; ++s) {
        text += "stack " + std::to_string(s + 1);
        for (int k = 0; k < dealt.StackCount[s]; ++k)
            text += " " + CardText(dealt.Stacks[s][k]);
        text += "\n";
    }
    for (const SolverMove& m : result.Moves) {
        if (m.Type == SolverMove::Kind::Drop)
            text += "drop " + std::to_string(m.Stack + 1) + " " + std::to_string(m.Target + 1) + "\n";
        else
            text += "claim " + std::to_string(m.PatternId) + "\n";
    }
    text += "points " + std::to_string(result.Points) + "\nbound " + std::to_string(result.Bound) + "\n";
    return text;
}
