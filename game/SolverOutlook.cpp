#include "game/SolverSearch.h"

#include <algorithm>
#include <bit>

namespace solver {

// From the row's own pays (what it offers now) and the pays of all cards left, through the
// rings of cards near the top of the stacks: a pattern counts the best of its pays, each
// weighted by how near its cards lie. A card k deep in a stack takes k + 1 drops to reach.
Search::Outlook Search::OutlookOf(const std::array<CardCode, RowSize>& row,
                                  const std::array<std::int8_t, StackTotal>& height, std::uint32_t claimed,
                                  const Pays& now, const Pays& all) {
    RingKeys rings{};
    for (std::size_t r = 0; r < Rings.size(); ++r)
        rings[r] = TopKey(row, height, r);
    return OutlookOf(rings, claimed, now, all);
}

// The same from the sets of cards in the rings.
Search::Outlook Search::OutlookOf(const RingKeys& rings, std::uint32_t claimed, const Pays& now,
                                  const Pays& all) {
    Outlook o;
    // Only the open patterns are weighed, walked by their bits: late in a game most are
    // claimed.
    const std::uint32_t open = m_all & ~claimed;
    std::uint32_t pending = 0;
    for (std::uint32_t b = open; b; b &= b - 1) {
        const int i = std::countr_zero(b) + 1;
        o.Worth[i] = std::max(std::int64_t{m_ring[0]} * now[i], std::int64_t{m_ring.back()} * all[i]);
        if (now[i] > 0) continue;
        if (all[i] == 0)
            o.Drops[i] = Unreachable;
        else
            pending |= 1u << (i - 1);
    }
    // Every ring is weighed: a pattern met plainly near the top may pay its colour bonus
    // a little deeper.
    for (std::size_t r = 0; r < Rings.size(); ++r) {
        const SmallPays& at = CachedMostFrom(rings[r]);
        const std::int64_t weight = m_ring[r + 1];
        for (std::uint32_t b = open; b; b &= b - 1) {
            const int i = std::countr_zero(b) + 1;
            if (at[i] == 0) continue;
            o.Worth[i] = std::max(o.Worth[i], weight * at[i]);
            if (!(pending & (1u << (i - 1)))) continue;
            o.Drops[i] = static_cast<std::int8_t>(RingDrops[r + 1]);
            pending &= ~(1u << (i - 1));
        }
    }
    for (std::uint32_t b = pending; b; b &= b - 1)
        o.Drops[std::countr_zero(b) + 1] = static_cast<std::int8_t>(RingDrops.back());
    return o;
}

// The cached pays of a set of cards as the bound gathers them.
Pays Search::CachedMostFrom(const CardSet& cards) {
    std::uint64_t key = static_cast<std::uint64_t>(cards.Jokers) << JokerShift;
    for (int c = 0; c < ColourCount; ++c)
        key |= static_cast<std::uint64_t>(cards.Values[c]) << (16 * c);
    const SmallPays& small = CachedMostFrom(key);
    Pays most{};
    for (int i = 1; i <= m_count; ++i)
        most[i] = small[i];
    return most;
}

} // namespace solver
