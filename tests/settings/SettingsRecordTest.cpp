// The player's settings as one record: what a first start, a hand-edited file and a close see.
#include "settings/Settings.h"
#include "settings/ini.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

TSettings Read(const QByteArray& file) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/V1.ini";
    WriteAll(path, file);
    TIniStore ini(path);
    ini.OnError = [](const QString&) {};
    return ReadSettings(ini.Snapshot());
}

TEST(SettingsRecord, ReadsWhatIsStoredAndDefaultsTheRest) {
    const struct {
        const char* name;
        QByteArray file;
        TSettings want;
    } cases[] = {
        {"a first start", "", {1, -1, 1, true, true, false}},
        {"every key",
         "[common]\nback=3\ntongue=1\nlevel=4\nsound=0\nmusic=0\nmax=1\n",
         {3, 1, 4, false, false, true}},
        {"a level out of range is the game's to clamp", "[common]\nlevel=7\n", {1, -1, 7, true, true, false}},
        {"a colour the texture lacks", "[common]\nback=9\n", {4, -1, 1, true, true, false}},
        {"a flag of 2 is on, of abc the default",
         "[common]\nsound=2\nmusic=abc\n",
         {1, -1, 1, true, true, false}},
        {"a language this version does not know", "[common]\ntongue=99\n", {1, 99, 1, true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.file), c.want);
    }
}

// Written back in one edit, the record reads as it was, in the order the game always wrote it,
// and every key is one the store keeps as the game's own when the file must make room.
TEST(SettingsRecord, WrittenAndReadBackTheSame) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/V1.ini";
    TIniStore ini(path);
    const TSettings s{0, 12, 3, false, true, true};
    ASSERT_TRUE(ini.Update(TIniWhat::Settings, [&](TIniEdit& edit) { WriteSettings(edit, s); }));
    EXPECT_EQ(ReadAll(path), "[common]\nmax=1\nback=0\ntongue=12\nlevel=3\nsound=0\nmusic=1\n");
    EXPECT_EQ(ReadSettings(ini.Snapshot()), s);
    for (const char* key : CommonKeys)
        EXPECT_TRUE(IsGameKey(CommonSection, QString::fromLatin1(key))) << key;
}

} // namespace
