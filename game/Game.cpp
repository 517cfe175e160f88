/*
 * Applies the game's rules to a GameData and plays no sound and draws nothing. SetLevel and
 * StartDeal prepare a game, EvaluatePatterns turns the row into offers, JudgeDrop and ApplyDrop
 * move a stack's top card into the row, ClaimValue and ApplyClaim book an offer, ClockStep charges
 * time, and JudgeEnd with CollectNext finish a game. The session calls these and shows what they
 * changed.
 */
#include "game/Game.h"

void SetLevel(GameData& g, int level) {
    g.Level = ClampLevel(level);
    // A level of 0 or 9 is first clamped to 1 or 4, so the table index stays within 0..3. Position
    // 0 is never used and keeps id 0.
    const LevelPatterns& lp = LevelTable[g.Level - 1];
    g.PatternCount = lp.Count;
    g.PatternIds.fill(0);
    for (int i = 1; i <= lp.Count; ++i)
        g.PatternIds[i] = lp.Ids[i - 1];
}

void StartDeal(GameData& g, const Table& dealt) {
    // Assigning through the Table base copies only the row, the joker position and the stacks, so
    // the level and the pattern ids stay as SetLevel left them.
    static_cast<Table&>(g) = dealt;
    for (int i = 1; i <= g.PatternCount; ++i)
        g.PatternState[i] = TPatternState::Open;
    g.Score = 0;
    g.ClockTicks = 0;
    g.GameState = gsNotStarted;
}

PositionSet EvaluatePatterns(GameData& g) {
    PositionSet evaluated;
    const RowFacts facts = AnalyseRow(g.Row);
    for (int i = 1; i <= g.PatternCount; ++i) {
        if (g.PatternState[i] == TPatternState::Claimed) continue;
        g.PatternState[i] = TestPattern(g.PatternIds[i], facts);
        evaluated.set(i);
    }
    return evaluated;
}

DropVerdict JudgeDrop(const GameData& g, int target) {
    if (target < 0 || target >= RowSize) return DropVerdict::Beside;
    // While the joker lies in the row, the next card must cover exactly the joker.
    if (g.JokerPos != -1 && target != g.JokerPos) return DropVerdict::JokerRule;
    return DropVerdict::Accepted;
}

void ApplyDrop(GameData& g, int stack, int target) {
    // The stack must hold a card, because TopCard reads entry StackCount - 1. FindJoker runs again
    // because the new card may cover the joker or be the other joker.
    g.Row[target] = g.TopCard(stack);
    --g.StackCount[stack];
    g.JokerPos = FindJoker(g.Row);
}

int ClaimValue(const GameData& g, int position) {
    if (position < 1 || position > g.PatternCount) return -1;
    const TPatternState s = g.PatternState[position];
    if (!IsOffered(s)) return -1;
    // Example: pattern 5 (base 10) pays 35, and with the joker in the row it pays 17.
    int points = ClaimPoints(g.PatternIds[position], s == TPatternState::OfferedBonus);
    if (g.JokerPos != -1) points /= 2; // the joker halves a claim, dropping a half point
    return points;
}

void ApplyClaim(GameData& g, int position, int points) {
    g.Score += points;
    g.PatternState[position] = TPatternState::Claimed;
    // The row pays for one pattern only; new offers come with the next drop.
    for (int i = 1; i <= g.PatternCount; ++i)
        if (IsOffered(g.PatternState[i])) g.PatternState[i] = TPatternState::Open;
}

bool ClockStep(GameData& g) {
    if (g.GameState != gsRunning) return false;
    ++g.ClockTicks;
    // Ticks 1 and 2 return false, tick 3 takes a point, and tick 6 takes the next.
    if (g.ClockTicks % TicksPerPoint != 0) return false;
    --g.Score;
    return true;
}

EndVerdict JudgeEnd(const GameData& g) {
    int claimed = 0;
    for (int i = 1; i <= g.PatternCount; ++i)
        if (g.PatternState[i] == TPatternState::Claimed) ++claimed;
    if (claimed == g.PatternCount) return EndVerdict::Won; // tested before the empty stacks
    if (g.CardsInStacks() > 0) return EndVerdict::Playing;
    return EndVerdict::Lost;
}

int CollectNext(GameData& g) {
    for (int s = 0; s < StackTotal; ++s) {
        if (g.StackCount[s] > 0) {
            --g.StackCount[s];
            g.Score += PointsPerCollectedCard;
            return s;
        }
    }
    return -1;
}

ToolbarState ToolbarFor(TGameState state) {
    switch (state) {
    case gsNotStarted:
        return {true, false, false};
    case gsRunning:
        return {true, true, true};
    case gsPaused:
        // A paused game leaves only Pause usable, which resumes it.
        return {false, false, true};
    case gsWon:
    case gsLost:
        return {true, false, false};
    }
    return {true, false, false};
}
