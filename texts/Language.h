#pragma once
// The main window's texts and those of the options and info dialog, in the current language
// (texts/Catalogue.h says which language that is and where the texts come from).

#include "texts/Catalogue.h"

#include <QString>

// The main window's own texts.
enum class TMainText {
    ScoreCaption,
    MixHint,
    GiveUpHintEnabled,
    GiveUpHintDisabled,
    PauseHintEnabled,
    PauseHintDisabled,
    HighScoreHint,
    OptionHint,
    InfoHint,
    HelpHint,
    ExitHint,
};

QString MainText(TMainText which);
// The window title for skill level 1..4 (clamped).
QString MainTitle(int level);

// The options and info dialog's texts that follow the language.
enum class TDialogText {
    BackToGameHint, // the OK button, on every page
    OptionsTitle,
    TongueHint,
    TongueCaption,
    SoundHint,
    SoundOnCaption,
    SoundOffCaption,
    MusicOffCaption,
    BackgroundHint,
    StrengthHint,
    InfoSubtitle,
    InfoMadeBy,
    InfoDeal, // "%1" stands for the deal number
    InfoRestart,
    InfoRestartHint,
    InfoHint,
    InfoHintHint,
    // What a screen reader calls the language picture: the language it names is the current one.
    LanguageName,
    MoreLanguages, // the link from the options page to every language
};

QString DialogText(TDialogText which);
// The music picture's hint, with the folder for the player's own tunes.
QString MusicHintText(const QString& folder);
// The music row's caption while music is on: the tune playing, or none found.
QString MusicCaption(const QString& file);
// What a screen reader calls the sound, music and skill level pictures, with their values now.
QString SoundPictureName(bool on);
QString MusicPictureName(bool on, const QString& file);
QString SkillPictureName(int level);
// "Background: grey" ... for colour 0..4; a null string for any other index.
QString BackgroundCaption(int index);
// The options page's name of skill level 1..4; a null string for any other level.
QString LevelCaption(int level);

// What the solver found for the deal beside what the player made of it, on the same terms: the
// points the patterns and the end bonus brought, without the clock, and then the final score
// after the clock. Points of 0 with a score above 0 were not known (a par stored by an older
// version): the score alone then.
// Below the end message and in the statistics.
QString ParText(long long par, long long points, long long score);

// Where the best play of the last deal is offered: below the end message and in the statistics.
QString BestPlayLinkText();
// What the offer does, as its tooltip says.
QString BestPlayHintText();

// What the start says on the board of the games kept at earlier closes: the newest one is back
// (waiting: how many more come back at later starts), or a kept one could not be played on.
QString KeptGameBackText(int waiting);
QString KeptGameDroppedText();
// The next start's word for a game the desktop ended that could not be kept.
QString KeptGameLostText(long long deal);

// The mark beside the score while a game is assisted: its caption, and what its tooltip and a
// screen reader say: that the game gets no highscore entry, and why (TAssist bits: 1 a hint,
// 2 a move taken back, 4 the best play watched), a sentence each.
QString AssistMarkCaption();
QString AssistMarkText(unsigned reasons);
// Said once to a screen reader when a game becomes assisted.
QString AssistedNowText();

// The board's context menu, the mouse's way to what the keys do beside the toolbar.
enum class TBoardMenuText { Undo, Redo, Hint, Restart, BestPlay, Statistics };
QString BoardMenuText(TBoardMenuText which);
