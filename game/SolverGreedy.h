#pragma once
// The greedy line: the search's first known play, and the baseline it must beat.

#include "game/Solver.h"

namespace solver {

// Whether the game has ended, or ends as it stands: nothing is left to play.
bool GameOver(const GameData& g);

// Greedy play: the best paying drop each time, every offer worth anything claimed.
SolverResult GreedyPlay(const GameData& from);

} // namespace solver
