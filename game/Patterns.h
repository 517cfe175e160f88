#pragma once
// The pattern catalogue: conditions on the four row cards, their points, and which
// patterns each skill level puts on the board.

#include "game/Cards.h"

#include <array>
#include <cstdint>

inline constexpr int PatternIdCount = 18; // ids 1..18
inline constexpr int MaxPatternCount = 18;
inline constexpr int LevelCount = 4;

// The patterns by the ids players, the pictures and the help know them by. The board, the texts
// and the stored games count them as plain numbers 1..18; the rules and the solver by name.
enum class PatternId : int {
    OnlyRed = 1,
    OnlyGreen = 2,
    OnlyBlue = 3,
    OnlyViolet = 4,
    TwoEqualValues = 5,
    ThreeEqualValues = 6,
    TwoPairs = 7,
    FourEqualValues = 8,
    SumOver44 = 9,
    OnlyOdd = 10,
    SumUnder14 = 11,
    MultiplesOf2 = 12,
    Sequence = 13,
    MultiplesOf3 = 14,
    AllDifferent = 15,
    OnlyOnes = 16, // values written with the digit 1 alone: 1 and 11
    MultiplesOf4 = 17,
    FourFours = 18,
};
static_assert(static_cast<int>(PatternId::FourFours) == PatternIdCount);

// The colour (0..3) that OnlyRed..OnlyViolet ask for: their ids follow the colours' order.
constexpr int OnlyColour(PatternId id) {
    return static_cast<int>(id) - static_cast<int>(PatternId::OnlyRed);
}

// The numbers are the ones the board drawing switches on (claimed shows picture 0).
enum class TPatternState : std::uint8_t { Open = 0, Offered = 1, OfferedBonus = 2, Claimed = 9 };

constexpr bool IsOffered(TPatternState s) {
    return s == TPatternState::Offered || s == TPatternState::OfferedBonus;
}

// Base value by pattern id; entry 0 is what a card collected at a won game is worth.
inline constexpr std::array<int, PatternIdCount + 1> BaseValues = {6,  23, 23, 23, 23, 10, 70,  37, 235, 89,
                                                                   13, 66, 12, 54, 43, 28, 131, 83, 655};

// Patterns 9..14, SumOver44 to MultiplesOf3, pay triple when every coloured card of the row has
// one colour.
constexpr bool ColourBonusPossible(PatternId id) {
    return id >= PatternId::SumOver44 && id <= PatternId::MultiplesOf3;
}
constexpr bool ColourBonusPossible(int id) {
    return ColourBonusPossible(static_cast<PatternId>(id));
}

struct LevelPatterns {
    int Count;
    std::array<int, MaxPatternCount> Ids; // ids at positions 1..Count, left to right
};

// Index 0 is level 1 (basic) .. index 3 is level 4 (champions).
inline constexpr std::array<LevelPatterns, LevelCount> LevelTable = {{
    {12, {1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16}},
    {14, {1, 2, 3, 4, 5, 6, 7, 8, 10, 13, 12, 14, 15, 16}},
    {16, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 12, 14, 17, 15, 16}},
    {18, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9, 13, 12, 14, 17, 15, 16, 18}},
}};

constexpr int ClampLevel(int level) {
    return level < 1 ? 1 : (level > 4 ? 4 : level);
}

// Everything the conditions need, worked out once per evaluation.
struct RowFacts {
    bool HasJoker = false;
    int Coloured = 0;                  // number of coloured cards (3 or 4)
    std::array<int, RowSize> Values{}; // values 1..13 of the coloured cards, first Coloured entries
    std::array<int, RowSize> Colours{};
    int SequenceLength = 0;
};

RowFacts AnalyseRow(const std::array<CardCode, RowSize>& row);

// Whether the pattern holds for the row; false for an id outside 1..18.
bool PatternHolds(PatternId id, const RowFacts& facts);

// Open, Offered or OfferedBonus for the pattern on this row.
TPatternState TestPattern(PatternId id, const RowFacts& facts);
inline TPatternState TestPattern(int id, const RowFacts& facts) {
    return TestPattern(static_cast<PatternId>(id), facts);
}

// Points of a claim before the joker halving: base x 3.5, or x 10.5 with the colour bonus,
// rounded to the nearest integer with halves to the even neighbour.
int ClaimPoints(int id, bool colourBonus);
inline int ClaimPoints(PatternId id, bool colourBonus) {
    return ClaimPoints(static_cast<int>(id), colourBonus);
}
