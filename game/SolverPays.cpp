#include "game/SolverPays.h"

#include <bit>

namespace solver {

namespace {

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

} // namespace

// Made by the compiler: a table built on first use would be checked for that on every one of
// the many millions of uses.
constinit const MaskFacts FactsTable = MakeFacts();

namespace {

// Which rows are possible, by kind: four coloured cards, or three and the joker, each with or
// without one colour throughout. The best of the possible kinds pays.
struct Kinds {
    bool Plain = false, Bonus = false, PlainJoker = false, BonusJoker = false;
};

// The best of the pays the kinds allow.
int PayFor(const PatternPays& p, Kinds k) {
    int best = 0;
    if (k.Plain) best = std::max(best, p[0]);
    if (k.PlainJoker) best = std::max(best, p[0] / 2);
    if (k.Bonus) best = std::max(best, p[1]);
    if (k.BonusJoker) best = std::max(best, p[1] / 2);
    return best;
}

// A set of cards counted once for all the patterns weighed on it.
struct Summary {
    const CardSet& Set;
    bool Joker;
    int Coloured = 0;
    std::array<int, ValueCount + 1> Count{}; // colours holding value v, v = 1..13

    int Most = 0;  // the most colours holding one value
    int Pairs = 0; // values held by two colours or more

    explicit Summary(const CardSet& set) : Set(set), Joker(set.Jokers > 0) {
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
};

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
    // The colours of a group are counted by the table too: without -mpopcnt std::popcount is a
    // call into libgcc, some 4 % of a search in an -O2 build (-O3 unrolls the loop and folds it).
    std::array<unsigned, 1u << ColourCount> together{};
    int shortfall = 0;
    for (unsigned group = 1; group < (1u << ColourCount); ++group) {
        together[group] = together[group & (group - 1)] | values[std::countr_zero(group)];
        shortfall = std::max(shortfall, Size(group) - Size(together[group]));
    }
    return ColourCount - shortfall;
}

// The kinds of rows of pattern id the set of cards can make.
Kinds KindsFor(PatternId id, const Summary& s) {
    const bool four = s.Coloured >= 4, jokerRow = s.Joker && s.Coloured >= 3;
    const int most = s.Most;
    switch (id) {
    case PatternId::OnlyRed:
    case PatternId::OnlyGreen:
    case PatternId::OnlyBlue:
    case PatternId::OnlyViolet: {
        const int n = Size(s.Set.Values[OnlyColour(id)]);
        return {n >= 4, false, s.Joker && n >= 3, false};
    }
    case PatternId::TwoEqualValues:
        return {four && most >= 2, false, jokerRow, false};
    case PatternId::ThreeEqualValues:
        return {four && most >= 3, false, jokerRow && most >= 2, false};
    case PatternId::TwoPairs:
        return {four && (s.Pairs >= 2 || most >= 4), false, jokerRow && most >= 2, false};
    case PatternId::FourEqualValues:
        return {most >= 4, false, s.Joker && most >= 3, false};
    case PatternId::SumOver44:
        return SumKinds(s, true);
    case PatternId::OnlyOdd:
        return AllFrom(s, OddValues);
    case PatternId::SumUnder14:
        return SumKinds(s, false);
    case PatternId::MultiplesOf2:
        return AllFrom(s, EvenValues);
    case PatternId::Sequence:
        return SequenceKinds(s);
    case PatternId::MultiplesOf3:
        return AllFrom(s, ThreesValues);
    case PatternId::AllDifferent: {
        const int pairs = DistinctPairs(s.Set.Values);
        return {pairs >= 4, false, s.Joker && pairs >= 3, false};
    }
    case PatternId::OnlyOnes:
        return AllFrom(s, OnesValues);
    case PatternId::MultiplesOf4:
        return AllFrom(s, FoursValues);
    case PatternId::FourFours:
        return AllFrom(s, FourValue);
    }
    return {};
}

} // namespace

PatternPays PaysOf(PatternId id) {
    return {ClaimPoints(id, false), ColourBonusPossible(id) ? ClaimPoints(id, true) : 0};
}

Pays MostFrom(const CardSet& cards, std::uint32_t claimed, int count,
              const std::array<PatternId, MaxPatternCount + 1>& ids,
              const std::array<PatternPays, MaxPatternCount + 1>& pays) {
    Pays most{};
    const Summary s(cards);
    for (int i = 1; i <= count; ++i)
        if (!(claimed & (1u << (i - 1)))) most[i] = PayFor(pays[i], KindsFor(ids[i], s));
    return most;
}

} // namespace solver

int BestClaimFrom(int id, const CardSet& cards) {
    using namespace solver;
    const auto pattern = static_cast<PatternId>(id);
    return PayFor(PaysOf(pattern), KindsFor(pattern, Summary(cards)));
}
