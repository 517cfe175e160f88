#include "texts/SpokenTexts.h"

#include "texts/Language.h"

#include <array>

namespace {

constexpr std::array<const char*, 36> SpokenTexts = {{
    //: What a screen reader hears, beyond what the windows show. %1 .. %4 are filled in: cards
    //: ("red 7"), places, pattern names, points, as each text's comment in the code says.
    QT_TRANSLATE_NOOP("Spoken", "Deal %1"),
    QT_TRANSLATE_NOOP("Spoken", "New game, deal %1"),
    QT_TRANSLATE_NOOP("Spoken", "%1 on row position %2, covers %3"),
    QT_TRANSLATE_NOOP("Spoken", "%1 in hand, from stack %2"),
    QT_TRANSLATE_NOOP("Spoken", "%1 in hand, from stack %2. Row position %3: %4"),
    QT_TRANSLATE_NOOP("Spoken", "Offered: %1"),
    QT_TRANSLATE_NOOP("Spoken", "%1, %2 points"),
    QT_TRANSLATE_NOOP("Spoken", "%1 with colour bonus, %2 points"),
    QT_TRANSLATE_NOOP("Spoken", "%1, now with colour bonus, %2 points"),
    QT_TRANSLATE_NOOP("Spoken", "No offer left"),
    QT_TRANSLATE_NOOP("Spoken", "Back to the finished game"),
    QT_TRANSLATE_NOOP("Spoken", "Back to the new game"),
    QT_TRANSLATE_NOOP("Spoken", "Place %1, %2 points. Your name"),
    QT_TRANSLATE_NOOP("Spoken", "%1 is in the highscore list: place %2, %3 points"),
    //: %1: the question; %2 and %3: the letters that answer yes and no (Question's Y and N).
    QT_TRANSLATE_NOOP("Spoken", "%1 Yes: Enter or %2. No: Escape or %3."),
    QT_TRANSLATE_NOOP("Spoken", "%1 OK: Enter."),
    QT_TRANSLATE_NOOP("Spoken", "%1 OK: Enter. Show the best play: B."),
    QT_TRANSLATE_NOOP("Spoken", "%1, %2: %3"),
    QT_TRANSLATE_NOOP("Spoken", "%1, heading level %2"),
    QT_TRANSLATE_NOOP("Spoken", "Link: %1"),
    //: A stack with no card left.
    QT_TRANSLATE_NOOP("Spoken", "empty"),
    //: The card being dragged: %1 the card.
    QT_TRANSLATE_NOOP("Spoken", "%1 in hand"),
    QT_TRANSLATE_NOOP("Spoken", "from stack %1"),
    //: %1: the score now ("Score: 120").
    QT_TRANSLATE_NOOP("Spoken", "Move taken back. %1"),
    QT_TRANSLATE_NOOP("Spoken", "Move played again. %1"),
    QT_TRANSLATE_NOOP("Spoken", "row position %1"),
    //: A pattern's state: %1 the points it pays now.
    QT_TRANSLATE_NOOP("Spoken", "offered, %1 points"),
    QT_TRANSLATE_NOOP("Spoken", "offered with colour bonus, %1 points"),
    QT_TRANSLATE_NOOP("Spoken", "claimed"),
    QT_TRANSLATE_NOOP("Spoken", "open"),
    //: A card (%1) put back on its stack (%2).
    QT_TRANSLATE_NOOP("Spoken", "%1 back on stack %2"),
    //: %1 the pattern, %2 what it paid, %3 the score now ("Score: 120").
    QT_TRANSLATE_NOOP("Spoken", "Claimed: %1, %2 points. %3"),
    //: %1: the score ("Score: 120").
    QT_TRANSLATE_NOOP("Spoken", "Won. %1"),
    QT_TRANSLATE_NOOP("Spoken", "Lost. %1"),
    QT_TRANSLATE_NOOP("Spoken", "Paused"),
    QT_TRANSLATE_NOOP("Spoken", "Resumed"),
}};
static_assert(SpokenTexts.size() == size_t(TSpokenText::Resumed) + 1, "one text per TSpokenText");

//: The message windows' two lines as one sentence, as they are heard.
constexpr std::array<const char*, 3> Notices = {{
    QT_TRANSLATE_NOOP("Spoken", "You must put the next card on the joker!"),
    QT_TRANSLATE_NOOP("Spoken", "Hurrah, you made it!"),
    QT_TRANSLATE_NOOP("Spoken", "Sorry, but this wasn't enough."),
}};

// Heard, not read: the English give-up question says "the game" here.
constexpr std::array<const char*, 3> Questions = {{
    QT_TRANSLATE_NOOP("Spoken", "Do you really want to exit the game?"),
    QT_TRANSLATE_NOOP("Spoken", "Do you really want to give up the game?"),
    QT_TRANSLATE_NOOP("Spoken", "Do you really want to reset the statistics?"),
}};

template <size_t N> QString TrKind(const std::array<const char*, N>& table, int kind) {
    return kind >= 1 && kind <= int(N) ? Tr("Spoken", table[size_t(kind - 1)]) : QString();
}

} // namespace

QString SpokenText(TSpokenText which) {
    return Tr("Spoken", SpokenTexts[size_t(which)]);
}

QString SpokenNotice(int kind) {
    return TrKind(Notices, kind);
}

QString SpokenQuestion(int kind) {
    return TrKind(Questions, kind);
}

QString StackPlaceText(int stack, int cards) {
    //: A stack (%1, counted from the left) and how many cards it holds.
    return Tr("Spoken", QT_TRANSLATE_N_NOOP("Spoken", "stack %1, %n cards"), nullptr, cards).arg(stack);
}
