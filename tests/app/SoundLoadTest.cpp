// The sound system (SDL, its mixer, FluidSynth and the libraries they bring) is loaded only when
// something will be heard. Each test reads which libraries its own process has mapped, and once
// loaded they stay for the rest of the process: every case needs a process of its own, which is
// how ctest runs them.
#include "AppFixture.h"
#include "tests/media/SmfBytes.h"

#include "dialogs/OptionsDialog.h"
#include "media/Media.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTest>

#include <string>

namespace {

// The sound system's libraries mapped into this process, by file name; empty for none.
std::string SoundLibraries() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text)) return "(no /proc/self/maps)";
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString name = QString::fromLocal8Bit(line.mid(line.lastIndexOf('/') + 1));
        if ((name.startsWith(QLatin1String("libSDL2")) || name.startsWith(QLatin1String("libfluidsynth"))) &&
            !found.contains(name))
            found << name;
    }
    return found.join(QStringLiteral(" ")).toStdString();
}

// The game with two tunes of the player's own and the sound and music as `settings` says.
class SoundLoad : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_EQ(SoundLibraries(), "") << "loaded before the test began: run each case alone";
        m_dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        const QString music = m_data.filePath(QStringLiteral("zelvano/music"));
        ASSERT_TRUE(QDir().mkpath(music));
        const std::vector<std::uint8_t> tune = SmfBytes(96 * 8);
        for (const char* name : {"one.mid", "two.mid"}) {
            QFile f(music + QLatin1Char('/') + QLatin1String(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(reinterpret_cast<const char*>(tune.data()), qint64(tune.size()));
        }
    }
    void TearDown() override {
        AppFixture::TearDown();
        CloseAudio();
        if (m_dataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_dataHome);
    }

    // Starts the game and waits for what it does after the first paint: the first tune is
    // found then, whether the music is on or not.
    void StartWith(const char* settings) {
        Start(true, QString::fromLatin1(settings));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form->MusicFileName().isEmpty(); }, 10000));
    }

    // Opens the options page, clicks the picture `picture` picks, closes it with OK.
    void ClickInOptions(TPictureControl* TOptionsDialog::*picture) {
        dialogs.Expect("TOptionsDialog", [picture](QDialog* d) {
            QTest::mouseClick(static_cast<TOptionsDialog*>(d)->*picture, Qt::LeftButton);
            PressButton(d, "OKBtn", 0);
        });
        ClickButton(form->ToolButton(TTool::Options));
    }

    QTemporaryDir m_data; // XDG_DATA_HOME for the test
    QByteArray m_dataHome;
};

TEST_F(SoundLoad, WithSoundAndMusicOffAPlayedGameLoadsNone) {
    StartWith("sound=0\nmusic=0\n");
    // A whole game, every card onto the row, and the clock running as in play.
    form->Timer->start();
    dialogs.Expect("TOKDialog", Press("YesBtn", 2));
    while (form->Game().GameState != gsLost) {
        int s = 0;
        while (form->Game().StackCount[s] == 0)
            ++s;
        DragToRow(s, form->Game().JokerPos >= 0 ? form->Game().JokerPos : 0);
    }
    QTest::qWait(500);
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_FALSE(form->midi.IsOpen());
    EXPECT_EQ(SoundLibraries(), "");
}

TEST_F(SoundLoad, SwitchingTheMusicOnLoadsItAndPlays) {
    StartWith("sound=0\nmusic=0\n");
    ASSERT_EQ(SoundLibraries(), "");
    ClickInOptions(&TOptionsDialog::MusicImg);
    EXPECT_TRUE(form->MusicEnabled());
    EXPECT_NE(SoundLibraries(), "");
    EXPECT_EQ(form->MusicFileName(), QDir(m_data.filePath(QStringLiteral("zelvano/music")))
                                         .entryList({QStringLiteral("*.mid")}, QDir::Files, QDir::Unsorted)
                                         .value(1))
        << "switched on, the music goes on to the next tune";
    EXPECT_TRUE(form->midi.IsPlaying());
}

// The first effect must come at once after its click, and loading the sound system takes longer
// than that: switched on, the sound loads it there and then.
TEST_F(SoundLoad, SwitchingTheSoundOnLoadsItAtOnce) {
    StartWith("sound=0\nmusic=0\n");
    ASSERT_EQ(SoundLibraries(), "");
    ClickInOptions(&TOptionsDialog::SoundImg);
    EXPECT_TRUE(form->SoundEnabled());
    EXPECT_NE(SoundLibraries(), "");
    EXPECT_FALSE(form->midi.IsOpen()) << "the music stays off";
}

} // namespace
