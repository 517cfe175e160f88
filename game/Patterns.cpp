/*
 * Decides which patterns the four row cards satisfy and what a claim pays. AnalyseRow reduces the
 * row once to RowFacts: the coloured values and colours in row order, the joker flag and the
 * sequence length. PatternHolds reads only those facts and lets the joker stand in for one missing
 * card where a case allows it. TestPattern adds the colour bonus, and ClaimPoints prices a claim
 * in integers.
 */
#include "game/Patterns.h"

#include <algorithm>

namespace {

// The largest number of coloured cards sharing one value.
int LargestValueGroup(const RowFacts& f) {
    // Values 7, 3, 7 give 2, and no coloured card gives 0.
    int best = 0;
    for (int i = 0; i < f.Coloured; ++i)
        best = std::max(
            best, static_cast<int>(std::count(f.Values.begin(), f.Values.begin() + f.Coloured, f.Values[i])));
    return best;
}

int ValueSum(const RowFacts& f) {
    int sum = 0;
    for (int i = 0; i < f.Coloured; ++i)
        sum += f.Values[i];
    return sum;
}

template <class Pred> bool AllColoured(const RowFacts& f, Pred pred) {
    return std::all_of(f.Values.begin(), f.Values.begin() + f.Coloured, pred);
}

bool AllOfColour(const RowFacts& f, int colour) {
    return std::all_of(f.Colours.begin(), f.Colours.begin() + f.Coloured,
                       [colour](int c) { return c == colour; });
}

bool AllDifferent(const std::array<int, RowSize>& xs, int n) {
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (xs[i] == xs[j]) return false;
    return true;
}

// Two pairs of equal values among four coloured cards (four equal values count).
bool TwoPairs(const RowFacts& f) {
    if (f.Coloured != 4) return false;
    const auto& v = f.Values;
    // Checks the three ways of splitting four cards into two pairs. Values 5, 9, 9, 5 match by the
    // last split.
    return (v[0] == v[1] && v[2] == v[3]) || (v[0] == v[2] && v[1] == v[3]) || (v[0] == v[3] && v[1] == v[2]);
}

// From the smallest coloured value upwards, count the following values present;
// the joker, while available, fills the first gap it meets.
int SequenceLength(const RowFacts& f) {
    const int m = *std::min_element(f.Values.begin(), f.Values.begin() + f.Coloured);
    bool jokerAvailable = f.HasJoker;
    int length = 1;
    for (int k = 1; k <= 3; ++k) {
        const bool present = std::find(f.Values.begin(), f.Values.begin() + f.Coloured, m + k) !=
                             f.Values.begin() + f.Coloured;
        if (present) {
            ++length;
        } else if (jokerAvailable) {
            ++length;
            jokerAvailable = false;
        }
    }
    return length;
}

} // namespace

RowFacts AnalyseRow(const std::array<CardCode, RowSize>& row) {
    RowFacts f;
    for (CardCode card : row) {
        if (IsJoker(card)) {
            f.HasJoker = true;
            continue;
        }
        // Coloured cards fill the arrays from index 0 in row order, so Colours[0] is the leftmost
        // coloured card.
        f.Values[f.Coloured] = ValueField(card) + 1;
        f.Colours[f.Coloured] = ColourIndex(card);
        ++f.Coloured;
    }
    f.SequenceLength = f.Coloured > 0 ? SequenceLength(f) : 0;
    return f;
}

bool PatternHolds(PatternId id, const RowFacts& f) {
    const int group = LargestValueGroup(f);
    const bool j = f.HasJoker;
    switch (id) {
    case PatternId::OnlyRed:
    case PatternId::OnlyGreen:
    case PatternId::OnlyBlue:
    case PatternId::OnlyViolet:
        return AllOfColour(f, OnlyColour(id));
    case PatternId::TwoEqualValues:
        return group >= 2 || j;
    // Where the joker counts, it stands in for one card. A pair plus the joker makes three equal
    // values or two pairs, and three plus the joker make four equal values.
    case PatternId::ThreeEqualValues:
        return group >= 3 || (group >= 2 && j);
    case PatternId::TwoPairs:
        return TwoPairs(f) || (group >= 2 && j);
    case PatternId::FourEqualValues:
        return group == 4 || (group == 3 && j);
    case PatternId::SumOver44:
        // With the joker the bound drops to 31, because a joker worth 13 brings a coloured sum
        // above 31 over 44.
        return j ? ValueSum(f) > 31 : ValueSum(f) > 44;
    case PatternId::OnlyOdd:
        return AllColoured(f, [](int v) { return v % 2 == 1; });
    case PatternId::SumUnder14:
        return ValueSum(f) < 14; // the joker adds nothing here
    case PatternId::MultiplesOf2:
        return AllColoured(f, [](int v) { return v % 2 == 0; });
    case PatternId::Sequence:
        return f.SequenceLength == 4;
    case PatternId::MultiplesOf3:
        return AllColoured(f, [](int v) { return v % 3 == 0; });
    case PatternId::AllDifferent:
        return AllDifferent(f.Values, f.Coloured) && AllDifferent(f.Colours, f.Coloured);
    case PatternId::OnlyOnes:
        return AllColoured(f, [](int v) { return v == 1 || v == 11; });
    case PatternId::MultiplesOf4:
        return AllColoured(f, [](int v) { return v % 4 == 0; });
    case PatternId::FourFours:
        return AllColoured(f, [](int v) { return v == 4; });
    }
    return false;
}

TPatternState TestPattern(PatternId id, const RowFacts& f) {
    if (!PatternHolds(id, f)) return TPatternState::Open;
    // The bonus needs every coloured card in the colour of the first one, and the joker does not
    // break it.
    if (ColourBonusPossible(id) && AllOfColour(f, f.Colours[0])) return TPatternState::OfferedBonus;
    return TPatternState::Offered;
}

int ClaimPoints(int id, bool colourBonus) {
    if (id < 0 || id > PatternIdCount) return 0;
    // base x 3.5 = base x 7 / 2 and base x 3.5 x 3 = base x 21 / 2: exact in integers.
    const int twice = BaseValues[id] * (colourBonus ? 21 : 7);
    const int half = twice / 2;
    if (twice % 2 == 0) return half;
    // Base 13 gives 91 / 2, and its half 45 is odd, so the result is 46. Base 23 gives 161 / 2,
    // and its half 80 is even, so the result stays 80.
    return half % 2 == 0 ? half : half + 1; // an exact half goes to the even neighbour
}
