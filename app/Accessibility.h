#pragma once
// What a screen reader learns about the game: the main window is a frame named by its title;
// the board is an unnamed pane whose children are the score ("Score: 2854"), the four row positions and
// the five stack tops (each named by its card, described by its place), the card in hand while
// one is lifted and a status line with the last news; each pattern shape is a push button named
// by its pattern, described by its state and points. A notice beside the board speaks the news.

#include "game/Game.h"

#include <QAccessible>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class TKeyboard;
class TNotice;
class TPlayView;

// Installs the factories of the game's accessible interfaces (once per process).
void InstallAccessibility();

// A card as a screen reader says it: "red 7", "violet 13", "joker" (in German when the game
// speaks German).
QString CardName(CardCode card);
// "row position 2" for position 1 (0-based in, 1-based out), "stack 4, 7 cards" for stack 3.
QString RowPlaceName(int position);
QString StackPlaceName(int stack, int cards);
// The state of the pattern at a position: "open", "offered, 12 points", ..., "claimed".
QString PatternStateText(const GameData& game, int position);

// Tells a screen reader where the keyboard's mark now is.
void AnnounceKeyboardFocus(TPlayView& view, const TKeyboard& keys);

// For tests and tools: every event the board, the patterns and the toolbar send a screen
// reader, also while none listens (an empty function ends it).
using TAccessibilityProbe = std::function<void(QAccessible::Event, QAccessibleInterface*)>;
void SetAccessibilityProbe(TAccessibilityProbe probe);

// "Score: 2854", as the score is named and as news give the new score.
QString ScoreText(const GameData& game);
// "Move taken back. Score: 2854", or "Move played again. ...".
QString TakeBackText(bool redo, const GameData& game);

// Compares the game with what it was at the last call and says the differences that matter to
// a player, once each and in one phrase: a card lifted or put back, a drop (which card, where,
// what it covered) with every offer that stands after it and its points, a claim with its points
// and the new score, pause and resume, a won or lost game with its score, a new deal with its
// number and its offers. The score running down with the clock is not news.
class TAnnouncer : public QObject {
  public:
    explicit TAnnouncer(TPlayView& view);

    void Changed();
    // Says text at once: news that leaves the board as it is, such as a hint.
    void Tell(const QString& text);
    // What the start has to say: the note (a kept game is back, ...), then the deal and its
    // offers unless the game waits paused. Said once the window is on the screen and has the
    // focus, and no window over it waits for an answer: before that a screen reader would
    // lose it under the window's own title.
    void Greet(const QString& note);
    // Says text once the main window has the focus back from the dialog that just closed (or
    // after a moment, where the desktop gives it no focus event), so the window's return does
    // not cut it off.
    void TellWhenBack(const QString& text);
    // A deal was laid (a new one, or the same from its start): the next look says so, also
    // where the board looks as it did.
    void DealLaid() { m_dealLaid = true; }
    // Takes the game as it is now as known, without a word: for a change told otherwise.
    void Settle() {
        m_was = Take();
        m_dealLaid = false;
    }
    // The last announcement, as the status line reads it.
    QString Last() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct TSnapshot {
        bool valid = false;
        std::array<CardCode, RowSize> row{};
        std::array<int, StackTotal> stackCount{};
        std::array<int, 19> state{};
        std::array<int, 19> points{};
        int gameState = 0;
        int score = 0;
        int level = 0;
        bool dragging = false;
        int dragStack = 0;
        CardCode inHand = 0;
    };
    TSnapshot Take() const;
    void Moves(const TSnapshot& was, const TSnapshot& now, QStringList& said) const;
    void Offers(const TSnapshot& was, const TSnapshot& now, bool dropped, QStringList& said) const;
    // "Offered: ..." with every offer that stands now; was, when given, tells which just gained
    // the colour bonus. Empty when nothing is offered.
    QString StandingOffers(const TSnapshot& now, const TSnapshot* was) const;
    void TellPending();

    TPlayView& m_view;
    TSnapshot m_was;
    TNotice* m_notice; // owned by the main window
    bool m_dealLaid = false;
    bool m_greeting = false; // the start's words wait for the window's focus
    QString m_startNote;
    QString m_pending; // waits for the window's focus
};
