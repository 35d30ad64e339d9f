// SPDX-License-Identifier: MIT
// What the runner checks before Qt picks its platform and display.
#include "display_check.h"

#include <gtest/gtest.h>

#include <vector>

namespace tockwell::runner {
namespace {

using Kind = DisplayCheck::Kind;

// Tests the decision made from the platform and display settings: connect to an X display, report
// that there is none, or check nothing. Each row lists its settings as the -platform value, the
// -display value, the platform from the environment, the X display and the Wayland display. A
// command line value wins over its environment counterpart. The remaining tests cover reading the
// options from argv and opening a display.
struct Case {
    const char* what;
    DisplaySettings settings;
    Kind kind;
    // Stays empty in rows that expect no connection, so those rows also check that no display name
    // is handed back.
    const char* xDisplay = "";
};

TEST(DisplayCheckTest, ChecksOnlyWhereQtWillUseX11) {
    const std::vector<Case> cases = {
        {"default platform on an X display", {{}, {}, "", ":0", ""}, Kind::ConnectX, ":0"},
        {"default platform, no display at all", {{}, {}, "", "", ""}, Kind::NoDisplay},
        {"default platform in a Wayland session", {{}, {}, "", "", "wayland-0"}, Kind::None},
        {"default platform, both set: left to Qt", {{}, {}, "", ":1", "wayland-0"}, Kind::None},
        {"xcb asked for", {{}, {}, "xcb", ":5", "wayland-0"}, Kind::ConnectX, ":5"},
        {"xcb with options", {{}, {}, "xcb:nograb", ":5", ""}, Kind::ConnectX, ":5"},
        {"xcb asked for, no DISPLAY", {{}, {}, "xcb", "", "wayland-0"}, Kind::NoDisplay},
        {"offscreen", {{}, {}, "offscreen", "", ""}, Kind::None},
        {"vnc with options", {{}, {}, "vnc:size=800x600", "", ""}, Kind::None},
        {"a list with a fallback", {{}, {}, "wayland;xcb", ":0", ""}, Kind::None},
        {"a list of xcb only", {{}, {}, "xcb;xcb", ":2", ""}, Kind::ConnectX, ":2"},
        {"-platform wins over the environment", {"offscreen", {}, "xcb", "", ""}, Kind::None},
        {"-platform xcb", {"xcb", {}, "offscreen", ":3", ""}, Kind::ConnectX, ":3"},
        {"-display wins over DISPLAY", {{}, ":7", "", ":0", ""}, Kind::ConnectX, ":7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DisplayCheck check = displayCheckFor(c.settings);
        EXPECT_EQ(check.kind, c.kind);
        EXPECT_EQ(check.xDisplay, c.xDisplay);
    }
}

TEST(DisplayCheckTest, ReadsQtsOptionsWithOneDashOrTwo) {
    // The last -platform has no value after it. It must neither read past the six arguments nor
    // replace the "offscreen" found earlier, so the expected platform below covers this case as
    // well as the two dash styles.
    const char* argv[] = {"tockwell", "--platform", "offscreen", "-display", ":9", "-platform"};
    const DisplaySettings settings = displaySettingsOf(6, const_cast<char**>(argv));
    EXPECT_EQ(settings.platformArgument, "offscreen");
    EXPECT_EQ(settings.displayArgument, ":9");
}

TEST(DisplayCheckTest, ADisplayWithNoServerCannotBeOpened) {
    // A display number far above any a machine runs.
    EXPECT_EQ(XConnection::open(":60999"), nullptr);
}

}  // namespace
}  // namespace tockwell::runner
