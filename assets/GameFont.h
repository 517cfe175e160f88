#pragma once
// The game's one typeface, everywhere it writes: on the board, in the labels and in the
// dialogs. The artwork was laid out for Arial's metrics; fontconfig resolves the name to a
// metric twin (Liberation Sans on Debian) and fills in the scripts it lacks, such as Japanese
// and Chinese, from the fonts that cover them.

#include <QFont>
#include <QString>

// The family asked for.
QString GameFontFamily();
// The typeface at a height in pixels (at least 1), bold or not.
QFont GameFont(int pixelSize, bool bold = false);
