// SPDX-License-Identifier: MIT
// The real app library (data/app.so) in the engine, on the offscreen platform: its
// entry prepares and shows the window and builds the root item; destroying the view
// controller tears it all down again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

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

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
