#include "game/SolverPays.h"

#include <bit>

namespace solver {

namespace {

constexpr int MaskCount = 1 << ValueCount;

// Facts about every set of values of one colour, worked out once: the search asks them
// millions of times.
struct MaskFacts {
    std::array<std::uint8_t, MaskCount> Size{};
    // Sums of the 3 or 4 highest and lowest values, -1 where the set holds fewer.
    std::array<std::int8_t, MaskCount> High3{}, High4{}, Low3{}, Low4{};
    // The most values the set holds within any four values in a row.
    std::array<std::uint8_t, MaskCount> InFourInARow{};
};

constexpr int ExtremeSum(unsigned mask, int n, bool highest) {
    int sum = 0;
    for (int i = 0; i < ValueCount && n > 0; ++i) {
        const int v = highest ? ValueCount - i : i + 1;
        if (mask & (1u << (v - 1))) {
            sum += v;
            --n;
        }
    }
    return n == 0 ? sum : -1;
}

constexpr MaskFacts MakeFacts() {
    MaskFacts f;
    for (unsigned m = 0; m < MaskCount; ++m) {
        f.Size[m] = static_cast<std::uint8_t>(std::popcount(m));
        f.High3[m] = static_cast<std::int8_t>(ExtremeSum(m, 3, true));
        f.High4[m] = static_cast<std::int8_t>(ExtremeSum(m, 4, true));
        f.Low3[m] = static_cast<std::int8_t>(ExtremeSum(m, 3, false));
        f.Low4[m] = static_cast<std::int8_t>(ExtremeSum(m, 4, false));
        for (int low = 0; low < ValueCount; ++low)
            f.InFourInARow[m] =
                std::max(f.InFourInARow[m], static_cast<std::uint8_t>(std::popcount(m & (0xFu << low))));
    }
    return f;
}

// Made by the compiler: a table built on first use would be checked for that on every one of
// the many millions of uses.
constexpr MaskFacts FactsTable = MakeFacts();

const MaskFacts& Facts() {
    return FactsTable;
}

int Size(unsigned mask) {
    return Facts().Size[mask & AllValues];
}

constexpr std::uint16_t ValuesWhere(bool (*pred)(int)) {
    std::uint16_t mask = 0;
    for (int v = 1; v <= ValueCount; ++v)
        if (pred(v)) mask |= static_cast<std::uint16_t>(1u << (v - 1));
    return mask;
}

constexpr std::uint16_t OddValues = ValuesWhere([](int v) { return v % 2 == 1; });
constexpr std::uint16_t EvenValues = ValuesWhere([](int v) { return v % 2 == 0; });
constexpr std::uint16_t ThreesValues = ValuesWhere([](int v) { return v % 3 == 0; });
constexpr std::uint16_t OnesValues = ValuesWhere([](int v) { return v == 1 || v == 11; });
constexpr std::uint16_t FoursValues = ValuesWhere([](int v) { return v % 4 == 0; });
constexpr std::uint16_t FourValue = ValuesWhere([](int v) { return v == 4; });
constexpr std::uint16_t HighValues = ValuesWhere([](int v) { return v >= 8; });
constexpr std::uint16_t LowValues = ValuesWhere([](int v) { return v <= 7; });

// Every coloured card of the row drawn from the values in mask.
Kinds AllFrom(const Summary& s, std::uint16_t mask) {
    int total = 0, oneColour = 0;
    for (int c = 0; c < ColourCount; ++c) {
        const int n = Size(s.Set.Values[c] & mask);
        total += n;
        oneColour = std::max(oneColour, n);
    }
    return {total >= 4, oneColour >= 4, s.Joker && total >= 3, s.Joker && oneColour >= 3};
}

// The same over every colour, values counted as often as colours hold them.
int ExtremeSumAll(const Summary& s, int n, bool highest) {
    int sum = 0;
    for (int i = 0; i < ValueCount && n > 0; ++i) {
        const int v = highest ? ValueCount - i : i + 1;
        const int take = std::min(n, s.Count[v]);
        sum += take * v;
        n -= take;
    }
    return n == 0 ? sum : -1;
}

Kinds SumKinds(const Summary& s, bool bigger) {
    // Without the joker four values count; with it the three coloured ones, against a lower
    // limit for "bigger" (the joker counts as 13) and the same limit for "smaller".
    const auto ok = [bigger](int sum, bool joker) {
        if (sum < 0) return false;
        return bigger ? sum > (joker ? 31 : 44) : sum < 14;
    };
    Kinds k;
    k.Plain = ok(ExtremeSumAll(s, 4, bigger), false);
    k.PlainJoker = s.Joker && ok(ExtremeSumAll(s, 3, bigger), true);
    for (int c = 0; c < ColourCount; ++c) {
        const unsigned m = s.Set.Values[c];
        const MaskFacts& f = Facts();
        k.Bonus = k.Bonus || ok(bigger ? f.High4[m] : f.Low4[m], false);
        k.BonusJoker = k.BonusJoker || (s.Joker && ok(bigger ? f.High3[m] : f.Low3[m], true));
    }
    return k;
}

// Four values in a row from some m <= 10; or m and two of the next three, the joker filling
// the third (also above 13). In have >> k, bit m - 1 stands for value m + k.
bool FourInARow(unsigned have) {
    return (have & (have >> 1) & (have >> 2) & (have >> 3) & 0x3FFu) != 0;
}
bool ThreeOfFourInARow(unsigned have) {
    const unsigned a = have >> 1, b = have >> 2, c = have >> 3;
    return (have & ((a & b) | (a & c) | (b & c))) != 0;
}

Kinds SequenceKinds(const Summary& s) {
    Kinds k;
    unsigned any = 0;
    for (std::uint16_t m : s.Set.Values)
        any |= m;
    k.Plain = FourInARow(any);
    k.PlainJoker = s.Joker && ThreeOfFourInARow(any);
    for (std::uint16_t have : s.Set.Values) {
        k.Bonus = k.Bonus || FourInARow(have);
        k.BonusJoker = k.BonusJoker || (s.Joker && ThreeOfFourInARow(have));
    }
    return k;
}

// The most colours that can each take a value no other of them takes: by Hall's theorem, the
// colours less the worst shortfall of any group of them against the values they hold together.
int DistinctPairs(const std::array<std::uint16_t, ColourCount>& values) {
    // Each group's values are those of the group without its lowest colour, and that colour's.
    std::array<unsigned, 1u << ColourCount> together{};
    int shortfall = 0;
    for (unsigned group = 1; group < (1u << ColourCount); ++group) {
        together[group] = together[group & (group - 1)] | values[std::countr_zero(group)];
        shortfall = std::max(shortfall, std::popcount(group) - Size(together[group]));
    }
    return ColourCount - shortfall;
}

} // namespace

int GatheredFor(int id, std::uint16_t values) {
    switch (id) {
    case 9:
        return Size(values & HighValues);
    case 10:
        return Size(values & OddValues);
    case 11:
        return Size(values & LowValues);
    case 12:
        return Size(values & EvenValues);
    case 14:
        return Size(values & ThreesValues);
    case 13:
        return Facts().InFourInARow[values & AllValues];
    default:
        return 0;
    }
}

PatternPays PaysOf(int id) {
    return {ClaimPoints(id, false), ColourBonusPossible(id) ? ClaimPoints(id, true) : 0};
}

Summary::Summary(const CardSet& set) : Set(set), Joker(set.Jokers > 0) {
    for (int c = 0; c < ColourCount; ++c) {
        Coloured += Size(set.Values[c]);
        for (unsigned m = set.Values[c]; m; m &= m - 1)
            ++Count[std::countr_zero(m) + 1];
    }
    for (int v = 1; v <= ValueCount; ++v) {
        Most = std::max(Most, Count[v]);
        Pairs += Count[v] >= 2 ? 1 : 0;
    }
}

Kinds KindsFor(int id, const Summary& s) {
    const bool four = s.Coloured >= 4, jokerRow = s.Joker && s.Coloured >= 3;
    const int most = s.Most;
    switch (id) {
    case 1:
    case 2:
    case 3:
    case 4: {
        const int n = Size(s.Set.Values[id - 1]);
        return {n >= 4, false, s.Joker && n >= 3, false};
    }
    case 5:
        return {four && most >= 2, false, jokerRow, false};
    case 6:
        return {four && most >= 3, false, jokerRow && most >= 2, false};
    case 7:
        return {four && (s.Pairs >= 2 || most >= 4), false, jokerRow && most >= 2, false};
    case 8:
        return {most >= 4, false, s.Joker && most >= 3, false};
    case 9:
        return SumKinds(s, true);
    case 10:
        return AllFrom(s, OddValues);
    case 11:
        return SumKinds(s, false);
    case 12:
        return AllFrom(s, EvenValues);
    case 13:
        return SequenceKinds(s);
    case 14:
        return AllFrom(s, ThreesValues);
    case 15: {
        const int pairs = DistinctPairs(s.Set.Values);
        return {pairs >= 4, false, s.Joker && pairs >= 3, false};
    }
    case 16:
        return AllFrom(s, OnesValues);
    case 17:
        return AllFrom(s, FoursValues);
    case 18:
        return AllFrom(s, FourValue);
    default:
        return {};
    }
}

} // namespace solver

int BestClaimFrom(int id, const CardSet& cards) {
    using namespace solver;
    return PayFor(PaysOf(id), KindsFor(id, Summary(cards)));
}
