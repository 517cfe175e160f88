// The dialogs' decorative pieces and the hint balloon, checked by their pixels and events.

#include "controls/Decor.h"
#include "controls/HintBalloon.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A plain window of one colour to lay the pieces on.
QWidget* Plain(QSize size, QColor colour) {
    // The caller owns the returned widget; the tests hold it in a QScopedPointer so that every
    // child placed on it is deleted with it.
    auto* w = new QWidget;
    w->resize(size);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    // Without auto fill the Window colour would not be painted, so a grab would not show the known
    // ground colour under the pieces.
    w->setAutoFillBackground(true);
    return w;
}

// Returns the smallest rectangle enclosing every pixel whose RGB differs from the background.
// Alpha is forced to 0xFF on both sides, so a grab's alpha byte never counts as ink. An image of
// pure background gives a null QRect.
QRect InkBox(const QImage& img, QRgb background) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) | 0xFF000000) != (background | 0xFF000000)) box |= QRect(x, y, 1, 1);
    return box;
}

// Counts the pixels whose RGB equals the colour, ignoring alpha as InkBox does; each comparison
// adds 0 or 1.
int CountColour(const QImage& img, QRgb colour) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) | 0xFF000000) == (colour | 0xFF000000);
    return n;
}

// Checks the current balloon for null before asking whether it is visible.
bool BalloonShown() {
    return CurrentHintBalloon() && CurrentHintBalloon()->isVisible();
}

// Builds the ToolTip help event with both local and global positions and delivers it
// synchronously, so the balloon can be checked straight after the call.
void AskForTip(QWidget* w, QPoint local) {
    QHelpEvent e(QEvent::ToolTip, local, w->mapToGlobal(local));
    QApplication::sendEvent(w, &e);
}

} // namespace

class DecorTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before every test slot, so all the balloon tests below see the application-wide
    // balloons.
    void initTestCase() { InstallHintBalloons(*qApp); }

    void bevelPanelEdgeAndFace() {
        QImage texture(4, 4, QImage::Format_RGB32);
        texture.fill(qRgb(10, 20, 30));
        TBevelPanel panel(nullptr, texture);
        panel.resize(100, 60);
        const QImage img = panel.grab().toImage();
        // OR-ing in 0xFF000000 makes every read opaque, so it can be compared with qRgb values.
        auto at = [&](int x, int y) { return img.pixel(x, y) | 0xFF000000; };
        // From the left edge inwards: raised bevel, black border, sunken bevel, face.
        QCOMPARE(at(0, 30), qRgb(255, 255, 255));
        QCOMPARE(at(1, 30), qRgb(255, 255, 255));
        for (int x = 2; x < 5; ++x)
            QCOMPARE(at(x, 30), qRgb(0, 0, 0));
        QCOMPARE(at(5, 30), qRgb(128, 128, 128));
        QCOMPARE(at(6, 30), qRgb(128, 128, 128));
        QCOMPARE(at(7, 30), qRgb(10, 20, 30));
        // ... and from the right edge: the bevels' colours swap.
        QCOMPARE(at(99, 30), qRgb(128, 128, 128));
        // Mirroring the left layout into a width of 100 puts the black border at 95 to 97 and the
        // sunken bevel at 93 to 94, so 92 is the first face column.
        QCOMPARE(at(95, 30), qRgb(0, 0, 0));
        QCOMPARE(at(93, 30), qRgb(255, 255, 255));
        QCOMPARE(at(92, 30), qRgb(10, 20, 30));
        // Row 56 lies in the bottom border band, 55 to 57, counted up from row 59.
        QCOMPARE(at(50, 56), qRgb(0, 0, 0)); // border at the bottom too
    }

    void frameAndFillFollowTheParent() {
        QScopedPointer<QWidget> form(Plain({40, 40}, Qt::white));
        QImage texture(2, 2, QImage::Format_RGB32);
        texture.setPixel(0, 0, qRgb(1, 0, 0));
        texture.setPixel(1, 0, qRgb(2, 0, 0));
        texture.setPixel(0, 1, qRgb(3, 0, 0));
        texture.setPixel(1, 1, qRgb(4, 0, 0));
        auto* label = new QWidget(form.data()); // made before the fill, must stay on top of it
        label->setGeometry(10, 10, 5, 5);
        label->setAutoFillBackground(true);
        auto* frame = new TFrameShape(form.data(), 3);
        new TFormFill(form.data(), texture);
        // The resize comes after both pieces exist, so they must follow the parent's new 60 x 50
        // rather than keep 40 x 40.
        form->resize(60, 50);
        QVERIFY(frame->testAttribute(Qt::WA_TransparentForMouseEvents));

        const QImage img = form->grab().toImage();
        auto at = [&](int x, int y) { return img.pixel(x, y) | 0xFF000000; };
        // With a frame width of 3 at 60 x 50, the frame covers columns 0 to 2 and 57 to 59 and
        // rows 0 to 2 and 47 to 49, so each point is black.
        for (QPoint p : {QPoint(2, 20), QPoint(57, 20), QPoint(30, 47), QPoint(30, 0)})
            QCOMPARE(at(p.x(), p.y()), qRgb(0, 0, 0));
        // The texture tiles from the form's origin: (3,20) falls on tile pixel (1,0), (56,21) on
        // (0,1) and (40,30) on (0,0), each coordinate taken mod 2.
        QCOMPARE(at(3, 20), texture.pixel(1, 0));
        QCOMPARE(at(56, 21), texture.pixel(0, 1));
        QCOMPARE(at(40, 30), texture.pixel(0, 0));
        // (12,12) lies inside the label's 10 to 14 square; its own colour there shows that the
        // fill is painted beneath the label, although it was created later.
        QCOMPARE(at(12, 12), label->palette().color(QPalette::Window).rgb());
    }

    // Turned text reads upwards from the bottom left: the same ink as the horizontal text
    // turned a quarter anticlockwise.
    void upwardLabelIsHorizontalTextTurned() {
        const QRgb ground = qRgb(0, 0, 0);
        QScopedPointer<QWidget> form(Plain({240, 240}, QColor(ground)));
        auto make = [&](QSize size, TDecorLabel::Direction direction) {
            auto* l = new TDecorLabel(form.data(), "Zelvano");
            l->SetFontSpec(20, true);
            l->SetColour(Qt::white);
            l->SetDirection(direction);
            l->resize(size);
            return l;
        };
        // 200 x 30 turned a quarter is exactly 30 x 200, so the two ink boxes share a coordinate
        // frame.
        TDecorLabel* across = make({200, 30}, TDecorLabel::Direction::Horizontal);
        TDecorLabel* up = make({30, 200}, TDecorLabel::Direction::Upwards);
        // In Qt's y-down coordinates, rotate(-90) turns anticlockwise, which carries the text's
        // left end to the bottom.
        const QImage turned = across->grab().toImage().transformed(QTransform().rotate(-90));
        const QRect expected = InkBox(turned, ground);
        const QRect got = InkBox(up->grab().toImage(), ground);
        // Ink more than three times as tall as it is wide shows that the text runs along the long
        // side.
        QVERIFY(got.height() > 3 * got.width());
        QVERIFY(got.bottom() > 150); // anchored at the bottom, not the top
        // Two pixels of slack on each edge allow for the turned glyphs rasterising slightly
        // differently.
        QVERIFY2(qAbs(got.left() - expected.left()) <= 2 && qAbs(got.right() - expected.right()) <= 2 &&
                     qAbs(got.top() - expected.top()) <= 2 && qAbs(got.bottom() - expected.bottom()) <= 2,
                 "turned the wrong way or placed elsewhere");
    }

    void raisedLabelAddsShadeAndClicks() {
        const QRgb ground = qRgb(128, 128, 128);
        QScopedPointer<QWidget> form(Plain({200, 40}, QColor(ground)));
        auto* label = new TDecorLabel(form.data(), "Options:");
        label->SetFontSpec(21, true);
        label->SetColour(Qt::white);
        label->resize(200, 40);
        // White text on mid grey has no pure black pixel, so any black after SetRelief can only
        // come from the added shade.
        const int flatDark = CountColour(label->grab().toImage(), qRgb(0, 0, 0));
        label->SetRelief(TDecorLabel::Relief::Raised);
        const int raisedDark = CountColour(label->grab().toImage(), qRgb(0, 0, 0));
        QCOMPARE(flatDark, 0);
        QVERIFY(raisedDark > 10);

        QSignalSpy clicked(label, &TDecorLabel::Clicked);
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicked.count(), 1);
    }

    void pictureLeavesOutItsBottomLeftColour() {
        const QRgb ground = qRgb(50, 60, 70);
        QScopedPointer<QWidget> form(Plain({20, 20}, QColor(ground)));
        QImage pic(10, 10, QImage::Format_RGB32);
        pic.fill(qRgb(0, 0, 255)); // the key, like the blue of the German flags picture
        // The orange square covers (2,2) to (7,7); the border around it, including the bottom-left
        // pixel (0,9), stays blue.
        QPainter(&pic).fillRect(2, 2, 6, 6, QColor(255, 200, 0));
        auto* control = new TPictureControl(form.data(), pic);
        control->setGeometry(5, 5, 12, 12);
        const QImage img = form->grab().toImage();
        // Form pixel (5,5) is picture pixel (0,0), a key pixel, so the ground shows through.
        QCOMPARE(img.pixel(5, 5) | 0xFF000000, ground);
        // Form pixel (10,10) is picture pixel (5,5), inside the orange square.
        QCOMPARE(img.pixel(10, 10) | 0xFF000000, qRgb(255, 200, 0));
        // Form pixel (16,16) is control pixel (11,11), past the 10 x 10 picture in the 12 x 12
        // control.
        QCOMPARE(img.pixel(16, 16) | 0xFF000000, ground); // beyond the picture

        QSignalSpy clicked(control, &TPictureControl::Clicked);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicked.count(), 1);
    }

    // The sharper twins are for scaled screens: at scale 1 no piece ever asks for one, so the
    // dialogs never read pictures four times the size that nobody sees.
    void twinsAreNotAskedForAtScaleOne() {
        int asked = 0;
        // Each call is counted; the 16 x 16 result is twice the texture's side, as a sharper twin
        // would be.
        const TTwin twin = [&asked] {
            ++asked;
            return QImage(16, 16, QImage::Format_RGB32);
        };
        QImage texture(8, 8, QImage::Format_RGB32);
        texture.fill(qRgb(90, 60, 30));
        QScopedPointer<QWidget> form(Plain({60, 60}, Qt::black));
        new TFormFill(form.data(), texture, twin);
        (new TBevelPanel(form.data(), texture, twin))->setGeometry(0, 0, 30, 30);
        (new TPictureControl(form.data(), texture, twin))->setGeometry(30, 30, 8, 8);
        const QImage shown = form->grab().toImage();
        // (20,20) lies in the bevel panel's face, past its 7-pixel edge, so the texture colour
        // shows there.
        QCOMPARE(shown.pixel(20, 20) | 0xFF000000, qRgb(90, 60, 30));
        // The grab has already painted all three pieces, so any request for a twin would have been
        // counted by now.
        QCOMPARE(asked, 0);
    }

    void imageListNeverLeavesAHole() {
        QTemporaryDir dir;
        const QString broken = dir.filePath("broken.png");
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A file that exists but cannot be decoded takes a different failure path from a file that
        // is absent; both must give a placeholder.
        f.write("\x89PNG not really");
        f.close();
        for (const QString& path : {dir.filePath("missing.png"), broken}) {
            // Each load is expected to warn once; QTest fails the test if an expected warning
            // never comes or an unexpected one does.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot load"));
            const QImage img = TImageList::LoadOrPlaceholder(path, QSize(100, 75));
            // The placeholder takes the requested size, so anything laid out around it keeps its
            // geometry.
            QCOMPARE(img.size(), QSize(100, 75));
        }

        const TImageList list;
        for (int i = 0; i < TImageList::Count; ++i)
            QVERIFY(!list.Bitmap(i).isNull());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no picture 11"));
        // Index 11 gives a null image and a warning rather than a crash.
        QVERIFY(list.Bitmap(11).isNull());
    }

    void balloonPlacement_data() {
        QTest::addColumn<QPoint>("pointer"); // global
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("below");
        // At (300,300) there is room above and to the right, so neither flip happens.
        QTest::newRow("room above right") << QPoint(300, 300) << false << false;
        // At (790,4) the pointer is 10 pixels from the right and 4 from the top, so the balloon
        // must flip both ways to stay within 800 x 800.
        QTest::newRow("at the top right of the screen") << QPoint(790, 4) << true << true;
    }
    void balloonPlacement() {
        QFETCH(QPoint, pointer);
        QFETCH(bool, left);
        QFETCH(bool, below);
        QScopedPointer<QWidget> form(Plain({800, 800}, Qt::white));
        form->setToolTip("I start a new game.");
        // At (0,0) the form's and the screen's coordinates agree, so the containment check below
        // means the same in both.
        form->move(0, 0);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.data()));

        AskForTip(form.data(), form->mapFromGlobal(pointer));
        QVERIFY(BalloonShown());
        THintBalloon* b = CurrentHintBalloon();
        QCOMPARE(b->Text(), QString("I start a new game."));
        QCOMPARE(b->FlippedLeft(), left);
        QCOMPARE(b->FlippedBelow(), below);
        const QRect g = b->geometry();
        QVERIFY(QRect(0, 0, 800, 800).contains(g));
        // The balloon lies wholly on one side of the pointer: flipped left, its right edge is at
        // or before the pointer's x; otherwise, its left edge is at or after it.
        QVERIFY(left ? g.right() <= pointer.x() : g.left() >= pointer.x());
        QVERIFY(below ? g.top() >= pointer.y() : g.bottom() <= pointer.y());
        // The nose reaches the corner nearest the pointer; the far corners are cut away.
        const QPoint tip = b->Tip() - g.topLeft();
        QVERIFY(b->mask().contains(tip));
        QCOMPARE(b->grab().toImage().pixel(tip) | 0xFF000000, qRgb(0, 0, 0));
        // With no flip, the nose sits at the bottom left, so the far corner is the top right,
        // (width - 1, 0).
        const QPoint farCorner(left ? 0 : g.width() - 1, below ? g.height() - 1 : 0);
        QVERIFY(!b->mask().contains(farCorner));

        // A Leave event on the form, as when the pointer exits, must hide the balloon.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(form.data(), &leave);
        QVERIFY(!BalloonShown());
    }

    void balloonFollowsAndHidesOnPress() {
        QScopedPointer<QWidget> form(Plain({300, 200}, Qt::white));
        form->setToolTip("Who are the best?");
        auto* quiet = new QWidget(form.data()); // no text of its own: its parent's shows
        quiet->setGeometry(10, 10, 50, 50);
        auto* other = new QWidget(form.data());
        other->setGeometry(100, 10, 50, 50);
        other->setToolTip("Zurück zum Spiel");
        form->move(100, 300); // room above right
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.data()));

        AskForTip(quiet, {20, 20});
        QVERIFY(BalloonShown());
        QCOMPARE(CurrentHintBalloon()->Text(), QString("Who are the best?"));
        // Asking on a second widget while the balloon is up changes its text instead of keeping
        // the first.
        AskForTip(other, {20, 20});
        QVERIFY(BalloonShown());
        QCOMPARE(CurrentHintBalloon()->Text(), QString("Zurück zum Spiel"));
        // The nose must land within 4 pixels (Manhattan) of the point asked about, so the balloon
        // moves with the pointer.
        QVERIFY((CurrentHintBalloon()->Tip() - other->mapToGlobal(QPoint(20, 20))).manhattanLength() <= 4);

        // A press, even on the widget whose text is showing, hides the balloon.
        QTest::mousePress(other, Qt::LeftButton, {}, {5, 5});
        QVERIFY(!BalloonShown());
    }
};

// QTEST_MAIN supplies main with the QApplication that initTestCase reaches through qApp.
QTEST_MAIN(DecorTest)
#include "DecorTest.moc"
