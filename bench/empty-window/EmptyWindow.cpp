// The floor for `make bench-start`: an empty Qt Widgets window of the game's default size,
// made the way the game makes its own (a QApplication and one top-level widget), so that start
// time and memory can be read beside it. Everything above it is the game's own.
#include "board/Geometry.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty Qt window"));
    window.resize(MinClientWidth, MinClientHeight);
    window.show();
    return app.exec();
}
