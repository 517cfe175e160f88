// Which window system the game asks Qt for, from what the session offers.

#include "app/DisplayPlatform.h"

#include <gtest/gtest.h>

namespace {

// A table of cases: each one sets the five environment flags and expects an exact platform string
// back, where an empty string means ChoosePlatform must return an empty QByteArray.
TEST(ChoosePlatform, NativeOnWaylandQuietXWaylandWithoutItsPlugin) {
    struct Case {
        const char* name;
        // The braces in the table follow this order, so {false, true, true, false, true} reads:
        // not named, a Wayland display, a Wayland session, no X display, the plugin present, and
        // expects "wayland".
        TDisplayEnvironment env; // named, wayland display, wayland session, X display, plugin
        // Several platforms are joined by semicolons in the order they are tried, as in
        // "wayland;xcb".
        const char* platform;
    };
    const Case cases[] = {
        {"X11 session", {false, false, false, true, true}, ""},
        {"X11 session, plugin missing", {false, false, false, true, false}, ""},
        {"Wayland with the plugin", {false, true, true, true, true}, "wayland;xcb"},
        {"Wayland, no XWayland", {false, true, true, false, true}, "wayland"},
        {"Wayland display without a session type", {false, true, false, true, true}, "wayland;xcb"},
        {"Wayland, plugin missing: XWayland", {false, true, true, true, false}, "xcb"},
        {"session type alone, plugin missing", {false, false, true, true, false}, "xcb"},
        {"session type without a Wayland display", {false, false, true, true, true}, "xcb"},
        {"neither plugin nor XWayland: Qt says why", {false, true, true, false, false}, ""},
        {"the player's choice stands", {true, true, true, true, true}, ""},
        {"the player's choice stands, plugin missing", {true, true, true, true, false}, ""},
    };
    // EXPECT rather than ASSERT, so every case runs; the case name goes into the failure text to
    // show which row broke.
    for (const Case& c : cases)
        EXPECT_EQ(ChoosePlatform(c.env), QByteArray(c.platform)) << c.name;
}

// A platform the player names but Qt cannot load is what is missing, not a display.
TEST(DisplayFailureLine, NamesAMissingPlatformInsteadOfTheDisplay) {
    using Named = QList<TDisplayFailure::TNamed>;
    // Each case checks only fragments of the line: one that must appear and one that must not.
    struct Case {
        const char* name;
        TDisplayFailure failure;
        const char* says;
        const char* never;
    };
    // The braces hold DISPLAY, WAYLAND_DISPLAY and the named platforms; the case names read each
    // bool as whether that platform's plugin is there.
    const Case cases[] = {
        {"wayland asked for, its plugin missing, DISPLAY set",
         {":0", "", Named{{"wayland", false}}},
         "asks for wayland, and Qt's platform plugin for it is not installed (the qt6-wayland package)",
         "DISPLAY"},
        {"another platform missing", {":0", "", Named{{"vnc", false}}}, "asks for vnc,", "qt6-wayland"},
        {"both named, both missing",
         {"", "w", Named{{"wayland", false}, {"xcb", false}}},
         "asks for wayland, xcb,",
         "connect"},
        {"one named platform there: its display failed",
         {":4093", "", Named{{"wayland", false}, {"xcb", true}}},
         "cannot connect to the display (DISPLAY=:4093)",
         "qt6-wayland"},
        {"wayland asked for and there, in an X session: X was never tried",
         {":0", "", Named{{"wayland", true}}},
         "cannot connect to the display (WAYLAND_DISPLAY is not set); start the game inside a desktop "
         "session, or set WAYLAND_DISPLAY to a running Wayland compositor",
         "DISPLAY="},
        {"wayland then X, both there",
         {":7", "w", Named{{"wayland", true}, {"xcb", true}}},
         "(WAYLAND_DISPLAY=w, DISPLAY=:7)",
         "QT_QPA_PLATFORM"},
        {"nothing named",
         {":4093", "w", Named{}},
         "cannot connect to the display (DISPLAY=:4093, WAYLAND_DISPLAY=w)",
         "QT_QPA_PLATFORM"},
        {"no display at all",
         {"", "", Named{}},
         "(neither DISPLAY nor WAYLAND_DISPLAY is set)",
         "QT_QPA_PLATFORM"},
    };
    for (const Case& c : cases) {
        const std::string line = DisplayFailureLine(c.failure);
        // find returns npos when the text is absent, so this asserts the expected fragment is
        // present.
        EXPECT_NE(line.find(c.says), std::string::npos) << c.name << ": " << line;
        EXPECT_EQ(line.find(c.never), std::string::npos) << c.name << ": " << line;
        // rfind starting at position 0 can only match at the very start, so this checks that the
        // line begins with the program's prefix.
        EXPECT_EQ(line.rfind("zelvano: ", 0), 0u) << line;
    }
}

} // namespace
