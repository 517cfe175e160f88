#include "game/SolverBounds.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace solver {

template <class RowCards>
CardSet Search::CardsLeft(const RowCards& row, const std::array<std::int8_t, StackTotal>& height,
                          int depth) const {
    CardSet set;
    for (CardCode c : row)
        set.Add(c);
    for (int s = 0; s < StackTotal; ++s)
        for (int k = std::max(0, height[s] - depth); k < height[s]; ++k)
            set.Add(m_game.Stacks[s][k]);
    return set;
}

// The bound of a position as it stands, before any drop: the quick one the search prunes
// with, or, when tight, also one that weighs a won and a lost end apart (some tens of
// milliseconds from a fresh deal).
int Search::BoundOf(const std::array<CardCode, RowSize>& row,
                    const std::array<std::int8_t, StackTotal>& height, std::uint32_t claimed, bool claimNow,
                    bool tight) {
    int left = 0;
    for (int h : height)
        left += h;
    const Pays all = MostFrom(CardsLeft(row, height, StackDepth), claimed);
    const Pays now = MostFrom(CardsLeft(row, height, 0), claimed);
    const int coarse = FutureBound(all, claimed, left, claimNow, OutlookOf(row, height, claimed, now, all));
    if (!tight) return coarse;
    return std::min(coarse, std::max(LostBound(all, claimed, left, claimNow),
                                     WonBound(row, height, claimed, claimNow, all)));
}

// A play that ends lost claims some patterns, never all: each at most once, one claim an
// evaluation, and none after the drop that empties the stacks.
int Search::LostBound(const Pays& most, std::uint32_t claimed, int left, bool claimNow) const {
    std::array<int, MaxPatternCount> best{};
    int open = 0;
    for (int i = 1; i <= m_count; ++i)
        if (!(claimed & (1u << (i - 1)))) best[open++] = most[i];
    std::sort(best.begin(), best.begin() + open, std::greater<>());
    const int chances = (claimNow ? 1 : 0) + std::max(0, left - 1);
    int sum = 0;
    for (int k = 0; k < std::min(chances, open - 1); ++k)
        sum += best[k];
    return sum;
}

// A play that ends won has claimed every open pattern from cards that had reached the row
// by its last claim: the row's and those dug from the top of the stacks. Over every way of
// digging D cards (how many from each stack), the patterns pay at most what the dug cards
// allow, and 21 for each of the cards not dug. More digging can only pay more for the
// patterns, so D stops growing once the pays of every card cannot make up for the cards no
// longer collected.
int Search::WonBound(const std::array<CardCode, RowSize>& row,
                     const std::array<std::int8_t, StackTotal>& height, std::uint32_t claimed, bool claimNow,
                     const Pays& all) {
    int left = 0, open = 0, payAll = 0;
    for (int h : height)
        left += h;
    for (int i = 1; i <= m_count; ++i)
        if (!(claimed & (1u << (i - 1)))) {
            ++open;
            payAll += all[i];
            if (all[i] == 0) return 0;
        }
    if (open == 0) return 0;
    int best = 0;
    CardSet base;
    for (CardCode c : row)
        base.Add(c);
    const int firstD = std::max(0, open - (claimNow ? 1 : 0));
    for (int d = firstD; d <= left - 1; ++d) {
        if (payAll + PointsPerCollectedCard * (left - d) <= best) break;
        int found = 0;
        Dig(0, d, height, base, claimed, found);
        if (found > 0) best = std::max(best, found + PointsPerCollectedCard * (left - d));
    }
    return best;
}

// The best sum of pays over every way to dig exactly `rest` more cards from stacks s and on.
void Search::Dig(int s, int rest, const std::array<std::int8_t, StackTotal>& height, const CardSet& cards,
                 std::uint32_t claimed, int& found) {
    if (s == StackTotal - 1) {
        if (rest > height[s]) return;
        CardSet set = cards;
        for (int k = 0; k < rest; ++k)
            set.Add(m_game.Stacks[s][height[s] - 1 - k]);
        const Pays pays = CachedMostFrom(set); // a copy: the cache holds its pays smaller
        int sum = 0;
        for (int i = 1; i <= m_count; ++i) {
            if (claimed & (1u << (i - 1))) continue;
            if (pays[i] == 0) return;
            sum += pays[i];
        }
        found = std::max(found, sum);
        return;
    }
    int below = 0;
    for (int t = s + 1; t < StackTotal; ++t)
        below += height[t];
    CardSet set = cards;
    for (int k = 0; k <= std::min<int>(rest, height[s]); ++k) {
        if (k > 0) set.Add(m_game.Stacks[s][height[s] - k]);
        if (rest - k <= below) Dig(s + 1, rest - k, height, set, claimed, found);
    }
}

} // namespace solver
