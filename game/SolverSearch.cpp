#include "game/SolverSearch.h"
#include "game/SolverBounds.h"
#include "game/SolverGreedy.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace solver {

namespace {

// The work of a search by level, in positions weighed: well within a second of one core each
// (a position costs more at the higher levels, with more patterns to weigh).
constexpr std::array<std::int64_t, LevelCount> DefaultWork = {1'500'000, 1'500'000, 1'350'000, 1'200'000};
// A hint's work: well within a quarter of a second at the highest level, from the first drop on.
constexpr std::int64_t HintWork = 120'000;
// Widening: the first pass, and how much wider each next one is. Four times wider each time
// spends about a quarter of the work on the narrow passes, which find the plays that let the
// widest leave most aside.
constexpr int FirstWidth = 16;
constexpr int Growth = 4;
// A lost game's last pass: half the work more, with the weights on the win and on the distance
// of far patterns three times as high.
constexpr int WinSeekingShare = 2;
constexpr double WinSeekingFactor = 3.0;
// Choosing a layer: no set of claimed patterns takes more than a tenth of the width while
// others wait, among the best four times the width.
constexpr int DiversityShare = 10;
constexpr std::size_t DiversityLook = 4;
// The widest pass, whatever the work allows: its layers and candidates stay within some 64 MiB.
constexpr int MaxWidth = 1 << 15;

} // namespace

Search::Search(const GameData& from, const SolverSettings& settings)
    : m_game(from), m_settings(settings), m_count(from.PatternCount) {
    for (int i = 1; i <= m_count; ++i) {
        m_ids[i] = static_cast<PatternId>(from.PatternIds[i]);
        m_pays[i] = PaysOf(m_ids[i]);
    }
    for (int s = 0; s < StackTotal; ++s)
        for (int h = 1; h <= StackDepth; ++h)
            for (std::size_t r = 0; r < TopDepths.size(); ++r) {
                const int depth = TopDepths[r];
                m_tops[s][h][r] = m_tops[s][h - 1][r];
                if (depth < h) m_tops[s][h][r] -= CardKey(m_game.Stacks[s][h - 1 - depth]);
                m_tops[s][h][r] += CardKey(m_game.Stacks[s][h - 1]);
            }
    m_all = (m_count >= 32) ? ~0u : ((1u << m_count) - 1);
    for (std::size_t k = 0; k < m_ring.size(); ++k)
        m_ring[k] = Permille(settings.RingWeights[ClampLevel(from.Level) - 1][k]);
    m_win = Permille(settings.WinWeight);
    m_distance = Permille(settings.DistanceWeight);
    m_gather = Permille(settings.GatherWeights[ClampLevel(from.Level) - 1]);
    for (int i = 1; i <= m_count; ++i)
        if (ColourBonusPossible(m_ids[i])) {
            m_bonusOpen |= 1u << (i - 1);
            m_plain[i] = ClaimPoints(m_ids[i], false);
        }
}

std::vector<SolverMove> Search::PathTo(int layer, int index) const {
    std::vector<SolverMove> moves;
    for (int l = layer; l >= 0 && index >= 0; --l) {
        const Node& n = m_layers[l][index];
        if (n.ClaimPos) moves.push_back(ClaimOf(n.ClaimPos));
        if (n.Stack >= 0) moves.push_back(SolverMove::Drop(n.Stack, n.Target));
        index = n.Parent;
    }
    std::reverse(moves.begin(), moves.end());
    return moves;
}

// A finished play: the moves to the node's parent, then the tail.
void Search::Offer(const Node& n, int points, bool won, const std::vector<SolverMove>& tail) {
    if (points <= m_best.Points && !m_best.Moves.empty()) return;
    m_best.Moves = PathTo(m_layer, n.Parent);
    m_best.Moves.insert(m_best.Moves.end(), tail.begin(), tail.end());
    m_best.Points = points;
    m_best.Won = won;
}

// The children of a position, one for each drop, each without a claim and with each offer its
// row makes: every one that may still beat the best play known becomes a candidate.
void Search::Expand(const Node& parent, int index, std::vector<Candidate>& out) {
    const DropPlan plan = PlanDrops(parent);
    for (int t = 0; t < RowSize; ++t) {
        if (!plan.MayCover(t)) continue;
        const Pays most = MostAfterCovering(plan, t);
        for (int s = 0; s < StackTotal; ++s) {
            if (parent.Height[s] == 0) continue;
            ++m_work;
            const Node child = ChildOf(parent, index, s, t);
            if (plan.Left == 1) { // the last card: the game is lost, nothing more to claim
                Offer(child, parent.Points, false, {SolverMove::Drop(s, t)});
                continue;
            }
            Drop drop = DropOf(child, plan, s, t);
            const Outlook outlook = OutlookOf(plan.Rings[t][s], child.Claimed, drop.Now, most);
            Prospects prospects = ProspectsOf(child, outlook, most);
            if (m_gather != 0) prospects.Potential += GatheringOf(drop, child, most);
            AddCandidates(child, plan, drop, outlook, prospects, most, out);
        }
    }
}

// The steps of Expand are always inlined: they are the body of its loop, and as calls they
// would cost the search some 5 % more instructions.

// The rings of every child, worked out from the parent's, and their weights fetched from
// memory ahead of use: waiting for the cache costs more than weighing. The same for the offers
// of every child's row.
[[gnu::always_inline]] inline Search::DropPlan Search::PlanDrops(const Node& parent) {
    DropPlan plan;
    for (int h : parent.Height)
        plan.Left += h;
    plan.Row = RowOf(parent);
    plan.Joker = FindJoker(plan.Row);
    plan.Cards = TopKey(plan.Row, parent.Height, Rings.size());
    plan.Open = m_count - std::popcount(parent.Claimed);

    RingKeys rings{};
    for (std::size_t r = 0; r < Rings.size(); ++r)
        rings[r] = TopKey(plan.Row, parent.Height, r);
    for (int t = 0; t < RowSize; ++t) {
        if (!plan.MayCover(t)) continue;
        __builtin_prefetch(&m_cache[CacheSlot(plan.Cards - CardKey(plan.Row[t]))]);
        for (int s = 0; s < StackTotal; ++s) {
            const int h = parent.Height[s];
            if (h == 0) continue;
            auto childRow = parent.Row;
            childRow[t] = static_cast<std::int8_t>(m_game.Stacks[s][h - 1]);
            plan.Sorted[t][s] = SortedRow(childRow);
            plan.Slot[t][s] = m_offers.SlotOf(plan.Sorted[t][s]);
            m_offers.Prefetch(plan.Slot[t][s]);
            const std::uint64_t change = CardKey(m_game.Stacks[s][h - 1]) - CardKey(plan.Row[t]);
            for (std::size_t r = 0; r < Rings.size(); ++r) {
                const std::uint64_t key = rings[r] + change - m_tops[s][h][r] + m_tops[s][h - 1][r];
                plan.Rings[t][s][r] = key;
                __builtin_prefetch(&m_cache[CacheSlot(key)]);
            }
        }
    }
    return plan;
}

// What each pattern could still pay from the cards that stay when the row card at t is
// covered: the same whichever stack the covering card comes from.
[[gnu::always_inline]] inline Pays Search::MostAfterCovering(const DropPlan& plan, int t) {
    const SmallPays& cached = CachedMostFrom(plan.Cards - CardKey(plan.Row[t]));
    Pays most{};
    for (int i = 1; i <= m_count; ++i)
        most[i] = cached[i];
    return most;
}

// The position after the top card of stack s covers the row card at t.
[[gnu::always_inline]] inline Node Search::ChildOf(const Node& parent, int index, int s, int t) const {
    Node child = parent;
    child.Parent = index;
    child.Stack = static_cast<std::int8_t>(s);
    child.Target = static_cast<std::int8_t>(t);
    child.ClaimPos = 0;
    child.Row[t] = static_cast<std::int8_t>(m_game.Stacks[s][parent.Height[s] - 1]);
    --child.Height[s];
    return child;
}

// What the row a drop leaves offers, and what each offer pays now: the joker in the row halves
// every claim.
[[gnu::always_inline]] inline Search::Drop Search::DropOf(const Node& child, const DropPlan& plan, int s,
                                                          int t) {
    Drop drop{s, t, m_offers.Of(RowOf(child), plan.Slot[t][s])};
    const bool halved = plan.Sorted[t][s][RowSize - 1] == CardIndex(JokerCard);
    for (std::uint32_t b = static_cast<std::uint32_t>(drop.Offers) & m_all; b; b &= b - 1) {
        const int i = std::countr_zero(b) + 1;
        drop.Now[i] = m_pays[i][(drop.Offers >> (32 + i - 1)) & 1];
        if (halved) drop.Now[i] /= 2;
    }
    return drop;
}

// A colour bonus whose cards are gathering in the row: a line that saves them for it ranks low
// until the last one comes, and would be crowded out before. Each one's worth goes to the drop,
// and their sum is the answer.
[[gnu::always_inline]] inline std::int64_t Search::GatheringOf(Drop& drop, const Node& child,
                                                               const Pays& most) const {
    std::int64_t sum = 0;
    std::array<std::uint16_t, ColourCount> byColour{};
    for (CardCode c : child.Row)
        if (!IsJoker(c)) byColour[ColourIndex(c)] |= static_cast<std::uint16_t>(1u << ValueField(c));
    for (std::uint32_t b = m_all & ~child.Claimed & m_bonusOpen; b; b &= b - 1) {
        const int i = std::countr_zero(b) + 1;
        const int extra = most[i] - m_plain[i];
        if (extra <= 0 || drop.Now[i] > 0) continue;
        const int held = GatheredFor(m_ids[i], byColour);
        if (held < 2) continue;
        drop.Gathering[i] = std::int64_t{m_gather} * extra * (held - 1);
        sum += drop.Gathering[i];
    }
    return sum;
}

// How far the open patterns lie, together and at most (and second most, for when the farthest
// is claimed), and how many no card left can meet.
[[gnu::always_inline]] inline Search::Prospects Search::ProspectsOf(const Node& child, const Outlook& outlook,
                                                                    const Pays& most) const {
    Prospects p;
    for (std::uint32_t b = m_all & ~child.Claimed; b; b &= b - 1) {
        const int i = std::countr_zero(b) + 1;
        p.Potential += outlook.Worth[i];
        const int d = outlook.Drops[i];
        p.Distance += d;
        if (d > p.Farthest)
            p.SecondFarthest = p.Farthest, p.Farthest = d;
        else
            p.SecondFarthest = std::max(p.SecondFarthest, d);
        p.Hopeless += most[i] > 0 ? 0 : 1;
    }
    return p;
}

// The child without a claim, then with each open offer, ranked by its points, by what its open
// patterns are still worth, by a share of the cards a win would still collect and by how far
// its patterns lie; left out when its bound cannot beat the best play known. Claiming the last
// open pattern wins the game: a finished play, not a candidate.
[[gnu::always_inline]] inline void Search::AddCandidates(const Node& child, const DropPlan& plan,
                                                         const Drop& drop, const Outlook& outlook,
                                                         const Prospects& p, const Pays& most,
                                                         std::vector<Candidate>& out) {
    const int s = drop.Stack, t = drop.Target;
    const auto& sorted = plan.Sorted[t][s];
    const int nowLeft = plan.Left - 1;
    const std::uint32_t claimable = static_cast<std::uint32_t>(drop.Offers) & m_all & ~child.Claimed;
    for (std::uint32_t b = (claimable << 1) | 1u; b; b &= b - 1) {
        const int i = std::countr_zero(b);
        Node n = child;
        std::int64_t rank = p.Potential;
        if (i > 0) {
            n.Points += drop.Now[i];
            n.Claimed |= 1u << (i - 1);
            n.ClaimPos = static_cast<std::int8_t>(i);
            rank -= outlook.Worth[i] + drop.Gathering[i];
            if (n.Claimed == m_all) {
                Offer(child, n.Points + PointsPerCollectedCard * nowLeft, true,
                      {SolverMove::Drop(s, t), ClaimOf(i)});
                continue;
            }
        }
        const int bound = n.Points + FutureBound(most, n.Claimed, nowLeft, false, outlook);
        if (bound <= m_best.Points) continue; // cannot do better than what is known
        // A game that can still be won counts a share of the cards it would collect, after a
        // drop for each claim and the drops that reach the deepest card needed; the patterns far
        // away cost the ranking by how far they are.
        const int stillOpen = plan.Open - (i > 0 ? 1 : 0);
        int farthest = p.Farthest, distance = p.Distance;
        bool winnable = p.Hopeless == 0;
        if (i > 0) {
            const int d = outlook.Drops[i];
            distance -= d;
            if (d == p.Farthest) farthest = p.SecondFarthest;
            winnable = p.Hopeless - (most[i] > 0 ? 0 : 1) == 0;
        }
        const int drops = std::max(stillOpen, farthest);
        if (winnable && drops < nowLeft)
            rank += std::int64_t{m_win} * PointsPerCollectedCard * (nowLeft - drops);
        rank -= std::int64_t{m_distance} * distance;
        out.push_back({n, KeyOf(n, sorted), std::int64_t{1000} * n.Points + rank, bound});
    }
}

// The width best-ranked candidates, no set of claimed patterns taking more than its share while
// others wait: a line that saves its cards for a big claim ranks low for a while, among many
// positions that claimed the same few patterns early, and would be crowded out. Only the best
// few times the width take part; every candidate let go counts towards the pass's bound.
void Search::Keep(std::vector<Candidate>& unique, int width) {
    const std::size_t look = std::min(unique.size(), static_cast<std::size_t>(width) * DiversityLook);
    if (look < unique.size()) std::nth_element(unique.begin(), unique.begin() + look, unique.end(), Better);
    std::sort(unique.begin(), unique.begin() + look, Better);
    for (std::size_t u = look; u < unique.size(); ++u)
        m_prunedBound = std::max(m_prunedBound, unique[u].Bound);
    const int share = std::max(1, width / DiversityShare);
    const std::size_t wanted = static_cast<std::size_t>(width);
    m_kept.clear();
    m_waiting.clear();
    for (std::size_t u = 0; u < look; ++u) {
        int& taken = m_perClaimed[unique[u].N.Claimed];
        if (m_kept.size() < wanted && taken < share) {
            ++taken;
            m_kept.push_back(unique[u]);
        } else {
            m_waiting.push_back(unique[u]);
        }
    }
    for (const Candidate& c : m_kept)
        m_perClaimed[c.N.Claimed] = 0;
    for (const Candidate& c : m_waiting) {
        if (m_kept.size() < wanted)
            m_kept.push_back(c);
        else
            m_prunedBound = std::max(m_prunedBound, c.Bound);
    }
    unique.swap(m_kept);
}

// One beam search from the roots, keeping the width best-ranked positions after every drop.
// False when the budget of work ran out, or the search was stopped, before the end.
bool Search::Pass(int width, std::int64_t budget) {
    const std::int64_t until = m_work + budget;
    m_layers.clear();
    m_layers.push_back(m_roots);
    m_prunedBound = 0;
    std::vector<Candidate> candidates;
    std::vector<Candidate> unique;
    for (m_layer = 0; !m_layers[m_layer].empty(); ++m_layer) {
        if (Stopped()) {
            m_stopped = true;
            return false;
        }
        if (m_work >= until) return false;
        candidates.clear();
        const auto& layer = m_layers[m_layer];
        for (int k = 0; k < static_cast<int>(layer.size()); ++k)
            Expand(layer[k], k, candidates);
        // One candidate per position: the one with the most points.
        m_seen.Reset(candidates.size());
        unique.clear();
        for (const Candidate& c : candidates) {
            if (c.Bound <= m_best.Points) continue;
            const int at = m_seen.FindOrAdd(c.Key, static_cast<int>(unique.size()));
            if (at < 0)
                unique.push_back(c);
            else if (c.N.Points > unique[at].N.Points)
                unique[at] = c;
        }
        if (static_cast<int>(unique.size()) > width) Keep(unique, width);
        std::sort(unique.begin(), unique.end(), Better);
        std::vector<Node> next;
        next.reserve(unique.size());
        for (const Candidate& c : unique)
            next.push_back(c.N);
        m_layers.push_back(std::move(next));
    }
    return true;
}

SolverResult Search::Run() {
    Node root;
    for (int q = 0; q < RowSize; ++q)
        root.Row[q] = static_cast<std::int8_t>(m_game.Row[q]);
    for (int s = 0; s < StackTotal; ++s)
        root.Height[s] = static_cast<std::int8_t>(m_game.StackCount[s]);
    for (int i = 1; i <= m_count; ++i)
        if (m_game.PatternState[i] == TPatternState::Claimed) root.Claimed |= 1u << (i - 1);

    const int left = m_game.CardsInStacks();
    bool claimNow = false;
    for (int i = 1; i <= m_count; ++i)
        claimNow = claimNow || IsOffered(m_game.PatternState[i]);
    const int rootBound = BoundOf(m_game.Row, root.Height, root.Claimed, claimNow, m_settings.TightBound);

    // The greedy play is the first known play: the search only follows what could beat it.
    m_best = GreedyPlay(m_game);

    m_roots.push_back(root);
    m_layer = 0;
    m_layers = {m_roots};
    for (int i = 1; i <= m_count; ++i) {
        const int pay = ClaimValue(m_game, i);
        if (pay < 0) continue;
        Node n = root;
        n.Points = pay;
        n.Claimed |= 1u << (i - 1);
        n.ClaimPos = static_cast<std::int8_t>(i);
        if (n.Claimed == m_all) {
            Offer(n, pay + PointsPerCollectedCard * left, true, {ClaimOf(i)});
            continue;
        }
        m_roots.push_back(n);
    }

    // Each pass that reaches the end proves that no play beats the best found or the bound of
    // something it let go; the tightest of those proofs counts.
    int passBound = rootBound;
    const auto passDone = [&] { passBound = std::min(passBound, std::max(m_prunedBound, m_best.Points)); };
    if (m_settings.BeamWidth > 0) {
        if (Pass(m_settings.BeamWidth, std::numeric_limits<std::int64_t>::max() / 2)) passDone();
    } else {
        // Widening: each pass wider than the one before while the work allows; the best play of
        // a narrow pass lets the wider ones leave more aside.
        const std::int64_t budget =
            m_settings.Work > 0 ? m_settings.Work : DefaultWork[ClampLevel(m_game.Level) - 1];
        int width = FirstWidth;
        bool last = false;
        int lastWidth = 0;
        std::int64_t lastCost = 1;
        while (!m_stopped) {
            const std::int64_t before = m_work;
            // The first pass always ends, so even a tiny budget gives a searched play.
            const std::int64_t allowed =
                width == FirstWidth ? std::numeric_limits<std::int64_t>::max() / 2 : budget - before;
            if (allowed <= 0 || !Pass(width, allowed)) break;
            passDone();
            lastWidth = width;
            lastCost = std::max<std::int64_t>(1, m_work - before);
            if (m_prunedBound == 0) break; // nothing let go: the best play is proven
            if (last) break;
            // The work grows about as the width: widen while the next pass still leaves room
            // for the one after it, else give the rest of the work to one last pass.
            const std::int64_t cost = std::max<std::int64_t>(1, m_work - before);
            const std::int64_t remaining = budget - m_work;
            if (cost * (Growth + Growth * Growth) > remaining) {
                const std::int64_t fits = static_cast<std::int64_t>(width) * remaining * 9 / (cost * 10);
                if (fits <= width) break;
                width = static_cast<int>(std::min<std::int64_t>(fits, MaxWidth));
                last = true;
            } else {
                width = std::min(width * Growth, MaxWidth);
            }
        }
        // A game the passes lost gets one more, narrower pass that ranks the win higher and
        // far patterns lower: a won play may outscore the lost one.
        if (!m_best.Won && !m_stopped && lastWidth > 0 && m_prunedBound != 0) {
            m_win = Permille(m_settings.WinWeight * WinSeekingFactor);
            m_distance = Permille(m_settings.DistanceWeight * WinSeekingFactor);
            const std::int64_t extra = budget / WinSeekingShare;
            const std::int64_t fits = static_cast<std::int64_t>(lastWidth) * extra * 9 / (lastCost * 10);
            if (fits >= FirstWidth &&
                Pass(static_cast<int>(std::min<std::int64_t>(fits, MaxWidth)), extra * 2))
                passDone();
        }
    }

    SolverResult result = m_best;
    result.Nodes = m_work;
    result.Bound = std::max(result.Points, std::min(rootBound, passBound));
    return result;
}

} // namespace solver

SolverSettings HintSettings() {
    SolverSettings settings;
    settings.Work = solver::HintWork;
    settings.TightBound = false;
    return settings;
}
