#pragma once
// The player's settings as the store keeps them, section [common], as one record: read from one
// snapshot of the file at the start, written in the close's one edit. The window asks for the
// record and hands it back; it spells no key.
//
// The keys are a file format: a player's choices depend on them, so they are named here once
// (CommonKeys), and the store's list of the game's own keys (IsGameKey) is made from the same
// table. Values are decimal text, flags "0" / "1".

#include <QString>

#include <array>

class TIniEdit;
class TIniValues;

// The section every setting and highscore row of the game lives in.
inline const QString CommonSection = QStringLiteral("common");

// Every key of [common] but the highscore rows (HighscoreStore.h): what each holds.
namespace SettingsKey {
inline constexpr const char* Background = "back"; // 0 grey .. 4 red
inline constexpr const char* Language =
    "tongue";                                 // -1 none chosen, 0 English, 1 German, 2.. (texts/Catalogue.h)
inline constexpr const char* Level = "level"; // 1 basic .. 4 champions
inline constexpr const char* Sound = "sound";
inline constexpr const char* Music = "music";
inline constexpr const char* Maximized = "max";
inline constexpr const char* Placement = "MainForm"; // the window's place (placement/WindowPlacement.h)
inline constexpr const char* Player = "player";      // the name last entered in a highscore list
} // namespace SettingsKey

inline constexpr std::array<const char*, 8> CommonKeys = {
    SettingsKey::Background, SettingsKey::Language,  SettingsKey::Level,     SettingsKey::Sound,
    SettingsKey::Music,      SettingsKey::Maximized, SettingsKey::Placement, SettingsKey::Player};

struct TSettings {
    int Background = 1;
    int Language = -1; // as stored: a number this version does not know is kept as it is
    int Level = 1;
    bool Sound = true;
    bool Music = true;
    bool Maximized = false;
    bool operator==(const TSettings&) const = default;
};

// What is stored, missing or damaged values as their defaults; the background clamped to the
// colours there are (another would leave the board undrawn). The level is read as stored: the
// game clamps it when it applies it.
TSettings ReadSettings(const TIniValues& stored);
// Every setting into the edit.
void WriteSettings(TIniEdit& edit, const TSettings& settings);
