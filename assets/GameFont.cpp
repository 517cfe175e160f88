/*
 * Builds the game's one typeface from a fixed family, at a pixel height and weight.
 */
#include "assets/GameFont.h"

#include <algorithm>

QString GameFontFamily() {
    return QStringLiteral("Arial");
}

QFont GameFont(int pixelSize, bool bold) {
    QFont f(GameFontFamily());
    // A height of 0 or less becomes 1 pixel.
    f.setPixelSize(std::max(pixelSize, 1));
    f.setBold(bold);
    return f;
}
