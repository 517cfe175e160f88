// Keyboard play on the real main window: each key in each game state does what the matching
// mouse action does (same rules, sounds and dialogs), the focus mark comes with the first key
// and goes with the next mouse press, and the dialogs answer to their keys.
#include "AppFixture.h"

#include "app/Keys.h"
#include "dialogs/HighscoreDialog.h"
#include "dialogs/OptionsDialog.h"
#include "dialogs/YesNoDlg.h"
#include "tests/support/ScopedLanguage.h"
#include "tests/support/ScopedValue.h"
#include "texts/Language.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTextBrowser>

namespace {

// Sends one press and release of the key, with the given modifiers, to the main window, so the
// cases below go through the window's own key handling.
void Key(TMainform* f, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(f, key, mods);
}

// Builds a handler for dialogs.Expect that answers the dialog with one key. A key that answers it
// hides the dialog. If the dialog still shows, the handler records a non-fatal failure and ends it
// with mrNo, so the modal run returns and the rest of the case still runs.
auto KeyAnswer(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    return [key, mods](QDialog* d) {
        QTest::keyClick(d, key, mods);
        if (d->isVisible()) {
            ADD_FAILURE() << "the key did not answer " << d->metaObject()->className();
            d->done(mrNo);
        }
    };
}

class Keys : public AppFixture {
  protected:
    // The table most cases start from: no offers, each stack three cards deep.
    void KnownTable() {
        // The first card named for a stack is its top, the one a key lifts: key 2 takes r5 from
        // the second stack. A digit drops the card on row place digit minus one, as key 4 landing
        // on Row[3] shows.
        SetTable("r2 g4 b9 v13", {{"r3", "g6", "b6"},
                                  {"r5", "g7", "b7"},
                                  {"r7", "g8", "b8"},
                                  {"r8", "g9", "b9"},
                                  {"r10", "g10", "b10"}});
    }
};

// One row of the state table: the game state to begin in, the keys to press, and what must hold
// afterwards, checked field by field in EachKeyDoesWhatTheMouseDoes.
struct StateKeyCase {
    const char* name;
    TGameState state;
    // Sent in order, each key with its own modifiers, through Key.
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    const char* dialog; // the dialog that must open (answered No or closed), or nullptr
    // The game state expected after the last key.
    TGameState after;
    // Every sound played, in order. The whole list is compared, so one sound too many or too few
    // fails the case.
    QStringList sounds;
    bool dragging;
    int stack0; // cards left on stack 1
};

// Joins the Keys fixture, which gives KnownTable, with gtest's parameter interface, so each
// StateKeyCase runs as its own test.
class KeyTable : public Keys, public ::testing::WithParamInterface<StateKeyCase> {};

TEST_P(KeyTable, EachKeyDoesWhatTheMouseDoes) {
    const StateKeyCase& c = GetParam();
    Start();
    KnownTable();
    // The state is written straight into the game, so UpdateToolbar must follow to set the
    // buttons' enabled state to match. NewGameWhilePausedIsOff and GiveUpBeforeTheStartIsOff
    // expect a key to do nothing where its button is off.
    form->Game().GameState = c.state;
    form->UpdateToolbar();
    if (c.dialog) {
        const QString cls = QString::fromLatin1(c.dialog);
        // The answer is picked by the class name given. The yes/no question gets No, so the game
        // state is kept. The options dialog gets OK, and any other dialog, here the highscore
        // list, gets its YesBtn.
        dialogs.Expect(c.dialog, [cls](QDialog* d) {
            if (cls == QLatin1String("TYesNoDialog"))
                PressButton(d, "NoBtn", mrNo);
            else if (cls == QLatin1String("TOptionsDialog"))
                PressButton(d, "OKBtn", 1);
            else
                PressButton(d, "YesBtn", 1);
        });
    }
    for (const auto& [key, mods] : c.keys)
        Key(form, key, mods);
    EXPECT_EQ(form->Game().GameState, c.after);
    EXPECT_EQ(sounds, c.sounds);
    // Stays true when the last key left a card in hand, as in FiveDropsNothing and
    // AHandFullOfCardPressesNoButton.
    EXPECT_EQ(form->Dragging(), c.dragging);
    // StackCount[0] is the first stack. 3 means its top card came back or was never taken, 2 that
    // it went to the row, and 10 in the new-game cases comes from the fresh deal that replaces
    // KnownTable.
    EXPECT_EQ(form->Game().StackCount[0], c.stack0);
    // Exactly one dialog when the case names one and none otherwise, so a key that opens a dialog
    // it should not is caught.
    EXPECT_EQ(dialogs.Seen.size(), c.dialog ? 1 : 0);
}

using KM = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

// The last lambda names each case after its name field, so a failure reads as
// States/KeyTable.LiftThenDrop. Traced: LiftThenDrop starts running; key 1 lifts r3 (UP, card in
// hand), and key 3 drops it on row place 3 (DOWN), leaving 2 cards on stack 1. EscapePutsBack
// instead plays FALSCH and leaves 3. NewGameWithoutAQuestion plays MIX, and stack 1 then holds 10
// cards.
INSTANTIATE_TEST_SUITE_P(
    States, KeyTable,
    ::testing::Values(
        StateKeyCase{
            "LiftStartsAFreshGame", gsNotStarted, KM{{Qt::Key_1, None}}, nullptr, gsRunning, {"UP"}, true, 3},
        StateKeyCase{"LiftFromAnEmptyStackOnlyStarts",
                     gsNotStarted,
                     KM{{Qt::Key_5, None}, {Qt::Key_5, None}},
                     nullptr,
                     gsRunning,
                     {"UP"},
                     true,
                     3},
        StateKeyCase{"LiftThenDrop",
                     gsRunning,
                     KM{{Qt::Key_1, None}, {Qt::Key_3, None}},
                     nullptr,
                     gsRunning,
                     {"UP", "DOWN"},
                     false,
                     2},
        StateKeyCase{"FiveDropsNothing",
                     gsRunning,
                     KM{{Qt::Key_1, None}, {Qt::Key_5, None}},
                     nullptr,
                     gsRunning,
                     {"UP"},
                     true,
                     3},
        StateKeyCase{"EscapePutsBack",
                     gsRunning,
                     KM{{Qt::Key_1, None}, {Qt::Key_Escape, None}},
                     nullptr,
                     gsRunning,
                     {"UP", "FALSCH"},
                     false,
                     3},
        StateKeyCase{"SpaceOnAnotherStackMissesTheRow",
                     gsRunning,
                     KM{{Qt::Key_1, None},
                        {Qt::Key_Tab, None},
                        {Qt::Key_Tab, None},
                        {Qt::Key_Tab, None},
                        {Qt::Key_Tab, None},
                        {Qt::Key_Space, None}},
                     nullptr,
                     gsRunning,
                     {"UP", "FALSCH"},
                     false,
                     3},
        StateKeyCase{"PausedTakesNoCard", gsPaused, KM{{Qt::Key_1, None}}, nullptr, gsPaused, {}, false, 3},
        StateKeyCase{
            "WonTakesNoCard", gsWon, KM{{Qt::Key_1, None}, {Qt::Key_2, None}}, nullptr, gsWon, {}, false, 3},
        StateKeyCase{"LostTakesNoCard", gsLost, KM{{Qt::Key_2, None}}, nullptr, gsLost, {}, false, 3},
        StateKeyCase{"PauseBeforeTheStartDoesNothing",
                     gsNotStarted,
                     KM{{Qt::Key_P, None}},
                     nullptr,
                     gsNotStarted,
                     {},
                     false,
                     3},
        StateKeyCase{"PausePauses", gsRunning, KM{{Qt::Key_P, None}}, nullptr, gsPaused, {}, false, 3},
        StateKeyCase{
            "PauseKeyResumes", gsPaused, KM{{Qt::Key_Pause, None}}, nullptr, gsRunning, {}, false, 3},
        StateKeyCase{"NewGameWithoutAQuestion",
                     gsNotStarted,
                     KM{{Qt::Key_F2, None}},
                     nullptr,
                     gsNotStarted,
                     {"MIX"},
                     false,
                     10},
        StateKeyCase{"NewGameWhileRunningAsks",
                     gsRunning,
                     KM{{Qt::Key_N, Ctrl}},
                     "TYesNoDialog",
                     gsRunning,
                     {},
                     false,
                     3},
        StateKeyCase{
            "NewGameWhilePausedIsOff", gsPaused, KM{{Qt::Key_F2, None}}, nullptr, gsPaused, {}, false, 3},
        StateKeyCase{"GiveUpAsks", gsRunning, KM{{Qt::Key_G, Ctrl}}, "TYesNoDialog", gsRunning, {}, false, 3},
        StateKeyCase{"GiveUpBeforeTheStartIsOff",
                     gsNotStarted,
                     KM{{Qt::Key_G, Ctrl}},
                     nullptr,
                     gsNotStarted,
                     {},
                     false,
                     3},
        StateKeyCase{"ExitAsks", gsRunning, KM{{Qt::Key_Q, Ctrl}}, "TYesNoDialog", gsRunning, {}, false, 3},
        StateKeyCase{"Highscores", gsPaused, KM{{Qt::Key_H, Ctrl}}, "THighscoreDlg", gsPaused, {}, false, 3},
        StateKeyCase{"Options", gsRunning, KM{{Qt::Key_O, Ctrl}}, "TOptionsDialog", gsRunning, {}, false, 3},
        StateKeyCase{"Info", gsWon, KM{{Qt::Key_I, Ctrl}}, "TOptionsDialog", gsWon, {}, false, 3},
        StateKeyCase{"AHandFullOfCardPressesNoButton",
                     gsRunning,
                     KM{{Qt::Key_1, None}, {Qt::Key_F2, None}},
                     nullptr,
                     gsRunning,
                     {"UP"},
                     true,
                     3},
        StateKeyCase{"TabToTheToolbarAndPress",
                     gsNotStarted,
                     KM{{Qt::Key_Tab, None}, {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Space, None}},
                     nullptr,
                     gsNotStarted,
                     {"MIX"},
                     false,
                     10},
        StateKeyCase{"SpaceLiftsArrowsAndEnterDrop",
                     gsRunning,
                     KM{{Qt::Key_Space, None}, {Qt::Key_Right, None}, {Qt::Key_Return, None}},
                     nullptr,
                     gsRunning,
                     {"UP", "DOWN"},
                     false,
                     2}),
    [](const ::testing::TestParamInfo<StateKeyCase>& i) { return std::string(i.param.name); });

// Key 2 lifts r5, the top of the second stack, and key 4 drops it on place 4, which is Row[3]
// because the row counts from zero. MakeCard(0, 5) is r5 here, and the second stack goes from
// three cards to two.
TEST_F(Keys, TheDroppedCardLandsWhereTheDigitSays) {
    Start();
    KnownTable();
    Key(form, Qt::Key_2); // r5
    Key(form, Qt::Key_4);
    EXPECT_EQ(form->Game().Row[3], MakeCard(0, 5));
    EXPECT_EQ(form->Game().StackCount[1], 2);
    // The mark follows the card back to the stack it came from.
    EXPECT_EQ(form->Keys->Group(), TFocusGroup::Stacks);
    // Index counts from zero too: 1 is the second stack, where the card came from.
    EXPECT_EQ(form->Keys->Index(), 1);
}

// The row puts the joker on place 2, and stack 1 starts r3, g6. Key 1 lifts r3, and key 1 again
// tries to drop it on place 1, where r2 lies. That drop is refused with FALSCH and an OK dialog,
// r2 stays, and r3 goes back on its stack. Keys 1 then 2 put r3 on the joker's place, and JokerPos
// goes to -1.
TEST_F(Keys, TheJokerRuleRefusesAKeyDropAsItRefusesTheMouse) {
    Start();
    SetTable("r2 J b9 v13", {{"r3", "g6"}, {"r5"}, {"r7"}, {"r8"}, {"r10"}});
    // KeyAnswer fails the case if Return does not close the refusal dialog.
    dialogs.Expect("TOKDialog", KeyAnswer(Qt::Key_Return));
    Key(form, Qt::Key_1);
    Key(form, Qt::Key_1);
    EXPECT_EQ(sounds, (QStringList{"UP", "FALSCH"}));
    EXPECT_EQ(form->Game().Row[0], MakeCard(0, 2));
    EXPECT_EQ(form->Game().StackCount[0], 2);
    EXPECT_FALSE(form->Dragging());
    // Onto the joker it goes.
    Key(form, Qt::Key_1);
    Key(form, Qt::Key_2);
    EXPECT_EQ(form->Game().Row[1], MakeCard(0, 3));
    EXPECT_EQ(form->Game().JokerPos, -1);
}

// With r4 and g4 on the row a pattern is offered. The loop looks at PatternState from 1 to
// PatternCount inclusive and keeps the last offered index; the assert stops the case if none is
// found.
TEST_F(Keys, SpaceClaimsTheOfferTheMarkLandsOn) {
    Start();
    SetTable("r4 g4 b9 v13", {{"r3"}, {"r5"}, {"r7"}, {"r8"}, {"r10"}});
    int offered = -1;
    for (int i = 1; i <= form->Game().PatternCount; ++i)
        if (IsOffered(form->Game().PatternState[i])) offered = i;
    ASSERT_GT(offered, 0);
    Key(form, Qt::Key_Tab); // shows the mark on the stacks
    Key(form, Qt::Key_Tab); // the row
    Key(form, Qt::Key_Tab); // the patterns: straight to the offer
    EXPECT_EQ(form->Keys->Group(), TFocusGroup::Patterns);
    // Space on the mark claims the offered pattern, and the game ends up running. TAKE is the only
    // sound, so the three Tab presses played nothing, and the score rises above zero.
    Key(form, Qt::Key_Space);
    EXPECT_EQ(form->Game().PatternState[offered], TPatternState::Claimed);
    EXPECT_EQ(form->Game().GameState, gsRunning);
    EXPECT_EQ(sounds, QStringList{"TAKE"});
    EXPECT_GT(form->Game().Score, 0);
}

TEST_F(Keys, TheMarkComesWithTheFirstKeyAndGoesWithTheNextMousePress) {
    Start();
    KnownTable();
    // Snapshot of the board before any key; every later pixel check compares against it.
    const QImage clean = form->Canvas.Image.copy();
    EXPECT_FALSE(form->Keys->MarkShown());
    Key(form, Qt::Key_Right); // the first key only shows the mark, where it is
    EXPECT_TRUE(form->Keys->MarkShown());
    EXPECT_EQ(form->Keys->Index(), 0);
    const QRect stack = form->Board.Layout.StackTopRect(0);
    // A point 3 pixels above the first stack's top card. The mark is drawn outside the card's
    // rectangle, so this pixel changes while the card's centre does not.
    const QPoint onMark(stack.center().x(), stack.top() - 3);
    EXPECT_NE(form->Canvas.Image.pixel(onMark), clean.pixel(onMark));
    EXPECT_EQ(form->Canvas.Image.pixel(stack.center()), clean.pixel(stack.center())); // the card stays clear

    // On the toolbar the mark is a bar above and below the button, on the board image.
    Key(form, Qt::Key_Backtab, Qt::ShiftModifier);
    const QRect mix = form->ToolButton(TTool::Mix)->geometry();
    // The lower bar lies 3 pixels below the button's bottom edge. The point above the stack going
    // back to clean shows that the old mark was erased when it moved.
    EXPECT_NE(form->Canvas.Image.pixel(mix.center().x(), mix.bottom() + 3),
              clean.pixel(mix.center().x(), mix.bottom() + 3));
    EXPECT_EQ(form->Canvas.Image.pixel(onMark), clean.pixel(onMark));

    // A timer tick keeps it; a mouse press anywhere takes it away and leaves the board as it was.
    form->TimerTimer();
    EXPECT_NE(form->Canvas.Image.pixel(mix.center().x(), mix.bottom() + 3),
              clean.pixel(mix.center().x(), mix.bottom() + 3));
    // Mid width, 5 pixels above the window's bottom edge: a press that hits no stack, card or
    // button.
    const QPoint empty(form->width() / 2, form->height() - 5);
    MouseDown(empty);
    MouseUp(empty);
    EXPECT_FALSE(form->Keys->MarkShown());
    // The whole image must equal the snapshot, so taking the mark away leaves no trace.
    EXPECT_EQ(form->Canvas.Image, clean);
}

// The mark is striped yellow and dark along its length, so it never reads as the hint's solid
// yellow frame; while the game pauses it leaves the hidden board alone.
TEST_F(Keys, TheMarkIsStripedAndStaysOffThePausedBoard) {
    Start();
    KnownTable();
    form->Game().GameState = gsRunning;
    const QImage clean = form->Canvas.Image.copy();
    Key(form, Qt::Key_Right); // shows the mark on the first stack
    const QRect stack = form->Board.Layout.StackTopRect(0);
    const int y = stack.top() - 4; // the middle of the ring's top side
    QSet<QRgb> colours;
    for (int x = stack.left(); x < stack.right(); ++x)
        colours.insert(form->Canvas.Image.pixel(x, y) & 0xffffff);
    EXPECT_TRUE(colours.contains(0xffd600)) << "yellow";
    EXPECT_TRUE(colours.contains(0x141414)) << "dark";

    // Paused by the mouse, then the mark called up again: the paused board stays as it was.
    const QPoint empty(form->width() / 2, form->height() - 5);
    // This press first takes the mark away, so the key after the pause shows it afresh rather than
    // moving it.
    MouseDown(empty);
    MouseUp(empty);
    form->PauseBtnClick();
    ASSERT_EQ(form->Game().GameState, gsPaused);
    const QImage paused = form->Canvas.Image.copy();
    Key(form, Qt::Key_Right);
    EXPECT_TRUE(form->Keys->MarkShown());
    // Neither that key nor a timer tick may draw the mark onto the paused board, so the image must
    // stay equal to the paused snapshot.
    form->TimerTimer();
    EXPECT_EQ(form->Canvas.Image, paused);
    Key(form, Qt::Key_P); // the game goes on, and the mark with it
    EXPECT_EQ(form->Game().GameState, gsRunning);
    // After P resumes, the point on the ring's top side differs from the clean snapshot, so the
    // mark is drawn again with the board.
    EXPECT_NE(form->Canvas.Image.pixel(stack.center().x(), y), clean.pixel(stack.center().x(), y));
}

TEST_F(Keys, TooltipsNameTheKeysAndTheHintsStay) {
    Start();
    // Hint holds the plain text. The tooltip is that text followed by the keys in parentheses, and
    // Mix lists two shortcuts.
    EXPECT_EQ(form->ToolButton(TTool::Mix)->Hint(), "I start a new game.");
    EXPECT_EQ(form->ToolButton(TTool::Mix)->toolTip(), "I start a new game. (F2, Ctrl+N)");
    EXPECT_EQ(form->ToolButton(TTool::Exit)->toolTip(), "For now I have enough. (Ctrl+Q)");
    EXPECT_EQ(form->ToolButton(TTool::Pause)->toolTip(), "I need a break. (P)");
    // Language 1 is German. ApplyMainTexts must follow so the buttons take the new texts, with
    // Strg as the German name for Ctrl.
    const TScopedLanguage german(1);
    form->ApplyMainTexts();
    EXPECT_EQ(form->ToolButton(TTool::Mix)->toolTip(), "Ich fang ein neues Spiel an. (F2, Strg+N)");
}

// ---- dialogs -----------------------------------------------------------------------------

// No keyboard trap: every window the keys open, keys close again (or the window system's close,
// as a window manager's close button or Alt+F4 sends it).
struct CloseCase {
    const char* name;
    // The key and modifiers that open the window from the main window.
    Qt::Key open;
    Qt::KeyboardModifiers openMods;
    // Class name of the dialog that must open, matched through dialogs.Expect.
    const char* dialog;
    Qt::Key close; // Qt::Key_unknown: the window system's close
    // Modifiers for the closing key; close() ignores them.
    Qt::KeyboardModifiers closeMods;
};

class CloseByKey : public AppFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseByKey, EveryWindowCloses) {
    const CloseCase& c = GetParam();
    Start();
    // The handler runs while Key below is still running, so the case it captures by reference is
    // still alive.
    dialogs.Expect(c.dialog, [&c](QDialog* d) {
        if (c.close == Qt::Key_unknown)
            d->close();
        else
            QTest::keyClick(d, c.close, c.closeMods);
        // A window still showing is a failure; done(0) ends it so the modal run returns.
        if (d->isVisible()) {
            ADD_FAILURE() << "still open: " << d->metaObject()->className();
            d->done(0);
        }
    });
    Key(form, c.open, c.openMods);
    // Seen must hold just the one dialog, so the key opened nothing else.
    EXPECT_EQ(dialogs.Seen, QStringList{c.dialog});
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CloseByKey,
    ::testing::Values(CloseCase{"QuestionEscape", Qt::Key_Q, Ctrl, "TYesNoDialog", Qt::Key_Escape, None},
                      CloseCase{"HighscoresEscape", Qt::Key_H, Ctrl, "THighscoreDlg", Qt::Key_Escape, None},
                      CloseCase{"HighscoresEnter", Qt::Key_H, Ctrl, "THighscoreDlg", Qt::Key_Return, None},
                      CloseCase{"OptionsEscape", Qt::Key_O, Ctrl, "TOptionsDialog", Qt::Key_Escape, None},
                      CloseCase{"InfoEnter", Qt::Key_I, Ctrl, "TOptionsDialog", Qt::Key_Return, None},
                      CloseCase{"StatisticsEscape", Qt::Key_T, Ctrl, "TStatisticsDlg", Qt::Key_Escape, None},
                      CloseCase{"StatisticsEnter", Qt::Key_T, Ctrl, "TStatisticsDlg", Qt::Key_Return, None},
                      CloseCase{"StatisticsWindowClose", Qt::Key_T, Ctrl, "TStatisticsDlg", Qt::Key_unknown,
                                None}),
    [](const ::testing::TestParamInfo<CloseCase>& i) { return std::string(i.param.name); });

// The help is a window of its own beside the game: Escape and Ctrl+W close it.
TEST_F(Keys, TheHelpClosesByKey) {
    Start();
    // Two passes: first plain Escape, then Ctrl+W. Each pass opens the help again with F1, so the
    // second pass also checks that it reopens after a close.
    for (const Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(None), Qt::KeyboardModifiers(Ctrl)}) {
        Key(form, Qt::Key_F1);
        QTextBrowser* help = form->Help.Browser();
        ASSERT_TRUE(help);
        QApplication::setActiveWindow(help); // as the window manager does for a window it shows
        help->setFocus();
        // The key goes to the widget that holds focus inside the help, or to the browser itself if
        // none has it.
        QTest::keyClick(help->focusWidget() ? help->focusWidget() : help,
                        mods == Ctrl ? Qt::Key_W : Qt::Key_Escape, mods);
        EXPECT_FALSE(form->Help.IsOpen());
    }
}

// One answer to the exit question: the language in force, the key pressed, and whether that answer
// must close the main window.
struct DialogKeyCase {
    const char* name;
    // 0 is English and 1 German, as the cases below use them.
    int language;
    Qt::Key key;
    bool exits;
};

class ExitQuestionKeys : public AppFixture, public ::testing::WithParamInterface<DialogKeyCase> {};

TEST_P(ExitQuestionKeys, AnswerTheQuestion) {
    const DialogKeyCase& c = GetParam();
    Start();
    // Set before the question opens, so the answer letters are those of that language.
    const TScopedLanguage language(c.language);
    dialogs.Expect("TYesNoDialog", KeyAnswer(c.key));
    Key(form, Qt::Key_Q, Qt::ControlModifier);
    // The main window hides only when the exit is confirmed, so its visibility must be the
    // opposite of exits.
    EXPECT_EQ(form->isVisible(), !c.exits);
}

// Return and keypad Enter both confirm. Y is yes in English and J in German, and N is no in both.
INSTANTIATE_TEST_SUITE_P(Dialogs, ExitQuestionKeys,
                         ::testing::Values(DialogKeyCase{"EnterIsYes", 0, Qt::Key_Return, true},
                                           DialogKeyCase{"KeypadEnterIsYes", 0, Qt::Key_Enter, true},
                                           DialogKeyCase{"EscapeIsNo", 0, Qt::Key_Escape, false},
                                           DialogKeyCase{"YIsYes", 0, Qt::Key_Y, true},
                                           DialogKeyCase{"NIsNo", 0, Qt::Key_N, false},
                                           DialogKeyCase{"GermanJIsYes", 1, Qt::Key_J, true},
                                           DialogKeyCase{"GermanNIsNo", 1, Qt::Key_N, false}),
                         [](const ::testing::TestParamInfo<DialogKeyCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(Keys, LettersThatAreNoAnswerLeaveTheQuestionOpen) {
    Start();
    const TScopedLanguage german(1);
    dialogs.Expect("TYesNoDialog", [](QDialog* d) {
        QTest::keyClick(d, Qt::Key_Y); // English yes, but the game speaks German
        QTest::keyClick(d, Qt::Key_Q);
        // After two letters that answer nothing, the question must still show; N then answers No.
        EXPECT_TRUE(d->isVisible());
        QTest::keyClick(d, Qt::Key_N);
    });
    Key(form, Qt::Key_Q, Qt::ControlModifier);
    // The window still showing means the answer was No.
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Keys, TheHighscoreNameIsTypedAndTakenWithEnter) {
    Start();
    form->Game().GameState = gsRunning;
    form->UpdateToolbar();
    // Above zero, so giving up offers the score to the list, the same rule RunningGameEnds checks.
    form->Game().Score = 40;
    // Y answers the give-up question Yes in the default language.
    dialogs.Expect("TYesNoDialog", KeyAnswer(Qt::Key_Y));
    dialogs.Expect("THighscoreDlg", [](QDialog* d) {
        auto* h = static_cast<THighscoreDlg*>(d);
        EXPECT_EQ(h->focusWidget(), h->Edit1); // typing goes straight into the name
        // Selecting all first makes the typed name replace whatever the field already holds.
        h->Edit1->selectAll();
        QTest::keyClicks(h->Edit1, "Ada");
        QTest::keyClick(h->Edit1, Qt::Key_Return);
        EXPECT_FALSE(d->isVisible());
        // Ends the dialog if Return left it open, so the modal run returns after the failure
        // above.
        if (d->isVisible()) d->done(0);
    });
    Key(form, Qt::Key_G, Qt::ControlModifier);
    // Giving up leaves the game lost. The typed name is stored as player=Ada, and hsa0= appears
    // with the stored entry.
    EXPECT_EQ(form->Game().GameState, gsLost);
    EXPECT_TRUE(IniText().contains("player=Ada"));
    EXPECT_TRUE(IniText().contains("hsa0="));
}

TEST_F(Keys, EscapeInTheHighscoreEntryStoresNothing) {
    Start();
    form->Game().GameState = gsRunning;
    form->UpdateToolbar();
    form->Game().Score = 40;
    // Return answers the question Yes, as EnterIsYes checks.
    dialogs.Expect("TYesNoDialog", KeyAnswer(Qt::Key_Return));
    dialogs.Expect("THighscoreDlg", KeyAnswer(Qt::Key_Escape));
    Key(form, Qt::Key_G, Qt::ControlModifier);
    // With Escape the list stays as it was, so hsa0= never appears.
    EXPECT_FALSE(IniText().contains("hsa0="));
}

TEST_F(Keys, TheOptionPicturesAreReachedWithTabAndToggledWithSpace) {
    Start();
    const bool soundWas = form->SoundOn;
    const int backWas = form->Board.BackgroundIndex;
    dialogs.Expect("TOptionsDialog", [](QDialog* d) {
        auto* m = static_cast<TOptionsDialog*>(d);
        // Zero-initialised, then filled through the reference with the focus widget after each of
        // five Tabs.
        QWidget* reached[5] = {};
        for (QWidget*& w : reached) {
            QTest::keyClick(d, Qt::Key_Tab);
            w = d->focusWidget();
        }
        // Focus order: place 0 is TongueImg, 1 SoundImg and 4 StrengthImg. By the Backtab comment
        // below, place 3 is the background picture.
        EXPECT_EQ(reached[0], m->TongueImg);
        EXPECT_EQ(reached[1], m->SoundImg);
        EXPECT_EQ(reached[4], m->StrengthImg);
        QTest::keyClick(d, Qt::Key_Backtab, Qt::ShiftModifier); // back to the background
        QTest::keyClick(d, Qt::Key_Space);
        // Two more Shift+Tab steps go from the background to place 2 and then to place 1, the
        // sound picture.
        QTest::keyClick(d, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(d, Qt::Key_Backtab, Qt::ShiftModifier); // the sound
        QTest::keyClick(d, Qt::Key_Space);
        // Escape closes the dialog, and the checks after it show that both toggles stay in force.
        QTest::keyClick(d, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });
    Key(form, Qt::Key_O, Qt::ControlModifier);
    EXPECT_NE(form->SoundOn, soundWas);
    // Space on the background picture moves to the next of five backgrounds and wraps: from index
    // 4 it goes to 0.
    EXPECT_EQ(form->Board.BackgroundIndex, (backWas + 1) % 5);
}

} // namespace
