#include "texts/Language.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// Translators: the game's own English has a few slips that players know; they are kept in the
// source on purpose and marked so. Translate what they mean, not the slip.

constexpr std::array<const char*, 11> MainTexts = {{
    //: Before the score, above the board.
    QT_TRANSLATE_NOOP("Window", "Score:"),
    //: Tooltip of the new game button, said by the player.
    QT_TRANSLATE_NOOP("Window", "I start a new game."),
    QT_TRANSLATE_NOOP("Window", "I give up."),
    QT_TRANSLATE_NOOP("Window", "You want to give up a game before you started it?"),
    QT_TRANSLATE_NOOP("Window", "I need a break."),
    //: The game's own English, kept on purpose ("make a break", "didn't begun"): it means
    //: "You want to take a break before you have started?"
    QT_TRANSLATE_NOOP("Window", "You want to make a break and didn't begun yet?"),
    QT_TRANSLATE_NOOP("Window", "Who are the best?"),
    QT_TRANSLATE_NOOP("Window", "I want to change something."),
    QT_TRANSLATE_NOOP("Window", "Who invented this game?"),
    //: The game's own English, kept on purpose ("a glimpse on"): "I look at the rules first."
    QT_TRANSLATE_NOOP("Window", "I take a glimpse on the rules."),
    QT_TRANSLATE_NOOP("Window", "For now I have enough."),
}};

//: The window's title names the skill level. The title says "champion", the options page
//: "champions": both are the same top level.
constexpr std::array<const char*, 4> Titles = {{
    QT_TRANSLATE_NOOP("Window", "Zelvano - basic"),
    QT_TRANSLATE_NOOP("Window", "Zelvano - advanced"),
    QT_TRANSLATE_NOOP("Window", "Zelvano - master"),
    QT_TRANSLATE_NOOP("Window", "Zelvano - champion"),
}};

constexpr std::array<const char*, 19> DialogTexts = {{
    QT_TRANSLATE_NOOP("Options", "Back to game"),
    QT_TRANSLATE_NOOP("Options", "Options:"),
    QT_TRANSLATE_NOOP("Options", "Change language"),
    //: The language row of the options page, in the language it names.
    QT_TRANSLATE_NOOP("Options", "I speak English."),
    //: Without a full stop, unlike the music's line: kept as players have always seen it.
    QT_TRANSLATE_NOOP("Options", "Sound on or off"),
    QT_TRANSLATE_NOOP("Options", "Sound is on."),
    QT_TRANSLATE_NOOP("Options", "Sound is off."),
    QT_TRANSLATE_NOOP("Options", "Music is off."),
    QT_TRANSLATE_NOOP("Options", "Change background"),
    QT_TRANSLATE_NOOP("Options", "Change skill level"),
    //: Below the game's name on the info page.
    QT_TRANSLATE_NOOP("Options", "A card-pattern puzzle"),
    QT_TRANSLATE_NOOP("Options", "Made by the Zelvano developers"),
    //: %1: the deal's number, which deals the same cards every time.
    QT_TRANSLATE_NOOP("Options", "Deal %1"),
    QT_TRANSLATE_NOOP("Options", "Restart this deal"),
    QT_TRANSLATE_NOOP("Options", "The same cards, a new game"),
    QT_TRANSLATE_NOOP("Options", "Hint: the next move (H)"),
    QT_TRANSLATE_NOOP("Options",
                      "Shows a good next move. A game played with a hint stays out of the highscore list."),
    //: What a screen reader calls the language picture: "Language:" and this language's name.
    QT_TRANSLATE_NOOP("Options", "Language: English"),
    //: A link below the options: every language the game speaks, each by its own name.
    QT_TRANSLATE_NOOP("Options", "More languages …"),
}};
static_assert(DialogTexts.size() == static_cast<size_t>(TDialogText::MoreLanguages) + 1,
              "one text per TDialogText");

constexpr std::array<const char*, 5> BackgroundCaptions = {{
    QT_TRANSLATE_NOOP("Options", "Background: grey"),
    QT_TRANSLATE_NOOP("Options", "Background: brown"),
    QT_TRANSLATE_NOOP("Options", "Background: green"),
    QT_TRANSLATE_NOOP("Options", "Background: blue"),
    QT_TRANSLATE_NOOP("Options", "Background: red"),
}};

//: The skill levels, from the easiest. The options page names the top level "champions",
//: the window's title "champion".
constexpr std::array<const char*, 4> LevelCaptions = {{
    QT_TRANSLATE_NOOP("Options", "basic"),
    QT_TRANSLATE_NOOP("Options", "advanced"),
    QT_TRANSLATE_NOOP("Options", "master"),
    QT_TRANSLATE_NOOP("Options", "champions"),
}};

template <size_t N>
QString TrOrNull(const char* context, const std::array<const char*, N>& table, int index) {
    if (index < 0 || index >= int(N)) return QString();
    return Tr(context, table[size_t(index)]);
}

} // namespace

QString MainText(TMainText which) {
    return Tr("Window", MainTexts[static_cast<size_t>(which)]);
}

QString MainTitle(int level) {
    return Tr("Window", Titles[static_cast<size_t>(std::clamp(level, 1, 4) - 1)]);
}

QString DialogText(TDialogText which) {
    return Tr("Options", DialogTexts[static_cast<size_t>(which)]);
}

QString MusicHintText(const QString& folder) {
    //: The music picture's tooltip. %1: the folder where the player's own tunes go.
    return Tr("Options", QT_TRANSLATE_NOOP("Options", "Music on or off.\nYour own music (*.mid) goes in %1"))
        .arg(folder);
}

QString MusicCaption(const QString& file) {
    //: While music is on and no tune was found.
    if (file.isEmpty()) return Tr("Options", QT_TRANSLATE_NOOP("Options", "Music: none"));
    //: %1: the name of the tune playing.
    return Tr("Options", QT_TRANSLATE_NOOP("Options", "Music: %1")).arg(file);
}

QString SoundPictureName(bool on) {
    return on ? Tr("Options", QT_TRANSLATE_NOOP("Options", "Sound: on"))
              : Tr("Options", QT_TRANSLATE_NOOP("Options", "Sound: off"));
}

QString MusicPictureName(bool on, const QString& file) {
    if (!on) return Tr("Options", QT_TRANSLATE_NOOP("Options", "Music: off"));
    return MusicCaption(file);
}

QString SkillPictureName(int level) {
    //: %1: the skill level's name, as the options page writes it.
    return Tr("Options", QT_TRANSLATE_NOOP("Options", "Skill level: %1")).arg(LevelCaption(level));
}

QString BackgroundCaption(int index) {
    return TrOrNull("Options", BackgroundCaptions, index);
}

QString LevelCaption(int level) {
    return TrOrNull("Options", LevelCaptions, level - 1);
}

QString ParText(long long par, long long points, long long score) {
    // The clock only takes points away, so points below the score were never stored: a par kept
    // by a version that did not keep the points. Nothing claimed and the clock's losses alone
    // (0 points, a score below zero) is said in full like any other game.
    if (points == 0 && score > 0)
        //: The best result the solver found for the deal, and the player's final score.
        return Tr("Par", QT_TRANSLATE_NOOP("Par", "best found for this deal: %1; you: %2"))
            .arg(par)
            .arg(score);
    //: %1: the best result the solver found for the deal, in points; %2: the points the player
    //: claimed (with the cards left, without the clock); %3: the player's final score.
    return Tr("Par", QT_TRANSLATE_NOOP(
                         "Par", "best found for this deal: %1 points; you: %2 points, %3 after the clock"))
        .arg(par)
        .arg(points)
        .arg(score);
}

QString BestPlayLinkText() {
    return Tr("Par", QT_TRANSLATE_NOOP("Par", "Show the best play (B)"));
}

QString BestPlayHintText() {
    return Tr("Par",
              QT_TRANSLATE_NOOP("Par", "Shows the best play found for this deal on the board, move by move"));
}

QString KeptGameBackText(int waiting) {
    //: On the board at the start: a game kept when the program was ended comes back.
    if (waiting <= 0)
        return Tr("KeptGame",
                  QT_TRANSLATE_NOOP("KeptGame", "Your last game is back, paused: press P to go on."));
    //: As above, and %n more kept games wait for the next starts.
    return Tr("KeptGame",
              QT_TRANSLATE_N_NOOP("KeptGame",
                                  "Your last game is back, paused: press P to go on. %n more kept "
                                  "games come back at the next starts."),
              nullptr, waiting);
}

QString KeptGameDroppedText() {
    return Tr(
        "KeptGame",
        QT_TRANSLATE_NOOP("KeptGame", "The game kept at the last close was damaged and has been dropped."));
}

QString KeptGameLostText(long long deal) {
    //: %1: the deal's number.
    return Tr("KeptGame",
              QT_TRANSLATE_NOOP("KeptGame",
                                "Deal %1 could not be kept when the game was last ended, and is lost."))
        .arg(deal);
}

QString AssistMarkCaption() {
    //: A small mark beside the score while a game is played with help (a hint, a move taken
    //: back): it stays out of the highscore list.
    return Tr("Assist", QT_TRANSLATE_NOOP("Assist", "with help"));
}

QString AssistMarkText(unsigned reasons) {
    QStringList lines{Tr("Assist", QT_TRANSLATE_NOOP("Assist", "This game gets no highscore entry."))};
    if (reasons & 1u) lines << Tr("Assist", QT_TRANSLATE_NOOP("Assist", "A hint was shown."));
    if (reasons & 2u) lines << Tr("Assist", QT_TRANSLATE_NOOP("Assist", "A move was taken back."));
    if (reasons & 4u)
        lines << Tr("Assist",
                    QT_TRANSLATE_NOOP("Assist", "The best play of this deal was watched before the game."));
    return lines.join(QLatin1Char('\n'));
}

QString AssistedNowText() {
    return Tr("Assist", QT_TRANSLATE_NOOP("Assist", "This game no longer counts for the highscore list."));
}

QString BoardMenuText(TBoardMenuText which) {
    //: The board's context menu. The key after the tab is shown as the item's shortcut, in the
    //: names the keyboards of the language print on their keys.
    static constexpr std::array<const char*, 6> Items = {{
        QT_TRANSLATE_NOOP("BoardMenu", "Take back the move\tCtrl+Z"),
        QT_TRANSLATE_NOOP("BoardMenu", "Play the move again\tCtrl+Shift+Z"),
        QT_TRANSLATE_NOOP("BoardMenu", "Hint: the next move\tH"),
        QT_TRANSLATE_NOOP("BoardMenu", "Restart this deal\tCtrl+R"),
        QT_TRANSLATE_NOOP("BoardMenu", "Show the best play\tB"),
        QT_TRANSLATE_NOOP("BoardMenu", "Statistics\tCtrl+T"),
    }};
    return Tr("BoardMenu", Items[static_cast<size_t>(which)]);
}
