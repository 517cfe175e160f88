// The placement keeper on a real (off-screen, 800 x 800) window.

#include "placement/WindowPlacement.h"
#include "settings/ini.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

// Qt Test runs each private slot as a test, and restore runs once per row of restore_data.
class PlacementWindowTest : public QObject {
    Q_OBJECT

  private:
    // The directory is removed with the test object, so the settings file never outlives the run.
    QTemporaryDir m_dir;
    QString Path() const { return m_dir.path() + "/V1.ini"; }

  private slots:
    // This runs before every test function and data row, so each starts with no settings file.
    void init() { QFile::remove(Path()); }

    void restore_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("maximized");
        // The record holds the outer frame. The window is 400 x 300 before the record is
        // applied; centred means 200, 250.
        QTest::newRow("no record") << QString() << QRect(200, 250, 400, 300) << false;
        QTest::newRow("six fields") << "200,0,1,10,20,710" << QRect(200, 250, 400, 300) << false;
        QTest::newRow("mark 201") << "201,0,1,10,20,710,520" << QRect(200, 250, 400, 300) << false;
        QTest::newRow("garbage field") << "200,0,1,10,2O,710,520" << QRect(200, 250, 400, 300) << false;
        QTest::newRow("normal") << "200,0,1,10,20,710,520" << QRect(10, 20, 700, 500) << false;
        // A frame exactly as wide as the screen but starting at 100 is shifted to 0, not shrunk.
        QTest::newRow("100..900 on 800") << "200,0,1,100,50,900,450" << QRect(0, 50, 800, 400) << false;
        // State 2 is not restored; the window opens normal at the saved rectangle.
        QTest::newRow("minimized opens normal")
            << "200,0,2,10,20,710,520" << QRect(10, 20, 700, 500) << false;
        QTest::newRow("maximized") << "200,0,3,10,20,710,520" << QRect(10, 20, 700, 500) << true;
    }

    void restore() {
        QFETCH(QString, record);
        QFETCH(QRect, geometry);
        QFETCH(bool, maximized);
        TIniStore ini(Path());
        // A null record writes no key at all, which is different from writing an empty one.
        if (!record.isNull()) ini.WriteText("common", "MainForm", record);
        QWidget window;
        window.resize(400, 300);
        TWindowPlacement form(&window, ini);
        form.RestorePlacement();
        QCOMPARE(window.windowState().testFlag(Qt::WindowMaximized), maximized);
        // Leaving the maximized state shows the normal rectangle that the record set beneath it.
        if (maximized) window.setWindowState(Qt::WindowNoState);
        QCOMPARE(window.frameGeometry(), geometry);
    }

    // What the window keeps at close comes back at the next showing, without drifting. The
    // off-screen platform draws a frame of 2 pixels all round.
    void saveThenShowAgain() {
        TIniStore ini(Path());
        {
            QWidget window;
            TWindowPlacement form(&window, ini);
            window.resize(500, 400);
            window.show();
            window.move(30, 40);
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // This saves after exposure, when the platform frame is known: right = 30 + 500 + 2 +
            // 2 = 534, bottom = 40 + 400 + 4 = 444.
            form.SavePlacement();
        }
        QCOMPARE(ini.ReadText("common", "MainForm", ""), QString("200,0,1,30,40,534,444"));

        QWidget again;
        again.resize(100, 100);
        new TWindowPlacement(&again, ini); // owned by the window, restores on show
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        // pos() is the frame corner and size() the client area, so equal values mean the 2-pixel
        // frame was not added twice.
        QCOMPARE(QRect(again.pos(), again.size()), QRect(30, 40, 500, 400));
    }

    void maximizedKeepsItsNormalRectangle() {
        TIniStore ini(Path());
        QWidget window;
        TWindowPlacement form(&window, ini);
        window.resize(320, 240);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.move(60, 70);
        window.showMaximized();
        // Maximizing is asynchronous, so the check retries until the state arrives.
        QTRY_VERIFY(window.isMaximized());
        form.SavePlacement();
        // State 3 is stored with the normal rectangle, 320 + 4 by 240 + 4 at 60, 70.
        QCOMPARE(ini.ReadText("common", "MainForm", ""), QString("200,0,3,60,70,384,314"));
    }

    void noEffectWithoutAScreenToDrawOn() {
        QVERIFY(!TWindowPlacement::CanPlayShowEffect()); // off-screen platform
        TIniStore ini(Path());
        QWidget window;
        TWindowPlacement form(&window, ini);
        form.PlayShowEffect();
        // Only the window itself is top-level, so no effect window was created.
        QCOMPARE(QApplication::topLevelWidgets().size(), 1);
    }
};

QTEST_MAIN(PlacementWindowTest)
#include "PlacementWindowTest.moc"
