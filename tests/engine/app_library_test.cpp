// SPDX-License-Identifier: MIT
// The real app library (data/app.so) in the engine, on the offscreen platform: its
// entry prepares and shows the window and builds the root item; destroying the view
// controller tears it all down again.
#include <gtest/gtest.h>

#include <vector>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include "lumaret_engine.h"

namespace {

bool runEventsUntil(const std::function<bool()>& done) {
    QDeadlineTimer deadline(20000);  // a guard against hanging, in milliseconds
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

TEST(AppLibraryTest, PreparesTheWindowShowsTheRootAndTearsDown) {
    // The settings file goes to a folder of the test's own.
    QTemporaryDir dataHome;
    ASSERT_TRUE(dataHome.isValid());
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());

    LumaretEngineProperties properties{};
    properties.struct_size = sizeof(properties);
    properties.assets_path = TOCKWELL_BUILD_DIR "/data/lumaret_assets";
    properties.icu_data_path = TOCKWELL_BUILD_DIR "/data/icudtl.dat";
    properties.aot_library_path = TOCKWELL_BUILD_DIR "/data/app.so";
    LumaretEngineRef engine = LumaretEngineCreate(&properties);
    ASSERT_NE(engine, nullptr);
    LumaretViewControllerRef controller = LumaretViewControllerCreate(1280, 720, engine);
    ASSERT_NE(controller, nullptr);
    QPointer<QQuickWindow> window = static_cast<QQuickWindow*>(
        LumaretViewGetNativeWindow(LumaretViewControllerGetView(controller)));

    ASSERT_TRUE(runEventsUntil([&] { return window->isVisible(); }));
    EXPECT_EQ(window->title(), "Tockwell");
    EXPECT_EQ(window->minimumSize(), QSize(450, 600));
    EXPECT_EQ(QFontInfo(QGuiApplication::font()).family(), "Roboto");

    QPointer<QQuickItem> root;
    ASSERT_TRUE(runEventsUntil([&] {
        for (QQuickItem* item : window->contentItem()->childItems()) {
            if (item->objectName() == "tockwell") root = item;
        }
        return !root.isNull();
    }));
    EXPECT_EQ(root->size(), window->contentItem()->size()) << "the root fills the view";

    LumaretViewControllerDestroy(controller);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(root.isNull());
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

// The real app in a view, its root item built and its settings applied; the view
// controller, or nullptr.
struct RunningApp {
    QTemporaryDir dataHome;
    LumaretEngineRef engine = nullptr;
    LumaretViewControllerRef controller = nullptr;
    QPointer<QQuickWindow> window;
};

void startApp(RunningApp& app) {
    ASSERT_TRUE(app.dataHome.isValid());
    qputenv("XDG_DATA_HOME", app.dataHome.path().toUtf8());
    LumaretEngineProperties properties{};
    properties.struct_size = sizeof(properties);
    properties.assets_path = TOCKWELL_BUILD_DIR "/data/lumaret_assets";
    properties.icu_data_path = TOCKWELL_BUILD_DIR "/data/icudtl.dat";
    properties.aot_library_path = TOCKWELL_BUILD_DIR "/data/app.so";
    app.engine = LumaretEngineCreate(&properties);
    ASSERT_NE(app.engine, nullptr);
    app.controller = LumaretViewControllerCreate(1280, 720, app.engine);
    ASSERT_NE(app.controller, nullptr);
    app.window = static_cast<QQuickWindow*>(
        LumaretViewGetNativeWindow(LumaretViewControllerGetView(app.controller)));
    ASSERT_TRUE(runEventsUntil([&] { return app.window->isVisible(); }));
}

// Ctrl+Q as the keyboard gives it to the window's focused item.
void pressCtrlQ(QQuickWindow* window) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Q, Qt::ControlModifier);
    QCoreApplication::sendEvent(window, &release);
}

void countQuitRequest(void* count) {
    ++*static_cast<int*>(count);
}

TEST(AppLibraryTest, CtrlQReachesTheHostThatRunsTheLoop) {
    // The Windows host runs the message loop itself: Qt's exec() never runs there, and
    // the quit request must come to the host, which closes its window.
    RunningApp app;
    ASSERT_NO_FATAL_FAILURE(startApp(app));
    int requests = 0;
    LumaretEngineSetQuitRequestCallback(app.engine, countQuitRequest, &requests);
    // Keys do something once the settings are applied: pressed until the request comes.
    EXPECT_TRUE(runEventsUntil([&] {
        if (requests == 0) pressCtrlQ(app.window);
        return requests > 0;
    }));
    EXPECT_FALSE(app.window.isNull());
    LumaretViewControllerDestroy(app.controller);
}

TEST(AppLibraryTest, AScreenThatDoesNotExistEndsAHostsLoopToo) {
    // The screens are known only once the toolkit runs, so the app checks --screen at its
    // entry; where the host runs the loop, the end must come to the host as a request.
    QTemporaryDir dataHome;
    ASSERT_TRUE(dataHome.isValid());
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    std::vector<const char*> arguments = {"--screen", "7"};
    LumaretEngineProperties properties{};
    properties.struct_size = sizeof(properties);
    properties.assets_path = TOCKWELL_BUILD_DIR "/data/lumaret_assets";
    properties.icu_data_path = TOCKWELL_BUILD_DIR "/data/icudtl.dat";
    properties.aot_library_path = TOCKWELL_BUILD_DIR "/data/app.so";
    properties.entry_point_argc = static_cast<int>(arguments.size());
    properties.entry_point_argv = arguments.data();
    LumaretEngineRef engine = LumaretEngineCreate(&properties);
    ASSERT_NE(engine, nullptr);
    int requests = 0;
    LumaretEngineSetQuitRequestCallback(engine, countQuitRequest, &requests);
    LumaretViewControllerRef controller = LumaretViewControllerCreate(1280, 720, engine);
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(runEventsUntil([&] { return requests > 0; }));
    LumaretViewControllerDestroy(controller);
}

TEST(AppLibraryTest, CtrlQEndsTheRunnersLoopWithZero) {
    RunningApp app;
    ASSERT_NO_FATAL_FAILURE(startApp(app));
    QTimer presser;
    QObject::connect(&presser, &QTimer::timeout, [&] { pressCtrlQ(app.window); });
    presser.start(50);
    // Only a guard against hanging: a loop Ctrl+Q did not end ends with 99.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(LumaretEngineRunLoop(app.engine), 0);
    presser.stop();
    LumaretViewControllerDestroy(app.controller);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
