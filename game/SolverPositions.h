#pragma once
// The positions of the search and what it keeps about them: how two positions that play alike
// are told apart, what a row offers, and where a position met before in a layer is.

#include "game/Solver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace solver {

// One position of the search: the row as the cards lie (a drop names a row position), how many
// cards each stack still holds, the patterns claimed, and the step that led here.
struct Node {
    std::array<std::int8_t, RowSize> Row{};
    std::array<std::int8_t, StackTotal> Height{};
    std::int8_t Stack = -1, Target = -1; // the drop that led here
    std::int8_t ClaimPos = 0;            // the position claimed after it, 0 for none
    std::uint32_t Claimed = 0;           // bit i - 1: pattern position i
    std::int32_t Points = 0;             // claimed so far
    std::int32_t Parent = -1;            // index in the previous layer
};

struct Candidate {
    Node N;
    std::uint64_t Key = 0;
    std::int64_t Rank = 0;
    int Bound = 0;
};

// An object rather than a function, so that the sorts that take it inline it.
inline constexpr auto Better = [](const Candidate& a, const Candidate& b) {
    if (a.Rank != b.Rank) return a.Rank > b.Rank;
    return a.Key < b.Key;
};

inline int CardIndex(CardCode card) {
    return IsJoker(card) ? 52 : ColourIndex(card) * ValueCount + ValueField(card);
}

// The row's cards as indices 0..52, in increasing order (the row never holds both jokers, so
// they differ).
inline std::array<int, RowSize> SortedRow(const std::array<std::int8_t, RowSize>& row) {
    std::array<int, RowSize> r;
    for (int q = 0; q < RowSize; ++q)
        r[q] = CardIndex(row[q]);
    if (r[0] > r[1]) std::swap(r[0], r[1]);
    if (r[2] > r[3]) std::swap(r[2], r[3]);
    if (r[0] > r[2]) std::swap(r[0], r[2]);
    if (r[1] > r[3]) std::swap(r[1], r[3]);
    if (r[1] > r[2]) std::swap(r[1], r[2]);
    return r;
}

// Positions that differ only in where the row cards lie play alike: the key sorts the row.
inline std::uint64_t KeyOf(const Node& n, const std::array<int, RowSize>& sorted) {
    std::uint64_t key = n.Claimed;
    for (int q = 0; q < RowSize; ++q)
        key = (key << 6) | static_cast<std::uint64_t>(sorted[q]);
    for (int s = 0; s < StackTotal; ++s)
        key = (key << 4) | static_cast<std::uint64_t>(n.Height[s]);
    return key;
}

// What a row offers, worked out once per set of four cards: the search meets the same rows
// over and over. Indexed by the rank of the sorted card indices among all sets of four.
class RowOffers {
  public:
    explicit RowOffers(const std::array<PatternId, MaxPatternCount + 1>& ids, int count)
        : m_ids(ids), m_count(count) {
        for (int n = 0; n <= 53; ++n) {
            m_choose[n][0] = 1;
            for (int k = 1; k <= RowSize; ++k)
                m_choose[n][k] = n == 0 ? 0 : m_choose[n - 1][k - 1] + m_choose[n - 1][k];
        }
    }
    // Where a row's offers are kept.
    std::size_t SlotOf(const std::array<int, RowSize>& sorted) const {
        std::size_t at = 0;
        for (int k = 0; k < RowSize; ++k)
            at += static_cast<std::size_t>(m_choose[sorted[k]][k + 1]);
        return at;
    }
    void Prefetch(std::size_t at) const {
        if (!m_table.empty()) __builtin_prefetch(&m_table[at]);
    }
    // Bits 0..17: pattern position i + 1 offered; bits 32..49: offered with the colour bonus.
    std::uint64_t Of(const std::array<CardCode, RowSize>& row, std::size_t at) {
        if (m_table.empty()) m_table.assign(static_cast<std::size_t>(m_choose[53][RowSize]), 0);
        std::uint64_t& entry = m_table[at];
        if (entry == 0) {
            entry = Known;
            const RowFacts facts = AnalyseRow(row);
            for (int i = 1; i <= m_count; ++i) {
                const TPatternState st = TestPattern(m_ids[i], facts);
                if (IsOffered(st)) entry |= std::uint64_t{1} << (i - 1);
                if (st == TPatternState::OfferedBonus) entry |= std::uint64_t{1} << (32 + i - 1);
            }
        }
        return entry;
    }

  private:
    static constexpr std::uint64_t Known = std::uint64_t{1} << 63;
    const std::array<PatternId, MaxPatternCount + 1>& m_ids;
    int m_count;
    std::array<std::array<std::int64_t, RowSize + 1>, 54> m_choose{};
    std::vector<std::uint64_t> m_table;
};

// One entry per position met in a layer: the index of its candidate. Open addressing, cleared
// between layers without giving its memory back.
class PositionIndex {
  public:
    void Reset(std::size_t expected) {
        std::size_t size = 1024;
        while (size < 2 * expected)
            size *= 2;
        if (m_slots.size() < size) m_slots.resize(size);
        m_mask = size - 1;
        std::fill(m_slots.begin(), m_slots.begin() + static_cast<std::ptrdiff_t>(size), Slot{});
    }
    // The index stored for key, or stores fresh and answers -1.
    int FindOrAdd(std::uint64_t key, int fresh) {
        std::size_t at = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & m_mask;
        while (m_slots[at].Index >= 0) {
            if (m_slots[at].Key == key) return m_slots[at].Index;
            at = (at + 1) & m_mask;
        }
        m_slots[at] = {key, fresh};
        return -1;
    }

  private:
    struct Slot {
        std::uint64_t Key = 0;
        int Index = -1;
    };
    std::vector<Slot> m_slots;
    std::size_t m_mask = 0;
};

inline std::array<CardCode, RowSize> RowOf(const Node& n) {
    return {n.Row[0], n.Row[1], n.Row[2], n.Row[3]};
}

} // namespace solver
