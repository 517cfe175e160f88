/*
 * Drives one game for a window. TGameSession keeps a TSessionState (the GameData, the deal number,
 * the assist flags and the line of moves played) and turns lifts, drops, claims, ticks and menu
 * choices into calls on the rules in game/Game.h. It reports every change, sound, message and
 * finished game to the TSessionHost. A lifted stack is held in m_hand (-1 when none), and every
 * accepted move first pushes the whole state onto the undo stack. StoredGameKeys writes a game as
 * key/value text, and GameFromKeys rebuilds it by replaying the moves from the numbered deal.
 */
#include "game/Session.h"

#include "game/Deal.h"

#include <algorithm>
#include <charconv>
#include <sstream>

// The host and the random source are held by reference, so both must outlive the session.
TGameSession::TGameSession(TSessionHost& host, RandomSource& random) : m_host(host), m_random(random) {}

void TGameSession::Restore(const TSessionState& state) {
    m_state = state;
    m_hand = -1;
    m_undo.clear();
    m_redo.clear();
}

void TGameSession::SetLevel(int level) {
    ::SetLevel(m_state.Game, level);
}

void TGameSession::LayDeal(std::int32_t number) {
    // Every fresh deal is a numbered one, so it can be played again.
    if (number <= 0) number = static_cast<std::int32_t>(MinDealNumber + m_random.Random(MaxDealNumber));
    // Random(MaxDealNumber) yields 0..2147483646, so a drawn number lies in 1..2147483647 without
    // overflow.
    m_state.Deal = std::clamp(number, MinDealNumber, MaxDealNumber);
    StartDeal(m_state.Game, DealByNumber(m_state.Deal));
    // A fresh deal starts unassisted and with an empty line. Its patterns are left Open, and
    // callers run Evaluate afterwards to offer what the new row holds.
    m_state.Assisted = false;
    m_state.TookBack = false;
    m_state.Hinted = false;
    m_state.WatchedBestPlay = false;
    m_state.Line.clear();
    m_hand = -1;
    m_undo.clear();
    m_redo.clear();
    m_host.DealLaid();
    m_host.Show(TChange::Score);
    m_host.Show(TChange::Toolbar);
}

void TGameSession::FirstDeal(std::int32_t number) {
    LayDeal(number);
    Evaluate();
}

void TGameSession::Evaluate() {
    // Claimed positions are not evaluated, so only the other positions are redrawn.
    const PositionSet evaluated = EvaluatePatterns(m_state.Game);
    for (int i = 1; i <= m_state.Game.PatternCount; ++i)
        if (evaluated.test(i)) m_host.Show(TChange::Pattern, i);
}

void TGameSession::Touch() {
    // Only a game not yet started is started here. The first lift or claim sets it running, and
    // ClockStep begins counting from then.
    if (State() != gsNotStarted) return;
    m_state.Game.GameState = gsRunning;
    m_host.Show(TChange::Started);
}

bool TGameSession::Lift(int stack) {
    Touch();
    // A second lift while a card is held is refused, and so is a lift from an empty stack, so
    // m_hand only names a stack that held a card when it was lifted.
    if (State() != gsRunning || m_hand >= 0) return false;
    if (stack < 0 || stack >= StackTotal || m_state.Game.StackCount[stack] == 0) return false;
    m_host.Play(TSound::Up);
    m_hand = stack;
    return true;
}

void TGameSession::CancelLift() {
    if (m_hand < 0) return;
    const int stack = m_hand;
    m_hand = -1;
    m_host.Show(TChange::Stack, stack);
}

void TGameSession::Drop(int target) {
    if (m_hand < 0) return;
    const int stack = m_hand;
    // The hand is emptied before the verdict, so a refused drop returns the card and a repeated
    // Drop does nothing.
    m_hand = -1;
    switch (JudgeDrop(m_state.Game, target)) {
    case DropVerdict::Beside:
        m_host.Play(TSound::Wrong);
        m_host.Show(TChange::Stack, stack);
        return;
    case DropVerdict::JokerRule:
        m_host.Show(TChange::Stack, stack);
        m_host.Play(TSound::Wrong);
        m_host.Tell(TGameMessage::JokerRule);
        return;
    case DropVerdict::Accepted:
        break;
    }
    m_host.Play(TSound::Down);
    // The state is remembered before the move, so Undo returns to the row as it was before this
    // drop.
    Remember();
    ApplyDrop(m_state.Game, stack, target);
    // The line records the drop with 0-based stack and target, and StoredGameKeys writes them
    // 1-based.
    m_state.Line.push_back({false, stack, target, 0});
    m_host.Show(TChange::RowCard, target);
    m_host.Show(TChange::Stack, stack);
    Evaluate();
    CheckEnd();
}

void TGameSession::Claim(int position) {
    Touch();
    if (State() != gsRunning || m_hand >= 0) return;
    const int points = ClaimValue(m_state.Game, position); // halved while the joker lies in the row
    if (points < 0) return;
    m_host.Play(TSound::Take);
    m_host.ClaimFlash(position, points);
    // Remember follows the flash but precedes ApplyClaim, so the undo entry still shows the offer
    // unclaimed.
    Remember();
    ApplyClaim(m_state.Game, position, points);
    m_state.Line.push_back({true, 0, 0, position});
    m_host.Show(TChange::Score);
    // Every position is redrawn, because ApplyClaim withdraws all the other offers.
    for (int i = 1; i <= m_state.Game.PatternCount; ++i)
        m_host.Show(TChange::Pattern, i);
    CheckEnd();
}

bool TGameSession::Tick() {
    // m_clockHeld is set once the player agrees to leave, and it stops the clock from taking more
    // points.
    return !m_clockHeld && ClockStep(m_state.Game);
}

void TGameSession::TogglePause() {
    if (State() == gsRunning) {
        m_state.Game.GameState = gsPaused;
        m_host.Show(TChange::Paused);
    } else if (State() == gsPaused) {
        m_state.Game.GameState = gsRunning;
        m_host.Show(TChange::Paused);
    }
    m_host.Show(TChange::Toolbar);
}

void TGameSession::CheckEnd() {
    const EndVerdict verdict = JudgeEnd(m_state.Game);
    if (verdict == EndVerdict::Won) {
        // The cards left in the stacks are collected one by one for their bonus.
        while (m_state.Game.CardsInStacks() > 0) {
            // Example: three cards left add 3 x 21 = 63 points, with a Wait(120) after each card.
            m_host.Play(TSound::Collect);
            const int s = CollectNext(m_state.Game);
            m_host.Show(TChange::Stack, s);
            m_host.Show(TChange::Score);
            m_host.Wait(120);
        }
        End(GameEnd::Won);
    } else if (verdict == EndVerdict::Lost) {
        End(GameEnd::Lost);
    } else {
        m_host.Show(TChange::Toolbar);
    }
}

FinishedGame FinishedOf(const TSessionState& state, GameEnd end) {
    const GameData& g = state.Game;
    return {g.Level, end, g.Score, g.ClockTicks, state.Deal, state.Assisted};
}

FinishedGame TGameSession::Finished(GameEnd end) const {
    return FinishedOf(m_state, end);
}

void TGameSession::End(GameEnd end) {
    GameData& g = m_state.Game;
    // This branch leaves GameState at gsPaused and tells the host nothing except the record.
    if (g.GameState == gsPaused) {
        // A paused game dropped for another level is counted, without a word: nobody was
        // playing it.
        m_host.Record(Finished(end));
        return;
    }
    g.GameState = end == GameEnd::Won ? gsWon : gsLost;
    m_host.GameOver(g.Score);
    // A failed write has been told by the store; the figures are simply not claimed as saved.
    m_host.Record(Finished(end));
    if (end == GameEnd::Won) m_host.Play(TSound::Done);
    if (end == GameEnd::Lost || end == GameEnd::GivenUp) m_host.Play(TSound::Lost);
    if (end == GameEnd::Won) m_host.Tell(TGameMessage::Won);
    if (end == GameEnd::Lost) m_host.Tell(TGameMessage::Lost);
    // A game played with hints does not compete, and nothing is offered once the desktop
    // ended the program while a message was up.
    if (g.Score > 0 && !m_state.Assisted && !m_closing) m_host.OfferHighscore(g.Score);
    // The score is cleared only after the record and the highscore offer, so both still get the
    // points reached.
    if (end == GameEnd::GivenUp || end == GameEnd::LevelChanged) {
        g.Score = 0;
        m_host.Show(TChange::Score);
    }
    // A game dropped for a new deal skips the toolbar, because LayDeal shows it right after.
    if (end != GameEnd::Mixed) m_host.Show(TChange::Toolbar);
}

bool TGameSession::AskToDrop() {
    // Only the player's yes drops the game. When the desktop ends the program while the
    // question waits, the question ends without an answer and the close has counted the game.
    return m_host.Ask(TQuestion::DropGame) && !m_closing;
}

void TGameSession::GiveUp() {
    // Only a running game can be given up, and only after the player confirms.
    if (State() != gsRunning || !AskToDrop()) return;
    End(GameEnd::GivenUp);
}

void TGameSession::NewDeal(std::int32_t number) {
    // A paused game is neither dropped nor replaced. A game not started, won or lost is replaced
    // without asking and without a record.
    if (State() == gsPaused) return;
    if (State() == gsRunning) {
        if (!AskToDrop()) return;
        End(GameEnd::Mixed);
    }
    m_host.Play(TSound::Mix);
    LayDeal(number);
    m_host.Show(TChange::Table);
    Evaluate();
}

bool TGameSession::ChangeLevel(int level) {
    if (level == m_state.Game.Level || m_closing) return false;
    if (State() == gsRunning) {
        if (!AskToDrop()) return false; // the game goes on at its level
        End(GameEnd::LevelChanged);
    } else if (State() == gsPaused) {
        End(GameEnd::LevelChanged);
    }
    SetLevel(level);
    m_host.Show(TChange::Level);
    m_host.Play(TSound::Mix);
    // Deal number 0 makes LayDeal draw a random numbered deal.
    LayDeal(0);
    m_host.Show(TChange::Table);
    Evaluate();
    return true;
}

bool TGameSession::AskToLeave() {
    if (!m_host.Ask(TQuestion::Leave)) return false;
    // The clock is held as soon as the player agrees, before any highscore question.
    m_clockHeld = true;
    if (State() == gsRunning && m_state.Game.Score > 0 && !m_state.Assisted && !m_closing)
        m_host.OfferHighscore(m_state.Game.Score);
    return true;
}

std::optional<FinishedGame> TGameSession::OpenAtClose() const {
    if (!GameCounts(State())) return std::nullopt;
    return Finished(State() == gsPaused ? GameEnd::PausedClosed : GameEnd::Closed);
}

bool TGameSession::HintPossible() const {
    return (State() == gsNotStarted || State() == gsRunning) && JudgeEnd(m_state.Game) == EndVerdict::Playing;
}

// ---- taking moves back -------------------------------------------------------------------

void TGameSession::Remember() {
    // A new move makes the redone states unreachable, so the redo stack is cleared.
    m_undo.push_back(m_state);
    m_redo.clear();
}

bool TGameSession::CanUndo() const {
    return State() == gsRunning && m_hand < 0 && !m_undo.empty();
}

bool TGameSession::CanRedo() const {
    return State() == gsRunning && m_hand < 0 && !m_redo.empty();
}

void TGameSession::Return(TSessionState state) {
    // The time played stays played: the points the clock took since stay taken.
    const int ticks = m_state.Game.ClockTicks;
    // Example: the game is at 30 ticks and the state taken back is at 12, so 30/3 - 12/3 = 6 more
    // points come off its score. The clock has then taken 10 points in all, as before.
    state.Game.Score -= ticks / TicksPerPoint - state.Game.ClockTicks / TicksPerPoint;
    state.Game.ClockTicks = ticks;
    state.Game.GameState = gsRunning;
    // Whatever made the game assisted stays so in every position of it.
    state.Assisted = m_state.Assisted;
    state.TookBack = m_state.TookBack;
    state.Hinted = m_state.Hinted;
    state.WatchedBestPlay = m_state.WatchedBestPlay;
    m_state = state;
    m_host.Show(TChange::Table);
    m_host.Show(TChange::Score);
    m_host.Show(TChange::Toolbar);
    // Taking back marks the game assisted, so End no longer offers it a highscore.
    Assist(TAssist::TakeBack);
}

void TGameSession::Assist(TAssist reason) {
    switch (reason) {
    case TAssist::Hint:
        m_state.Hinted = true;
        break;
    case TAssist::TakeBack:
        m_state.TookBack = true;
        break;
    case TAssist::BestPlay:
        m_state.WatchedBestPlay = true;
        break;
    }
    m_state.Assisted = true;
    m_host.Show(TChange::Assisted, int(AssistReasons()));
}

unsigned TGameSession::AssistReasons() const {
    unsigned reasons = 0;
    if (m_state.Hinted) reasons |= unsigned(TAssist::Hint);
    if (m_state.TookBack) reasons |= unsigned(TAssist::TakeBack);
    if (m_state.WatchedBestPlay) reasons |= unsigned(TAssist::BestPlay);
    // A game kept by a version that did not keep its reasons: assisted all the same.
    if (m_state.Assisted && reasons == 0) reasons = unsigned(TAssist::Hint);
    return reasons;
}

bool TGameSession::Undo() {
    if (!CanUndo()) return false;
    // The current state goes onto the redo stack before the earlier one replaces it, and Redo
    // mirrors this with the two stacks swapped.
    m_redo.push_back(m_state);
    TSessionState before = m_undo.back();
    m_undo.pop_back();
    Return(before);
    return true;
}

bool TGameSession::Redo() {
    if (!CanRedo()) return false;
    m_undo.push_back(m_state);
    TSessionState after = m_redo.back();
    m_redo.pop_back();
    Return(after);
    return true;
}

// ---- a game kept over a close ----------------------------------------------------------------

void TGameSession::ResumeKept(const TSessionState& state) {
    // Restore clears the history, and the loop below refills it with one state per move, each
    // pushed before its move is applied. The last position is the restored state itself.
    Restore(state);
    // Its moves are played again from the deal, each position kept to be taken back to; the
    // clock of each is the one the game has when it is taken back.
    TSessionState position = state;
    ::SetLevel(position.Game, state.Game.Level);
    // StartDeal sets the score and the clock to zero, so these positions carry no clock points
    // until Return charges them.
    StartDeal(position.Game, DealByNumber(state.Deal));
    EvaluatePatterns(position.Game);
    position.Game.GameState = gsRunning;
    position.Line.clear();
    for (const TLineMove& m : state.Line) {
        m_undo.push_back(position);
        if (m.Claim) {
            // The claim is repriced by ClaimValue, halving included, as it would have been when
            // played.
            ApplyClaim(position.Game, m.Position, ClaimValue(position.Game, m.Position));
        } else {
            ApplyDrop(position.Game, m.Stack, m.Target);
            EvaluatePatterns(position.Game);
        }
        position.Line.push_back(m);
    }
}

namespace {

constexpr const char* StoredVersion = "1";

std::optional<long long> Number(const std::string& text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one integer, so empty text, trailing characters such as 12x, and
    // values beyond long long are refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

} // namespace

std::vector<std::pair<std::string, std::string>> StoredGameKeys(const TSessionState& state) {
    std::string line;
    for (const TLineMove& m : state.Line) {
        if (!line.empty()) line += ' ';
        // Moves are written 1-based and separated by single spaces. A claim of position 7 is
        // written c7, and a drop from stack index 2 to row index 0 is written d3.1.
        line += m.Claim ? "c" + std::to_string(m.Position)
                        : "d" + std::to_string(m.Stack + 1) + "." + std::to_string(m.Target + 1);
    }
    const GameData& g = state.Game;
    return {{"version", StoredVersion},
            {"deal", std::to_string(state.Deal)},
            {"level", std::to_string(g.Level)},
            {"ticks", std::to_string(g.ClockTicks)},
            {"assisted", state.Assisted ? "1" : "0"},
            {"tookback", state.TookBack ? "1" : "0"},
            {"moves", line},
            // Added later: a version that knows only "assisted" reads them as missing.
            {"hinted", state.Hinted ? "1" : "0"},
            {"watched", state.WatchedBestPlay ? "1" : "0"}};
}

std::optional<TSessionState>
GameFromKeys(const std::function<std::optional<std::string>(const std::string&)>& lookup) {
    auto number = [&](const char* key) -> std::optional<long long> {
        const auto text = lookup(key);
        return text ? Number(*text) : std::nullopt;
    };
    const auto version = lookup("version");
    const auto deal = number("deal"), level = number("level"), ticks = number("ticks");
    const auto assisted = number("assisted"), tookBack = number("tookback");
    const auto moves = lookup("moves");
    // A required key that is missing, is not a whole number, or carries the wrong version rejects
    // the whole game.
    if (!version || *version != StoredVersion || !deal || !level || !ticks || !assisted || !tookBack ||
        !moves)
        return std::nullopt;
    if (*deal < MinDealNumber || *deal > MaxDealNumber || *level < 1 || *level > 4 || *ticks < 0 ||
        *ticks > 100'000'000 || (*assisted != 0 && *assisted != 1) || (*tookBack != 0 && *tookBack != 1))
        return std::nullopt;
    TSessionState s;
    s.Deal = static_cast<std::int32_t>(*deal);
    // A game taken back was assisted, so tookback=1 makes it assisted even when assisted=0.
    s.Assisted = *assisted == 1 || *tookBack == 1;
    s.TookBack = *tookBack == 1;
    // Missing in a game kept by an older version; any other value is none of ours.
    for (const auto& [key, flag] :
         {std::pair{"hinted", &s.Hinted}, std::pair{"watched", &s.WatchedBestPlay}}) {
        // Only a key that is present is checked, and a present value other than 0 or 1 rejects the
        // game.
        if (!lookup(key)) continue;
        const auto value = number(key);
        if (!value || (*value != 0 && *value != 1)) return std::nullopt;
        *flag = *value == 1;
        s.Assisted = s.Assisted || *flag;
    }
    GameData& g = s.Game;
    ::SetLevel(g, static_cast<int>(*level));
    StartDeal(g, DealByNumber(s.Deal));
    EvaluatePatterns(g);
    g.GameState = gsRunning;
    // The line is played again by the rules; any move they refuse, or a game that ends on the
    // way, and nothing is resumed.
    std::istringstream in(*moves);
    std::string word;
    while (in >> word) {
        // Each word is checked against the game before it, so a move after a win or a loss rejects
        // the line.
        if (JudgeEnd(g) != EndVerdict::Playing) return std::nullopt;
        TLineMove m;
        if (word[0] == 'c') {
            const auto p = Number(word.substr(1));
            if (!p || *p < 1 || *p > g.PatternCount) return std::nullopt;
            m = {true, 0, 0, static_cast<int>(*p)};
            const int points = ClaimValue(g, m.Position);
            if (points < 0) return std::nullopt;
            ApplyClaim(g, m.Position, points);
        } else if (word[0] == 'd' && word.find('.') != std::string::npos) {
            const auto dot = word.find('.');
            // For d3.1 the dot is at 2, so the stack text is word.substr(1, 1) = 3 and the target
            // text is 1.
            const auto stack = Number(word.substr(1, dot - 1)), target = Number(word.substr(dot + 1));
            if (!stack || !target || *stack < 1 || *stack > StackTotal || *target < 1 || *target > RowSize)
                return std::nullopt;
            m = {false, static_cast<int>(*stack - 1), static_cast<int>(*target - 1), 0};
            // An empty stack is refused here, because ApplyDrop reads its top card.
            if (g.StackCount[m.Stack] == 0 || JudgeDrop(g, m.Target) != DropVerdict::Accepted)
                return std::nullopt;
            ApplyDrop(g, m.Stack, m.Target);
            EvaluatePatterns(g);
        } else {
            return std::nullopt;
        }
        s.Line.push_back(m);
    }
    if (JudgeEnd(g) != EndVerdict::Playing) return std::nullopt;
    // The clock's points, as they were taken while it ran.
    g.ClockTicks = static_cast<int>(*ticks);
    // Example: 100 ticks take 100 / 3 = 33 points, the same as ClockStep would have taken.
    g.Score -= g.ClockTicks / TicksPerPoint;
    g.GameState = gsPaused;
    return s;
}
