#include "texts/PlayTexts.h"

#include "texts/Language.h"

#include <array>

namespace {

constexpr std::array<const char*, 19> PatternNames = {{
    nullptr,
    //: The patterns the row of four cards is tested against. Players know them by these names:
    //: use the words card players of the language use (pair, three of a kind, ...).
    QT_TRANSLATE_NOOP("Patterns", "only red"),
    QT_TRANSLATE_NOOP("Patterns", "only green"),
    QT_TRANSLATE_NOOP("Patterns", "only blue"),
    QT_TRANSLATE_NOOP("Patterns", "only violet"),
    QT_TRANSLATE_NOOP("Patterns", "two equal values"),
    QT_TRANSLATE_NOOP("Patterns", "three equal values"),
    QT_TRANSLATE_NOOP("Patterns", "two pairs with equal values"),
    QT_TRANSLATE_NOOP("Patterns", "four equal values"),
    QT_TRANSLATE_NOOP("Patterns", "sum bigger than 44"),
    QT_TRANSLATE_NOOP("Patterns", "only odd values"),
    //: The game's own English, kept on purpose ("smaller then"): "sum smaller than 14".
    QT_TRANSLATE_NOOP("Patterns", "sum smaller then 14"),
    QT_TRANSLATE_NOOP("Patterns", "multiples of 2 (2 4 6 8 10 12)"),
    QT_TRANSLATE_NOOP("Patterns", "sequence (e.g. 5 6 7 8)"),
    QT_TRANSLATE_NOOP("Patterns", "multiples of 3 (3 6 9 12)"),
    //: The game's own English, kept on purpose ("total different"): "values and colours all
    //: different".
    QT_TRANSLATE_NOOP("Patterns", "values and colors total different"),
    QT_TRANSLATE_NOOP("Patterns", "numbers consisting of digit 1 (1 or 11)"),
    QT_TRANSLATE_NOOP("Patterns", "multiples of 4 (4 8 12)"),
    QT_TRANSLATE_NOOP("Patterns", "4 times the number 4"),
}};

//: A card by its colour and value (%1): "red 7". Where the colour word agrees with the word
//: for card, or comes after the number, write it so.
constexpr std::array<const char*, 4> Cards = {{
    QT_TRANSLATE_NOOP("Cards", "red %1"),
    QT_TRANSLATE_NOOP("Cards", "green %1"),
    QT_TRANSLATE_NOOP("Cards", "blue %1"),
    QT_TRANSLATE_NOOP("Cards", "violet %1"),
}};

constexpr std::array<const char*, 8> ToolNames = {{
    //: The toolbar's buttons, as a screen reader names them.
    QT_TRANSLATE_NOOP("Toolbar", "New game"),
    QT_TRANSLATE_NOOP("Toolbar", "Give up"),
    QT_TRANSLATE_NOOP("Toolbar", "Pause"),
    QT_TRANSLATE_NOOP("Toolbar", "Highscores"),
    QT_TRANSLATE_NOOP("Toolbar", "Options"),
    QT_TRANSLATE_NOOP("Toolbar", "Info"),
    QT_TRANSLATE_NOOP("Toolbar", "Help"),
    QT_TRANSLATE_NOOP("Toolbar", "Exit"),
}};

constexpr std::array<const char*, 8> ToolKeys = {{
    //: The keys of the toolbar's buttons, as the language's keyboards label them (German:
    //: "Strg+N"). The letters stay as they are: they are the keys the game listens to.
    QT_TRANSLATE_NOOP("Toolbar", "F2, Ctrl+N"),
    QT_TRANSLATE_NOOP("Toolbar", "Ctrl+G"),
    QT_TRANSLATE_NOOP("Toolbar", "P"),
    QT_TRANSLATE_NOOP("Toolbar", "Ctrl+H"),
    QT_TRANSLATE_NOOP("Toolbar", "Ctrl+O"),
    QT_TRANSLATE_NOOP("Toolbar", "Ctrl+I"),
    QT_TRANSLATE_NOOP("Toolbar", "F1"),
    QT_TRANSLATE_NOOP("Toolbar", "Ctrl+Q"),
}};

template <size_t N> QString TrAt(const char* context, const std::array<const char*, N>& table, int index) {
    if (index < 0 || index >= int(N) || !table[size_t(index)]) return QString();
    return Tr(context, table[size_t(index)]);
}

} // namespace

QString PatternName(int id) {
    return TrAt("Patterns", PatternNames, id);
}

QString CardText(int colour, int value) {
    const QString text = TrAt("Cards", Cards, colour);
    return text.isNull() ? QString() : text.arg(value);
}

QString JokerText() {
    return Tr("Cards", QT_TRANSLATE_NOOP("Cards", "joker"));
}

QString DropMoveText(const QString& card, int stack, int position) {
    //: A move: %1 the card ("violet 6"), %2 its stack, %3 the row position it goes on.
    return Tr("Moves", QT_TRANSLATE_NOOP("Moves", "drop the %1 from stack %2 on position %3"))
        .arg(card)
        .arg(stack)
        .arg(position);
}

QString ClaimMoveText(const QString& pattern) {
    //: A move: claim the pattern %1, in the language's quotation marks.
    return Tr("Moves", QT_TRANSLATE_NOOP("Moves", "claim “%1”")).arg(pattern);
}

QString HintMoveText(const QString& move) {
    //: A hint on the board and for a screen reader: %1 is the move.
    return Tr("Moves", QT_TRANSLATE_NOOP("Moves", "Hint: %1")).arg(move);
}

QString AssistedText(unsigned reasons) {
    //: Below the end message: why the game gets no highscore entry.
    if (reasons & 2u)
        return Tr("Assist", QT_TRANSLATE_NOOP("Assist", "A move was taken back: no highscore entry."));
    if (!(reasons & 1u) && (reasons & 4u))
        return Tr("Assist",
                  QT_TRANSLATE_NOOP("Assist", "The best play was watched first: no highscore entry."));
    return Tr("Assist", QT_TRANSLATE_NOOP("Assist", "A hint was used: no highscore entry."));
}

QString ReplayStartText(int points) {
    //: The best play on the board, at its start: %1 its points, then the keys that steer it.
    return Tr("BestPlay",
              QT_TRANSLATE_NOOP("BestPlay", "Best play: %1 points. ← → step, Space pauses, Esc leaves"))
        .arg(points);
}

QString ReplayEndText(int points, bool won) {
    return (won ? Tr("BestPlay", QT_TRANSLATE_NOOP("BestPlay", "Best play: %1 points, won. Esc leaves"))
                : Tr("BestPlay", QT_TRANSLATE_NOOP("BestPlay", "Best play: %1 points. Esc leaves")))
        .arg(points);
}

QString ReplayStepText(int at, int length, const QString& step) {
    //: A step of the best play: %1 of %2 steps, %3 what it does.
    return Tr("BestPlay", QT_TRANSLATE_NOOP("BestPlay", "Best play %1/%2: %3")).arg(at).arg(length).arg(step);
}

QString ReplayClaimText(const QString& move, int points) {
    //: %1 the claim ("claim “sequence”"), %2 what it pays.
    return Tr("BestPlay", QT_TRANSLATE_NOOP("BestPlay", "%1: %2 points")).arg(move).arg(points);
}

QString ReplayCollectText(int points) {
    return Tr("BestPlay", QT_TRANSLATE_NOOP("BestPlay", "the cards left collected: %1 points")).arg(points);
}

QString ReplayPausedText(const QString& text) {
    return Tr("BestPlay", QT_TRANSLATE_NOOP("BestPlay", "%1 (paused)")).arg(text);
}

QString BestPlaySearchText() {
    return Tr("BestPlay", QT_TRANSLATE_NOOP("BestPlay", "Searching for the best play …"));
}

QString ToolNameText(int tool) {
    return TrAt("Toolbar", ToolNames, tool);
}

QString ToolKeysText(int tool) {
    return TrAt("Toolbar", ToolKeys, tool);
}

QString HintWithKeysText(const QString& hint, const QString& keys) {
    //: A button's tooltip (%1) with the keys that press it (%2).
    return Tr("Toolbar", QT_TRANSLATE_NOOP("Toolbar", "%1 (%2)")).arg(hint, keys);
}
