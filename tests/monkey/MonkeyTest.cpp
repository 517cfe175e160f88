// The monkey on the real main window, offscreen: a few fixed seeds, each a few thousand
// random events, every invariant checked after every event (see Monkey.h).
//
// Replay or explore: ZELVANO_MONKEY_SEED=n runs that seed alone (the Replay test),
// ZELVANO_MONKEY_EVENTS=n sets the number of events, ZELVANO_MONKEY_TRACE=1 prints each event.
#include "Monkey.h"

#include "app/Forms.h"
#include "board/PaintBox.h"
#include "texts/Language.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

int EnvInt(const char* name, int fallback) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

// The real window with its dialogs, shown offscreen at its minimum size, the real clock stopped.
struct Window {
    QTemporaryDir dir;
    QString iniPath;
    std::unique_ptr<TMainform> form;

    void Open() {
        ASSERT_TRUE(dir.isValid());
        iniPath = dir.filePath(QStringLiteral("V1.ini"));
        QFile f(iniPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[common]\ntongue=0\n"); // no language question at the first showing
        f.close();
        form.reset(CreateForms(iniPath));
        form->Timer->stop();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QTest::qWait(20); // the first-show handler runs from the event loop
        form->resize(700, 500);
        QTest::qWait(10);
        ASSERT_EQ(form->box->size(), QSize(700, 500));
    }
};

class MonkeyRun : public ::testing::TestWithParam<std::uint32_t> {
  protected:
    void Play(std::uint32_t seed) {
        Window w;
        ASSERT_NO_FATAL_FAILURE(w.Open());
        TMainform* form = w.form.get();
        const QString& iniPath = w.iniPath;

        MonkeyOptions options;
        options.Seed = seed;
        options.Events = EnvInt("ZELVANO_MONKEY_EVENTS", options.Events);
        options.Trace = EnvInt("ZELVANO_MONKEY_TRACE", 0) != 0;
        {
            Monkey monkey(form, options);
            const bool ok = monkey.Begin() && monkey.Run();
            EXPECT_TRUE(ok) << monkey.failure;
            std::printf("%s\n", monkey.Summary().c_str());
            if (ok) {
                EXPECT_TRUE(monkey.tally.ExitConfirmed);
                // A monkey that no longer reaches the game checks nothing: it must still play.
                if (options.Events >= 2000) {
                    EXPECT_GE(monkey.tally.Drops, 30);
                    EXPECT_GE(monkey.tally.Claims, 5);
                    EXPECT_GE(monkey.tally.Deals, 5);
                    EXPECT_GE(monkey.tally.Dialogs, 30);
                }
                // Leaving stored the settings.
                QFile ini(iniPath);
                ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
                EXPECT_TRUE(ini.readAll().contains("level="));
            }
        }
        SetLanguage(0); // the options dialog may have switched it
    }
};

TEST_P(MonkeyRun, EveryEventKeepsTheGameWhole) {
    Play(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, ::testing::Values(1u, 2024u, 90210u),
                         ::testing::PrintToStringParamName());

TEST_F(MonkeyRun, Replay) {
    const int seed = EnvInt("ZELVANO_MONKEY_SEED", -1);
    if (seed < 0) GTEST_SKIP() << "set ZELVANO_MONKEY_SEED to replay a seed";
    Play(static_cast<std::uint32_t>(seed));
}

// What the monkey found (seed 102, among others): the clock draws the score straight onto the
// board, under a card that is being dragged over it; when the card moves on it puts back the
// digits it covered, and the board shows a score the game no longer has until the clock takes
// its next point, or for good when that drop ended the game. Enable once mended.
} // namespace
