/*
 * Builds the player-facing messages for when the settings file cannot be read or written, or had
 * to be altered. StoreFailureText joins three sentences (what was lost, from what and access; why,
 * from cause; what to do, from cause) with spaces, adds a retry prompt for a failed highscore
 * write, and puts any legacy text ahead of them after a blank line. StoreDamagedText and
 * StoreDroppedText name the affected keys through NameSome, which quotes at most five and counts
 * the rest. The three Store…Line functions give fixed German lines with the key or section filled
 * in, never passed through Tr.
 */
#include "texts/StoreTexts.h"

#include "texts/Language.h"

#include <QFileInfo>

#include <algorithm>

namespace {

QString WhatWasLost(TIniWhat what, TIniAccess access) {
    // Start and Read access come before what: the sentence then speaks of all settings and
    // highscores, whatever what holds.
    if (access == TIniAccess::Start)
        return Tr("Store", QT_TRANSLATE_NOOP("Store", "Your settings and highscores will not be saved."));
    if (access == TIniAccess::Read)
        return Tr("Store",
                  QT_TRANSLATE_NOOP("Store",
                                    "The saved settings and highscores could not be read. The game starts "
                                    "with its defaults and will not write over the file in this session."));
    // Settings breaks out to the settings sentence below, and so does any value outside the named
    // cases.
    switch (what) {
    case TIniWhat::Highscore:
        return Tr("Store", QT_TRANSLATE_NOOP("Store", "Your highscore entry was not saved."));
    case TIniWhat::Statistics:
        return Tr("Store", QT_TRANSLATE_NOOP("Store", "Your game statistics were not saved."));
    case TIniWhat::Par:
        return Tr("Store",
                  QT_TRANSLATE_NOOP("Store", "The best result found for your last game was not saved."));
    case TIniWhat::Settings:
        break;
    }
    return Tr("Store", QT_TRANSLATE_NOOP("Store", "Your settings (skill level, background, language, sound, "
                                                  "music, window position) were not saved."));
}

// The folder is the file's absolute directory (for "/a/b/z.ini" it is "/a/b"); only NoPermission
// uses it, the other causes name the file itself.
QString Why(TIniCause cause, const QString& file) {
    const QString folder = QFileInfo(file).absolutePath();
    switch (cause) {
    case TIniCause::DiskFull:
        return Tr("Store", QT_TRANSLATE_NOOP("Store", "The disk is full."));
    case TIniCause::NoPermission:
        return Tr("Store", QT_TRANSLATE_NOOP("Store", "You have no permission to write to the folder %1."))
            .arg(folder);
    case TIniCause::ReadOnlyFile:
        return Tr("Store", QT_TRANSLATE_NOOP("Store", "The settings file %1 is read-only.")).arg(file);
    case TIniCause::ReadOnlyDisk:
        return Tr("Store", QT_TRANSLATE_NOOP("Store", "The disk that holds %1 is read-only.")).arg(file);
    case TIniCause::Unreadable:
        return Tr("Store", QT_TRANSLATE_NOOP("Store", "You have no permission to read the settings file %1."))
            .arg(file);
    case TIniCause::TooLarge:
        return Tr("Store",
                  QT_TRANSLATE_NOOP(
                      "Store",
                      "The settings file %1 is larger than 1 MiB, far too large to be the game's own."))
            .arg(file);
    case TIniCause::WouldBeTooLarge:
        return Tr("Store",
                  QT_TRANSLATE_NOOP(
                      "Store",
                      "Saved, the settings file %1 would be larger than 1 MiB and could not be read again."))
            .arg(file);
    case TIniCause::NotAFile:
        return Tr("Store",
                  QT_TRANSLATE_NOOP("Store", "%1, or a folder on the way to it, is not what it should be (a "
                                             "folder where a file should be, or the other way round)."))
            .arg(file);
    // None and Other, and any unnamed value, share the general sentence about an error while
    // writing.
    case TIniCause::None:
    case TIniCause::Other:
        break;
    }
    return Tr("Store", QT_TRANSLATE_NOOP("Store", "The system reported an error while writing %1."))
        .arg(file);
}

// The advice follows the same causes as Why, so a new TIniCause needs a case in both switches or
// it falls to the general sentence.
QString WhatToDo(TIniCause cause, const QString& file) {
    const QString folder = QFileInfo(file).absolutePath();
    switch (cause) {
    case TIniCause::DiskFull:
        return Tr("Store", QT_TRANSLATE_NOOP("Store", "Free some space on the disk, then try again."));
    case TIniCause::NoPermission:
        return Tr("Store", QT_TRANSLATE_NOOP("Store", "Give yourself write permission on the folder (for "
                                                      "example: chmod u+rwx \"%1\"), then try again."))
            .arg(folder);
    case TIniCause::ReadOnlyFile:
        return Tr("Store", QT_TRANSLATE_NOOP("Store", "The game leaves it as it is. To let the game save, "
                                                      "make it writable (chmod u+w \"%1\")."))
            .arg(file);
    case TIniCause::ReadOnlyDisk:
        return Tr("Store",
                  QT_TRANSLATE_NOOP(
                      "Store", "Make the disk writable, or keep the settings elsewhere (XDG_CONFIG_HOME)."));
    case TIniCause::Unreadable:
        return Tr("Store", QT_TRANSLATE_NOOP(
                               "Store", "Give yourself permission to read it (for example: chmod u+rw "
                                        "\"%1\", and chmod u+rwx on its folder), then start the game again."))
            .arg(file);
    // These three causes share one piece of advice: moving the file away lets the game write a new
    // one.
    case TIniCause::TooLarge:
    case TIniCause::WouldBeTooLarge:
    case TIniCause::NotAFile:
        return Tr("Store",
                  QT_TRANSLATE_NOOP("Store", "Move %1 away or delete it; the game then makes a new one."))
            .arg(file);
    case TIniCause::None:
    case TIniCause::Other:
        break;
    }
    // None, Other and any unnamed cause get only the advice to try again later.
    return Tr("Store", QT_TRANSLATE_NOOP("Store", "Try again later."));
}

// A few names, and how many more there are.
QString NameSome(const QStringList& names, qsizetype count) {
    // count may be larger than names.size(); the surplus is counted, not named. With eight names
    // and count 8, five quoted names are shown followed by "and 3 more".
    constexpr qsizetype Shown = 5;
    QStringList shown = names.mid(0, Shown);
    for (QString& name : shown)
        //: A key or section of the settings file, in the language's quotation marks.
        name = Tr("Store", QT_TRANSLATE_NOOP("Store", "“%1”")).arg(name);
    QString text = shown.join(QStringLiteral(", "));
    // No suffix when every counted name is shown; with no names and count 0 the result is an empty
    // string.
    if (count > shown.size())
        //: %1: the first few names; %2: how many more there are.
        text = Tr("Store", QT_TRANSLATE_NOOP("Store", "%1 and %2 more")).arg(text).arg(count - shown.size());
    return text;
}

} // namespace

// These lines are fixed German strings and read the same whatever language is set;
// StoreFailureText can take one as its legacy text.
QString StoreCannotWriteLine(const QString& key) {
    return QStringLiteral("Konnte Daten für '%1' nicht setzen").arg(key);
}
QString StoreCannotReadLine(const QString& key) {
    return QStringLiteral("Konnte Daten für '%1' nicht holen").arg(key);
}
QString StoreCannotCreateLine(const QString& section) {
    return QStringLiteral("Erzeugung von Schlüssel %1 misslungen").arg(section);
}

// Three sentences always come first, in the order lost, why, what to do; a fourth is added only in
// one case.
QString StoreFailureText(const QString& legacy, TIniWhat what, TIniCause cause, TIniAccess access,
                         const QString& file) {
    QStringList parts;
    parts << WhatWasLost(what, access) << Why(cause, file) << WhatToDo(cause, file);
    // Only a failed write of a highscore entry asks for OK or Cancel; every other failure is a
    // notice without a choice.
    if (access == TIniAccess::Write && what == TIniWhat::Highscore)
        parts << Tr("Store",
                    QT_TRANSLATE_NOOP("Store", "Press OK to try again, or Cancel to give the entry up."));
    const QString plain = parts.join(u' ');
    // With an empty legacy text only the joined sentences are returned; otherwise legacy stays
    // first, and a blank line parts it from them.
    return legacy.isEmpty() ? plain : legacy + QStringLiteral("\n\n") + plain;
}

// names.size() is passed as the count, so names beyond the first five show up only as "and N
// more".
QString StoreDamagedText(const QString& file, const QStringList& names) {
    return Tr("Store",
              QT_TRANSLATE_NOOP("Store", "Some values in the settings file %1 are damaged (they hold control "
                                         "characters the game never writes): %2. The game uses its defaults "
                                         "for them and replaces them when it next saves them."))
        .arg(file, NameSome(names, names.size()));
}

// With no names the dropped entries are described generically. std::max keeps the count from
// falling below the names given: seven names with count 3 becomes count 7, giving five names "and
// 2 more".
QString StoreDroppedText(const QString& file, const QStringList& names, qsizetype count) {
    const QString what = names.isEmpty()
                             ? Tr("Store", QT_TRANSLATE_NOOP("Store", "notes and duplicate lines"))
                             : NameSome(names, std::max(count, names.size()));
    return Tr("Store", QT_TRANSLATE_NOOP(
                           "Store", "The settings file %1 would have grown past 1 MiB and could not have "
                                    "been read again. To keep your settings, highscores and statistics, the "
                                    "game left out entries that are not its own, the largest first: %2."))
        .arg(file, what);
}
