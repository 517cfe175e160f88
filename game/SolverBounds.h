#pragma once
// The bound on what is still to come from a position, here rather than in SolverBounds.cpp
// with the others: the search asks it of every position it weighs, and a call for each would
// cost it about one per cent of its time.

#include "game/SolverSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>

namespace solver {

// The bound on what is still to come: each unclaimed pattern at most once, at most one
// claim per evaluation still to come, and the collecting bonus only when every pattern can
// still be claimed before the stacks run out.
inline int Search::FutureBound(const Pays& most, std::uint32_t claimed, int left, bool claimNow,
                               const Outlook& outlook) const {
    std::array<int, MaxPatternCount> best{};
    int open = 0, farthest = 0;
    bool everyOne = true;
    for (std::uint32_t b = m_all & ~claimed; b; b &= b - 1) {
        const int i = std::countr_zero(b) + 1;
        // Every drop but the one that empties the stacks brings an evaluation: a pattern
        // whose cards lie deeper than that is lost.
        const int drops = outlook.Drops[i];
        best[open] = drops <= left - 1 || (drops == 0 && claimNow) ? most[i] : 0;
        everyOne = everyOne && best[open] > 0;
        farthest = std::max(farthest, drops);
        ++open;
    }
    const int chances = (claimNow ? 1 : 0) + std::max(0, left - 1);
    int sum = 0;
    if (open <= chances) {
        for (int k = 0; k < open; ++k)
            sum += best[k];
        // The last claim comes after a drop for every claim but a standing one, and after
        // the drops that reach the deepest card needed.
        const int drops = std::max(open - (claimNow ? 1 : 0), farthest);
        if (everyOne && open > 0) sum += PointsPerCollectedCard * (left - drops);
    } else {
        std::sort(best.begin(), best.begin() + open, std::greater<>());
        for (int k = 0; k < chances; ++k)
            sum += best[k];
    }
    return sum;
}

} // namespace solver
