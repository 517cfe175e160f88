/*
 * Maps the settings record to and from the [common] section in one sentence's worth of work:
 * reading takes each field from a stored snapshot, with the record's own default as the fallback,
 * and writing puts every field into the one edit it is given.
 */
#include "settings/Settings.h"

#include "settings/ini.h"

#include <algorithm>

namespace {
constexpr int BackgroundColours = 5;

QString Key(const char* key) {
    return QString::fromLatin1(key);
}
} // namespace

TSettings ReadSettings(const TIniValues& stored) {
    TSettings s;
    // The stored number is forced into 0..4, so a stored 7 reads as 4 and -2 as 0.
    s.Background = std::clamp(stored.ReadInt(CommonSection, Key(SettingsKey::Background), s.Background), 0,
                              BackgroundColours - 1);
    s.Language = stored.ReadInt(CommonSection, Key(SettingsKey::Language), s.Language);
    s.Level = stored.ReadInt(CommonSection, Key(SettingsKey::Level), s.Level);
    // A flag is read as an integer: "2" counts as true, while text that is not a number, such as
    // "yes", keeps the default.
    s.Sound = stored.ReadFlag(CommonSection, Key(SettingsKey::Sound), s.Sound);
    s.Music = stored.ReadFlag(CommonSection, Key(SettingsKey::Music), s.Music);
    s.Maximized = stored.ReadFlag(CommonSection, Key(SettingsKey::Maximized), s.Maximized);
    return s;
}

void WriteSettings(TIniEdit& edit, const TSettings& s) {
    // In the order the game has always written them.
    edit.WriteFlag(CommonSection, Key(SettingsKey::Maximized), s.Maximized);
    edit.WriteInt(CommonSection, Key(SettingsKey::Background), s.Background);
    edit.WriteInt(CommonSection, Key(SettingsKey::Language), s.Language);
    edit.WriteInt(CommonSection, Key(SettingsKey::Level), s.Level);
    edit.WriteFlag(CommonSection, Key(SettingsKey::Sound), s.Sound);
    edit.WriteFlag(CommonSection, Key(SettingsKey::Music), s.Music);
}
