// SPDX-License-Identifier: MIT
// The engine's C API on Qt, driven as a host drives it, with a stand-in app library.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include "engine_test_app.h"
#include "lumaret_app.h"
#include "lumaret_engine.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The stand-in app library sits beside the test executable.
constexpr char kTestApp[] = "engine_test_app.so";

std::vector<std::string>& warnings() {
    static std::vector<std::string> lines;
    return lines;
}

// The engine's own diagnostic lines (Qt's about the test machine are left out).
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type >= QtWarningMsg && message.startsWith("lumaret:")) {
        warnings().push_back(message.toStdString());
    }
}

bool runEventsUntil(const std::function<bool()>& done) {
    QDeadlineTimer deadline(20000);  // a guard against hanging, in milliseconds
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        *engine_test_app_record() = {};
        warnings().clear();
        qInstallMessageHandler(collectWarnings);
    }
    void TearDown() override {
        if (controller != nullptr) {
            LumaretViewControllerDestroy(controller);
        } else if (engine != nullptr) {
            LumaretEngineDestroy(engine);
        }
        qInstallMessageHandler(nullptr);
    }

    LumaretEngineRef createEngine(const char* library, const char* entry = nullptr,
                                  std::vector<const char*> args = {}) {
        LumaretEngineProperties properties{};
        properties.struct_size = sizeof(properties);
        properties.assets_path = "data/lumaret_assets";
        properties.icu_data_path = "data/icudtl.dat";
        properties.aot_library_path = library;
        properties.entry_point_name = entry;
        properties.entry_point_argc = static_cast<int>(args.size());
        properties.entry_point_argv = args.empty() ? nullptr : args.data();
        engine = LumaretEngineCreate(&properties);
        return engine;
    }

    LumaretViewControllerRef createView() {
        controller = LumaretViewControllerCreate(1280, 720, engine);
        return controller;
    }

    QQuickWindow* window() const {
        return static_cast<QQuickWindow*>(
            LumaretViewGetNativeWindow(LumaretViewControllerGetView(controller)));
    }

    LumaretEngineRef engine = nullptr;
    LumaretViewControllerRef controller = nullptr;
};

TEST_F(EngineTest, AViewStartsTheAppWithItsContext) {
    ASSERT_NE(createEngine(kTestApp, nullptr, {"--preset", "20-5-5", "", "Grüße"}), nullptr);
    EXPECT_EQ(engine_test_app_record()->calls, 0) << "the app starts with its first view";
    ASSERT_NE(createView(), nullptr);

    const EngineTestAppRecord& app = *engine_test_app_record();
    EXPECT_EQ(app.calls, 1);
    EXPECT_EQ(app.entry, "default");
    EXPECT_EQ(app.structSize, sizeof(LumaretAppContext));
    EXPECT_EQ(app.engine, static_cast<void*>(engine));
    EXPECT_THAT(app.args, ElementsAre("--preset", "20-5-5", "", "Grüße"));
    // Relative project paths are taken from the executable's folder, not the current one.
    EXPECT_EQ(app.assetsPath,
              QCoreApplication::applicationDirPath().toStdString() + "/data/lumaret_assets");
    // The view is the app's to show.
    EXPECT_EQ(app.viewWindow, window());
    EXPECT_FALSE(app.windowVisible);
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(window()->size(), QSize(1280, 720) / window()->devicePixelRatio());
}

TEST_F(EngineTest, RunsTheEntryNamedInTheProject) {
    createEngine(kTestApp, "engine_test_app_second_entry");
    ASSERT_NE(createView(), nullptr);
    EXPECT_EQ(engine_test_app_record()->entry, "second");
}

TEST_F(EngineTest, AViewIsRefusedWhenTheAppCannotBeStarted) {
    const struct {
        const char* name;
        const char* library;
        const char* entry;
        const char* reasonNames;
        const char* loaderSays;  // the system loader's own words, passed on
    } cases[] = {
        {"no library", "missing/app.so", nullptr, "cannot load the app library", "No such file"},
        {"not a library", "engine_tests", nullptr, "cannot load the app library", "engine_tests"},
        {"no entry", kTestApp, "no_such_entry", "has no entry point no_such_entry", kTestApp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(createEngine(c.library, c.entry), nullptr);
        EXPECT_STREQ(LumaretEngineGetLastError(engine), "");
        EXPECT_EQ(createView(), nullptr);
        // The host tells the user why; the path is the absolute one the engine tried.
        const std::string reason = LumaretEngineGetLastError(engine);
        EXPECT_THAT(reason, HasSubstr(c.reasonNames));
        EXPECT_THAT(reason, HasSubstr(QCoreApplication::applicationDirPath().toStdString()));
        EXPECT_THAT(reason, HasSubstr(c.loaderSays));
        EXPECT_EQ(engine_test_app_record()->calls, 0);
        // The engine stays with the host, which can destroy it.
        EXPECT_TRUE(LumaretEngineDestroy(engine));
        engine = nullptr;
    }
}

TEST_F(EngineTest, TheAppRunsInOneViewOfSomeSize) {
    createEngine(kTestApp);
    EXPECT_EQ(LumaretViewControllerCreate(0, 720, engine), nullptr);
    EXPECT_THAT(LumaretEngineGetLastError(engine), HasSubstr("0 x 720"));
    ASSERT_NE(createView(), nullptr);
    EXPECT_STREQ(LumaretEngineGetLastError(engine), "") << "a view made clears the reason";
    EXPECT_EQ(LumaretViewControllerCreate(1280, 720, engine), nullptr);
    EXPECT_THAT(LumaretEngineGetLastError(engine), HasSubstr("already"));
    EXPECT_EQ(engine_test_app_record()->calls, 1);
    EXPECT_STREQ(LumaretEngineGetLastError(nullptr), "no engine");
}

void countQuitRequest(void* count) {
    ++*static_cast<int*>(count);
}

// The app asks to quit as ShortcutActions does: a Quit event posted to the application.
void appAsksToQuit() {
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
}

TEST_F(EngineTest, AQuitRequestGoesToTheHostThatRunsTheLoop) {
    // The Windows host runs the message loop itself; Qt's exec() never runs.
    createEngine(kTestApp);
    ASSERT_NE(createView(), nullptr);
    window()->show();
    int requests = 0;
    LumaretEngineSetQuitRequestCallback(engine, countQuitRequest, &requests);
    appAsksToQuit();
    ASSERT_TRUE(runEventsUntil([&] { return requests > 0; }));
    EXPECT_EQ(requests, 1);
    // The host closes in its own order: the engine closes nothing itself.
    EXPECT_TRUE(window()->isVisible());

    // Without a callback the request is Qt's again.
    LumaretEngineSetQuitRequestCallback(engine, nullptr, nullptr);
    appAsksToQuit();
    QDeadlineTimer settle(200);
    runEventsUntil([&] { return settle.hasExpired(); });
    EXPECT_EQ(requests, 1);
}

TEST_F(EngineTest, AQuitRequestEndsTheEngineLoopOfTheRunner) {
    // The Linux runner registers no callback and runs the engine's loop.
    createEngine(kTestApp);
    ASSERT_NE(createView(), nullptr);
    window()->show();
    // Asked from inside the running loop, as a key press asks.
    QTimer::singleShot(0, appAsksToQuit);
    // Only a guard against hanging: a loop the request did not end ends with 99.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(LumaretEngineRunLoop(engine), 0);
}

TEST_F(EngineTest, TheViewControllerOwnsTheEngineAndTakesTheAppsObjectsAlong) {
    createEngine(kTestApp);
    ASSERT_NE(createView(), nullptr);
    EXPECT_FALSE(LumaretEngineDestroy(engine)) << "the view controller owns the engine";

    // What the app makes as the window's children goes with the view.
    QPointer<QObject> appObject = new QObject(window());
    QPointer<QQuickWindow> view = window();
    LumaretViewControllerDestroy(controller);
    controller = nullptr;
    engine = nullptr;
    EXPECT_TRUE(view.isNull());
    EXPECT_TRUE(appObject.isNull());
    EXPECT_EQ(QCoreApplication::instance(), nullptr) << "the engine made the application";
}

TEST_F(EngineTest, PluginRegistrarsAreOnePerNameAndReachTheView) {
    createEngine(kTestApp);
    LumaretPluginRegistrarRef audio = LumaretEngineGetPluginRegistrar(engine, "audio_player");
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(LumaretEngineGetPluginRegistrar(engine, "audio_player"), audio);
    EXPECT_NE(LumaretEngineGetPluginRegistrar(engine, "window_manager"), audio);
    EXPECT_EQ(LumaretEngineGetPluginRegistrar(engine, ""), nullptr);
    EXPECT_EQ(LumaretEngineGetPluginRegistrar(engine, nullptr), nullptr);
    EXPECT_EQ(LumaretEngineGetPluginRegistrar(nullptr, "audio_player"), nullptr);

    // Plugins register before the view exists and look the view up when they need it.
    EXPECT_EQ(LumaretPluginRegistrarGetView(audio), nullptr);
    ASSERT_NE(createView(), nullptr);
    EXPECT_EQ(LumaretPluginRegistrarGetView(audio), LumaretViewControllerGetView(controller));
}

void countFrame(void* count) {
    ++*static_cast<int*>(count);
}

TEST_F(EngineTest, NextFrameCallbackRunsOnceForAHiddenView) {
    createEngine(kTestApp);
    int frames = 0;
    // Set before the view exists, as the host may.
    LumaretEngineSetNextFrameCallback(engine, countFrame, &frames);
    ASSERT_NE(createView(), nullptr);
    EXPECT_EQ(frames, 0) << "not inside the view's creation";
    // A hidden view draws nothing; the host shows the window from this callback.
    ASSERT_TRUE(runEventsUntil([&] { return frames > 0; }));
    window()->show();
    window()->update();
    QDeadlineTimer settle(200);
    runEventsUntil([&] { return settle.hasExpired(); });
    EXPECT_EQ(frames, 1);
}

TEST_F(EngineTest, NextFrameCallbackRunsOnceAfterAFrameOfAShownView) {
    createEngine(kTestApp);
    ASSERT_NE(createView(), nullptr);
    int swaps = 0;
    QObject::connect(window(), &QQuickWindow::frameSwapped, window(), [&] { ++swaps; });
    window()->show();
    ASSERT_TRUE(runEventsUntil([&] { return window()->isExposed() && swaps > 0; }));

    int frames = 0;
    const int swapsBefore = swaps;
    LumaretEngineSetNextFrameCallback(engine, countFrame, &frames);
    window()->update();
    ASSERT_TRUE(runEventsUntil([&] { return frames > 0; }));
    EXPECT_GT(swaps, swapsBefore) << "the callback follows a frame";
    window()->update();
    ASSERT_TRUE(runEventsUntil([&] { return swaps > swapsBefore + 1; }));
    EXPECT_EQ(frames, 1);
}

TEST_F(EngineTest, QtQuickDrawsInSoftwareByDefault) {
    qunsetenv("QT_QUICK_BACKEND");
    createEngine(kTestApp);
    ASSERT_NE(createView(), nullptr);
    int swaps = 0;
    QObject::connect(window(), &QQuickWindow::frameSwapped, window(), [&] { ++swaps; });
    window()->show();
    ASSERT_TRUE(runEventsUntil([&] { return swaps > 0; }));
    EXPECT_EQ(window()->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
}

TEST_F(EngineTest, ARendererChosenThroughTheEnvironmentIsLeftToQt) {
    // Qt fixes its scene graph backend once per process; ctest runs each test alone.
    if (!QQuickWindow::sceneGraphBackend().isEmpty()) {
        GTEST_SKIP() << "needs a process of its own";
    }
    qputenv("QT_QUICK_BACKEND", "rhi");
    createEngine(kTestApp);
    qunsetenv("QT_QUICK_BACKEND");
    EXPECT_EQ(QQuickWindow::sceneGraphBackend(), QString());
}

}  // namespace

int main(int argc, char** argv) {
    // The engine makes its own QGuiApplication; a test machine has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
