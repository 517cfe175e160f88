#pragma once
// What a claim of each pattern could still pay from a set of cards: the cards that can still
// meet in the row. The search's bounds and its ranking ask it of many millions of sets.

#include "game/Solver.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace solver {

// Sets of values of one colour, bit v - 1 for value v.
inline constexpr std::uint16_t AllValues = (1u << ValueCount) - 1;
inline constexpr int MaskCount = 1 << ValueCount;

// Facts about every set of values of one colour, worked out once: the search asks them
// millions of times.
struct MaskFacts {
    std::array<std::uint8_t, MaskCount> Size{};
    // Sums of the 3 or 4 highest and lowest values, -1 where the set holds fewer.
    std::array<std::int8_t, MaskCount> High3{}, High4{}, Low3{}, Low4{};
    // The most values the set holds within any four values in a row.
    std::array<std::uint8_t, MaskCount> InFourInARow{};
};

extern const MaskFacts FactsTable;

inline const MaskFacts& Facts() {
    return FactsTable;
}

inline int Size(unsigned mask) {
    return Facts().Size[mask & AllValues];
}

constexpr std::uint16_t ValuesWhere(bool (*pred)(int)) {
    std::uint16_t mask = 0;
    for (int v = 1; v <= ValueCount; ++v)
        if (pred(v)) mask |= static_cast<std::uint16_t>(1u << (v - 1));
    return mask;
}

inline constexpr std::uint16_t OddValues = ValuesWhere([](int v) { return v % 2 == 1; });
inline constexpr std::uint16_t EvenValues = ValuesWhere([](int v) { return v % 2 == 0; });
inline constexpr std::uint16_t ThreesValues = ValuesWhere([](int v) { return v % 3 == 0; });
inline constexpr std::uint16_t OnesValues = ValuesWhere([](int v) { return v == 1 || v == 11; });
inline constexpr std::uint16_t FoursValues = ValuesWhere([](int v) { return v % 4 == 0; });
inline constexpr std::uint16_t FourValue = ValuesWhere([](int v) { return v == 4; });
inline constexpr std::uint16_t HighValues = ValuesWhere([](int v) { return v >= 8; });
inline constexpr std::uint16_t LowValues = ValuesWhere([](int v) { return v <= 7; });

// What a claim of a pattern pays: plain, and with the colour bonus (0 where none is possible).
using PatternPays = std::array<int, 2>;
// What each pattern of a game pays, by pattern position.
using Pays = std::array<int, MaxPatternCount + 1>;

PatternPays PaysOf(PatternId id);

// What each unclaimed pattern could still pay from the cards: the patterns at positions
// 1..count, with their ids and pays by position; bit i - 1 of claimed stands for position i.
Pays MostFrom(const CardSet& cards, std::uint32_t claimed, int count,
              const std::array<PatternId, MaxPatternCount + 1>& ids,
              const std::array<PatternPays, MaxPatternCount + 1>& pays);

// The cards of one colour, by value, that can serve a colour bonus of pattern id: a sequence
// counts the most within any four values in a row.
inline int GatheredIn(PatternId id, std::uint16_t values) {
    switch (id) {
    case PatternId::SumOver44:
        return Size(values & HighValues);
    case PatternId::OnlyOdd:
        return Size(values & OddValues);
    case PatternId::SumUnder14:
        return Size(values & LowValues);
    case PatternId::MultiplesOf2:
        return Size(values & EvenValues);
    case PatternId::MultiplesOf3:
        return Size(values & ThreesValues);
    case PatternId::Sequence:
        return Facts().InFourInARow[values & AllValues];
    default:
        return 0;
    }
}

// The most cards of one colour that can serve a colour bonus of pattern id, the values given
// for each colour. Defined here, as the ranking asks it for every position it weighs.
inline int GatheredFor(PatternId id, const std::array<std::uint16_t, ColourCount>& byColour) {
    int held = 0;
    for (std::uint16_t v : byColour)
        held = std::max(held, GatheredIn(id, v));
    return held;
}

} // namespace solver
