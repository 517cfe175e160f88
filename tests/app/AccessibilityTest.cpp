// What a screen reader reads from the running main window, through Qt's own QAccessible API:
// names, roles, states and values of the toolbar, the board's cards and score, the patterns,
// the dialogs' texts, and the events that announce what happened.
#include "AppFixture.h"

#include "app/Accessibility.h"
#include "app/Advice.h"
#include "app/Forms.h"
#include "app/Keys.h"
#include "dialogs/HighscoreDialog.h"
#include "game/Solver.h"
#include "tests/support/ScopedLanguage.h"
#include "tests/support/ScopedValue.h"
#include "texts/Language.h"
#include "texts/PlayTexts.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTest>

#include <functional>
#include <string>

namespace {

using Access = AppFixture;

QAccessibleInterface* Of(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

// Every interface below root, depth first, as a screen reader walks the tree.
void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
    if (!root) return;
    visit(root);
    for (int i = 0; i < root->childCount(); ++i)
        Walk(root->child(i), visit);
}

QAccessibleInterface* FindByName(QAccessibleInterface* root, const QString& name, QAccessible::Role role) {
    QAccessibleInterface* found = nullptr;
    Walk(root, [&](QAccessibleInterface* i) {
        if (!found && i->role() == role && i->text(QAccessible::Name) == name) found = i;
    });
    return found;
}

// The status line, the board's last child, which says what happened, and the notice in the
// window that speaks it.
QString Announced(TMainform* f) {
    QAccessibleInterface* board = Of(f->box);
    QAccessibleInterface* status = board->child(board->childCount() - 1);
    EXPECT_EQ(status->role(), QAccessible::StatusBar);
    QAccessibleInterface* notice = nullptr;
    Walk(Of(f), [&](QAccessibleInterface* i) {
        if (i->role() == QAccessible::Notification) notice = i;
    });
    if (!notice) {
        ADD_FAILURE() << "no notification in the window";
        return QString();
    }
    EXPECT_EQ(notice->text(QAccessible::Name), status->text(QAccessible::Name));
    return status->text(QAccessible::Name);
}

TEST_F(Access, TheToolbarIsEightNamedPushButtonsWithTheirTrueStates) {
    Start();
    QAccessibleInterface* window = Of(form);
    const char* names[] = {"New game", "Give up", "Pause", "Highscores", "Options", "Info", "Help", "Exit"};
    const char* keys[] = {"F2, Ctrl+N", "Ctrl+G", "P", "Ctrl+H", "Ctrl+O", "Ctrl+I", "F1", "Ctrl+Q"};
    for (int i = 0; i < ToolCount; ++i) {
        QAccessibleInterface* b = FindByName(window, QString::fromLatin1(names[i]), QAccessible::Button);
        ASSERT_TRUE(b) << names[i];
        EXPECT_FALSE(b->state().invisible) << names[i];
        // Said on every focus, the hint would only repeat the name in other words; the keys
        // are there for a screen reader's "where am I", as an accelerator.
        EXPECT_EQ(b->text(QAccessible::Description), QString()) << names[i];
        EXPECT_EQ(b->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  (QStringList{QString(), QString(), QString::fromLatin1(keys[i])}))
            << names[i];
    }
    QAccessibleInterface* giveUp = Of(form->ToolButton(TTool::GiveUp));
    // Before the game starts give-up and pause cannot be pressed, and say so.
    EXPECT_TRUE(giveUp->state().disabled);
    EXPECT_TRUE(Of(form->ToolButton(TTool::Pause))->state().disabled);
    EXPECT_FALSE(Of(form->ToolButton(TTool::Mix))->state().disabled);
    QTest::keyClick(form, Qt::Key_P); // nothing: not started
    QTest::keyClick(form, Qt::Key_1);
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_FALSE(giveUp->state().disabled);
    EXPECT_FALSE(Of(form->ToolButton(TTool::Pause))->state().disabled);

    // The press action is the button's click.
    Of(form->ToolButton(TTool::Pause))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form->Game().GameState, gsPaused);
    EXPECT_TRUE(Of(form->ToolButton(TTool::Mix))->state().disabled);

    const TScopedLanguage german(1);
    form->ApplyMainTexts();
    EXPECT_TRUE(FindByName(window, "Aufgeben", QAccessible::Button));
    EXPECT_TRUE(FindByName(window, "Beenden", QAccessible::Button));
}

// The window is a frame a screen reader finds by its title; the keyboard's mark is the focus a
// screen reader follows, on the board, on the score and on the toolbar, and only while the
// window has the focus; a lifted card shows in the tree while it is in hand.
TEST_F(Access, TheWindowIsANamedFrameAndTheMarkIsItsFocus) {
    Start();
    QAccessibleInterface* window = Of(form);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), form->windowTitle());
    QApplication::setActiveWindow(form);
    QTRY_VERIFY(form->isActiveWindow());
    SetTable("r2 g4 b9 v13", {{"r3", "g6"}, {"r5"}, {"r7"}, {"r8"}, {"r10"}});

    QAccessibleInterface* board = Of(form->box);
    QAccessibleInterface* score = board->child(0);
    QAccessibleInterface* stack1 = FindByName(window, "red 3", QAccessible::Client);
    ASSERT_TRUE(stack1);
    EXPECT_TRUE(stack1->state().focusable);
    EXPECT_FALSE(stack1->state().focused); // no mark before the first key
    QTest::keyClick(form, Qt::Key_Tab);    // shows the mark on the stacks
    EXPECT_TRUE(stack1->state().focused);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(form, Qt::Key_Tab); // row, patterns, score
    EXPECT_EQ(form->Keys->Group(), TFocusGroup::Score);
    EXPECT_TRUE(score->state().focused);
    EXPECT_FALSE(stack1->state().focused);
    EXPECT_EQ(score->text(QAccessible::Name), "Score: " + QString::number(form->Game().Score));
    QTest::keyClick(form, Qt::Key_Tab); // the toolbar
    EXPECT_TRUE(Of(form->ToolButton(TTool::Mix))->state().focused);
    EXPECT_FALSE(Of(form->ToolButton(TTool::GiveUp))->state().focused);
    EXPECT_FALSE(score->state().focused);

    // While a dialog has the focus, nothing on the main window claims it.
    dialogs.Expect("TYesNoDialog", [&](QDialog* d) {
        QApplication::setActiveWindow(d);
        EXPECT_FALSE(Of(form->ToolButton(TTool::Mix))->state().focused);
        PressButton(d, "NoBtn", mrNo);
    });
    QTest::keyClick(form, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.Seen.contains("TYesNoDialog"));

    // The card in hand is in the tree while it is held, and only then.
    QApplication::setActiveWindow(form);
    QTRY_VERIFY(form->isActiveWindow());
    QTest::keyClick(form, Qt::Key_1);
    QAccessibleInterface* hand = FindByName(window, "red 3 in hand", QAccessible::Client);
    ASSERT_TRUE(hand);
    EXPECT_FALSE(hand->state().invisible);
    EXPECT_EQ(hand->text(QAccessible::Description), "from stack 1");
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_TRUE(hand->state().invisible);
}

struct CardNameCase {
    int language;
    const char *red3, *row1, *stack1, *joker, *violet13, *score;
};

class CardNames : public AppFixture, public ::testing::WithParamInterface<CardNameCase> {};

TEST_P(CardNames, RowAndStacksAreNamedByTheirCards) {
    const CardNameCase& c = GetParam();
    Start();
    const TScopedLanguage language(c.language);
    form->ApplyMainTexts();
    SetTable("r2 J b9 v13", {{"r3", "g6"}, {"v13"}, {}, {"r8"}, {"r10"}});
    QAccessibleInterface* window = Of(form);
    EXPECT_TRUE(FindByName(window, QString::fromUtf8(c.joker), QAccessible::Client));
    QAccessibleInterface* violet = FindByName(window, QString::fromUtf8(c.violet13), QAccessible::Client);
    ASSERT_TRUE(violet);

    QTest::keyClick(form, Qt::Key_1);
    QTest::keyClick(form, Qt::Key_2); // onto the joker
    QAccessibleInterface* dropped = FindByName(window, QString::fromUtf8(c.red3), QAccessible::Client);
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->text(QAccessible::Description), QString::fromUtf8(c.row1));
    // The stack under it now shows its next card.
    QAccessibleInterface* board = Of(form->box);
    QAccessibleInterface* stack = nullptr;
    for (int i = 0; i < board->childCount(); ++i)
        if (board->child(i)->text(QAccessible::Description) == QString::fromUtf8(c.stack1))
            stack = board->child(i);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->role(), QAccessible::Client);

    form->Game().Score = 123;
    QAccessibleInterface* score =
        FindByName(window, QString::fromUtf8(c.score) + " 123", QAccessible::StaticText);
    ASSERT_TRUE(score);
    // It only reads: no value a screen reader would offer to step up or down.
    EXPECT_FALSE(score->valueInterface());
    EXPECT_TRUE(score->state().readOnly);
}

INSTANTIATE_TEST_SUITE_P(Languages, CardNames,
                         ::testing::Values(CardNameCase{0, "red 3", "row position 2", "stack 1, 1 card",
                                                        "joker", "violet 13", "Score:"},
                                           CardNameCase{1, "rot 3", "Reihenplatz 2", "Stapel 1, 1 Karte",
                                                        "Joker", "violett 13", "Punkte:"}),
                         [](const ::testing::TestParamInfo<CardNameCase>& i) {
                             return i.param.language == 1 ? "German" : "English";
                         });

TEST_F(Access, PatternsSayTheirStateAndPoints) {
    Start();
    SetTable("r4 g4 b9 v13", {{"r3"}, {"r5"}, {"r7"}, {"r8"}, {"r10"}});
    int offered = -1;
    for (int i = 1; i <= form->Game().PatternCount; ++i)
        if (IsOffered(form->Game().PatternState[i])) offered = i;
    ASSERT_GT(offered, 0);
    QAccessibleInterface* p = Of(form->PatternShapes[size_t(offered)]);
    EXPECT_EQ(p->role(), QAccessible::Button);
    EXPECT_EQ(p->text(QAccessible::Name), PatternName(form->Game().PatternIds[offered]));
    const QString points = QString::number(ClaimValue(form->Game(), offered)) + " points";
    EXPECT_EQ(p->text(QAccessible::Description), "offered, " + points);
    EXPECT_FALSE(p->state().disabled);
    // A pattern not in play at this level is not there for a screen reader.
    EXPECT_TRUE(Of(form->PatternShapes[18])->state().invisible);

    form->TimerTimer(); // the announcer's first look only learns the board
    p->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(p->text(QAccessible::Description), "claimed");
    EXPECT_TRUE(p->state().checked);
    form->TimerTimer();
    EXPECT_EQ(Announced(form), "Claimed: " + p->text(QAccessible::Name) + ", " + points +
                                   ". Score: " + QString::number(form->Game().Score));
}

TEST_F(Access, DropsOffersAndTheEndAreAnnounced) {
    Start();
    SetTable("r2 g4 b9 v13", {{"r4"}, {}, {}, {}, {}});
    form->TimerTimer(); // the first look only learns the board
    QTest::keyClick(form, Qt::Key_1);
    dialogs.Expect("TOKDialog", Press("YesBtn", 2));
    QTest::keyClick(form, Qt::Key_1); // r4 g4 b9 v13 offers a pair, and the stacks are empty: lost
    EXPECT_EQ(form->Game().GameState, gsLost);
    const QString said = Announced(form);
    EXPECT_TRUE(said.startsWith("red 4 on row position 1, covers red 2. Offered: ")) << said.toStdString();
    EXPECT_TRUE(said.endsWith(". Lost. Score: " + QString::number(form->Game().Score))) << said.toStdString();
}

// What each move says, once, in the player's language.
struct NewsCase {
    const char* name;
    int language;
    std::vector<Qt::Key> keys;
    const char* said;
};

class News : public AppFixture, public ::testing::WithParamInterface<NewsCase> {};

TEST_P(News, EachMoveIsSaidOnce) {
    const NewsCase& c = GetParam();
    Start();
    const TScopedLanguage language(c.language);
    form->ApplyMainTexts();
    SetTable("r2 g4 b9 v13", {{"r3", "g6"}, {"r5"}, {"r7"}, {"r8"}, {"r10"}});
    form->TimerTimer(); // the first look only learns the board
    for (Qt::Key k : c.keys)
        QTest::keyClick(form, k);
    EXPECT_EQ(Announced(form).toStdString(), c.said);
    // Nothing new: nothing more is said, however often the clock ticks.
    form->News->Tell("-");
    form->TimerTimer();
    form->TimerTimer();
    EXPECT_EQ(Announced(form), "-");
}

INSTANTIATE_TEST_SUITE_P(
    Moves, News,
    // Lifted by a key, the card in hand is said first, then where the mark went.
    ::testing::Values(
        NewsCase{"Lift", 0, {Qt::Key_1}, "red 3 in hand, from stack 1. Row position 1: red 2"},
        NewsCase{"PutBack", 0, {Qt::Key_1, Qt::Key_Escape}, "red 3 back on stack 1"},
        // The only offer the row had goes with the drop: said, as a listener
        // cannot see it stop glittering.
        NewsCase{"Drop", 0, {Qt::Key_2, Qt::Key_3}, "red 5 on row position 3, covers blue 9. No offer left"},
        NewsCase{"Pause", 0, {Qt::Key_1, Qt::Key_Escape, Qt::Key_P}, "Paused"},
        NewsCase{"Resume", 0, {Qt::Key_1, Qt::Key_Escape, Qt::Key_P, Qt::Key_P}, "Resumed"},
        NewsCase{"GermanLift", 1, {Qt::Key_1}, "rot 3 in der Hand, von Stapel 1. Reihenplatz 1: rot 2"},
        NewsCase{"GermanDrop",
                 1,
                 {Qt::Key_2, Qt::Key_3},
                 "rot 5 auf Reihenplatz 3, deckt blau 9. Kein Angebot mehr"},
        NewsCase{"GermanPause", 1, {Qt::Key_1, Qt::Key_Escape, Qt::Key_P}, "Pause"}),
    [](const ::testing::TestParamInfo<NewsCase>& i) { return std::string(i.param.name); });

// After a drop every offer that stands is said with its points as they are now, the one that
// just gained the colour bonus as such, in the one phrase of the drop: a listener who heard an
// offer before must not claim it at its old points.
TEST_F(Access, ADropSaysEveryOfferThatStands) {
    Start();
    // Multiples of 3 and a pair stand; red 6 on position 2 makes the row all red.
    SetTable("r3 g6 r9 r9", {{"r6"}, {"r10"}, {"r7"}, {"r8"}, {"r11"}});
    const GameData& g = form->Game();
    const auto at = [&g](int id) {
        for (int i = 1; i <= g.PatternCount; ++i)
            if (g.PatternIds[i] == id) return i;
        return 0;
    };
    const int onlyRed = at(1), pair = at(5), threes = at(14);
    ASSERT_EQ(g.PatternState[threes], TPatternState::Offered);
    ASSERT_EQ(g.PatternState[pair], TPatternState::Offered);
    form->TimerTimer(); // the first look only learns the board
    QTest::keyClick(form, Qt::Key_1);
    QTest::keyClick(form, Qt::Key_2);
    ASSERT_EQ(g.PatternState[threes], TPatternState::OfferedBonus);
    const auto points = [&g](int position) { return std::to_string(ClaimValue(g, position)); };
    EXPECT_EQ(Announced(form).toStdString(),
              "red 6 on row position 2, covers green 6. Offered: only red, " + points(onlyRed) +
                  " points; two equal values, " + points(pair) +
                  " points; multiples of 3 (3 6 9 12), now with colour bonus, " + points(threes) + " points");
    // Said once: the clock's ticks bring nothing new.
    form->News->Tell("-");
    form->TimerTimer();
    EXPECT_EQ(Announced(form), "-");
}

// A new deal says its number and what it offers at once; so does the start, but only once the
// window is on the screen and has the focus (a kept game says its note instead: the board waits
// hidden, paused). Said from the window's constructor, a screen reader would never hear it.
TEST_F(Access, TheStartAndANewDealSayTheDealAndItsOffers) {
    struct Case {
        const char* name;
        QString settings;
        const char* said;
    };
    const Case cases[] = {
        {"fresh deal", QString(), "Deal 4242. Offered: sequence (e.g. 5 6 7 8), 189 points"},
        {"kept game",
         "[keptgame]\nversion=1\ndeal=4242\nlevel=1\nticks=3000\nassisted=0\ntookback=0\nmoves=\n",
         "Your last game is back, paused: press P to go on."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delete form;
        form = nullptr;
        QFile f(iniPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[common]\ntongue=0\n" + c.settings.toUtf8());
        f.close();
        startOptions.Deal = c.settings.isEmpty() ? 4242 : 0;
        startOptions.Level = c.settings.isEmpty() ? 1 : 0;
        form = CreateForms(iniPath, startOptions);
        form->Timer->stop();
        EXPECT_EQ(form->News->Last(), QString()) << "said before the window is shown";
        form->show();
        QApplication::setActiveWindow(form);
        (void)QTest::qWaitFor([&] { return form->News->Last() == QString::fromUtf8(c.said); });
        EXPECT_EQ(form->News->Last().toStdString(), c.said);
        form->News->Tell("-");
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(form);
        QTest::qWait(20);
        EXPECT_EQ(Announced(form), "-") << "said once";
    }
    // The same deal again from its start (Ctrl+R), and a new one (F2).
    form->Session.TogglePause(); // the kept game goes on
    dialogs.Expect("TYesNoDialog", Press("YesBtn", mrYes));
    QTest::keyClick(form, Qt::Key_R, Qt::ControlModifier);
    form->TimerTimer();
    EXPECT_EQ(Announced(form).toStdString(),
              "New game, deal 4242. Offered: sequence (e.g. 5 6 7 8), 189 points");
    {
        // Japanese joins its sentences with its own full stop, never a Latin one.
        TScopedLanguage japanese(12);
        QTest::keyClick(form, Qt::Key_R, Qt::ControlModifier);
        form->TimerTimer();
        const QString said = Announced(form);
        EXPECT_TRUE(said.contains(QStringLiteral("4242。")) && !said.contains(QStringLiteral(". ")))
            << said.toStdString();
    }
    QTest::keyClick(form, Qt::Key_F2);
    form->TimerTimer();
    const std::string deal = "New game, deal " + std::to_string(form->Session.Deal());
    EXPECT_EQ(Announced(form).toStdString().substr(0, deal.size()), deal);
}

// The first Tab shows the mark where it stands and tells a screen reader so; a key lift and a
// drop move the mark without a focus event of their own, as their news says where it went.
TEST_F(Access, TheFirstTabSpeaksAndMovesSayThemselves) {
    Start();
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->isActiveWindow(); }));
    SetTable("r2 g4 b9 v13", {{"r3", "g6"}, {"r5"}, {"r7"}, {"r8"}, {"r10"}});
    QStringList focused;
    SetAccessibilityProbe([&focused](QAccessible::Event type, QAccessibleInterface* iface) {
        if (type == QAccessible::Focus) focused << iface->text(QAccessible::Name);
    });
    QTest::keyClick(form, Qt::Key_Tab);
    EXPECT_EQ(focused, QStringList{"red 3"});
    QTest::keyClick(form, Qt::Key_1);
    QTest::keyClick(form, Qt::Key_Right);
    QTest::keyClick(form, Qt::Key_Return);
    SetAccessibilityProbe({});
    EXPECT_EQ(focused, (QStringList{"red 3", "green 4"})) << "the arrow alone moves the focus";
    EXPECT_EQ(Announced(form).toStdString(), "red 3 on row position 2, covers green 4. No offer left");
}

// A hint changes nothing on the board: the status line says it in words as the frame flashes,
// and keeps saying it until something happens.
TEST_F(Access, AHintIsSaidOnTheStatusLine) {
    Start();
    SetTable("r7 g7 b7 v2", {{"r3", "g9"}, {"r2", "v7"}, {"b12"}});
    form->TimerTimer(); // the first look only learns the board
    const SolverMove best = Solve(form->Game()).Moves.front();
    const TScopedLanguage keepLanguage;
    for (const int language : {0, 1}) {
        SetLanguage(language);
        form->ApplyMainTexts();
        QTest::keyClick(form, Qt::Key_H);
        form->Advice->HintRunner().Wait();
        QTRY_COMPARE(Announced(form), HintText(best, form->Game()));
        EXPECT_TRUE(Announced(form).startsWith(language ? "Tipp: " : "Hint: "))
            << Announced(form).toStdString();
        form->TimerTimer();
        EXPECT_EQ(Announced(form), HintText(best, form->Game()));
    }
}

TEST_F(Access, DialogsExposeTheirTextsAndTheHighscoreRows) {
    Start();
    dialogs.Expect("TYesNoDialog", [](QDialog* d) {
        QAccessibleInterface* i = Of(d);
        EXPECT_EQ(i->text(QAccessible::Description),
                  "Do you really want to exit the game? Yes: Enter or Y. No: Escape or N.");
        // The lines keep quiet: the description says them.
        QStringList heard;
        Walk(i, [&heard](QAccessibleInterface* c) {
            if (c->role() == QAccessible::StaticText && !c->state().invisible)
                heard << c->text(QAccessible::Name);
        });
        EXPECT_FALSE(heard.contains("exit the game?")) << heard.join('|').toStdString();
        EXPECT_TRUE(FindByName(i, "Yes", QAccessible::Button));
        EXPECT_TRUE(FindByName(i, "No", QAccessible::Button));
        PressButton(d, "NoBtn", mrNo);
    });
    QTest::keyClick(form, Qt::Key_Q, Qt::ControlModifier);
    dialogs.Expect("THighscoreDlg", [](QDialog* d) {
        QAccessibleInterface* i = Of(d);
        QStringList rows;
        Walk(i, [&](QAccessibleInterface* c) {
            if (c->role() == QAccessible::ListItem) rows << c->text(QAccessible::Name);
        });
        EXPECT_EQ(rows.size(), 15);
        EXPECT_EQ(rows.value(0), "1. Mr. Brain, 0");
        PressButton(d, "CancelBtn", 1);
    });
    QTest::keyClick(form, Qt::Key_H, Qt::ControlModifier);
}

} // namespace
