// The yes/no and OK windows: their texts per kind and language, hints, placement over the main
// window, and that only a click on a button answers.

#include "controls/Accessible.h"
#include "controls/Decor.h"
#include "controls/jetButton.h"
#include "dialogs/YesNoDlg.h"
#include "dialogs/okDlg.h"
#include "tests/dialogs/ModalScript.h"
#include "texts/Language.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

namespace {

// One label's shown state as the tests compare it: its text, its y within the dialog and its font
// size in pixels.
struct Line {
    QString text;
    int top;
    int pixels;
};

// Reads those three values off a live label, so a data row's expected Line can be compared field
// by field in CompareLine.
Line Shown(const TDecorLabel* label) {
    return {label->Text(), label->y(), label->font().pixelSize()};
}

} // namespace

// Registers Line with Qt's meta-type system, which QTest::addColumn<Line> and QFETCH(Line, ...) in
// texts need.
Q_DECLARE_METATYPE(Line)

class MessageDialogTest : public QObject {
    Q_OBJECT

    QWidget* main = nullptr;
    TImageList* bitmaps = nullptr;
    // The two dialogs are built once in initTestCase and reused by every test, so each test must
    // leave them closed; Show returns only once the clicked button, or the watchdog in WhileOpen,
    // has ended the modal loop.
    TYesNoDialog* yesNo = nullptr;
    TOKDialog* ok = nullptr;

    // Shows kind in the window, answers with button and gives back the result.
    int Show(TMessageDialog* dialog, int kind, TJetButton* button, std::function<void()> whileOpen = {}) {
        int result = 0;
        WhileOpen(
            dialog,
            [&] {
                // The caller's checks run first, while the window is still up, and only then comes
                // the click that answers it.
                if (whileOpen) whileOpen();
                ClickOn(button);
            },
            [&] {
                // The yes/no dialog's answer is read back through ModalResult after ShowModal,
                // while the OK dialog's ShowModal returns it directly.
                if (dialog == yesNo) {
                    yesNo->ShowModal(kind);
                    result = yesNo->ModalResult();
                } else {
                    result = ok->ShowModal(kind);
                }
            });
        return result;
    }

    // Besides the row's text, top and pixel size, every message line must sit at x 12 in a 273 by
    // 23 box in bold, whatever the kind or language.
    void CompareLine(const TDecorLabel* label, const Line& expected) {
        const Line shown = Shown(label);
        QCOMPARE(shown.text, expected.text);
        QCOMPARE(shown.top, expected.top);
        QCOMPARE(shown.pixels, expected.pixels);
        QCOMPARE(label->x(), 12);
        QCOMPARE(label->size(), QSize(273, 23));
        QVERIFY(label->font().bold());
    }

  private slots:
    void initTestCase() {
        // The main window at 100,80 sized 600 by 400 gives the dialogs a visible owner to be
        // placed over, and it must be exposed before any dialog opens.
        QAccessible::installFactory(ControlsAccessibleFactory); // as the game installs it
        main = new QWidget;
        main->setGeometry(100, 80, 600, 400);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        bitmaps = new TImageList;
        ok = new TOKDialog(main, *bitmaps);
        yesNo = new TYesNoDialog(main, *bitmaps);
    }
    void cleanupTestCase() {
        delete main;
        delete bitmaps;
    }
    // Every test function and data row starts from language 0, whose texts are the English ones in
    // the data below.
    void init() { SetLanguage(0); }

    void texts_data() {
        QTest::addColumn<bool>("question");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<Line>("first");
        QTest::addColumn<Line>("second");
        // Kinds without a text still keep the two line positions and the 16 px size, only with
        // empty text.
        const Line noneFirst{"", 20, 16}, noneSecond{"", 40, 16};
        // 12 pt is 16 px and 16 pt is 21 px at 96 dpi.
        QTest::newRow("exit de") << true << 1 << 1 << Line{"Willst Du das Spiel", 20, 16}
                                 << Line{"wirklich beenden?", 40, 16};
        QTest::newRow("exit en") << true << 0 << 1 << Line{"Do you really want to", 20, 16}
                                 << Line{"exit the game?", 40, 16};
        QTest::newRow("give up de") << true << 1 << 2 << Line{"Willst Du die Partie", 20, 16}
                                    << Line{"wirklich aufgeben?", 40, 16};
        QTest::newRow("give up en") << true << 0 << 2 << Line{"Do you really want to", 20, 16}
                                    << Line{"give up then game?", 40, 16};
        // Language -1, like 99 below, shows the English texts; only language 1 gives German.
        QTest::newRow("give up, not chosen")
            << true << -1 << 2 << Line{"Do you really want to", 20, 16} << Line{"give up then game?", 40, 16};
        QTest::newRow("exit, language 99")
            << true << 99 << 1 << Line{"Do you really want to", 20, 16} << Line{"exit the game?", 40, 16};
        // Kinds 0, 4 and -1 lie outside the question kinds 1 to 3, so both lines are empty yet
        // keep their usual tops.
        QTest::newRow("question 0") << true << 1 << 0 << noneFirst << noneSecond;
        QTest::newRow("reset de") << true << 1 << 3 << Line{"Willst Du die Statistik", 20, 16}
                                  << Line{"wirklich löschen?", 40, 16};
        QTest::newRow("reset en") << true << 0 << 3 << Line{"Do you really want to", 20, 16}
                                  << Line{"reset the statistics?", 40, 16};
        QTest::newRow("question 4") << true << 0 << 4 << noneFirst << noneSecond;
        QTest::newRow("question -1") << true << 1 << -1 << noneFirst << noneSecond;
        QTest::newRow("joker de") << false << 1 << 1 << Line{"Du musst die nächste Karte", 20, 16}
                                  << Line{"auf den Joker legen!", 40, 16};
        QTest::newRow("joker en") << false << 0 << 1 << Line{"You must put the next", 20, 16}
                                  << Line{"card on the joker!", 40, 16};
        // The won message has a larger first line, 21 px at top 18, and pushes the second down to
        // 44, so a later message must move both back.
        QTest::newRow("won de") << false << 1 << 2 << Line{"Hurra,", 18, 21}
                                << Line{"du hast es geschafft!", 44, 16};
        QTest::newRow("won en") << false << 0 << 2 << Line{"Hurrah,", 18, 21} << Line{"you made it!", 44, 16};
        QTest::newRow("won, not chosen")
            << false << -1 << 2 << Line{"Hurrah,", 18, 21} << Line{"you made it!", 44, 16};
        // German lost keeps the plain two-line layout while English lost uses the won layout, so
        // the layout follows the language as well as the kind.
        QTest::newRow("lost de") << false << 1 << 3 << Line{"Das ist sich leider", 20, 16}
                                 << Line{"nicht ausgegangen.", 40, 16};
        QTest::newRow("lost en") << false << 0 << 3 << Line{"Sorry", 18, 21}
                                 << Line{"but this wasn't enough.", 44, 16};
        QTest::newRow("lost, language 99")
            << false << 99 << 3 << Line{"Sorry", 18, 21} << Line{"but this wasn't enough.", 44, 16};
        // Notice kinds 0, 4, 5 and -1 have no text, only the usual positions.
        QTest::newRow("notice 0") << false << 1 << 0 << noneFirst << noneSecond;
        QTest::newRow("notice 4") << false << 0 << 4 << noneFirst << noneSecond;
        QTest::newRow("notice 5") << false << 0 << 5 << noneFirst << noneSecond;
        QTest::newRow("notice -1") << false << 1 << -1 << noneFirst << noneSecond;
    }

    // Each row first shows a message with other texts, tops and sizes, so a line that is not
    // set again would show.
    void texts() {
        QFETCH(bool, question);
        QFETCH(int, language);
        QFETCH(int, kind);
        QFETCH(Line, first);
        QFETCH(Line, second);
        // The static_cast gives the conditional operator one pointer type for both dialogs.
        TMessageDialog* dialog = question ? static_cast<TMessageDialog*>(yesNo) : ok;
        SetLanguage(1);
        // The warm-up shows a German message with another layout: kind 1 for a question, kind 2
        // (won, top 18 at 21 px) for a notice, so a line the next showing leaves unset fails the
        // comparison.
        Show(dialog, question ? 1 : 2, dialog->YesBtn);
        SetLanguage(language);
        bool shownWhileOpen = false;
        // Visibility is sampled inside the modal loop, since once Show returns the window is
        // closed.
        const int result = Show(dialog, kind, dialog->YesBtn, [&] {
            shownWhileOpen = dialog->isVisible() && dialog->m1->isVisible() && dialog->m2->isVisible();
        });
        // Both lines are visible even for the kinds whose text is empty.
        QVERIFY(shownWhileOpen);
        QCOMPARE(result, question ? mrYes : mrCancel); // still waits for a button
        CompareLine(dialog->m1, first);
        CompareLine(dialog->m2, second);
    }

    // Both dialogs share one frameless 320 by 160 frame with the answer button at 256,98; only the
    // yes/no dialog adds NoBtn, 56 px to its left.
    void layout() {
        for (TMessageDialog* dialog :
             {static_cast<TMessageDialog*>(yesNo), static_cast<TMessageDialog*>(ok)}) {
            QCOMPARE(dialog->size(), QSize(320, 160));
            QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
            QCOMPARE(dialog->p6->geometry(), QRect(11, 12, 298, 77));
            QCOMPARE(dialog->YesBtn->geometry(), QRect(256, 98, 50, 50));
            // The object names are checked so that lookups by name, as findChild does, find the
            // same buttons.
            QCOMPARE(dialog->findChild<TJetButton*>("YesBtn"), dialog->YesBtn);
        }
        QCOMPARE(yesNo->NoBtn->geometry(), QRect(200, 98, 50, 50));
        QCOMPARE(yesNo->findChild<TJetButton*>("NoBtn"), yesNo->NoBtn);
    }

    // Only language 1 has German hints; -1 and 99 get the English ones.
    void hints_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::newRow("German") << 1 << "Ja"
                                << "Nein";
        QTest::newRow("English") << 0 << "Yes"
                                 << "No";
        QTest::newRow("not chosen") << -1 << "Yes"
                                    << "No";
        QTest::newRow("unexpected") << 99 << "Yes"
                                    << "No";
    }

    // The hints follow the language at every showing; the OK button says "OK" in both.
    void hints() {
        QFETCH(int, language);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        // Showing once in the other language catches hints left over from that showing: German
        // first for English, -1 and 99, and English first for German.
        SetLanguage(language == 1 ? 0 : 1); // shown once in the other language first
        Show(yesNo, 1, yesNo->NoBtn);
        SetLanguage(language);
        QString shownYes, shownNo, shownOk;
        Show(yesNo, 1, yesNo->NoBtn, [&] {
            shownYes = yesNo->YesBtn->toolTip();
            shownNo = yesNo->NoBtn->toolTip();
        });
        // The OK dialog's tooltip is read in the same language, and must be OK for all four rows.
        Show(ok, 1, ok->YesBtn, [&] { shownOk = ok->YesBtn->toolTip(); });
        QCOMPARE(shownYes, yes);
        QCOMPARE(shownNo, no);
        QCOMPARE(shownOk, QStringLiteral("OK"));
    }

    void answers() {
        QCOMPARE(Show(yesNo, 2, yesNo->YesBtn), mrYes);
        // ModalResult still holds the last answer after the window has closed, and the test pins
        // it to the raw numbers alongside the named results.
        QCOMPARE(yesNo->ModalResult(), 6);
        QCOMPARE(Show(yesNo, 2, yesNo->NoBtn), mrNo);
        QCOMPARE(yesNo->ModalResult(), 7);
        // The OK button answers 2, the same value texts compares against mrCancel for the OK
        // dialog.
        QCOMPARE(Show(ok, 3, ok->YesBtn), 2);
        QVERIFY(!yesNo->isVisible());
        QVERIFY(!ok->isVisible());
    }

    // The end message's offer of the best play: the longest note (German, a hint used, the par)
    // keeps every line, the window grows for the link, B takes it, and the next message is as
    // it always was.
    void bestPlayOffer() {
        SetLanguage(1);
        bool noteWhole = false, linkInside = false;
        int result = 0;
        WhileOpen(
            ok,
            [&] {
                // The note's two lines are joined by a newline; the note and the offer are set
                // while the window is open, and processEvents lets the new layout settle before
                // anything is measured.
                ok->SetNote(QStringLiteral(
                    "Mit Tipp gespielt: kein Eintrag in die Bestenliste.\n"
                    "Bestes gefundenes Ergebnis: 3421 Punkte; du: 35 Punkte, 35 nach der Uhr"));
                ok->OfferBestPlay(true);
                QCoreApplication::processEvents();
                // The note counts as whole when the height it needs at its own width fits in the
                // height it got.
                noteWhole = ok->Note->heightForWidth(ok->Note->width()) <= ok->Note->height();
                // The link must be shown, lie fully inside the dialog, start below the note and
                // carry the German label with its key.
                linkInside = ok->BestPlayLink->isVisible() &&
                             ok->rect().contains(ok->BestPlayLink->geometry()) &&
                             ok->BestPlayLink->y() >= ok->Note->geometry().bottom() &&
                             ok->BestPlayLink->text().contains(QStringLiteral("Beste Partie zeigen (B)"));
                // B answers the offered dialog as mrCancel and leaves a request that
                // TakeBestPlayRequest hands out once.
                QTest::keyClick(ok->windowHandle(), Qt::Key_B);
            },
            [&] { result = ok->ShowModal(2); });
        QVERIFY(noteWhole);
        QVERIFY(linkInside);
        QCOMPARE(result, mrCancel);
        QVERIFY(ok->TakeBestPlayRequest());
        QVERIFY2(!ok->TakeBestPlayRequest(), "asked once");
        // Without the offer B is no answer, and the window has its old size.
        QSize size;
        // This showing sets no offer, so B must neither answer nor record a request, and the OK
        // button still closes the window.
        result = Show(ok, 3, ok->YesBtn, [&] {
            QTest::keyClick(ok->windowHandle(), Qt::Key_B);
            size = ok->size();
        });
        QCOMPARE(size, QSize(320, 160));
        QVERIFY(!ok->TakeBestPlayRequest());
    }

    // A screen reader says a message once and whole, in the window's description, with the
    // keys that answer it: the lines and the note keep quiet, so they are neither said again nor
    // read line by line (a German line alone is half a sentence).
    void spokenOnceWithItsKeys_data() {
        QTest::addColumn<bool>("question");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("said");
        QTest::newRow("give up de")
            << true << 1 << 2 << QString()
            << "Willst Du die Partie wirklich aufgeben? Ja: Eingabe oder J. Nein: Escape oder N.";
        QTest::newRow("exit en") << true << 0 << 1 << QString()
                                 << "Do you really want to exit the game? Yes: Enter or Y. No: Escape or N.";
        QTest::newRow("won de") << false << 1 << 2 << QString()
                                << "Hurra, du hast es geschafft! OK: Eingabe.";
        // With a note, each note line is said as its own sentence after the message, and the
        // offer's key B comes after the OK key.
        QTest::newRow("lost en, par and best play")
            << false << 0 << 3
            << "a hint was used\nbest found for this deal: 90 points; you: 35 points, 20 after the clock"
            << "Sorry, but this wasn't enough. a hint was used. best found for this deal: 90 points; you: 35 "
               "points, 20 after the clock. OK: Enter. Show the best play: B.";
    }
    void spokenOnceWithItsKeys() {
        QFETCH(bool, question);
        QFETCH(int, language);
        QFETCH(int, kind);
        QFETCH(QString, note);
        QFETCH(QString, said);
        TMessageDialog* dialog = question ? static_cast<TMessageDialog*>(yesNo) : ok;
        SetLanguage(language);
        QString description;
        QStringList heard;
        Show(dialog, kind, dialog->YesBtn, [&] {
            // The note and the offer exist only on the OK dialog, so only notice rows carry a
            // note.
            if (!note.isEmpty()) {
                ok->SetNote(note);
                ok->OfferBestPlay(true);
            }
            // The description comes from the dialog's own accessible interface; the loop then
            // collects the names of every visible static text among its children and
            // grandchildren, with j at -1 standing for the child itself.
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dialog);
            description = window->text(QAccessible::Description);
            for (int i = 0; i < window->childCount(); ++i) {
                QAccessibleInterface* c = window->child(i);
                for (int j = -1; j < c->childCount(); ++j) {
                    QAccessibleInterface* w = j < 0 ? c : c->child(j);
                    if (w->role() == QAccessible::StaticText && !w->state().invisible)
                        heard << w->text(QAccessible::Name);
                }
            }
        });
        QCOMPARE(description, said);
        // The offer is a link, found as such, not words read out with the window.
        QCOMPARE(QAccessible::queryAccessibleInterface(ok->BestPlayLink)->role(), QAccessible::Link);
        // No heard text may contain either message line or the note's first line; an empty line,
        // as in rows without a note, is skipped because every text contains it.
        const QStringList lines = {dialog->m1->Text(), dialog->m2->Text(), note.section('\n', 0, 0)};
        for (const QString& text : heard)
            for (const QString& line : lines)
                QVERIFY2(line.isEmpty() || !text.contains(line), qPrintable(text));
    }

    // Keys that are no answer press nothing, and a close request from outside is refused: the
    // window is still up and waits for an answer.
    void onlyButtonsAnswer() {
        for (TMessageDialog* dialog :
             {static_cast<TMessageDialog*>(yesNo), static_cast<TMessageDialog*>(ok)}) {
            bool stillOpen = false;
            TJetButton* answer = dialog == yesNo ? yesNo->NoBtn : ok->YesBtn;
            const int result = Show(dialog, 1, answer, [&] {
                // Space, A and F5 are no answer keys, and close() is a close request from outside;
                // processEvents lets that request take effect before the window is checked.
                for (Qt::Key key : {Qt::Key_Space, Qt::Key_A, Qt::Key_F5})
                    QTest::keyClick(dialog->windowHandle(), key);
                dialog->close();
                QCoreApplication::processEvents();
                stillOpen = dialog->isVisible();
            });
            QVERIFY(stillOpen);
            // The result is that of the button clicked after the refused close: No for the
            // question, and for OK the same mrCancel its button gives in texts.
            QCOMPARE(result, dialog == yesNo ? mrNo : mrCancel);
        }
    }

    void placement_data() {
        QTest::addColumn<QRect>("mainBounds"); // outer, frame included
        QTest::addColumn<QPoint>("expected");
        // left + (width - 320) div 2, top + (height - 160) div 2 - 2
        QTest::newRow("on the screen") << QRect(100, 80, 600, 400) << QPoint(240, 198);
        // Odd sizes round down: 101 + 281 / 2 = 241 and 81 + 241 / 2 - 2 = 199, one more than the
        // row above.
        QTest::newRow("odd sizes") << QRect(101, 81, 601, 401) << QPoint(241, 199);
        // Nothing is clamped to the screen: 500 + 140 = 640 and 700 + 120 - 2 = 818 are kept even
        // though the main window runs off it.
        QTest::newRow("partly off the screen") << QRect(500, 700, 600, 400) << QPoint(640, 818);
        // A main window smaller than the dialog gives negative offsets that truncate toward zero:
        // (301 - 320) / 2 = -9 and (151 - 160) / 2 - 2 = -4 - 2 = -6.
        QTest::newRow("narrower than the dialog") << QRect(0, 0, 301, 151) << QPoint(-9, -6);
    }

    void placement() {
        QFETCH(QRect, mainBounds);
        QFETCH(QPoint, expected);
        // mainBounds is the outer frame, so PlaceMain sets the client size to match it and checks
        // that the frame lands there.
        PlaceMain(main, mainBounds);
        for (TMessageDialog* dialog :
             {static_cast<TMessageDialog*>(yesNo), static_cast<TMessageDialog*>(ok)}) {
            QPoint shownAt;
            // The position is read while the dialog is open, after it has placed itself.
            Show(dialog, 1, dialog->YesBtn, [&] { shownAt = dialog->pos(); });
            QCOMPARE(shownAt, expected);
        }
        // Restores the main window's starting bounds so later tests see the geometry set in
        // initTestCase.
        main->setGeometry(100, 80, 600, 400);
    }
};

QTEST_MAIN(MessageDialogTest)
#include "MessageDialogTest.moc"
