#pragma once
// What a close could not tell the player waits for the next start. When the desktop ends the
// game (a signal, the end of the session) no window may open any more: a message of the store
// (a failed write, entries that gave way) and the word that the game on the board could not be
// kept are put aside in a small file, and the next start shows them.
//
// The file is "<settings file>.untold"; where it cannot be written (the disk that just refused
// the settings may refuse it too) it goes to the runtime folder, which lives in memory.

#include <QString>
#include <QStringList>

enum class TNoteKind {
    Box,   // a message for a message box
    Board, // a note shown on the board, where the game would have been
};

// Adds a text to what the next start tells. False when it could be put nowhere.
bool TellAtNextStart(const QString& settingsPath, TNoteKind kind, const QString& text);

struct TUntold {
    QStringList Box;
    QStringList Board;
};
// What earlier closes put aside, taken away so that it is told once.
TUntold TakeUntold(const QString& settingsPath);
