#pragma once
// The beam search over positions (see Solver.h), one class whose work lies in files by what
// each part does: SolverOutlook.cpp weighs how soon and how much each open pattern can still
// pay, which ranks the positions; SolverBounds.h and .cpp bound what a position can still
// score, which prunes them; SolverSearch.cpp runs the passes, expanding each layer of positions
// into the next.

#include "game/SolverPays.h"
#include "game/SolverPositions.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace solver {

// A weight in thousandths, rounded: the ranking sums integers, the same on every machine.
inline int Permille(double weight) {
    return static_cast<int>(weight * 1000.0 + (weight < 0 ? -0.5 : 0.5));
}

// How deep the search looks into the stacks to judge how soon a pattern can be met: the cards
// it takes to reach, counted in the rings of cards from the top. Each ring after the row adds
// cards; a pattern first met with the cards of a ring needs at least one drop more than the
// ring before it reached.
inline constexpr std::array<int, 3> Rings = {1, 3, 6};
inline constexpr std::array<int, Rings.size() + 2> RingDrops = {0, 1, 2, 4, 7};
// A pattern no card left can meet, as far away as the search counts.
inline constexpr int Unreachable = StackDepth + 1;

class Search {
  public:
    Search(const GameData& from, const SolverSettings& settings);

    SolverResult Run();

    // The bound of a position as it stands, before any drop (SolverBounds.cpp).
    int BoundOf(const std::array<CardCode, RowSize>& row, const std::array<std::int8_t, StackTotal>& height,
                std::uint32_t claimed, bool claimNow, bool tight = true);

  private:
    using SmallPays = std::array<std::uint16_t, MaxPatternCount + 1>;
    using RingKeys = std::array<std::uint64_t, Rings.size()>; // the sets of cards in the rings

    // How soon each unclaimed pattern can be met, and what it is worth to the ranking.
    struct Outlook {
        std::array<std::int8_t, MaxPatternCount + 1> Drops{};  // fewest drops before a row meets it
        std::array<std::int64_t, MaxPatternCount + 1> Worth{}; // in thousandths of a point
    };

    // What the open patterns can still pay, and how soon (SolverOutlook.cpp).
    Outlook OutlookOf(const std::array<CardCode, RowSize>& row,
                      const std::array<std::int8_t, StackTotal>& height, std::uint32_t claimed,
                      const Pays& now, const Pays& all);
    Outlook OutlookOf(const RingKeys& rings, std::uint32_t claimed, const Pays& now, const Pays& all);
    // What each unclaimed pattern could still pay from the cards.
    Pays MostFrom(const CardSet& cards, std::uint32_t claimed) const {
        return solver::MostFrom(cards, claimed, m_count, m_ids, m_pays);
    }
    Pays CachedMostFrom(const CardSet& cards);

    // MostFrom through a cache: the sets near the top of the stacks recur from position to
    // position, and weighing a set is the bulk of the search's work.
    // Claimed patterns are weighed too: the caller skips them. The answer lives until the next
    // call.
    const SmallPays& CachedMostFrom(std::uint64_t key) {
        CacheEntry& e = m_cache[CacheSlot(key)];
        if (e.Key != key) {
            e.Key = key;
            const Pays most = MostFrom(SetOf(key), 0);
            for (int i = 1; i <= m_count; ++i)
                e.Most[i] = static_cast<std::uint16_t>(most[i]);
        }
        return e.Most;
    }
    std::size_t CacheSlot(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - CacheBits));
    }

    // A set of cards as one number: bit c for coloured card code c, the jokers counted from
    // bit JokerShift on. Unions of sets without common cards are sums.
    static constexpr int JokerShift = 61;
    static std::uint64_t CardKey(CardCode card) {
        return IsJoker(card) ? std::uint64_t{1} << JokerShift : std::uint64_t{1} << card;
    }
    static CardSet SetOf(std::uint64_t key) {
        CardSet set;
        for (int c = 0; c < ColourCount; ++c)
            set.Values[c] = static_cast<std::uint16_t>((key >> (16 * c)) & AllValues);
        set.Jokers = static_cast<int>(key >> JokerShift);
        return set;
    }
    template <class RowCards> static std::uint64_t RowKey(const RowCards& row) {
        std::uint64_t key = 0;
        for (CardCode c : row)
            key += CardKey(c);
        return key;
    }
    // The row and the top cards of every stack, ring r (the last: every card left).
    template <class RowCards>
    std::uint64_t TopKey(const RowCards& row, const std::array<std::int8_t, StackTotal>& height,
                         std::size_t r) const {
        std::uint64_t key = RowKey(row);
        for (int s = 0; s < StackTotal; ++s)
            key += m_tops[s][height[s]][r];
        return key;
    }

    // What no play from a position can beat (SolverBounds.h and .cpp).
    int FutureBound(const Pays& most, std::uint32_t claimed, int left, bool claimNow,
                    const Outlook& outlook) const;
    int LostBound(const Pays& most, std::uint32_t claimed, int left, bool claimNow) const;
    int WonBound(const std::array<CardCode, RowSize>& row, const std::array<std::int8_t, StackTotal>& height,
                 std::uint32_t claimed, bool claimNow, const Pays& all);
    void Dig(int s, int rest, const std::array<std::int8_t, StackTotal>& height, const CardSet& cards,
             std::uint32_t claimed, int& found);
    template <class RowCards>
    CardSet CardsLeft(const RowCards& row, const std::array<std::int8_t, StackTotal>& height,
                      int depth) const;

    // The passes and the layers (SolverSearch.cpp).
    bool Pass(int width, std::int64_t budget);
    void Offer(const Node& parentOf, int points, bool won, const std::vector<SolverMove>& tail);
    std::vector<SolverMove> PathTo(int layer, int index) const;
    void Expand(const Node& n, int index, std::vector<Candidate>& out);
    void Keep(std::vector<Candidate>& unique, int width);

    // The steps of Expand. DropPlan: what every drop from a position leads to, worked out
    // before any is weighed; by the row position a drop covers, then the stack it comes from.
    struct DropPlan {
        int Left = 0; // cards in the stacks before the drop
        int Open = 0; // patterns not claimed
        std::array<CardCode, RowSize> Row{};
        int Joker = -1;          // where the row holds the joker, or -1
        std::uint64_t Cards = 0; // every card left, the row's and the stacks'
        std::array<std::array<RingKeys, StackTotal>, RowSize> Rings{};
        std::array<std::array<std::array<int, RowSize>, StackTotal>, RowSize> Sorted{}; // SortedRow
        std::array<std::array<std::size_t, StackTotal>, RowSize> Slot{};                // of its offers
        // While the row holds the joker, a drop must cover it.
        bool MayCover(int t) const { return Joker == -1 || t == Joker; }
    };
    // A drop as the ranking weighs it: the stack the card comes from, the row position it
    // covers, what the row it leaves offers (as RowOffers::Of gives it), what each offer pays
    // now, and what the colour bonuses gathering in that row are worth (see GatheringOf).
    struct Drop {
        int Stack = -1, Target = -1;
        std::uint64_t Offers = 0;
        Pays Now{};
        std::array<std::int64_t, MaxPatternCount + 1> Gathering{};
    };
    // What the ranking asks of a child's open patterns, once for all its claims. Numbers only,
    // which the compiler can keep in registers.
    struct Prospects {
        std::int64_t Potential = 0;           // what they are worth to the ranking, in thousandths
        int Distance = 0;                     // the drops they lie away, all together
        int Farthest = 0, SecondFarthest = 0; // ... the most of any one, and the next
        int Hopeless = 0;                     // how many no card left can meet
    };
    DropPlan PlanDrops(const Node& parent);
    Pays MostAfterCovering(const DropPlan& plan, int t);
    Node ChildOf(const Node& parent, int index, int s, int t) const;
    Drop DropOf(const Node& child, const DropPlan& plan, int s, int t);
    std::int64_t GatheringOf(Drop& drop, const Node& child, const Pays& most) const;
    Prospects ProspectsOf(const Node& child, const Outlook& outlook, const Pays& most) const;
    void AddCandidates(const Node& child, const DropPlan& plan, const Drop& drop, const Outlook& outlook,
                       const Prospects& prospects, const Pays& most, std::vector<Candidate>& out);

    // The claim of pattern position i, as the answer names it.
    SolverMove ClaimOf(int i) const { return SolverMove::Claim(static_cast<int>(m_ids[i]), i); }
    bool Stopped() const { return m_settings.Stop && m_settings.Stop->load(std::memory_order_relaxed); }

    const GameData& m_game;
    SolverSettings m_settings;
    std::array<int, Rings.size() + 2> m_ring{}; // the weights in thousandths
    int m_win = 0, m_distance = 0, m_gather = 0;
    std::uint32_t m_bonusOpen = 0;                  // the patterns that can pay a colour bonus
    std::array<int, MaxPatternCount + 1> m_plain{}; // ... and what they pay without it
    int m_count = 0;
    std::array<PatternId, MaxPatternCount + 1> m_ids{};    // by pattern position
    std::array<PatternPays, MaxPatternCount + 1> m_pays{}; // by pattern position
    std::uint32_t m_all = 0;
    std::vector<Node> m_roots; // the position itself and each standing offer claimed
    std::vector<std::vector<Node>> m_layers;
    int m_layer = 0; // the layer being expanded
    SolverResult m_best;
    int m_prunedBound = 0; // the best bound among positions this pass let go
    bool m_stopped = false;
    std::int64_t m_work = 0; // positions weighed, over every pass
    RowOffers m_offers{m_ids, m_count};
    // The cards near the top of every stack at every height, by ring and then every card.
    static constexpr std::array<int, Rings.size() + 1> TopDepths = {Rings[0], Rings[1], Rings[2], StackDepth};
    std::array<std::array<std::array<std::uint64_t, TopDepths.size()>, StackDepth + 1>, StackTotal> m_tops{};
    struct alignas(64) CacheEntry {
        std::uint64_t Key = ~std::uint64_t{0}; // no set of cards
        SmallPays Most{};
    };
    // 8 MiB: a quarter of that misses often enough at level 4 to cost some 4 % of the time.
    static constexpr int CacheBits = 17;
    std::vector<CacheEntry> m_cache = std::vector<CacheEntry>(std::size_t{1} << CacheBits);
    PositionIndex m_seen;
    std::vector<Candidate> m_kept, m_waiting;
    std::vector<int> m_perClaimed = std::vector<int>(std::size_t{1} << m_count);
};

} // namespace solver
