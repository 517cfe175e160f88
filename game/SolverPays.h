#pragma once
// What a claim of each pattern could still pay from a set of cards: the cards that can still
// meet in the row. The search's bounds and its ranking ask it of many millions of sets.

#include "game/Solver.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace solver {

constexpr std::uint16_t AllValues = (1u << ValueCount) - 1;

// Which rows are possible, by kind: four coloured cards, or three and the joker, each with or
// without one colour throughout. The best of the possible kinds pays.
struct Kinds {
    bool Plain = false, Bonus = false, PlainJoker = false, BonusJoker = false;
};

// What a claim of a pattern pays: plain, and with the colour bonus (0 where none is possible).
using PatternPays = std::array<int, 2>;

PatternPays PaysOf(int id);

// The best of the pays the kinds allow.
inline int PayFor(const PatternPays& p, Kinds k) {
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

    explicit Summary(const CardSet& set);
};

// The kinds of rows of pattern id the set of cards can make.
Kinds KindsFor(int id, const Summary& s);

// The cards of one colour that can serve a colour bonus of pattern id, by value: a sequence
// counts the most within any four values in a row.
int GatheredFor(int id, std::uint16_t values);

} // namespace solver
