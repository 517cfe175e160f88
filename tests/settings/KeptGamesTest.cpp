// Games kept over a close are counted exactly once: whichever running copy takes one back, and
// wherever the program is killed between the end of a game and its close.

#include "settings/KeptGames.h"
#include "game/Deal.h"
#include "settings/StatisticsStore.h"
#include "settings/ini.h"
#include "tests/support/Files.h"
#include "texts/Language.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A running game of a deal, a few clock ticks in, as a close keeps it.
TSessionState RunningGame(std::int32_t deal) {
    TSessionState s;
    s.Deal = deal;
    SetLevel(s.Game, 1);
    StartDeal(s.Game, DealByNumber(deal));
    EvaluatePatterns(s.Game);
    s.Game.GameState = gsRunning;
    s.Game.ClockTicks = 30;
    s.Game.Score = -10;
    return s;
}

FinishedGame Closed(const TSessionState& s) {
    return FinishedOf(s, GameEnd::Closed);
}

class KeptGamesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.path() + "/V1.ini";
        SetLanguage(0);
    }
    void TearDown() override { TIniStore::FaultHook = nullptr; }

    std::unique_ptr<TIniStore> Store() {
        auto store = std::make_unique<TIniStore>(path);
        store->OnError = [this](const QString& m) { errors << m; };
        return store;
    }
    // A copy of the program ended by the desktop with a game open: kept.
    void CloseKeeping(const TSessionState& game) {
        auto ini = Store();
        TKeptGames kept(*ini);
        ASSERT_TRUE(ini->Update(TIniWhat::Settings,
                                [&](TIniEdit& edit) { kept.AtClose(edit, Closed(game), game, true); }));
    }
    std::int64_t Played() { return ReadStatistics(*Store()).Levels[0].Played; }

    QTemporaryDir dir;
    QString path;
    QStringList errors;
};

TEST_F(KeptGamesTest, TwoCopiesStartingOverOneKeptGameOneTakesIt) {
    CloseKeeping(RunningGame(4242));
    auto ini1 = Store(), ini2 = Store();
    TKeptGames first(*ini1), second(*ini2);
    const TKeptGameStart a = first.TakeNewest();
    const TKeptGameStart b = second.TakeNewest();
    ASSERT_TRUE(a.Game);
    EXPECT_EQ(a.Game->Deal, 4242);
    EXPECT_EQ(a.Game->Game.GameState, gsPaused);
    EXPECT_FALSE(b.Game) << "the game is the first copy's";
    EXPECT_EQ(b.Waiting, 0);

    // The first copy ends it: counted, and no later start finds it.
    ASSERT_TRUE(first.Count(FinishedOf(*a.Game, GameEnd::GivenUp)));
    EXPECT_EQ(Played(), 1);
    auto ini3 = Store();
    TKeptGames third(*ini3);
    EXPECT_FALSE(third.TakeNewest().Game);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(KeptGamesTest, AKeptGameTakenBackByAKilledCopyIsKeptStill) {
    CloseKeeping(RunningGame(4242));
    {
        auto ini = Store();
        TKeptGames copy(*ini);
        ASSERT_TRUE(copy.TakeNewest().Game);
    } // killed: its lock goes with it, and it wrote nothing
    auto ini = Store();
    TKeptGames next(*ini);
    const TKeptGameStart back = next.TakeNewest();
    ASSERT_TRUE(back.Game);
    EXPECT_EQ(back.Game->Deal, 4242);
    EXPECT_EQ(Played(), 0);
}

TEST_F(KeptGamesTest, GamesClosedOneAfterTheOtherAreAllKeptNewestFirst) {
    CloseKeeping(RunningGame(11));
    CloseKeeping(RunningGame(22));
    CloseKeeping(RunningGame(33));
    for (const auto& [deal, waiting] : {std::pair{33, 2}, std::pair{22, 1}, std::pair{11, 0}}) {
        auto ini = Store();
        TKeptGames copy(*ini);
        const TKeptGameStart start = copy.TakeNewest();
        ASSERT_TRUE(start.Game);
        EXPECT_EQ(start.Game->Deal, deal);
        EXPECT_EQ(start.Waiting, waiting);
        ASSERT_TRUE(copy.Count(FinishedOf(*start.Game, GameEnd::GivenUp)));
    }
    EXPECT_EQ(Played(), 3);
}

TEST_F(KeptGamesTest, WhenEverySlotIsTakenTheOldestGameIsCounted) {
    for (int deal = 1; deal <= KeptGameSlots + 1; ++deal)
        CloseKeeping(RunningGame(deal));
    EXPECT_EQ(Played(), 1) << "the oldest kept game gave way and was counted";
    std::vector<std::int32_t> back;
    for (;;) {
        auto ini = Store();
        TKeptGames copy(*ini);
        const TKeptGameStart start = copy.TakeNewest();
        if (!start.Game) break;
        back.push_back(start.Game->Deal);
        ASSERT_TRUE(copy.Count(FinishedOf(*start.Game, GameEnd::GivenUp)));
    }
    EXPECT_EQ(back, (std::vector<std::int32_t>{5, 4, 3, 2}));
    EXPECT_EQ(Played(), KeptGameSlots + 1);
}

TEST_F(KeptGamesTest, AGameTakenBackAndClosedAgainKeepsItsSlot) {
    CloseKeeping(RunningGame(11));
    CloseKeeping(RunningGame(22));
    auto ini = Store();
    TKeptGames copy(*ini);
    TKeptGameStart start = copy.TakeNewest();
    ASSERT_TRUE(start.Game);
    TSessionState later = *start.Game;
    later.Game.ClockTicks += 50;
    ASSERT_TRUE(ini->Update(TIniWhat::Settings,
                            [&](TIniEdit& edit) { copy.AtClose(edit, Closed(later), later, true); }));
    const QString text = QString::fromUtf8(ReadAll(path));
    EXPECT_EQ(text.count("[keptgame"), 2) << text.toStdString();
    EXPECT_EQ(Played(), 0);
}

TEST_F(KeptGamesTest, AnUnplayableKeptGameIsClearedForGood) {
    const struct {
        const char* name;
        QByteArray section;
    } cases[] = {
        {"a NUL in its version", QByteArray("[keptgame]\nversion=1") + '\0' + "\ndeal=4242\n"},
        {"a move the rules refuse",
         "[keptgame]\nversion=1\ndeal=4242\nlevel=1\nticks=0\nassisted=0\ntookback=0\nmoves=c1 c1 c1\n"},
        {"another version",
         "[keptgame3]\nversion=9\ndeal=4242\nlevel=1\nticks=0\nassisted=0\ntookback=0\nmoves=\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(path, "[common]\ntongue=0\n" + c.section);
        errors.clear();
        {
            auto ini = Store();
            ini->CheckAtStart();
            TKeptGames copy(*ini);
            const TKeptGameStart start = copy.TakeNewest();
            EXPECT_FALSE(start.Game);
            EXPECT_TRUE(start.Dropped);
        }
        // A damaged value is named with its section, and told at one start only: it was
        // replaced as the message promises.
        for (const QString& e : std::as_const(errors))
            EXPECT_TRUE(e.contains("[keptgame] version")) << e.toStdString();
        errors.clear();
        auto ini = Store();
        ini->CheckAtStart();
        TKeptGames copy(*ini);
        const TKeptGameStart again = copy.TakeNewest();
        EXPECT_FALSE(again.Game);
        EXPECT_FALSE(again.Dropped);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
}

// The program killed at every step of every write from the end of a kept game to the close:
// the game's count and the end of its keeping land together, so whatever the next start finds,
// the game ends up counted exactly once.
TEST_F(KeptGamesTest, KilledAnywhereBetweenAGamesEndAndTheCloseItIsCountedOnce) {
    for (int killAt = 1;; ++killAt) {
        SCOPED_TRACE(killAt);
        QFile::remove(path);
        CloseKeeping(RunningGame(4242));
        const pid_t pid = ::fork();
        if (pid == 0) {
            int step = 0;
            TIniStore::FaultHook = [&](TIniStep) {
                if (++step == killAt) ::kill(::getpid(), SIGKILL);
                return 0;
            };
            TIniStore ini(path);
            ini.OnError = [](const QString&) {};
            TKeptGames kept(ini);
            const TKeptGameStart start = kept.TakeNewest();
            if (!start.Game) ::_exit(3);
            // Given up: counted; then the par; then the close, with nothing left open.
            const FinishedGame ended = FinishedOf(*start.Game, GameEnd::GivenUp);
            if (!kept.Count(ended)) ::_exit(4);
            StorePar(ini, 1, 4242, 3000, 0, 100);
            ini.Update(TIniWhat::Settings, [&](TIniEdit& edit) {
                kept.AtClose(edit, std::nullopt, *start.Game, false);
                edit.WriteInt("common", "level", 1);
            });
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;

        // The next start: a game still kept has not been counted, and is counted when it ends.
        auto ini = Store();
        TKeptGames next(*ini);
        const TKeptGameStart start = next.TakeNewest();
        if (start.Game) {
            EXPECT_EQ(Played(), 0);
            ASSERT_TRUE(next.Count(FinishedOf(*start.Game, GameEnd::GivenUp)));
        }
        EXPECT_EQ(Played(), 1);
        auto ini2 = Store();
        TKeptGames after(*ini2);
        EXPECT_FALSE(after.TakeNewest().Game);
        if (!killed) {
            // Every step has been tried: the count, the par and the close, five steps each at
            // least, and the reads between them.
            EXPECT_GT(killAt, 15);
            break;
        }
    }
}

} // namespace
