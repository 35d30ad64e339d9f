// SPDX-License-Identifier: MIT
#include "commands/window_modes.h"

#include <gtest/gtest.h>

namespace tockwell {
namespace {

// Drives WindowModes through its changes between normal, full screen and compact, with plain
// rectangles in place of a real window. Each toggle is handed the window's present rectangle and
// returns the look to apply. The normal place and the compact place are remembered separately, so
// going through one mode must not overwrite the place of the other. The last tests check how a
// remembered compact place is fitted to the screens and how a place is written as text and read
// back.
constexpr WindowRect kNormal{100, 80, 1280, 720};
constexpr WindowRect kScreen{0, 0, 1920, 1080};
const std::vector<WindowRect> kScreens{kScreen, {1920, 0, 1280, 1024}};

TEST(WindowModesTest, FullScreenAndBackRestoresTheNormalPlace) {
    WindowModes modes(false, std::nullopt);
    EXPECT_EQ(modes.toggleFullScreen(kNormal),
              (WindowLook{.mode = WindowMode::FullScreen, .onTop = false}));
    // The rectangle passed here is the full-screen one and must not be taken for the normal place.
    EXPECT_EQ(modes.toggleFullScreen({0, 0, 1920, 1080}),
              (WindowLook{.mode = WindowMode::Normal, .place = kNormal}));
}

TEST(WindowModesTest, CompactIsFramelessOnTopAndComesBackToTheOldPlace) {
    WindowModes modes(false, std::nullopt);
    const WindowLook compact = modes.toggleCompact(kNormal, kScreen, kScreens);
    EXPECT_EQ(compact.mode, WindowMode::Compact);
    EXPECT_TRUE(compact.frameless);
    EXPECT_TRUE(compact.onTop);
    // Top right with a margin of 24 on both sides: x is 1920 - 300 - 24 = 1596.
    EXPECT_EQ(compact.place, (WindowRect{1920 - 300 - 24, 24, 300, 90}));
    // The user drags it elsewhere and makes it larger; Escape brings back the window.
    modes.compactMoved({50, 900, 400, 120});
    EXPECT_EQ(modes.leave(), (WindowLook{.mode = WindowMode::Normal, .place = kNormal}));
    EXPECT_EQ(modes.compactPlace(), (WindowRect{50, 900, 400, 120}));
    // The next compact timer opens where the last one was.
    EXPECT_EQ(modes.toggleCompact(kNormal, kScreen, kScreens).place,
              (WindowRect{50, 900, 400, 120}));
}

TEST(WindowModesTest, FullScreenFromCompactReturnsToTheNormalWindow) {
    WindowModes modes(false, std::nullopt);
    modes.toggleCompact(kNormal, kScreen, kScreens);
    EXPECT_EQ(modes.toggleFullScreen({1596, 24, 300, 90}).mode, WindowMode::FullScreen);
    // The rectangle handed over while compact becomes the compact place; leave() still goes back
    // to kNormal.
    EXPECT_EQ(modes.compactPlace(), (WindowRect{1596, 24, 300, 90}));
    EXPECT_EQ(modes.leave(), (WindowLook{.mode = WindowMode::Normal, .place = kNormal}));
    // Already normal, so there is nothing to leave.
    EXPECT_EQ(modes.leave(), std::nullopt);
}

TEST(WindowModesTest, KeepOnTopHoldsForTheNormalAndFullScreenWindow) {
    WindowModes modes(true, std::nullopt);
    EXPECT_TRUE(modes.look().onTop);
    EXPECT_FALSE(modes.look().frameless);
    EXPECT_TRUE(modes.toggleFullScreen(kNormal).onTop);
    EXPECT_FALSE(modes.setKeepOnTop(false).onTop);
    // The compact timer is on top whatever the switch says.
    EXPECT_TRUE(modes.toggleCompact(kNormal, kScreen, kScreens).onTop);
    EXPECT_FALSE(modes.leave()->onTop);
}

TEST(WindowModesTest, CompactPlaceOnTheScreens) {
    const struct {
        const char* what;
        // What decides is how much stays visible: x -250 leaves 300 - 250 = 50 pixels of width and
        // is kept, x -290 leaves 10 and falls back to the default corner.
        std::optional<WindowRect> remembered;
        WindowRect expected;
    } cases[] = {
        {"none: top right of the screen", std::nullopt, {1596, 24, 300, 90}},
        {"on the second screen", WindowRect{2000, 500, 300, 90}, {2000, 500, 300, 90}},
        {"mostly off screen but reachable", WindowRect{-250, 10, 300, 90}, {-250, 10, 300, 90}},
        {"on a screen that is gone", WindowRect{4000, 100, 300, 90}, {1596, 24, 300, 90}},
        {"a sliver left on screen", WindowRect{-290, 10, 300, 90}, {1596, 24, 300, 90}},
        {"no size", WindowRect{10, 10, 0, 0}, {1596, 24, 300, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(compactPlaceOn(c.remembered, kScreen, kScreens), c.expected);
    }
    // A screen smaller than the default compact timer.
    EXPECT_EQ(compactPlaceOn(std::nullopt, {0, 0, 200, 60}, {{0, 0, 200, 60}}),
              (WindowRect{0, 0, 200, 60}));
}

TEST(WindowModesTest, StoredPlaceText) {
    EXPECT_EQ(placeToText({-20, 30, 300, 90}), "-20,30,300,90");
    EXPECT_EQ(placeFromText("-20,30,300,90"), (WindowRect{-20, 30, 300, 90}));
    // A place needs exactly four whole numbers without blanks. A zero width or a negative height
    // is refused, and so is 99999999999, which does not fit in 32 bits and must not wrap to some
    // other number.
    for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "1,2,0,4", "1,2,3,-4", "a,b,c,d", "1, 2,3,4",
                            "1,2,3,4 ", "99999999999,0,1,1"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(placeFromText(bad), std::nullopt);
    }
}

}  // namespace
}  // namespace tockwell
