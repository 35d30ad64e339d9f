// SPDX-License-Identifier: MIT
// The objects the app hands to the screens, made and wired as the app makes them, on
// the fake platform services: the key actions (keys, the command line's start options,
// the keys overlay) and the window modes (their settings through the home state).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <chrono>
#include <memory>
#include <string>

#include "commands/key_table.h"
#include "controllers/home_controller.h"
#include "controllers/shortcut_actions.h"
#include "controllers/window_mode_controller.h"
#include "main/command_handlers.h"
#include "support/fake_services.h"

namespace tockwell {
namespace {

using testing::FakePlatform;
using testing::MemoryPreferenceStore;

class AppObjectsTest : public ::testing::Test {
protected:
    // The objects of one app; `stored` is what the settings file holds at start.
    void start(WindowMode startMode = WindowMode::Normal, QString preset = {}, bool run = false) {
        makeObjects();
        windowModes->setWindow(&window);
        windowModes->setStartMode(startMode);
        shortcuts->setStart(preset, run);
        window.resize(800, 600);
        window.show();
        platform.scheduler.advance(std::chrono::milliseconds(100));
        ASSERT_TRUE(home->ready());
    }

    // As the app makes them: the core started (its settings read at once), then the
    // objects the screens bind to, and the commands' handlers as the app sets them (no
    // cue board, no programme).
    void makeObjects() {
        homeState = std::make_unique<TockwellHomeState>(services);
        homeState->initState();
        home = std::make_unique<HomeController>(*homeState, platform.pip);
        windowModes = std::make_unique<WindowModeController>(*home);
        shortcuts = std::make_unique<ShortcutActions>(*home, *windowModes);
        wireCommandHandlers(
            commands,
            CommandTargets{.home = *home, .windowModes = *windowModes, .shortcuts = *shortcuts});
    }

    bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return shortcuts->handleKey(key, static_cast<int>(modifiers));
    }

    MemoryPreferenceStore& store() { return *platform.preferences.store; }

    FakePlatform platform;
    HomeServices services = platform.services();
    QQuickWindow window;
    std::unique_ptr<TockwellHomeState> homeState;
    std::unique_ptr<HomeController> home;
    commands::CommandDispatcher commands;
    std::unique_ptr<WindowModeController> windowModes;
    std::unique_ptr<ShortcutActions> shortcuts;
};

// The settings are read before the objects are made: the keys act from the first
// moment, with nothing waited for.
TEST_F(AppObjectsTest, KeysActFromTheFirstMoment) {
    makeObjects();
    ASSERT_TRUE(home->ready());
    EXPECT_TRUE(press(Qt::Key_Space));
    EXPECT_FALSE(home->idle());
}

TEST_F(AppObjectsTest, KeysActOnTheHomeState) {
    start();
    ASSERT_TRUE(home->remindMe());
    EXPECT_TRUE(press(Qt::Key_B));
    EXPECT_FALSE(home->remindMe());
    EXPECT_EQ(store().values.at("remindMe"), MemoryPreferenceStore::Value(false));

    const QStringList presets = home->dropdownValues();
    ASSERT_GE(presets.size(), 3);
    EXPECT_TRUE(press(Qt::Key_2));
    EXPECT_EQ(home->activeDropdownValue(), presets[1]);

    EXPECT_TRUE(press(Qt::Key_MediaTogglePlayPause));
    EXPECT_FALSE(home->idle());
    // While a run is under way the presets are out of reach.
    EXPECT_FALSE(press(Qt::Key_1));
    EXPECT_FALSE(press(Qt::Key_P));
    EXPECT_TRUE(press(Qt::Key_Space));
    EXPECT_TRUE(home->idle());
    // Keys with Alt held are not the app's.
    EXPECT_FALSE(press(Qt::Key_B, Qt::AltModifier));
}

TEST_F(AppObjectsTest, ARefusedKeyIsTakenAndChangesNothing) {
    start();
    const QString before = home->primaryText();
    // A minute while idle: the rules refuse it; the key is still the app's.
    EXPECT_TRUE(press(Qt::Key_Plus));
    EXPECT_TRUE(press(Qt::Key_Minus));
    EXPECT_EQ(home->primaryText(), before);
    EXPECT_TRUE(home->idle());
    // Page Up where no one can send cards: no cue board, nothing happens.
    EXPECT_TRUE(press(Qt::Key_PageUp));
    EXPECT_TRUE(home->idle());
    // Escape in the normal window is not the app's key.
    EXPECT_FALSE(press(Qt::Key_Escape));
}

TEST_F(AppObjectsTest, TheScreensButtonsRunCommandsByName) {
    start();
    const struct {
        const char* what;
        QString command;
        int amount;
        bool done;
    } cases[] = {
        {"the bell", QStringLiteral("bell"), 0, true},
        {"a minute while idle", QStringLiteral("add"), 1, false},
        {"preset 2", QStringLiteral("preset"), 2, true},
        {"a preset beyond the menu", QStringLiteral("preset"), 40, false},
        {"start", QStringLiteral("toggle"), 0, true},
        {"a minute during the run", QStringLiteral("add"), 1, true},
        {"a preset during the run", QStringLiteral("preset"), 1, false},
        {"no such command", QStringLiteral("ring"), 0, false},
        {"a card seen without a cue board", QStringLiteral("card/seen"), 0, false},
        {"the next talk without a programme", QStringLiteral("next"), 0, false},
        {"stop", QStringLiteral("stop"), 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shortcuts->run(c.command, c.amount), c.done);
    }
    EXPECT_TRUE(home->idle());
    EXPECT_FALSE(home->remindMe());
    EXPECT_EQ(home->activeDropdownValue(), home->dropdownValues()[1]);
}

TEST_F(AppObjectsTest, TheScreenHearsWhatItMustOpen) {
    start();
    QSignalSpy presets(shortcuts.get(), &ShortcutActions::openPresetsRequested);
    QSignalSpy menu(shortcuts.get(), &ShortcutActions::contextMenuRequested);
    EXPECT_TRUE(press(Qt::Key_P));
    EXPECT_TRUE(press(Qt::Key_Menu));
    EXPECT_EQ(presets.count(), 1);
    EXPECT_EQ(menu.count(), 1);
    // The compact timer has neither drawer nor menu.
    windowModes->toggleCompact();
    ASSERT_TRUE(windowModes->compact());
    press(Qt::Key_P);
    press(Qt::Key_Menu);
    EXPECT_EQ(presets.count(), 1);
    EXPECT_EQ(menu.count(), 1);
}

TEST_F(AppObjectsTest, TheKeysOverlayOpensAndAnyKeyClosesIt) {
    start();
    EXPECT_TRUE(press(Qt::Key_Question, Qt::ShiftModifier));
    EXPECT_TRUE(shortcuts->keysShown());
    // The key closes the overlay and does nothing else.
    EXPECT_TRUE(press(Qt::Key_Space));
    EXPECT_FALSE(shortcuts->keysShown());
    EXPECT_TRUE(home->idle());

    // Its rows are the key table's, the media key among them.
    const QStringList rows = shortcuts->keyRows();
    ASSERT_EQ(rows.size(), 2 * static_cast<qsizetype>(kKeyBindings.size()));
    EXPECT_TRUE(rows[0].contains(QStringLiteral("media Play/Pause")));
    EXPECT_EQ(rows[1], QStringLiteral("Start or stop the run"));
}

TEST_F(AppObjectsTest, TheCommandLineStartsAPresetOnceTheSettingsAreApplied) {
    const struct {
        const char* what;
        QString preset;
        bool run;
        bool selected;
    } cases[] = {
        {"preset and run", QStringLiteral("16+4 (4)"), true, true},
        {"preset only", QStringLiteral("16+4 (4)"), false, true},
        {"no such preset: the stored selection stays", QStringLiteral("31+1 (1)"), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform.preferences.store = std::make_shared<MemoryPreferenceStore>();
        shortcuts.reset();
        windowModes.reset();
        home.reset();
        homeState.reset();
        start(WindowMode::Normal, c.preset, c.run);
        if (c.selected) {
            EXPECT_EQ(home->activeDropdownValue(), c.preset);
        } else {
            EXPECT_NE(home->activeDropdownValue(), c.preset);
        }
        EXPECT_EQ(home->idle(), !c.run);
    }
}

TEST_F(AppObjectsTest, KeepOnTopIsReadAndWrittenThroughTheHomeState) {
    store().values["keepOnTop"] = true;
    start();
    EXPECT_TRUE(windowModes->keepOnTop());
    EXPECT_TRUE(window.flags().testFlag(Qt::WindowStaysOnTopHint));
    windowModes->toggleKeepOnTop();
    EXPECT_FALSE(window.flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(store().values.at("keepOnTop"), MemoryPreferenceStore::Value(false));
    EXPECT_FALSE(home->homeState().windowSettings().keepOnTop);
}

TEST_F(AppObjectsTest, TheCompactTimerOpensWhereItWasAndKeepsItsPlace) {
    store().values["compactWindowPlace"] = std::string("40,50,320,100");
    start(WindowMode::Compact);
    ASSERT_TRUE(windowModes->compact());
    EXPECT_TRUE(window.flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.geometry(), QRect(40, 50, 320, 100));

    window.setGeometry(60, 70, 300, 90);
    EXPECT_TRUE(windowModes->leave());
    EXPECT_FALSE(windowModes->compact());
    EXPECT_EQ(store().values.at("compactWindowPlace"),
              MemoryPreferenceStore::Value(std::string("60,70,300,90")));
    EXPECT_FALSE(windowModes->leave());  // normal already
}

TEST_F(AppObjectsTest, FullScreenFromTheCommandLineAndEscapeLeavesIt) {
    start(WindowMode::FullScreen);
    EXPECT_TRUE(windowModes->fullScreen());
    EXPECT_TRUE(press(Qt::Key_Escape));
    EXPECT_FALSE(windowModes->fullScreen());
    // Escape in the normal window is not the app's.
    EXPECT_FALSE(press(Qt::Key_Escape));
}

}  // namespace
}  // namespace tockwell

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
