#pragma once
// The two lines of the game's small message windows, in the current language: the notices of
// the OK window and the questions of the yes/no window. Each message is one text, its two
// lines parted by a line break.

#include <QString>

// One line of a message: its text, its top within the panel and its size in points (the
// layout was drawn at 96 dpi, so a point is 4/3 pixel).
struct TMessageLine {
    QString Text;
    int Top;
    int Points;
};

struct TMessage {
    TMessageLine First;
    TMessageLine Second;
};

// What a kind without a message of its own shows: two empty lines in the usual places.
TMessage NoMessage();

// The notice of kind 1 (the next card goes on the joker), 2 (won) or 3 (lost) in the current
// language; any other kind gives NoMessage().
TMessage NoticeMessage(int kind);
// The question of kind 1 (exit), 2 (give up) or 3 (reset the statistics) in the current
// language; any other kind gives NoMessage().
TMessage QuestionMessage(int kind);
