/*
 * Chooses a value for QT_QPA_PLATFORM before Qt starts, and words the line shown when no display
 * can be reached. SelectDisplayPlatform reads the environment into a TDisplayEnvironment and hands
 * it to ChoosePlatform. A non-empty answer is written back into the environment. The argument-free
 * DisplayFailureLine fills a TDisplayFailure from DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM,
 * testing each named platform with PlatformPluginInstalled, and the overload taking it builds the
 * text. Both read the process environment, so the selection has to run before the QApplication
 * exists.
 */
#include "app/DisplayPlatform.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QtGlobal>

QByteArray ChoosePlatform(const TDisplayEnvironment& env) {
    // A platform the player names is kept: the empty answer leaves QT_QPA_PLATFORM as it is.
    if (env.platformNamed) return {};
    if (env.waylandDisplay && env.waylandInstalled) {
        // Named outright: some Qt versions pass over Wayland on some desktops with a warning.
        // XWayland stays behind it in case the compositor cannot be reached after all.
        return env.x11Display ? QByteArrayLiteral("wayland;xcb") : QByteArrayLiteral("wayland");
    }
    // Reached when Wayland is seen but cannot be used natively (plugin missing, or only
    // XDG_SESSION_TYPE says wayland). Example: session "wayland", no WAYLAND_DISPLAY, DISPLAY=:0
    // gives "xcb".
    if ((env.waylandDisplay || env.waylandSession) && env.x11Display) return QByteArrayLiteral("xcb");
    // No X display to fall back on, or no sign of Wayland: Qt decides.
    return {};
}

// Where Qt looks for platform plugins: its own folder and the ones the environment adds. A
// plugin's file carries the platform's name ("libqxcb.so", "libqwayland-generic.so").
bool PlatformPluginInstalled(const QByteArray& name) {
    QStringList dirs;
    // The explicit platform plugin path is taken whole as one directory, and it is searched first.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
        dirs << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString& path :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        dirs << path + QStringLiteral("/platforms");
    // Qt's own plugin folder is searched last.
    dirs << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    // A prefix match, so "wayland" gives "libqwayland*", which also finds libqwayland-generic.so.
    const QString pattern = QStringLiteral("libq") + QString::fromLocal8Bit(name) + QLatin1Char('*');
    for (const QString& dir : std::as_const(dirs))
        if (!QDir(dir).entryList({pattern}, QDir::Files).isEmpty()) return true;
    return false;
}

std::string DisplayFailureLine(const TDisplayFailure& failure) {
    // With nothing named this starts true, so the missing-plugin line is never chosen and the
    // display line follows.
    bool anyInstalled = failure.named.isEmpty();
    std::string missing;
    bool waylandMissing = false;
    for (const TDisplayFailure::TNamed& platform : failure.named) {
        anyInstalled = anyInstalled || platform.installed;
        if (platform.installed) continue;
        missing += (missing.empty() ? "" : ", ") + platform.name.toStdString();
        waylandMissing = waylandMissing || platform.name.startsWith("wayland");
    }
    // Every named platform lacks its plugin. Example: QT_QPA_PLATFORM="wayland" without it gives
    // "asks for wayland, ... (the qt6-wayland package); install it, ...".
    if (!anyInstalled) {
        std::string line = "zelvano: QT_QPA_PLATFORM asks for " + missing +
                           ", and Qt's platform plugin for it is not installed";
        if (waylandMissing) line += " (the qt6-wayland package)";
        return line + "; install it, or start the game without QT_QPA_PLATFORM";
    }
    // The displays of what was tried: each platform named and installed, or, with none named,
    // Qt's own choice among X and Wayland.
    const auto x11 = [&] {
        return failure.x11Display.isEmpty() ? std::string("DISPLAY is not set")
                                            : "DISPLAY=" + failure.x11Display.toStdString();
    };
    const auto wayland = [&] {
        return failure.waylandDisplay.isEmpty() ? std::string("WAYLAND_DISPLAY is not set")
                                                : "WAYLAND_DISPLAY=" + failure.waylandDisplay.toStdString();
    };
    std::string names;
    bool triedX = false, triedWayland = false;
    for (const TDisplayFailure::TNamed& platform : failure.named) {
        if (!platform.installed) continue;
        std::string tried;
        if (platform.name == "xcb") {
            tried = x11();
            triedX = true;
        } else if (platform.name.startsWith("wayland")) {
            tried = wayland();
            triedWayland = true;
        } else {
            tried = "the " + platform.name.toStdString() + " platform";
        }
        names += (names.empty() ? "" : ", ") + tried;
    }
    // With nothing named, only the variables that are set are listed. triedX is set and
    // triedWayland stays false, so the advice below names DISPLAY.
    if (failure.named.isEmpty()) {
        if (!failure.x11Display.isEmpty()) names += x11();
        if (!failure.waylandDisplay.isEmpty()) names += (names.empty() ? "" : ", ") + wayland();
        if (names.empty()) names = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        triedX = true;
    }
    // X tried, or nothing Wayland: DISPLAY. Only Wayland: WAYLAND_DISPLAY. Both, as with
    // "wayland;xcb" both installed: either one.
    std::string advice = "set DISPLAY to a running X server";
    if (triedWayland && !triedX) advice = "set WAYLAND_DISPLAY to a running Wayland compositor";
    if (triedWayland && triedX) advice = "set DISPLAY or WAYLAND_DISPLAY to a running display";
    return "zelvano: cannot connect to the display (" + names +
           "); start the game inside a desktop session, or " + advice;
}

std::string DisplayFailureLine() {
    TDisplayFailure failure;
    failure.x11Display = qgetenv("DISPLAY");
    failure.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    // An unset or empty variable splits into one empty entry, which the check below drops.
    for (const QByteArray& name : qgetenv("QT_QPA_PLATFORM").split(';')) {
        // "wayland:option" passes options to the plugin; the name is before the colon.
        const QByteArray bare = name.split(':').first().trimmed();
        if (!bare.isEmpty()) failure.named.append({bare, PlatformPluginInstalled(bare)});
    }
    return DisplayFailureLine(failure);
}

void SelectDisplayPlatform() {
    TDisplayEnvironment env;
    env.platformNamed = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    env.waylandDisplay = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    env.waylandSession = qgetenv("XDG_SESSION_TYPE") == "wayland";
    env.x11Display = !qEnvironmentVariableIsEmpty("DISPLAY");
    // The file-system search runs only when Wayland is in sight and nothing is named. In every
    // other case ChoosePlatform returns empty anyway.
    if (env.platformNamed || !(env.waylandDisplay || env.waylandSession)) return;
    env.waylandInstalled = PlatformPluginInstalled("wayland");
    const QByteArray platform = ChoosePlatform(env);
    // An empty answer leaves the variable untouched, so Qt makes its own choice.
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}
