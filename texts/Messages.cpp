#include "texts/Messages.h"

#include "texts/Language.h"

#include <array>

namespace {

// Where the two lines stand and how large they are: the top of each within the panel and its
// size in points.
struct TLayout {
    int FirstTop, FirstPoints, SecondTop, SecondPoints;
};
constexpr TLayout Plain = {20, 12, 40, 12};
// A short exclamation stands alone, larger and higher, its line below moved down.
constexpr TLayout Exclaimed = {18, 16, 44, 12};

struct TMessageDef {
    const char* Text;
    TLayout German; // German's lines were laid out for German words
    TLayout Others; // English's, and every other language's
};

constexpr std::array<TMessageDef, 3> Notices = {{
    //: Two lines: the line break parts them.
    {QT_TRANSLATE_NOOP("Messages", "You must put the next\ncard on the joker!"), Plain, Plain},
    //: Two lines; the first, a short exclamation, stands alone and larger.
    {QT_TRANSLATE_NOOP("Messages", "Hurrah,\nyou made it!"), Exclaimed, Exclaimed},
    //: Two lines; the first stands alone and larger. "Sorry" comes without its comma on purpose:
    //: players see it so. (German's "Das ist sich leider nicht ausgegangen" is Austrian, also on
    //: purpose.)
    {QT_TRANSLATE_NOOP("Messages", "Sorry\nbut this wasn't enough."), Plain, Exclaimed},
}};

constexpr std::array<TMessageDef, 3> Questions = {{
    //: Two lines: the line break parts them.
    {QT_TRANSLATE_NOOP("Messages", "Do you really want to\nexit the game?"), Plain, Plain},
    //: Two lines. "then game" is the game's own English, kept on purpose: it means "the game".
    {QT_TRANSLATE_NOOP("Messages", "Do you really want to\ngive up then game?"), Plain, Plain},
    {QT_TRANSLATE_NOOP("Messages", "Do you really want to\nreset the statistics?"), Plain, Plain},
}};

TMessage Laid(const QString& text, const TLayout& l) {
    const qsizetype at = text.indexOf(QLatin1Char('\n'));
    return {{at < 0 ? text : text.left(at), l.FirstTop, l.FirstPoints},
            {at < 0 ? QString() : text.mid(at + 1), l.SecondTop, l.SecondPoints}};
}

template <size_t N> TMessage Message(const std::array<TMessageDef, N>& table, int kind) {
    if (kind < 1 || kind > int(N)) return NoMessage();
    const TMessageDef& def = table[size_t(kind - 1)];
    return Laid(Tr("Messages", def.Text), IsGerman() ? def.German : def.Others);
}

} // namespace

TMessage NoMessage() {
    return Laid(QString(), Plain);
}

TMessage NoticeMessage(int kind) {
    return Message(Notices, kind);
}

TMessage QuestionMessage(int kind) {
    return Message(Questions, kind);
}
