// The statistics window over a real settings file: the figures as stored (damaged ones as 0),
// both languages, and the reset behind its question.

#include "assets/GameFont.h"
#include "controls/Accessible.h"
#include "controls/Decor.h"
#include "controls/jetButton.h"
#include "dialogs/StatisticsDlg.h"
#include "dialogs/YesNoDlg.h"
#include "settings/StatisticsStore.h"
#include "settings/ini.h"
#include "tests/support/ScopedLanguage.h"
#include "tests/support/ScopedValue.h"
#include "texts/Language.h"

#include "tests/dialogs/ModalScript.h"
#include <QFontMetrics>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each test writes its own settings file through WriteFile and then opens the one statistics view,
// which must show that file's figures; the view and its reset question are built once and reused
// by every test.
class StatisticsDialogTest : public QObject {
    Q_OBJECT

    QWidget* main = nullptr;
    TImageList* bitmaps = nullptr;
    // The temporary directory holds V1.ini for the whole run; TIniStore reads and writes that
    // path.
    QTemporaryDir dir;
    TIniStore* ini = nullptr;
    TYesNoDialog* question = nullptr;
    TStatisticsDlg* view = nullptr;

    // Replaces the whole file the store reads, so each test starts from exactly the text it
    // writes; a failed open fails the test.
    void WriteFile(const QByteArray& text) {
        QFile f(ini->Path());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    // level counts from 1 as the columns are named, so level 1 is index 0 of the row.
    QString Cell(TStatisticsDlg::Row row, int level) const {
        return view->figureLabels[row][level - 1]->Text();
    }
    // Opens the view, runs script inside it, closes it with its OK button.
    void Open(std::function<void()> script) {
        // The view is closed by its OK button from inside its own loop; if the script fails to
        // close it, the watchdog ends it with WatchdogResult, which the check below catches.
        WhileOpen(
            view,
            [&] {
                script();
                emit view->OKBtn->OnClick();
            },
            [&] { view->ShowModal(); });
        QVERIFY(view->result() != WatchdogResult);
    }

  private slots:
    void initTestCase() {
        QAccessible::installFactory(ControlsAccessibleFactory); // as the game installs it
        main = new QWidget;
        main->setGeometry(100, 80, 700, 500);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        bitmaps = new TImageList;
        ini = new TIniStore(dir.filePath(QStringLiteral("V1.ini")));
        // Any error the store reports becomes a test failure.
        ini->OnError = [](const QString& message) { QFAIL(qPrintable(message)); };
        question = new TYesNoDialog(main, *bitmaps);
        // The view gets the question dialog to ask with before a reset; both sit over the main
        // window.
        view = new TStatisticsDlg(main, *ini, *question, *bitmaps);
    }
    void cleanupTestCase() {
        delete main;
        delete bitmaps;
        delete ini;
    }

    void figuresAsStored() {
        // Column 1 reads keys ending in a and column 2 those ending in b; wona=banana is damaged
        // and read as 0, and nothing is stored for the third level, whose cells show 0 or a dash.
        WriteFile("[common]\ntongue=0\n[statistics]\n"
                  "playedb=12\nwonb=5\nlostb=7\nbestb=1234\ntotalb=4321\nlastb=-20\nstreakb=2\nlongestb=3\n"
                  "ticksb=123456\n"
                  "playeda=4\nwona=banana\nlosta=4\nbesta=-8\ntotala=-30\nlasta=-8\nticksa=-5\n"
                  "assistedb=3\nparb=5120\npardealb=4242\nparscoreb=2480\nparpointsb=2900\npara="
                  "999\npardeala=4242\n"
                  "deal=4242\nlevel=2\n");
        const TScopedLanguage keepLanguage;
        SetLanguage(0);
        Open([&] {
            // Advanced win rate 5 of 12 is 41.7 %, shown as 42 %; advanced average 4321 over 12 is
            // 360; basic average -30 over 4 is -7.5, shown as -8; ticksb 123456 shows as 3:25:45,
            // that is 12345 seconds; negative ticksa shows 0:00:00.
            const struct {
                TStatisticsDlg::Row row;
                const char *basic, *advanced, *master;
            } cells[] = {
                {TStatisticsDlg::Played, "4", "12", "0"},
                {TStatisticsDlg::Won, "0", "5", "0"},
                {TStatisticsDlg::Lost, "4", "7", "0"},
                {TStatisticsDlg::WinRate, "0 %", "42 %", "0 %"},
                {TStatisticsDlg::Best, "-8", "1234", "-"},
                {TStatisticsDlg::Average, "-8", "360", "-"},
                {TStatisticsDlg::Last, "-8", "-20", "-"},
                {TStatisticsDlg::Streak, "0", "2", "0"},
                {TStatisticsDlg::Longest, "0", "3", "0"},
                {TStatisticsDlg::Time, "0:00:00", "3:25:45", "0:00:00"},
                {TStatisticsDlg::Assisted, "0", "3", "0"},
            };
            for (const auto& c : cells) {
                QCOMPARE(Cell(c.row, 1), QString::fromLatin1(c.basic));
                QCOMPARE(Cell(c.row, 2), QString::fromLatin1(c.advanced));
                QCOMPARE(Cell(c.row, 3), QString::fromLatin1(c.master));
            }
            QCOMPARE(view->levelLabels[3]->Text(), QStringLiteral("champions"));
            QCOMPARE(view->rowLabels[TStatisticsDlg::Time]->Text(), QStringLiteral("Time played"));
            QCOMPARE(view->dealLabel->Text(), QStringLiteral("Last game: deal 4242"));
            // The par of the last game's level, not of another level's game of the same deal.
            QVERIFY(view->parLabel->isVisible());
            // level=2 picks the b keys: 5120 from parb, 2900 from parpointsb and 2480 from
            // parscoreb, while para=999 must not appear.
            QCOMPARE(view->parLabel->Text(),
                     QStringLiteral(
                         "best found for this deal: 5120 points; you: 2900 points, 2480 after the clock"));
            QCOMPARE(view->rowLabels[TStatisticsDlg::Assisted]->Text(), QStringLiteral("Played with help"));
            // The deal line sits above the par line, and the par line ends inside its parent.
            QVERIFY(view->dealLabel->geometry().bottom() < view->parLabel->geometry().top());
            QVERIFY(view->parLabel->geometry().bottom() < view->parLabel->parentWidget()->height());
        });
        // Switching the language between two showings checks that the view takes up the new
        // language when opened again.
        SetLanguage(1);
        Open([&] {
            QCOMPARE(view->title->Text(), QStringLiteral("Zelvano - Statistik"));
            QCOMPARE(view->levelLabels[1]->Text(), QStringLiteral("Fortgeschrittene"));
            QCOMPARE(view->rowLabels[TStatisticsDlg::Longest]->Text(), QStringLiteral("Längste Serie"));
            QCOMPARE(view->dealLabel->Text(), QStringLiteral("Letztes Spiel: Nr. 4242"));
            QCOMPARE(view->parLabel->Text(),
                     QStringLiteral(
                         "Bestes gefundenes Ergebnis: 5120 Punkte; du: 2900 Punkte, 2480 nach der Uhr"));
            // The longer language's par is read to its end, and the reset stays clear of it.
            const QFont font = GameFont(13, true);
            QVERIFY(QFontMetrics(font).horizontalAdvance(view->parLabel->Text()) <= view->parLabel->width());
            QVERIFY(!view->parLabel->geometry().intersects(view->resetLabel->geometry()));
            QCOMPARE(view->rowLabels[TStatisticsDlg::Assisted]->Text(), QStringLiteral("Mit Hilfe gespielt"));
            QCOMPARE(view->resetLabel->Text(), QStringLiteral("Statistik löschen"));
        });
    }

    // Figures of 19 digits (an edited file, or a lifetime of play) are drawn whole, in a smaller
    // font, with the whole figure in the tooltip too; a figure that fits looks as it always did.
    void hugeFiguresAreDrawnWhole() {
        // 9223372036854775807 is the largest signed 64-bit value, 19 digits; playedb=12 gives the
        // advanced column a figure that fits.
        WriteFile("[common]\ntongue=0\n[statistics]\n"
                  "playeda=9223372036854775807\nlosta=9223372036854775807\nbesta=-9223372036854775807\n"
                  "totala=-9223372036854775807\nticksa=9223372036854775807\nplayedb=12\n");
        const TScopedLanguage keepLanguage(0);
        Open([&] {
            // Each row's basic cell is rendered into a transparent image, and any opaque pixel in
            // its leftmost column counts as a figure cut at the edge.
            for (int row = 0; row < TStatisticsDlg::RowCount; ++row) {
                TDecorLabel* label = view->figureLabels[row][0];
                QImage ink(label->size(), QImage::Format_ARGB32_Premultiplied);
                ink.fill(Qt::transparent);
                label->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);
                bool cut = false;
                for (int y = 0; y < ink.height(); ++y)
                    cut = cut || qAlpha(ink.pixel(0, y)) != 0;
                QVERIFY2(!cut, qPrintable(label->Text()));
            }
            TDecorLabel* played = view->figureLabels[TStatisticsDlg::Played][0];
            QCOMPARE(played->Text(), QStringLiteral("9223372036854775807"));
            QCOMPARE(played->toolTip(), played->Text());
            // The fitting figure 12 in column 2 has no tooltip.
            QCOMPARE(view->figureLabels[TStatisticsDlg::Played][1]->toolTip(), QString());
        });
    }

    void resetAsksFirst() {
        // Only the fourth level (keys ending in d) has figures, with deal 9 and a par for it, so
        // the reset has something to clear.
        WriteFile(
            "[common]\ntongue=0\n[statistics]\nplayedd=3\nlostd=3\ndeal=9\nlevel=4\npard=700\npardeald=9\n");
        // The stored figures are read once before answering, so a No can be checked to leave the
        // file exactly as it was.
        const Statistics stored = ReadStatistics(*ini);
        // No comes first, since Yes clears the figures the No pass checks.
        for (const int answer : {mrNo, mrYes}) {
            int kind = 0;
            Open([&] {
                // The question is modal inside the view's own loop: ResetClick opens it, and the
                // nested script answers it by emitting the button's OnClick.
                WhileOpen(
                    question,
                    [&] {
                        // kind becomes 3 only if the question was up when the script ran.
                        kind = question->isVisible() ? 3 : 0;
                        emit(answer == mrYes ? question->YesBtn : question->NoBtn)->OnClick();
                    },
                    [&] { view->ResetClick(); });
                QCOMPARE(kind, 3);
                if (answer == mrNo) {
                    QCOMPARE(Cell(TStatisticsDlg::Played, 4), QStringLiteral("3"));
                    QVERIFY(view->parLabel->isVisible());
                    QCOMPARE(ReadStatistics(*ini), stored);
                } else {
                    QCOMPARE(Cell(TStatisticsDlg::Played, 4), QStringLiteral("0"));
                    QCOMPARE(view->dealLabel->Text(), QStringLiteral("No game counted yet"));
                    QVERIFY(!view->parLabel->isVisible());
                    // After Yes the stored statistics equal a default Statistics, and the deal
                    // line and par are gone.
                    QCOMPARE(ReadStatistics(*ini), Statistics{});
                }
            });
        }
        // The reset clears only the statistics; the language in [common] survives it.
        QVERIFY(ini->ReadText(QStringLiteral("common"), QStringLiteral("tongue"), QString()) ==
                QStringLiteral("0"));
    }

    // By keys alone: Tab reaches the figures, the arrows walk them, Tab goes on to the reset,
    // which Space presses (behind its question, answered no here).
    void keyboardWalksTheFiguresAndReachesTheReset() {
        WriteFile("[common]\ntongue=0\n[statistics]\nplayedb=5\n");
        int asked = 0;
        Open([&] {
            // The view is made the active window so that focus moves and key clicks reach its
            // widgets.
            QApplication::setActiveWindow(view);
            auto* grid = view->figureLabels[0][0]->parentWidget();
            // Tab focus on the grid is handed on to its first cell, figureLabels[0][0].
            grid->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), view->figureLabels[0][0]);
            // From the first cell, Right moves one column and Down one row.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), view->figureLabels[TStatisticsDlg::Won][1]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), view->resetLabel);
            // Shift+Tab from the reset returns to the cell last focused, not to the first cell.
            QTest::keyClick(view->resetLabel, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), view->figureLabels[TStatisticsDlg::Won][1]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Space on the reset opens the question in its own nested loop, answered No, so the
            // figure 5 stays.
            WhileOpen(
                question,
                [&] {
                    asked = question->isVisible() ? 1 : 0;
                    emit question->NoBtn->OnClick();
                },
                [&] { QTest::keyClick(view->resetLabel, Qt::Key_Space); });
        });
        QCOMPARE(asked, 1);
        QCOMPARE(Cell(TStatisticsDlg::Played, 2), QStringLiteral("5"));
    }

    // A screen reader reads the figures as a table: by row and column, under their headings.
    void figuresAreATable() {
        // No file is written here, so the figures are whatever earlier tests left; only the table
        // structure is checked.
        Open([&] {
            QAccessibleInterface* grid =
                QAccessible::queryAccessibleInterface(view->figureLabels[0][0]->parentWidget());
            QCOMPARE(grid->role(), QAccessible::Table);
            QAccessibleTableInterface* table = grid->tableInterface();
            QVERIFY(table);
            QCOMPARE(table->rowCount(), int(TStatisticsDlg::RowCount));
            // Four columns, one per level, and one table row per statistics row.
            QCOMPARE(table->columnCount(), 4);
            QAccessibleInterface* cell = table->cellAt(TStatisticsDlg::Lost, 2);
            QCOMPARE(cell,
                     QAccessible::queryAccessibleInterface(view->figureLabels[TStatisticsDlg::Lost][2]));
            QCOMPARE(cell->role(), QAccessible::Cell);
            QAccessibleTableCellInterface* c = cell->tableCellInterface();
            QCOMPARE(c->rowIndex(), int(TStatisticsDlg::Lost));
            QCOMPARE(c->columnIndex(), 2);
            // A cell's headers are its row label and the level heading of its column.
            QCOMPARE(c->rowHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("Lost"));
            QCOMPARE(c->rowHeaderCells().value(0)->role(), QAccessible::RowHeader);
            QCOMPARE(c->columnHeaderCells().value(0)->text(QAccessible::Name), view->levelLabels[2]->Text());
            QCOMPARE(c->table(), grid);
            QCOMPARE(QAccessible::queryAccessibleInterface(view->resetLabel)->role(), QAccessible::Button);
        });
    }

    // Walking down a column, Orca reads each cell's name alone: the name says the row and the
    // column with the figure, in the player's language.
    void cellsAreNamedByRowAndColumn_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("lost");
        QTest::addColumn<QString>("lostAdvanced");
        QTest::newRow("English") << 0 << "Lost, master: 0"
                                 << "Lost, advanced: 7";
        QTest::newRow("German") << 1 << "Verloren, Meister: 0"
                                << "Verloren, Fortgeschrittene: 7";
    }
    void cellsAreNamedByRowAndColumn() {
        QFETCH(int, language);
        QFETCH(QString, lost);
        QFETCH(QString, lostAdvanced);
        // The file's tongue matches the row's language.
        WriteFile(QStringLiteral("[common]\ntongue=%1\n[statistics]\nplayedb=12\nwonb=5\nlostb=7\n")
                      .arg(language)
                      .toUtf8());
        const TScopedLanguage keepLanguage(language);
        Open([&] {
            // Cell names are read through the accessibility interface, as a screen reader gets
            // them; levels count from 1.
            const auto name = [this](int row, int level) {
                return QAccessible::queryAccessibleInterface(view->figureLabels[row][level - 1])
                    ->text(QAccessible::Name);
            };
            // Level 3 is master, with no stored games, so it shows 0; level 2 gets lostb=7.
            QCOMPARE(name(TStatisticsDlg::Lost, 3), lost);
            QCOMPARE(name(TStatisticsDlg::Lost, 2), lostAdvanced);
        });
    }

    // Escape, Enter and the window system's close end it as OK does.
    void closesByKeyAndWindowClose() {
        // how 0 is Escape, 1 is Return and 2 is close() from outside; each must end the view with
        // QDialog::Accepted, the same as OK.
        for (const int how : {0, 1, 2}) {
            WhileOpen(
                view,
                [&] {
                    if (how == 2)
                        view->close();
                    else
                        QTest::keyClick(view, how == 0 ? Qt::Key_Escape : Qt::Key_Return);
                },
                [&] { view->ShowModal(); });
            QCOMPARE(view->result(), int(QDialog::Accepted));
        }
    }
};

QTEST_MAIN(StatisticsDialogTest)
#include "StatisticsDialogTest.moc"
