// The help window: where it opens, how the help button closes and reopens it, what it
// says when the file is missing, and whether the help's point tables tell the truth.
#include "media/Help.h"
#include "controls/AccessibleNotice.h"
#include "game/Patterns.h"
#include "texts/Language.h"
#include "texts/PlayTexts.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>

#include <map>

namespace {

// The help file's path comes from the build as the ZELVANO_HELP_FILE macro; every test that loads
// real help text reads this one file.
const QString HelpFile = QStringLiteral(ZELVANO_HELP_FILE);

// The top of the line that holds the named anchor, in document pixels; -1 when absent.
int AnchorTop(QTextDocument* doc, const QString& name) {
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().anchorNames().contains(name)) continue;
            // The block's bounding rectangle gives only the paragraph's top. The line's own offset
            // is added so an anchor inside a wrapped paragraph reports the top of its line.
            // Without a laid-out line, the paragraph top is used.
            const QRectF box = doc->documentLayout()->blockBoundingRect(block);
            // lineForTextPosition wants a position inside the block, hence the subtraction of the
            // block's start.
            const QTextLine line = block.layout()->lineForTextPosition(f.position() - block.position());
            return qRound(box.top() + (line.isValid() ? line.y() : 0));
        }
    }
    return -1;
}

// The cell's text; a picture in it (the pattern's own) does not count.
QString CellText(QTextTable* table, int row, int column) {
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor c = cell.firstCursorPosition();
    // Selecting from the cell's first cursor position to its last takes all of its paragraphs.
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    // Images appear in selected text as object replacement characters and are dropped.
    // Non-breaking spaces become plain spaces so the result compares equal to names typed with
    // ordinary spaces.
    return c.selectedText().remove(QChar::ObjectReplacementCharacter).replace(QChar::Nbsp, ' ').trimmed();
}

// The names of the pictures in a table cell, in their order.
QStringList CellPictures(QTextTable* table, int row, int column) {
    const QTextTableCell cell = table->cellAt(row, column);
    QStringList names;
    // A cell may hold several paragraphs, so every block of the cell is visited and every image
    // fragment in it is collected.
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        for (auto f = block.begin(); !f.atEnd(); ++f)
            if (f.fragment().charFormat().isImageFormat())
                names << f.fragment().charFormat().toImageFormat().name();
    }
    return names;
}

QString PatternPicture(int id) {
    // The id is zero-padded to two digits, so id 7 gives "zlvo1-pattern-07.png".
    return QString("zlvo1-pattern-%1.png").arg(id, 2, 10, QChar('0'));
}

// The help's point tables (six columns), German first, English second; rows by name.
std::vector<std::map<QString, QStringList>> PointTables(QTextDocument* doc) {
    std::vector<std::map<QString, QStringList>> tables;
    for (QTextFrame* frame : doc->rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        // Only six-column tables count as point tables; any other table, or a frame that is no
        // table, is skipped.
        if (!table || table->columns() != 6) continue;
        std::map<QString, QStringList> rows;
        // Row 0 is the header and is skipped. Each later row is keyed by its first cell's text and
        // holds the texts of columns 1 to 5 followed by the picture names found in column 0.
        for (int r = 1; r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 1; c < 6; ++c)
                cells << CellText(table, r, c);
            cells << CellPictures(table, r, 0); // the pattern's picture beside its name
            rows[CellText(table, r, 0)] = cells;
        }
        tables.push_back(rows);
    }
    return tables;
}

// Returns the index of the first level whose pattern list holds the id, or -1 when no level uses
// it.
int FirstLevel(int id) {
    for (int level = 0; level < LevelCount; ++level) {
        const LevelPatterns& l = LevelTable[level];
        for (int i = 0; i < l.Count; ++i)
            if (l.Ids[i] == id) return level;
    }
    return -1;
}

// Checks that the open browser has scrolled so the topic's anchor line is at the top of the view.
void VerifyAtAnchor(THelp& help, const QString& topic) {
    QTextBrowser* browser = help.Browser();
    QVERIFY(browser);
    const int top = AnchorTop(browser->document(), topic);
    QVERIFY2(top >= 0, qPrintable("no anchor " + topic));
    QScrollBar* bar = browser->verticalScrollBar();
    // If the scroll bar cannot reach the anchor, the document is too short to scroll that far, and
    // the position check below would fail for that reason alone.
    QVERIFY2(bar->maximum() >= top, "the text below the anchor should fill the window");
    // Allows two pixels of difference for rounding between the layout and the scroll bar.
    QVERIFY2(qAbs(bar->value() - top) <= 2,
             qPrintable(QString("scrolled to %1, anchor at %2").arg(bar->value()).arg(top)));
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before every test. Some tests switch to language 1, and this puts language 0 back
    // before the next one.
    void init() { SetLanguage(0); }

    // The help in the player's language: German and English share one file, each further language
    // has its own beside it, and a language without one (or a number no language has) reads the
    // English help.
    void helpInThePlayersLanguage() {
        // The folder keeps a trailing slash because HelpPageFor is expected to append file names
        // to it directly.
        const QString folder = QFileInfo(HelpFile).absolutePath() + QLatin1Char('/');
        const struct {
            int language;
            const char *file, *topic;
        } cases[] = {{English, "ZLVO1.html", "The_game"}, {German, "ZLVO1.html", "Das_Spiel"},
                     {2, "ZLVO1_fr.html", "The_game"},    {13, "ZLVO1_zh_CN.html", "The_game"},
                     {99, "ZLVO1.html", "The_game"},      {NotChosen, "ZLVO1.html", "The_game"}};
        for (const auto& c : cases) {
            const THelpPage page = HelpPageFor(folder, LanguageInfo(c.language));
            QCOMPARE(page.File, folder + QString::fromLatin1(c.file));
            QCOMPARE(page.Topic, QString::fromLatin1(c.topic));
            QVERIFY(QFileInfo::exists(page.File));
        }
        // In a folder with no help files, a language with its own file still falls back to
        // ZLVO1.html, even though that file is missing too.
        QTemporaryDir empty;
        QCOMPARE(HelpPageFor(empty.path() + QLatin1Char('/'), LanguageInfo(2)).File,
                 empty.path() + QStringLiteral("/ZLVO1.html"));
    }

    // This is the shared data function for the tests below that run once per topic, German and
    // English.
    static void Topics() {
        QTest::addColumn<QString>("topic");
        QTest::newRow("German") << "Das_Spiel";
        QTest::newRow("English") << "The_game";
    }

    // The player's language alone: Say All in English does not read the German help first.
    void onlyThePlayersLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("other");
        // "other" is a heading from the other language's section; it must not appear in the shown
        // text.
        QTest::newRow("German") << 1 << "Zelvano – Das Spiel"
                                << "Cards and table";
        QTest::newRow("English") << 0 << "Zelvano – The game"
                                 << "Karten und Tisch";
    }
    void onlyThePlayersLanguage() {
        QFETCH(int, language);
        QFETCH(QString, first);
        QFETCH(QString, other);
        const THelpPage page = HelpPageFor(QFileInfo(HelpFile).path() + '/', LanguageInfo(language));
        // The paths are compared as QFileInfo rather than as strings, so a relative and an
        // absolute spelling of the same file still match.
        QCOMPARE(QFileInfo(page.File), QFileInfo(HelpFile));
        THelp help(nullptr);
        help.Show(page);
        const QString text = help.Browser()->toPlainText();
        QCOMPARE(text.section('\n', 0, 0).trimmed(), first);
        QVERIFY2(!text.contains(other), qPrintable(other));
        // The caret starts at the document's top, where Say All begins reading.
        QCOMPARE(help.Browser()->textCursor().position(), 0);
    }

    // A screen reader finds a read-only document with a caret that the arrow keys move, and
    // reads it line by line as the window lays it out.
    void aDocumentWithACaret() {
        THelp help(nullptr);
        help.SetHelpFile(HelpFile);
        help.ShowTopic("The_game");
        QTextBrowser* browser = help.Browser();
        QVERIFY(QTest::qWaitForWindowActive(browser));
        QCOMPARE(QApplication::focusWidget(), browser);
        QAccessibleInterface* doc = QAccessible::queryAccessibleInterface(browser);
        QCOMPARE(doc->role(), QAccessible::Document);
        QVERIFY(doc->state().readOnly);
        QVERIFY(doc->state().focusable);
        QAccessibleTextInterface* text = doc->textInterface();
        QVERIFY(text);
        // The document's count includes its closing paragraph separator, which the accessible text
        // does not expose, hence one fewer.
        QCOMPARE(text->characterCount(), browser->document()->characterCount() - 1);
        int start = -1, end = -1;
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(),
                 "Zelvano – The game");
        QCOMPARE(start, 0);
        // The first paragraph wraps: its first line ends before the paragraph does.
        const int paragraph = end;
        const QString line = text->textAtOffset(paragraph, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(start, paragraph);
        QVERIFY2(line.startsWith("Zelvano is a card game") && !line.endsWith('\n'), qPrintable(line));
        // The first Down moves the caret from 0 to the paragraph's start. The second Down moves it
        // to the start of the paragraph's second visual line, which is where the first line ends.
        QTest::keyClick(browser, Qt::Key_Down);
        QCOMPARE(text->cursorPosition(), paragraph);
        QTest::keyClick(browser, Qt::Key_Down);
        QCOMPARE(text->cursorPosition(), end);
        // Reading the line before that offset returns the paragraph's first line again, so line
        // reading follows the wrapped layout rather than whole paragraphs.
        QCOMPARE(text->textBeforeOffset(end, QAccessible::LineBoundary, &start, &end), line);
    }

    // H and Shift+H jump from heading to heading, Tab from link to link, Enter follows the link:
    // the caret goes along, and a listener hears where it went.
    void headingsAndLinksByKey() {
        THelp help(nullptr);
        help.SetHelpFile(HelpFile);
        help.ShowTopic("The_game");
        QTextBrowser* browser = help.Browser();
        QVERIFY(QTest::qWaitForWindowActive(browser));
        TNotice* notice = browser->findChild<TNotice*>();
        QVERIFY(notice);
        // This is the trimmed text of the paragraph holding the caret, used to tell which heading
        // H reached.
        const auto caretLine = [browser] { return browser->textCursor().block().text().trimmed(); };
        QTest::keyClick(browser, Qt::Key_H);
        QCOMPARE(caretLine(), "Cards and table");
        QCOMPARE(notice->Last(), "Cards and table, heading level 2");
        QTest::keyClick(browser, Qt::Key_H);
        QCOMPARE(caretLine(), "A move");
        QTest::keyClick(browser, Qt::Key_H, Qt::ShiftModifier);
        QCOMPARE(caretLine(), "Cards and table");
        // The second Shift+H goes past "Cards and table" back to the level-1 title.
        QTest::keyClick(browser, Qt::Key_H, Qt::ShiftModifier);
        QCOMPARE(notice->Last(), "Zelvano – The game, heading level 1");

        // From the top, the first link is the contents' first.
        QTest::keyClick(browser, Qt::Key_Tab);
        QCOMPARE(browser->textCursor().selectedText(), "Cards and table");
        QCOMPARE(notice->Last(), "Link: Cards and table");
        QTest::keyClick(browser, Qt::Key_Tab);
        QCOMPARE(notice->Last(), "Link: A move");
        // Return follows the selected link: the caret moves to the target heading, the selection
        // is cleared and the heading is announced.
        QTest::keyClick(browser, Qt::Key_Return);
        QCOMPARE(caretLine(), "A move");
        QVERIFY(!browser->textCursor().hasSelection());
        QCOMPARE(notice->Last(), "A move, heading level 2");

        // The same window is reused after the language change, and the announcements switch to
        // German with it.
        SetLanguage(1);
        help.ShowTopic("Das_Spiel");
        QTest::keyClick(browser, Qt::Key_H);
        QCOMPARE(notice->Last(), "Karten und Tisch, Überschrift Ebene 2");
    }

    void opensAtTheTopic_data() {
        QTest::addColumn<QString>("topic");
        QTest::newRow("German") << "Das_Spiel";
        QTest::newRow("English") << "The_game";
    }
    void opensAtTheTopic() {
        QFETCH(QString, topic);
        // Even with an owner widget, the browser opens as its own top-level window.
        QWidget owner;
        THelp help(&owner);
        help.SetHelpFile(HelpFile);
        help.ShowTopic(topic);
        QVERIFY(help.IsOpen());
        QVERIFY(help.Browser()->isWindow());
        VerifyAtAnchor(help, topic);
    }

    // The help button quits the open help and shows it again at the current language's topic.
    void helpButtonClosesAndReopens() {
        THelp help(nullptr);
        help.SetHelpFile(HelpFile);
        help.ShowTopic("Das_Spiel");
        QVERIFY(help.IsOpen());
        help.Quit();
        QVERIFY(!help.IsOpen());
        // Quit removes the browser entirely, so Browser() returns null until the next ShowTopic.
        QVERIFY(!help.Browser());
        help.ShowTopic("The_game");
        QVERIFY(help.IsOpen());
        VerifyAtAnchor(help, "The_game");

        // The player closes the window: it goes away, and quitting afterwards is harmless.
        help.Browser()->close();
        QVERIFY(!help.IsOpen());
        // IsOpen turns false at once, but the browser only goes away once events are processed, so
        // the check polls.
        QTRY_VERIFY(!help.Browser());
        help.Quit();
    }

    // No keyboard trap: Escape and Ctrl+W close the window, wherever its focus is.
    void keysClose_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }
    void keysClose() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        THelp help(nullptr);
        help.SetHelpFile(HelpFile);
        help.ShowTopic("The_game");
        QVERIFY(QTest::qWaitForWindowActive(help.Browser()));
        help.Browser()->setFocus();
        // The key goes to whichever child holds the focus, falling back to the browser itself, so
        // closing does not depend on where the focus sits.
        QTest::keyClick(help.Browser()->focusWidget() ? help.Browser()->focusWidget() : help.Browser(),
                        Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!help.IsOpen());
        QTRY_VERIFY(!help.Browser());
    }

    void missingFileNamesTheFile_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("German") << 1 << "Zelvano – Hilfe";
        QTest::newRow("English") << 0 << "Zelvano – Help";
    }
    void missingFileNamesTheFile() {
        QFETCH(int, language);
        QFETCH(QString, title);
        SetLanguage(language);
        QTemporaryDir dir;
        // The path points into a fresh temporary folder, so the file never exists.
        const QString missing = dir.filePath("ZLVO1.html");
        THelp help(nullptr);
        help.SetHelpFile(missing);
        help.ShowTopic("The_game");
        QVERIFY(help.IsOpen());
        QCOMPARE(help.Browser()->windowTitle(), title);
        // The error page shows the missing file's full path, so the player can see where the help
        // was expected.
        QVERIFY2(help.Browser()->toPlainText().contains(missing), qPrintable(help.Browser()->toPlainText()));
    }

    void everyContentsLinkHasItsAnchor_data() { Topics(); }
    void everyContentsLinkHasItsAnchor() {
        QFETCH(QString, topic);
        THelp help(nullptr);
        help.SetHelpFile(HelpFile);
        help.ShowTopic(topic);
        QTextDocument* doc = help.Browser()->document();
        int links = 0;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QString href = it.fragment().charFormat().anchorHref();
                // Only in-document links of the form "#name" are checked; the anchor name is the
                // link without its '#'.
                if (!href.startsWith('#')) continue;
                ++links;
                QVERIFY2(AnchorTop(doc, href.mid(1)) >= 0, qPrintable("dangling link " + href));
            }
        }
        // Requiring at least ten links keeps a help that failed to load, and so has no links, from
        // passing.
        QVERIFY(links >= 10);
    }

    // Every picture the help shows is there beside it and loads.
    void everyPictureLoads_data() { Topics(); }
    void everyPictureLoads() {
        QFETCH(QString, topic);
        THelp help(nullptr);
        help.SetHelpFile(HelpFile);
        help.ShowTopic(topic);
        QTextDocument* doc = help.Browser()->document();
        QSet<QString> seen;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    seen << it.fragment().charFormat().toImageFormat().name();
        QVERIFY(seen.contains("zlvo1-board.png"));
        QVERIFY(seen.contains("zlvo1-toolbar.png"));
        // Every pattern id from 1 to PatternIdCount must have its picture shown somewhere in the
        // help.
        for (int id = 1; id <= PatternIdCount; ++id)
            QVERIFY2(seen.contains(PatternPicture(id)), qPrintable(PatternPicture(id)));
        const QDir dir = QFileInfo(HelpFile).dir();
        // Picture names are resolved against the help file's own folder, the same folder the
        // browser loads them from.
        for (const QString& name : seen)
            QVERIFY2(!QImage(dir.filePath(name)).isNull(), qPrintable("cannot load " + name));
    }

    // The help's list of the patterns of each level, in both languages, is the game's.
    void levelPicturesMatchTheGame_data() { Topics(); }
    void levelPicturesMatchTheGame() {
        QFETCH(QString, topic);
        THelp help(nullptr);
        help.SetHelpFile(HelpFile);
        help.ShowTopic(topic);
        const QStringList names[2] = {{"Anfänger", "Fortgeschrittene", "Meister", "Champions"},
                                      {"basic", "advanced", "master", "champions"}};
        int found = 0;
        for (QTextFrame* frame : help.Browser()->document()->rootFrame()->childFrames()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            // A level table has two columns and one row per level. Other tables of that shape are
            // told apart by their first cell.
            if (!table || table->columns() != 2 || table->rows() != LevelCount) continue;
            const QString first = CellText(table, 0, 0);
            if (first != names[0][0] && first != names[1][0]) continue; // a table of buttons
            // Here index 0 means German and 1 means English, the reverse of the SetLanguage
            // numbers.
            const int language = first == names[0][0] ? 0 : 1;
            for (int level = 0; level < LevelCount; ++level) {
                QCOMPARE(CellText(table, level, 0), names[language][level]);
                QStringList expected;
                for (int i = 0; i < LevelTable[level].Count; ++i)
                    expected << PatternPicture(LevelTable[level].Ids[i]);
                // The pictures in a level's row must list that level's patterns in the game's own
                // order.
                QCOMPARE(CellPictures(table, level, 1), expected);
            }
            // Each topic must show only its own language's level table.
            QCOMPARE(language, topic == "Das_Spiel" ? 0 : 1);
            ++found;
        }
        // Exactly one level table must be found for each topic.
        QCOMPARE(found, 1);
    }

    // The points and levels the help promises are the ones the game pays and uses.
    void pointTablesMatchTheGame_data() { Topics(); }
    void pointTablesMatchTheGame() {
        QFETCH(QString, topic);
        THelp help(nullptr);
        help.SetHelpFile(HelpFile);
        help.ShowTopic(topic);
        const auto tables = PointTables(help.Browser()->document());
        // Exactly one six-column point table must be found for each topic.
        QCOMPARE(int(tables.size()), 1);
        const QStringList levelNames[2] = {{"Anfänger", "Fortgeschrittene", "Meister", "Champions"},
                                           {"basic", "advanced", "master", "champions"}};
        {
            const int t = topic == "Das_Spiel" ? 0 : 1;
            QCOMPARE(int(tables[0].size()), PatternIdCount);
            for (int id = 1; id <= PatternIdCount; ++id) {
                // SetLanguage(1) is German and 0 is English, so PatternName returns the name in
                // the table's language and matches its row key.
                SetLanguage(t == 0 ? 1 : 0);
                const QString name = PatternName(id);
                const auto row = tables[0].find(name);
                QVERIFY2(row != tables[0].end(), qPrintable("no row for " + name));
                const bool bonus = ColourBonusPossible(id);
                const QString none = QStringLiteral("–");
                // The expected row is: the points without a colour bonus, then with one, then half
                // of each (rounded down, so 25 gives 12). A dash replaces each bonus value when
                // the pattern allows no colour bonus. The row ends with the name of the first
                // level that uses the pattern and the pattern's picture.
                const QStringList expected = {QString::number(ClaimPoints(id, false)),
                                              bonus ? QString::number(ClaimPoints(id, true)) : none,
                                              QString::number(ClaimPoints(id, false) / 2),
                                              bonus ? QString::number(ClaimPoints(id, true) / 2) : none,
                                              levelNames[t][FirstLevel(id)],
                                              PatternPicture(id)};
                QCOMPARE(row->second, expected);
            }
        }
    }
};

// QTEST_MAIN creates the application object that the browser windows need. The .moc include is
// required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
