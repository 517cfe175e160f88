// Every text the game can show or say, in German and in English, against a record kept in
// tests/app/texts.golden: the German and English of the game stay word for word what players
// know, however the texts are kept. ZELVANO_WRITE_TEXTS=1 writes the record anew (for a change
// that means to change a text; the diff then shows exactly which).
#include "AppFixture.h"

#include "app/Accessibility.h"
#include "app/Advice.h"
#include "app/BestPlay.h"
#include "app/Toolbar.h"
#include "game/Deal.h"
#include "game/Patterns.h"
#include "game/Replay.h"
#include "game/Solver.h"
#include "tests/support/ScopedLanguage.h"
#include "texts/Language.h"
#include "texts/Messages.h"
#include "texts/PlayTexts.h"
#include "texts/StoreTexts.h"
#include "texts/WindowTexts.h"

#include <QFile>
#include <QTest>

#include <fstream>
#include <sstream>

namespace {

// Collects one line per text, the id, a tab and then the text, in the order they are added; that
// order is part of the record, because the comparison below goes line by line.
class TRecord {
  public:
    // Keeps each text on one line of the record: a text with a line break shows it as a backslash
    // and n, and a real backslash is doubled first.
    void Add(const QString& id, const QString& text) {
        QString t = text;
        // The backslash has to be doubled before line breaks are replaced; the other way round,
        // the backslash put in for a line break would be doubled too. A text holding a real
        // backslash before an n becomes backslash, backslash, n, so it stays apart from one with a
        // line break.
        t.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
        m_lines << id + QLatin1Char('\t') + t;
    }
    // Lets the many fixed ids below be passed as plain string literals.
    void Add(const char* id, const QString& text) { Add(QString::fromUtf8(id), text); }
    // Ends with a line break, so a record file written from it also ends with one, and splitting
    // either side at line breaks yields the same empty last entry.
    QString Text() const { return m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

  private:
    QStringList m_lines;
};

// Joins a name and a number with a space: Id("main", 3) gives "main 3".
QString Id(const char* what, long long n) {
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(what)).arg(n);
}

// The texts that stand on their own: a table's every entry, with sample arguments.
void RecordTexts(TRecord& r) {
    // Walks every enum value from 0 through ExitHint by its number, so a text added inside that
    // range shows up in the record as a new line.
    for (int i = 0; i <= int(TMainText::ExitHint); ++i)
        r.Add(Id("main", i), MainText(TMainText(i)));
    // Levels 0 and 5 lie outside the 1 to 4 set elsewhere in these tests, so the record also holds
    // what the title gives at both edges.
    for (int level = 0; level <= 5; ++level)
        r.Add(Id("title", level), MainTitle(level));
    // The options page's texts as they are shown: some with the value they name.
    const std::pair<TDialogText, const char*> dialogTexts[] = {
        {TDialogText::BackToGameHint, "BackToGameHint"},
        {TDialogText::OptionsTitle, "OptionsTitle"},
        {TDialogText::TongueHint, "TongueHint"},
        {TDialogText::TongueCaption, "TongueCaption"},
        {TDialogText::SoundHint, "SoundHint"},
        {TDialogText::SoundOnCaption, "SoundOnCaption"},
        {TDialogText::SoundOffCaption, "SoundOffCaption"},
        {TDialogText::MusicOffCaption, "MusicOffCaption"},
        {TDialogText::BackgroundHint, "BackgroundHint"},
        {TDialogText::StrengthHint, "StrengthHint"},
        {TDialogText::InfoSubtitle, "InfoSubtitle"},
        {TDialogText::InfoMadeBy, "InfoMadeBy"},
        {TDialogText::InfoRestart, "InfoRestart"},
        {TDialogText::InfoRestartHint, "InfoRestartHint"},
        {TDialogText::InfoHint, "InfoHint"},
        {TDialogText::InfoHintHint, "InfoHintHint"},
        {TDialogText::LanguageName, "LanguageName"},
    };
    // Each entry's id is "dialog " followed by the name in the table, so a renamed or reordered
    // entry is easy to find in a diff.
    for (const auto& [which, name] : dialogTexts)
        r.Add(QStringLiteral("dialog ") + QString::fromLatin1(name), DialogText(which));
    // InfoDeal carries a placeholder that is filled with 4242 here; the bare template is not
    // recorded.
    r.Add("options deal", DialogText(TDialogText::InfoDeal).arg(4242));
    r.Add("options music hint", MusicHintText(QStringLiteral("~/.local/share/zelvano/music")));
    r.Add("options music file", MusicCaption(QStringLiteral("zelvano-1.mid")));
    // An empty file name records what the caption says when no music file is named.
    r.Add("options music none", MusicCaption(QString()));
    r.Add("options music off", MusicPictureName(false, QString()));
    r.Add("options sound on", SoundPictureName(true));
    r.Add("options sound off", SoundPictureName(false));
    for (int level = 1; level <= 4; ++level)
        r.Add(Id("options skill", level), SkillPictureName(level));
    // Runs from -1 through 5, so values past both ends of the colours are recorded as well.
    for (int i = -1; i <= 5; ++i)
        r.Add(Id("background", i), BackgroundCaption(i));
    for (int i = 0; i <= 5; ++i)
        r.Add(Id("level", i), LevelCaption(i));
    // Each row's three numbers also make up its id, so a changed text can be traced back to its
    // arguments.
    const long long pars[][3] = {{3484, 0, -48}, {3484, 120, 70}, {5120, 2900, 2480}, {3484, 0, 250}};
    for (const auto& p : pars)
        r.Add(QStringLiteral("par %1 %2 %3").arg(p[0]).arg(p[1]).arg(p[2]), ParText(p[0], p[1], p[2]));
    r.Add("best play link", BestPlayLinkText());
    r.Add("best play hint", BestPlayHintText());
    r.Add("best play search", BestPlaySearchText());
    for (int waiting : {0, 1, 2, 3})
        r.Add(Id("kept back", waiting), KeptGameBackText(waiting));
    r.Add("kept dropped", KeptGameDroppedText());
    r.Add("kept lost", KeptGameLostText(4242));
    r.Add("assist caption", AssistMarkCaption());
    // The numbers 0 to 7 cover every mix of the three lowest bits of the reasons, one at a time
    // and together.
    for (unsigned reasons = 0; reasons <= 7; ++reasons) {
        r.Add(Id("assist mark", reasons), AssistMarkText(reasons));
        r.Add(Id("assisted", reasons), AssistedText(reasons));
    }
    r.Add("assisted now", AssistedNowText());
    for (int i = 0; i <= int(TBoardMenuText::Statistics); ++i)
        r.Add(Id("menu", i), BoardMenuText(TBoardMenuText(i)));

    for (int i = 0; i <= int(THighscoreText::Statistics); ++i)
        r.Add(Id("highscore", i), HighscoreText(THighscoreText(i)));
    // LastDeal is skipped here because it has a placeholder; it is recorded filled in just below.
    for (int i = 0; i <= int(TStatisticsText::AssistedHint); ++i)
        if (TStatisticsText(i) != TStatisticsText::LastDeal)
            r.Add(Id("statistics", i), StatisticsText(TStatisticsText(i)));
    r.Add("statistics deal", StatisticsText(TStatisticsText::LastDeal).arg(4242));
    for (int row = -1; row <= 11; ++row)
        r.Add(Id("statistics row", row), StatisticsRowName(row));
    for (int i = 0; i <= int(TQuestionText::No); ++i)
        r.Add(Id("question", i), QuestionText(TQuestionText(i)));
    r.Add("help title", HelpText(THelpText::Title));
    r.Add("help missing",
          HelpText(THelpText::Missing).arg(QStringLiteral("/usr/share/games/zelvano/ZLVO1.html")));

    // Two lines each, with where they stand and how large.
    const auto message = [&r](const QString& id, const TMessage& m) {
        // Besides the two texts, each line's top and points are recorded, so a change to where a
        // message line stands or how large it is also shows in the diff.
        r.Add(id, QStringLiteral("%1 (%2, %3) / %4 (%5, %6)")
                      .arg(m.First.Text)
                      .arg(m.First.Top)
                      .arg(m.First.Points)
                      .arg(m.Second.Text)
                      .arg(m.Second.Top)
                      .arg(m.Second.Points));
    };
    // Each of the kinds 0 to 5 records both the notice and the question message.
    for (int kind = 0; kind <= 5; ++kind) {
        message(Id("notice", kind), NoticeMessage(kind));
        message(Id("question message", kind), QuestionMessage(kind));
    }

    // Records the name and the keys of the tool at each index below ToolCount.
    for (int t = 0; t < ToolCount; ++t) {
        r.Add(Id("tool name", t), ToolName(ToolAt(t)));
        r.Add(Id("tool keys", t), ToolKeys(ToolAt(t)));
    }
    // Runs one past PatternIdCount, so both id 0 and the number beyond the last id are recorded
    // alongside the real ones.
    for (int id = 0; id <= PatternIdCount + 1; ++id)
        r.Add(Id("pattern", id), PatternName(id));

    // The store's messages: every failure, and what it tells of damage and of what gave way.
    const QString file = QStringLiteral("/home/jo/.config/Moxelware/Zelvano/V1.ini");
    r.Add("store write line", StoreCannotWriteLine(QStringLiteral("hsa0")));
    r.Add("store read line", StoreCannotReadLine(QStringLiteral("V1.ini")));
    r.Add("store create line", StoreCannotCreateLine(QStringLiteral("common")));
    // Records every mix of what, cause and access; a read-line text goes in only when access is 0,
    // and every other access gets an empty string.
    for (int what = 0; what <= int(TIniWhat::Par); ++what)
        for (int cause = 0; cause <= int(TIniCause::Other); ++cause)
            for (int access = 0; access <= int(TIniAccess::Start); ++access)
                r.Add(QStringLiteral("store failure %1 %2 %3").arg(what).arg(cause).arg(access),
                      StoreFailureText(access == 0 ? StoreCannotReadLine(QStringLiteral("level")) : QString(),
                                       TIniWhat(what), TIniCause(cause), TIniAccess(access), file));
    // One damaged entry, and then a longer list that includes section names, show how the text
    // grows with the list.
    r.Add("store damaged 1", StoreDamagedText(file, {QStringLiteral("player")}));
    r.Add("store damaged 9",
          StoreDamagedText(file, QStringLiteral("player level back [statistics] playeda [statistics] wonb "
                                                "[keptgame] version hsa0 hsa1 hsb3")
                                     .split(QLatin1Char(' '))));
    // An empty list with a count of 3 records the text for dropped lines when none of them are
    // named.
    r.Add("store dropped none", StoreDroppedText(file, {}, 3));
    r.Add("store dropped 2",
          StoreDroppedText(file, {QStringLiteral("[other-tool]"), QStringLiteral("[x] y")}, 2));
    r.Add("store dropped 12", StoreDroppedText(file, {QStringLiteral("[other-tool]")}, 12));

    // What a screen reader reads of the board's parts.
    for (int colour = 0; colour < ColourCount; ++colour)
        for (int value : {1, 7, 13})
            r.Add(QStringLiteral("card %1 %2").arg(colour).arg(value), CardName(MakeCard(colour, value)));
    r.Add("card joker", CardName(JokerCard));
    for (int position = 0; position < RowSize; ++position)
        r.Add(Id("row place", position), RowPlaceName(position));
    // Stack 2 with 0, 1, 2 and 10 cards covers the empty stack, the singular, a small plural and a
    // full stack.
    for (int cards : {0, 1, 2, 10})
        r.Add(Id("stack place", cards), StackPlaceName(2, cards));
}

// What is said of moves and states, on a known deal.
void RecordPlay(TRecord& r) {
    // Level 1 and deal 4242 give the same game on every run, so the score, hint and replay texts
    // stay comparable as long as the solver picks the same moves.
    GameData g;
    SetLevel(g, 1);
    StartDeal(g, DealByNumber(4242));
    EvaluatePatterns(g);
    r.Add("score", ScoreText(g));
    r.Add("take back", TakeBackText(false, g));
    r.Add("play again", TakeBackText(true, g));
    for (int position = 1; position <= g.PatternCount; ++position)
        r.Add(Id("pattern state", position), PatternStateText(g, position));
    // The pattern states are changed on a copy, so g stays as dealt for the solver and the hints
    // below.
    GameData bonus = g;
    bonus.PatternState[9] = TPatternState::OfferedBonus;
    bonus.PatternState[10] = TPatternState::Claimed;
    r.Add("pattern state bonus", PatternStateText(bonus, 9));
    r.Add("pattern state claimed", PatternStateText(bonus, 10));

    // At most the first three of the solver's moves are recorded, each as a hint and as a move.
    const SolverResult best = Solve(g);
    for (size_t i = 0; i < best.Moves.size() && i < 3; ++i) {
        r.Add(Id("hint", int(i)), HintText(best.Moves[i], g));
        r.Add(Id("move", int(i)), MoveText(best.Moves[i], g));
    }
    // Builds a claim of the pattern at position 9 by hand, so a claim hint is recorded even if the
    // solver's first moves contain none.
    const SolverMove claim = SolverMove::Claim(g.PatternIds[9], 9);
    r.Add("hint claim", HintText(claim, g));
    TReplay replay(g, best.Moves, gsLost);
    r.Add("replay start", ReplayText(replay, false));
    r.Add("replay start paused", ReplayText(replay, true));
    // Records steps 1 to 3 and the last two only. With a length of 40, for example, steps 1, 2, 3,
    // 39 and 40 are recorded, each plain and paused.
    for (int step = 1; step <= replay.Length(); ++step) {
        replay.Forward();
        if (step <= 3 || step >= replay.Length() - 1) {
            r.Add(Id("replay", step), ReplayText(replay, false));
            r.Add(Id("replay paused", step), ReplayText(replay, true));
        }
    }
}

class TextRecord : public AppFixture {};

// What the announcer says through a short game on the real window, by its keys.
void RecordAnnouncer(TRecord& r, TMainform* form) {
    // Records whatever the announcer said last, under the id given.
    const auto said = [&](const char* id) { r.Add(QString::fromUtf8(id), form->Announcer().Last()); };
    // Settled before the first key, so the first text recorded belongs to that key press.
    form->Announcer().Settle();
    QTest::keyClick(form, Qt::Key_4);
    form->Announcer().Changed();
    said("announce lift");
    QTest::keyClick(form, Qt::Key_Escape);
    form->Announcer().Changed();
    said("announce back");
    QTest::keyClick(form, Qt::Key_4);
    QTest::keyClick(form, Qt::Key_2);
    form->Announcer().Changed();
    said("announce drop");
    QTest::keyClick(form, Qt::Key_P);
    form->Announcer().Changed();
    said("announce pause");
    QTest::keyClick(form, Qt::Key_P);
    form->Announcer().Changed();
    said("announce resume");
    QTest::keyClick(form, Qt::Key_Backspace);
    said("announce take back");
    QTest::keyClick(form, Qt::Key_Y, Qt::ControlModifier);
    said("announce play again");
    QTest::keyClick(form, Qt::Key_R, Qt::ControlModifier); // the same deal again: a known number
    form->Announcer().Changed();
    said("announce new game");
}

TEST_F(TextRecord, EveryTextInGermanAndEnglishIsAsRecorded) {
    // This deal and level are set for the start, and the announcer walk further down plays on the
    // same deal that RecordPlay uses.
    startOptions.Deal = 4242;
    startOptions.Level = 1;
    Start();
    form->activateWindow();
    TRecord record;
    const TScopedLanguage keepLanguage;
    // German is recorded first and English second, each as a whole block; the second number is the
    // language code handed to SetLanguage.
    for (const auto& [tag, language] : {std::pair{"de", 1}, std::pair{"en", 0}}) {
        SetLanguage(language);
        form->ApplyMainTexts();
        // Marks where each language's block begins in the record.
        record.Add("[language]", QString::fromLatin1(tag));
        RecordTexts(record);
        RecordPlay(record);
        // Each language plays the deal from its start; the first question after a move answers
        // yes to the new deal.
        form->Session.NewDeal(4242);
        // The Ctrl+R in RecordAnnouncer asks a question once moves have been made; pressing yes
        // here lets the same deal start again.
        dialogs.Expect("TYesNoDialog", Press("YesBtn", mrYes));
        RecordAnnouncer(record, form);
        // Puts the deal back at its start, so the next language plays from the same position.
        form->Session.NewDeal(4242);
    }
    const QString path = QStringLiteral(ZELVANO_SOURCE_DIR "/tests/app/texts.golden");
    const QByteArray now = record.Text().toUtf8();
    // With the variable set to 1, the record file is overwritten with this run's texts and nothing
    // is compared.
    if (qEnvironmentVariableIntValue("ZELVANO_WRITE_TEXTS") == 1) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(now);
        // Skipped rather than passed, so a writing run is never counted as a comparison that
        // succeeded.
        GTEST_SKIP() << "written anew: " << path.toStdString();
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    const QStringList want = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    const QStringList got = QString::fromUtf8(now).split(QLatin1Char('\n'));
    int shown = 0;
    // Goes to the end of the longer list, with "(none)" filling in on the shorter side, and
    // reports no more than 20 lines that differ.
    for (qsizetype i = 0; i < std::max(want.size(), got.size()) && shown < 20; ++i) {
        const QString w = i < want.size() ? want[i] : QStringLiteral("(none)");
        const QString g = i < got.size() ? got[i] : QStringLiteral("(none)");
        if (w == g) continue;
        ++shown;
        ADD_FAILURE() << "line " << i + 1 << "\n  recorded: " << w.toStdString()
                      << "\n  now:      " << g.toStdString();
    }
    // Compares the line counts, so a record that differs in length still fails even when the cap
    // of 20 hides its later differences.
    EXPECT_EQ(want.size(), got.size());
}

} // namespace
