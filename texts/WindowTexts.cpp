/*
 * Holds the translatable texts of the highscore, statistics, question and help windows as tables
 * indexed by enum values. Each lookup turns its enum into an array index and translates the entry
 * under the table's own context through Tr. The static_asserts tie each table's length to its
 * enum's last member, so adding a member without a text fails to compile. StatisticsRowName alone
 * checks its index, giving a null QString outside the eleven rows.
 */
#include "texts/WindowTexts.h"

#include "texts/Language.h"

#include <array>

namespace {

// The entries must follow THighscoreText's member order; the static_assert below checks only the
// count.
constexpr std::array<const char*, 6> HighscoreTexts = {{
    QT_TRANSLATE_NOOP("Highscore", "Zelvano - Highscore"),
    QT_TRANSLATE_NOOP("Highscore", "remove all entries"),
    QT_TRANSLATE_NOOP("Highscore", "Your name"),
    QT_TRANSLATE_NOOP("Highscore", "put in list"),
    QT_TRANSLATE_NOOP("Highscore", "Cancel"),
    QT_TRANSLATE_NOOP("Highscore", "Statistics"),
}};

// Ordered as TStatisticsText, whose last member, AssistedHint, matches the final, longest text.
constexpr std::array<const char*, 8> StatisticsTexts = {{
    QT_TRANSLATE_NOOP("Statistics", "Zelvano - Statistics"),
    QT_TRANSLATE_NOOP("Statistics", "Statistics"),
    QT_TRANSLATE_NOOP("Statistics", "Last game: deal %1"),
    QT_TRANSLATE_NOOP("Statistics", "No game counted yet"),
    QT_TRANSLATE_NOOP("Statistics", "Reset statistics"),
    QT_TRANSLATE_NOOP("Statistics", "Set every figure to zero"),
    QT_TRANSLATE_NOOP("Statistics", "Back"),
    QT_TRANSLATE_NOOP(
        "Statistics",
        "Games in which a hint was shown, a move was taken back or the best play was watched first"),
}};

constexpr std::array<const char*, 11> StatisticsRows = {{
    QT_TRANSLATE_NOOP("Statistics", "Played"),
    QT_TRANSLATE_NOOP("Statistics", "Won"),
    QT_TRANSLATE_NOOP("Statistics", "Lost"),
    QT_TRANSLATE_NOOP("Statistics", "Win rate"),
    QT_TRANSLATE_NOOP("Statistics", "Best score"),
    QT_TRANSLATE_NOOP("Statistics", "Average score"),
    QT_TRANSLATE_NOOP("Statistics", "Last score"),
    QT_TRANSLATE_NOOP("Statistics", "Current streak"),
    QT_TRANSLATE_NOOP("Statistics", "Longest streak"),
    QT_TRANSLATE_NOOP("Statistics", "Time played"),
    QT_TRANSLATE_NOOP("Statistics", "Played with help"),
}};

// The Y and N entries are single letters that the player types, so their translations must stay
// one letter each.
constexpr std::array<const char*, 5> QuestionTexts = {{
    QT_TRANSLATE_NOOP("Question", "Yes"),
    QT_TRANSLATE_NOOP("Question", "No"),
    //: The one letter that answers yes to a question, as the player types it (German: J). The
    //: help names it too. Y works in every language but German as well.
    QT_TRANSLATE_NOOP("Question", "Y"),
    //: The one letter that answers no (German: N). N works in every language as well.
    QT_TRANSLATE_NOOP("Question", "N"),
    //: The hint of the OK button.
    QT_TRANSLATE_NOOP("Question", "OK"),
}};

constexpr std::array<const char*, 2> HelpTexts = {{
    QT_TRANSLATE_NOOP("Help", "Zelvano – Help"),
    QT_TRANSLATE_NOOP("Help", "<h2>Zelvano – Help</h2><p>The help file could not be "
                              "found:</p><p><tt>%1</tt></p><p>It belongs in the game's data folder.</p>"),
}};

// Each check compares length with the last member plus one; it would miss a table reordered
// without changing its length.
static_assert(HighscoreTexts.size() == size_t(THighscoreText::Statistics) + 1, "one text per THighscoreText");
static_assert(StatisticsTexts.size() == size_t(TStatisticsText::AssistedHint) + 1,
              "one text per TStatisticsText");
static_assert(QuestionTexts.size() == size_t(TQuestionText::OK) + 1, "one text per TQuestionText");
static_assert(HelpTexts.size() == size_t(THelpText::Missing) + 1, "one text per THelpText");

} // namespace

// No bounds check here: which must be a member of THighscoreText, and its value indexes the table
// directly.
QString HighscoreText(THighscoreText which) {
    return Tr("Highscore", HighscoreTexts[size_t(which)]);
}

QString StatisticsText(TStatisticsText which) {
    return Tr("Statistics", StatisticsTexts[size_t(which)]);
}

// Row 3 gives "Win rate" in the current language; −1 or 11 gives a null QString.
QString StatisticsRowName(int row) {
    if (row < 0 || row >= int(StatisticsRows.size())) return QString();
    return Tr("Statistics", StatisticsRows[size_t(row)]);
}

QString QuestionText(TQuestionText which) {
    return Tr("Question", QuestionTexts[size_t(which)]);
}

QString HelpText(THelpText which) {
    return Tr("Help", HelpTexts[size_t(which)]);
}
