// The settings store: encodings, defaults, hand-edited files, and writes that never leave a
// broken file behind.

#include "settings/ini.h"
#include "tests/support/Files.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedLanguage.h"
#include "tests/support/ScopedValue.h"
#include "texts/Language.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <climits>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Each test gets a fresh temporary folder and a store path two folders below it that do not exist
// yet, plus a list that collects every error the store reports.
class IniTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An ASSERT in SetUp stops the test before it can touch a store whose folder could not be
        // made.
        ASSERT_TRUE(dir.isValid());
        path = dir.path() + "/Moxelware/Zelvano/V1.ini";
        ini = std::make_unique<TIniStore>(path);
        // The handler is set before any read or write, so no report is missed. The tests count
        // these messages, and most expect none.
        ini->OnError = [this](const QString& m) { errors << m; };
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TIniStore> ini;
    QStringList errors;
};

// ---- numbers ----

struct IntCase {
    const char* text;
    // An empty optional means ParseDecimalInt must reject the text.
    std::optional<int> value;
};

// A sign (+ or -) and leading zeros are allowed, and the range is exactly INT_MIN..INT_MAX.
// Blanks, exponents, hex, a decimal point or a doubled sign make the whole text fail. Values are
// never clamped: 2147483648 is rejected, not turned into INT_MAX.
TEST(ParseDecimalInt, AcceptsOnlyPlainSigned32BitDecimals) {
    const IntCase cases[] = {
        {"0", 0},
        {"-5", -5},
        {"+7", 7},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"99999999999999999999", {}},
        {"", {}},
        {"-", {}},
        {" 5", {}},
        {"5 ", {}},
        {"1e3", {}},
        {"0x10", {}},
        {"--1", {}},
        {"3.0", {}},
        {"abc", {}},
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(ParseDecimalInt(QString::fromUtf8(c.text)), c.value) << c.text;
    // A digit from another script is refused, so only the ASCII digits 0-9 count.
    EXPECT_EQ(ParseDecimalInt(QString::fromUtf8("\u0665")), std::nullopt) << "digits of other scripts";
}

// ---- reading ----

struct ReadCase {
    const char* name;
    QByteArray file; // nullptr: no file at all
    const char* key;
    int def;
    // This is the result ReadInt must give for key in section common when def is passed.
    int expected;
};

// One store serves every case while the file is replaced under it, so each read sees the file as
// it is now. The table shows the reading rules: names match without regard to case, the last copy
// of a key wins, repeated sections merge, and blanks around names and values are trimmed. A BOM,
// CRLF and lines starting with ; or # are skipped. A key before any section and a line without =
// are ignored.
TEST_F(IniTest, IntegerAndFlagReadsFallBackToTheDefault) {
    const ReadCase cases[] = {
        {"missing file", QByteArray(), "level", 1, 1},
        {"missing section", "[other]\nlevel=3\n", "level", 1, 1},
        {"missing key", "[common]\nback=2\n", "level", 1, 1},
        {"plain", "[common]\nlevel=3\n", "level", 1, 3},
        {"negative", "[common]\ntongue=-1\n", "tongue", 0, -1},
        {"minus five", "[common]\nback=-5\n", "back", 1, -5},
        {"not a number", "[common]\nlevel=abc\n", "level", 1, 1},
        {"empty value", "[common]\nlevel=\n", "level", 2, 2},
        {"too big", "[common]\nlevel=2147483648\n", "level", 1, 1},
        {"blanks by hand", "[common]\n  level  =  4  \n", "level", 1, 4},
        {"case of names", "[Common]\nLEVEL=4\n", "level", 1, 4},
        {"last copy wins", "[common]\nlevel=2\nlevel=3\n", "level", 1, 3},
        {"section twice", "[common]\nlevel=2\n[x]\n[common]\nback=4\n", "back", 1, 4},
        {"windows file", "\xEF\xBB\xBF; saved by hand\r\n[common]\r\n# note\r\nback=3\r\n", "back", 1, 3},
        {"key before any section", "level=3\n[common]\n", "level", 1, 1},
        {"line without =", "[common]\nlevel\nback=0\n", "level", 1, 1},
    };
    for (const ReadCase& c : cases) {
        // The file is removed first so that the missing-file case really has no file, whatever the
        // case before it wrote.
        QFile::remove(path);
        if (!c.file.isNull()) WriteAll(path, c.file);
        EXPECT_EQ(ini->ReadInt("common", c.key, c.def), c.expected) << c.name;
    }
    // None of these files, however odd, counts as an error; they only yield the default.
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(IniTest, FlagIsAnIntegerReadWhereAnyNonZeroIsOn) {
    // Any value ReadInt parses as non-zero is on, including -1. A value it cannot parse falls back
    // to the flag's default, just as a missing key does.
    WriteAll(path, "[common]\nsound=2\nmusic=abc\nmax=0\nneg=-1\n");
    EXPECT_TRUE(ini->ReadFlag("common", "sound", false));
    EXPECT_TRUE(ini->ReadFlag("common", "music", true));
    EXPECT_FALSE(ini->ReadFlag("common", "music", false));
    EXPECT_FALSE(ini->ReadFlag("common", "max", true));
    EXPECT_TRUE(ini->ReadFlag("common", "neg", false));
    EXPECT_TRUE(ini->ReadFlag("common", "missing", true));
}

TEST_F(IniTest, HandEditedTextsReadSensibly) {
    // Quotes stay part of the value, and only the first = splits name from value. Backslashes in a
    // hand-written path such as C:\Games are kept as typed.
    WriteAll(path, "[common]\nplayer =  Jo Doe \nquoted=\"a,b\"\nwin=C:\\Games\\zelvano\n"
                   "sum=1,2,3=6\n");
    EXPECT_EQ(ini->ReadText("common", "player", "x"), "Jo Doe");
    EXPECT_EQ(ini->ReadText("common", "quoted", "x"), "\"a,b\"");
    EXPECT_EQ(ini->ReadText("common", "win", "x"), "C:\\Games\\zelvano");
    EXPECT_EQ(ini->ReadText("common", "sum", "x"), "1,2,3=6");
    EXPECT_EQ(ini->ReadText("common", "none", "Mr. Brain"), "Mr. Brain");

    // The byte 0xF6 on its own is not valid UTF-8, yet the value still reads as Jörg, so the store
    // falls back to an 8-bit reading.
    WriteAll(path, "[common]\nplayer=J\xF6rg\n"); // an 8-bit file from an old editor
    EXPECT_EQ(ini->ReadText("common", "player", "x"), QString::fromUtf8("Jörg"));
}

// ---- writing ----

TEST_F(IniTest, EveryTextSurvivesARoundTrip) {
    // These values cover blanks at either end, separators, backslashes, line breaks, comment and
    // section markers, a character outside the 16-bit range and control characters including NUL.
    // Each must come back exactly as written.
    const QString values[] = {
        "",
        " ",
        "  two leading",
        "two trailing  ",
        "a,b,c",
        "\"quoted\"",
        "x=y==z",
        QString::fromUtf8("Jörg Müller ÄÖÜß é ñ"),
        "back\\slash\\",
        "C:\\new\\table",
        "line1\nline2",
        "cr\r\nlf",
        "\ttab\t",
        "\\s \\x41 \\n",
        ";semicolon",
        "#hash",
        "[bracket]",
        QString::fromUtf8("turtle \U0001F422"),
        QString::fromUtf8("nbsp\u00A0"),
        QString(QChar(0)) + "nul\x7f",
    };
    int i = 0;
    for (const QString& v : values)
        ini->WriteText("common", QString("k%1").arg(i++), v);
    // A second store on the same file, as a second running copy of the game would be.
    TIniStore other(path);
    // Values are read through a second store, so the round trip goes through the bytes on disk and
    // not through the writer's memory.
    i = 0;
    for (const QString& v : values) {
        const QString key = QString("k%1").arg(i++);
        EXPECT_EQ(other.ReadText("common", key, "default"), v) << key.toStdString();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Names holding =, brackets, blanks or # must not merge with a plainer name.
TEST_F(IniTest, NamesWithSpecialCharactersStayApart) {
    ini->WriteText("common", "a=b", "1");
    ini->WriteText("common", "a", "2");
    ini->WriteText("[x]", " k ", "3");
    ini->WriteText("common", "#c", "4");
    EXPECT_EQ(ini->ReadText("common", "a=b", ""), "1");
    EXPECT_EQ(ini->ReadText("common", "a", ""), "2");
    EXPECT_EQ(ini->ReadText("[x]", " k ", ""), "3");
    // The written name " k " stays apart from "k", although blanks around hand-typed names are
    // trimmed when read.
    EXPECT_EQ(ini->ReadText("[x]", "k", ""), "");
    EXPECT_EQ(ini->ReadText("common", "#c", ""), "4");
}

// The expected bytes show how a write edits the file. CRLF becomes LF. Comments, blank lines and
// the junk line stay. The earlier copy of level is dropped and the last one is rewritten in place.
// New keys go at the end of their section, before its trailing blank line, and a new section is
// added after a blank line at the end of the file.
TEST_F(IniTest, WritesKeepEveryOtherLineOfTheFile) {
    WriteAll(path, "; my settings\r\n"
                   "[other]\r\n"
                   "level=9\r\n"
                   "\r\n"
                   "[common]\r\n"
                   "level = 2   ; old\r\n"
                   "junk line\r\n"
                   "level=3\r\n"
                   "back=0\r\n"
                   "\r\n"
                   "# end\r\n");
    ini->WriteInt("common", "level", -5);
    ini->WriteFlag("common", "sound", true);
    ini->WriteFlag("new", "max", false);
    // Trace of the escaping: the leading and trailing blanks become \s and the backslash becomes
    // \\, so " Jörg, ..." is stored as \sJörg, ... =\\\s. Commas, quotes and = are stored as they
    // are.
    ini->WriteText("common", "player", " Jörg, \"der\" =\\ ");
    EXPECT_EQ(ReadAll(path), QByteArray("; my settings\n"
                                        "[other]\n"
                                        "level=9\n"
                                        "\n"
                                        "[common]\n"
                                        "junk line\n"
                                        "level=-5\n"
                                        "back=0\n"
                                        "sound=1\n"
                                        "player=\\sJörg, \"der\" =\\\\\\s\n"
                                        "\n"
                                        "# end\n"
                                        "\n"
                                        "[new]\n"
                                        "max=0\n"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(IniTest, FirstWriteCreatesFolderAndFile) {
    ASSERT_FALSE(QFileInfo::exists(path));
    ini->WriteInt("common", "back", 1);
    // A new file gets no BOM or comment header: just the section, the key and LF endings.
    EXPECT_EQ(ReadAll(path), QByteArray("[common]\nback=1\n"));
    EXPECT_EQ(ini->ReadInt("common", "back", 4), 1);
}

// The write must go through the link into its target, not replace the link with a plain file.
TEST_F(IniTest, LinkedSettingsFileStaysLinked) {
    const QString real = dir.path() + "/elsewhere.ini";
    WriteAll(real, "[common]\nback=2\n");
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(QFile::link(real, path));
    ini->WriteInt("common", "level", 3);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(ReadAll(real), QByteArray("[common]\nback=2\nlevel=3\n"));
}

// ---- failures ----

TEST_F(IniTest, FailedWriteReportsAndLeavesTheOldFileWhole) {
    // A file size limit stands in for a full disk; it holds for root too.
    ini->WriteText("common", "hsa0", QString(200, 'x'));
    const QByteArray before = ReadAll(path);
    // The file written here is already larger than the 100-byte limit set below, so rewriting it
    // must fail.
    ASSERT_FALSE(before.isEmpty());

    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. Ignoring it makes
    // the write fail with an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ini->WriteText("common", "hsa1", "enough to go past the limit");
    // The limit and the handler are restored before any ASSERT can return early, so later tests
    // run without them.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(errors.size(), 1);
    // The message names the key in quotes, then a blank line, then the reason.
    EXPECT_TRUE(errors[0].startsWith(QString::fromUtf8("Konnte Daten für 'hsa1' nicht setzen\n\n")));
    EXPECT_TRUE(errors[0].contains("The disk is full.")) << errors[0].toStdString();
    EXPECT_EQ(ReadAll(path), before);
    // Only the settings file and its lock file may remain in the folder.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
              (QStringList{"V1.ini", "V1.ini.lock"}))
        << "no temporary file is left behind";
    // The value that failed to save is not kept in memory either: the read gives the default.
    EXPECT_EQ(ini->ReadText("common", "hsa1", "lost"), "lost");
}

TEST_F(IniTest, WriteIntoReadOnlyFolderFails) {
    // Permission bits do not stop root, so the failure this test needs cannot happen for root.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    ini->WriteInt("common", "level", 2);
    const QByteArray before = ReadAll(path);
    const QString folder = QFileInfo(path).absolutePath();
    // The folder can be read and entered but not written to.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    ini->WriteInt("common", "level", 3);
    // Write permission is restored before the asserts, so the temporary folder can still be
    // removed if one of them fails.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QString::fromUtf8("Konnte Daten für 'level' nicht setzen\n\n")));
    EXPECT_TRUE(errors[0].contains("no permission to write")) << errors[0].toStdString();
    EXPECT_EQ(ReadAll(path), before);
}

TEST_F(IniTest, FolderThatCannotBeMadeReportsTheSection) {
    // A plain file takes the name of the first folder, so the folder tree cannot be made.
    WriteAll(dir.path() + "/Moxelware", "a file where the folder should be");
    ini->WriteInt("common", "level", 2);
    ASSERT_EQ(errors.size(), 1);
    // Here the message names the section, not the key.
    EXPECT_TRUE(errors[0].startsWith(QString::fromUtf8("Erzeugung von Schlüssel common misslungen\n\n")));
    EXPECT_EQ(ini->ReadInt("common", "level", 1), 1);
    EXPECT_EQ(errors.size(), 1) << "a missing file is no error";
}

TEST_F(IniTest, UnreadableStoreGivesDefaultsAndIsNeverOverwritten) {
    // The store path is made a folder, which can be neither read as a file nor replaced.
    QDir().mkpath(path); // a folder where the file should be
    EXPECT_EQ(ini->ReadText("common", "player", "Mr. Brain"), "Mr. Brain");
    ini->WriteText("common", "player", "x");
    // Told once: the write is refused for the reason the read gave already.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QString::fromUtf8("Konnte Daten für 'player' nicht holen\n\n")));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// Control characters the store never writes: each damaged value reads as its default, and the
// player hears of it once per start, in the player's own language, however many there are.
TEST_F(IniTest, DamagedValuesAreToldOnceInThePlayersLanguage) {
    // Language 0 gives the English message and 1 the German one.
    const struct {
        int language;
        const char* says;
    } cases[] = {{0, "Some values in the settings file"}, {1, "In der Einstellungsdatei"}};
    QByteArray damaged("[common]\nplayer=ab\x01"
                       "c\nlevel=3");
    // The damage is an 01 byte in player, a NUL after level's 3 and an 02 byte in other. On top of
    // that, 52 statistics keys each end in an escape character, so many bad values still yield one
    // message.
    damaged.append('\0').append("\nback=2\nother=\x02\n[statistics]\n");
    for (const char* figure : {"played", "won", "lost", "best", "total", "last", "streak", "longest", "ticks",
                               "assisted", "par", "pardeal", "parscore"})
        for (const char level : {'a', 'b', 'c', 'd'})
            damaged.append(figure).append(level).append("=1\x1b[0m\n");
    const TScopedLanguage keepLanguage;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        WriteAll(path, damaged);
        errors.clear();
        // A new store for each case starts the once-per-start telling over.
        ini = std::make_unique<TIniStore>(path);
        ini->OnError = [this](const QString& m) { errors << m; };
        SetLanguage(0);
        // As the game starts: a few values before it knows the language, then the check.
        EXPECT_EQ(ini->ReadInt("common", "back", 1), 2);
        // level reads as its default even before the check, while the clean back is read as
        // written.
        EXPECT_EQ(ini->ReadInt("common", "level", 1), 1);
        // The message must use the language set when CheckAtStart runs, not the one in force at
        // the first read.
        SetLanguage(c.language);
        ini->CheckAtStart();
        EXPECT_EQ(ini->ReadText("common", "player", "Mr. Brain"), "Mr. Brain");
        // Reads through a snapshot also give the default for a damaged value.
        EXPECT_EQ(ini->Snapshot().ReadInt("statistics", "playeda", -1), -1);
        EXPECT_EQ(ini->ReadText("common", "other", "none"), "none");
        ASSERT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
        EXPECT_TRUE(errors[0].startsWith(QString::fromUtf8(c.says))) << errors[0].toStdString();
        for (const char* key : {"player", "level", "playeda"})
            EXPECT_TRUE(errors[0].contains(key)) << errors[0].toStdString();
        // other is damaged too, but it is not one of the game's keys, so the message leaves it
        // out.
        EXPECT_FALSE(errors[0].contains("other")) << "not the game's key: nothing to tell";
        // Writing a clean value replaces the damaged one and raises no new message.
        ini->WriteText("common", "player", "Jo");
        EXPECT_EQ(ini->ReadText("common", "player", ""), "Jo");
        EXPECT_EQ(errors.size(), 1);
    }
}

TEST(IniPath, FollowsXdgConfigHome) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/cfg");
    EXPECT_EQ(TIniStore::DefaultPath(), "/tmp/cfg/Moxelware/Zelvano/V1.ini");
    // A relative XDG_CONFIG_HOME is ignored, as when it is unset, and the path falls back to
    // ~/.config.
    qputenv("XDG_CONFIG_HOME", "relative/is/ignored");
    EXPECT_EQ(TIniStore::DefaultPath(), QDir::homePath() + "/.config/Moxelware/Zelvano/V1.ini");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(TIniStore::DefaultPath(), QDir::homePath() + "/.config/Moxelware/Zelvano/V1.ini");
    qputenv("XDG_CONFIG_HOME", saved);
    // A store built without a path uses DefaultPath.
    EXPECT_EQ(TIniStore().Path(), TIniStore::DefaultPath());
}

} // namespace
