#pragma once
// What is shown and said of the play, in the current language: the patterns' names, the cards,
// the moves of a hint and of the best play, and why a game stays out of the highscore list.
// Each is a whole sentence or phrase with numbered places for its parts; whoever knows the
// game fills them in.

#include <QString>

// The name of pattern id 1..18; an empty string for any other id.
QString PatternName(int id);

// A card: colour 0..3 (red, green, blue, violet) and value 1..13 ("red 7"); the joker.
QString CardText(int colour, int value);
QString JokerText();

// A move in words: a card dropped from a stack onto a row position (both counted from 1), or a
// pattern claimed.
QString DropMoveText(const QString& card, int stack, int position);
QString ClaimMoveText(const QString& pattern);
// A hint: "Hint: " and the move.
QString HintMoveText(const QString& move);

// Why a game gets no highscore entry, from its reasons (bits: 1 a hint, 2 a move taken back, 4
// the best play watched first): a move taken back, a hint used, the best play watched first.
QString AssistedText(unsigned reasons = 1);

// The best play on the board: at its start, at its end, and each step with its place in the
// line (at of length).
QString ReplayStartText(int points);
QString ReplayEndText(int points, bool won);
QString ReplayStepText(int at, int length, const QString& step);
// A step's words: a claim with what it pays, and the cards left collected.
QString ReplayClaimText(const QString& move, int points);
QString ReplayCollectText(int points);
// Any of the above while the showing is paused.
QString ReplayPausedText(const QString& text);
// While the line is searched.
QString BestPlaySearchText();

// The toolbar buttons: their names for a screen reader (the button 0..7 from the left), and the
// keys that press them, as the keyboards of the language label them ("F2, Ctrl+N").
QString ToolNameText(int tool);
QString ToolKeysText(int tool);
// A button's hint with its keys.
QString HintWithKeysText(const QString& hint, const QString& keys);
