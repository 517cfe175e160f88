// A running game the desktop ends without the exit question comes back at the next start,
// paused, and is counted only when it ends; the exit question's yes still ends it.
#include "AppFixture.h"

#include "app/Advice.h"
#include "app/Forms.h"
#include "settings/StatisticsStore.h"
#include "tests/support/ScopedValue.h"

#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

// Deal 4242 kept at a close, untouched, its clock so far on that no score is offered.
const QString Kept4242 =
    QStringLiteral("[keptgame]\nversion=1\ndeal=4242\nlevel=1\nticks=3000\nassisted=0\ntookback=0\nmoves=\n");

class KeptGame : public AppFixture {
  protected:
    // The [keptgame] section of the settings as the close left them.
    QString KeptSection() const {
        const QString text = IniText();
        const int at = text.indexOf(QStringLiteral("[keptgame]"));
        if (at < 0) return QString();
        const int next = text.indexOf(QStringLiteral("\n["), at + 1);
        return text.mid(at, next < 0 ? -1 : next - at + 1);
    }
    void StartAgain(const QString& kept) {
        delete form;
        form = nullptr;
        Start(true, kept);
    }
};

TEST_F(KeptGame, ComesBackPausedAsItWasLeft) {
    Start();
    // The deal is drawn at random: while a joker lies in the row, only its place takes a card.
    const auto target = [this](int wanted) {
        return form->Game().JokerPos >= 0 ? form->Game().JokerPos : wanted;
    };
    DragToRow(0, target(1));
    DragToRow(3, target(2));
    ASSERT_EQ(form->Session.Snapshot().Line.size(), 2u);
    form->Game().ClockTicks = 40;
    form->Game().Score -= 13;
    TSessionState left = form->Session.Snapshot();
    form->CloseWithoutQuestions();
    const QString kept = KeptSection();
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(ReadStatistics(form->ini).Levels[0].Played, 0) << "not counted while it is kept";

    StartAgain(kept);
    left.Game.GameState = gsPaused;
    EXPECT_EQ(form->Session.Snapshot(), left);
    EXPECT_TRUE(form->Advice->Mark()->Showing());
    EXPECT_TRUE(form->Advice->Mark()->Text().contains("paused"))
        << form->Advice->Mark()->Text().toStdString();
    EXPECT_TRUE(form->ToolButton(TTool::Pause)->Enabled());
    ClickButton(form->ToolButton(TTool::Pause));
    EXPECT_EQ(form->Game().GameState, gsRunning);
    EXPECT_FALSE(form->Advice->Mark()->Showing()) << "the note goes as the game goes on";
    // Its moves are there to take back, as before the close.
    form->TakeBack(false);
    EXPECT_EQ(form->Session.Snapshot().Line.size(), 1u);
    form->TakeBack(true);
    EXPECT_EQ(form->Session.Snapshot().Line.size(), 2u);

    // Left with the exit question's yes: it ends, is counted, and is kept no more.
    dialogs.Expect("TYesNoDialog", Press("YesBtn", mrYes));
    if (form->Game().Score > 0) dialogs.Expect("THighscoreDlg", Press("CancelBtn", 0));
    form->close();
    EXPECT_EQ(ReadStatistics(form->ini).Levels[0].Assisted, 1)
        << "counted once, apart: a move was taken back";
    StartAgain(KeptSection());
    EXPECT_EQ(form->Game().GameState, gsNotStarted);
}

TEST_F(KeptGame, ADamagedOneIsDroppedWithAWord) {
    Start(true, QStringLiteral("[keptgame]\nversion=1\ndeal=4242\nlevel=1\nticks=0\nassisted=0\ntookback=0\n"
                               "moves=c1 c1 c1\n"));
    EXPECT_EQ(form->Game().GameState, gsNotStarted);
    EXPECT_TRUE(form->Advice->Mark()->Text().contains("dropped"))
        << form->Advice->Mark()->Text().toStdString();
    form->CloseWithoutQuestions();
    EXPECT_TRUE(IniText().contains("[keptgame]\nversion=\n")) << IniText().toStdString();
}

// Given up after it came back, then killed before the close (the highscore dialog was up, say):
// the next start neither brings it back nor counts it again.
TEST_F(KeptGame, CountedOnceThoughKilledBeforeTheClose) {
    Start(true, Kept4242);
    ASSERT_EQ(form->Game().GameState, gsPaused);
    ClickButton(form->ToolButton(TTool::Pause));
    dialogs.Expect("TYesNoDialog", Press("YesBtn", mrYes));
    ClickButton(form->ToolButton(TTool::GiveUp));
    ASSERT_EQ(form->Game().GameState, gsLost);
    EXPECT_EQ(ReadStatistics(form->ini).Levels[0].Played, 1);
    Restart(); // no close: as after kill -9
    EXPECT_EQ(form->Game().GameState, gsNotStarted);
    EXPECT_EQ(ReadStatistics(form->ini).Levels[0].Played, 1);
}

TEST_F(KeptGame, OfTwoCopiesStartedOverItOnlyOneTakesItBack) {
    Start(true, Kept4242);
    EXPECT_EQ(form->Game().GameState, gsPaused);
    std::unique_ptr<TMainform> second(CreateForms(iniPath));
    second->Timer->stop();
    EXPECT_EQ(second->Game().GameState, gsNotStarted);
    EXPECT_FALSE(second->Advice->Mark()->Showing());
}

// A deal asked for on the command line is played beside the kept game, and a close by the
// desktop keeps both: the newer comes back first and says the other waits.
TEST_F(KeptGame, ADealAskedForIsKeptBesideTheKeptGame) {
    startOptions.Deal = 77;
    Start(true, Kept4242);
    ASSERT_EQ(form->Session.Deal(), 77);
    DragToRow(0, form->Game().JokerPos >= 0 ? form->Game().JokerPos : 1);
    ASSERT_EQ(form->Game().GameState, gsRunning);
    form->CloseWithoutQuestions();
    const QString text = IniText();
    EXPECT_TRUE(text.contains("[keptgame]\nversion=1\ndeal=4242\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("version=1\ndeal=77\n")) << text.toStdString();

    startOptions = {};
    Restart();
    EXPECT_EQ(form->Session.Deal(), 77);
    EXPECT_TRUE(form->Advice->Mark()->Text().contains("One more kept game"))
        << form->Advice->Mark()->Text().toStdString();
    Restart(); // the newer one is still kept: this copy was killed, the older one waits still
    EXPECT_EQ(form->Session.Deal(), 77);
}

// The desktop ends the game and the disk refuses the write: the terminal hears of it at once,
// the player at the next start, on the board, with the store's own message in a box.
TEST_F(KeptGame, AGameThatCouldNotBeKeptIsToldAtTheNextStart) {
    Start();
    DragToRow(0, form->Game().JokerPos >= 0 ? form->Game().JokerPos : 1);
    const int deal = form->Session.Deal();
    std::string said;
    {
        const TScopedValue fault(TIniStore::FaultHook,
                                 [](TIniStep step) { return step == TIniStep::Written ? ENOSPC : 0; });
        testing::internal::CaptureStderr();
        form->CloseWithoutQuestions();
        said = testing::internal::GetCapturedStderr();
    }
    EXPECT_NE(said.find("could not be kept"), std::string::npos) << said;

    QStringList boxes;
    const TScopedValue window(TIniStore::MessageWindow, [&boxes](const QString& m) { boxes << m; });
    Restart();
    const QString note = form->Advice->Mark()->Text();
    EXPECT_TRUE(note.contains(QStringLiteral("Deal %1 could not be kept").arg(deal))) << note.toStdString();
    ASSERT_EQ(boxes.size(), 1) << boxes.join('\n').toStdString();
    EXPECT_TRUE(boxes[0].contains("full")) << boxes[0].toStdString();
    Restart();
    EXPECT_FALSE(form->Advice->Mark()->Showing()) << "told once";
    EXPECT_EQ(boxes.size(), 1);
}

// Near the size limit a close by the desktop makes room by leaving out someone else's section;
// no window may open then, so the player reads of it at the next start, once.
TEST_F(KeptGame, WhatASignalCloseLeftOutIsToldAtTheNextStart) {
    QString foreign = QStringLiteral("[another-tool]\n");
    const QString line = QStringLiteral("; ") + QString(1000, u'x') + u'\n';
    // Full to 40 bytes under the limit: the close's own values cannot fit beside it.
    const qsizetype room = TIniStore::MaxFileSize - 40 - qsizetype(strlen("[common]\ntongue=0\n"));
    while (foreign.size() + line.size() < room)
        foreign += line;
    foreign += QStringLiteral("; ") + QString(room - foreign.size() - 3, u'y') + u'\n';
    Start(true, foreign);
    DragToRow(0, form->Game().JokerPos >= 0 ? form->Game().JokerPos : 1);
    form->CloseWithoutQuestions();
    ASSERT_FALSE(IniText().contains("[another-tool]")) << "the section gave way to the kept game";

    QStringList boxes;
    const TScopedValue window(TIniStore::MessageWindow, [&boxes](const QString& m) { boxes << m; });
    Restart();
    ASSERT_EQ(boxes.size(), 1) << boxes.join('\n').toStdString();
    EXPECT_TRUE(boxes[0].contains("[another-tool]")) << boxes[0].toStdString();
    Restart();
    EXPECT_EQ(boxes.size(), 1) << "told once";
}

} // namespace
