// SPDX-License-Identifier: MIT
#include "main/window_preparation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_window_manager.h"

namespace tockwell {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::FakeWindowManager;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::RecordingErrorLog;

// The requests of a preparation on a window in its normal state.
const std::vector<std::string> kNormalPreparation = {
    "waitUntilReadyToShow",
    "isFullScreen",
    "isMaximized",
    "isMinimized",
    "setMinimumSize(450x600@1)",
    "setTitle(Tockwell)",
    "isMinimized",
    "show",
    "focus",
};

// Runs startWindowPreparation, and further down startApp, against a fake window manager that holds
// back every answer until the test releases it. A released answer makes the code under test send
// its next request, so the recorded calls show the order of the steps, and releasing answers one
// at a time shows what waits for what. Failures are switched on by operation name and must end up
// in the recording error log. The StartApp tests also count how often the app's own start callback
// runs.
class WindowPreparationTest : public ::testing::Test {
protected:
    // Runs a whole preparation: each answer queues the next request, and answerAll goes on until
    // none is held. A ratio of 1.0 is recorded as "@1".
    void prepare(double ratio = 1.0) {
        startWindowPreparation(windowManager, errorLog, [ratio] { return ratio; });
        windowManager.answerAll();
    }

    FakeWindowManager windowManager;
    RecordingErrorLog errorLog;
};

TEST_F(WindowPreparationTest, SetsLimitsAndTitleBeforeShowingAndFocusing) {
    prepare();
    EXPECT_THAT(windowManager.calls, ElementsAreArray(kNormalPreparation));
    EXPECT_THAT(errorLog.messages, IsEmpty());
}

TEST_F(WindowPreparationTest, EachStepWaitsForTheAnswerBeforeIt) {
    startWindowPreparation(windowManager, errorLog, [] { return 1.0; });
    // Starting sends the first request, so after n answers n + 1 calls are recorded. The answer to
    // the last one, "focus", sends nothing more, and the count stays at the length of the list.
    for (size_t answered = 0; answered < kNormalPreparation.size(); ++answered) {
        SCOPED_TRACE(kNormalPreparation[answered]);
        ASSERT_EQ(windowManager.calls.size(), answered + 1);
        windowManager.answerNext();
    }
    EXPECT_EQ(windowManager.calls.size(), kNormalPreparation.size());
}

TEST_F(WindowPreparationTest, BringsAWindowBackToItsNormalStateBeforeShowingIt) {
    // Each state is asked for first, and the request that undoes it follows only when it is set.
    // The second isMinimized just before "show" is a fresh check; no second restore follows here,
    // because the first one has already cleared the fake's flag.
    const struct {
        const char* name;
        bool fullScreen, maximized, minimized;
        std::vector<std::string> expected;
    } cases[] = {
        {"full-screen",
         true,
         false,
         false,
         {"waitUntilReadyToShow", "isFullScreen", "setFullScreen(false)", "isMaximized",
          "isMinimized", "setMinimumSize(450x600@1)", "setTitle(Tockwell)", "isMinimized", "show",
          "focus"}},
        {"maximised",
         false,
         true,
         false,
         {"waitUntilReadyToShow", "isFullScreen", "isMaximized", "unmaximize", "isMinimized",
          "setMinimumSize(450x600@1)", "setTitle(Tockwell)", "isMinimized", "show", "focus"}},
        {"minimised",
         false,
         false,
         true,
         {"waitUntilReadyToShow", "isFullScreen", "isMaximized", "isMinimized", "restore",
          "setMinimumSize(450x600@1)", "setTitle(Tockwell)", "isMinimized", "show", "focus"}},
        {"all three",
         true,
         true,
         true,
         {"waitUntilReadyToShow", "isFullScreen", "setFullScreen(false)", "isMaximized",
          "unmaximize", "isMinimized", "restore", "setMinimumSize(450x600@1)", "setTitle(Tockwell)",
          "isMinimized", "show", "focus"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Hides the fixture's member so that each case starts with no recorded calls. The error
        // log is still the shared one and is checked once after the loop.
        FakeWindowManager windowManager;
        windowManager.fullScreen = c.fullScreen;
        windowManager.maximized = c.maximized;
        windowManager.minimized = c.minimized;
        startWindowPreparation(windowManager, errorLog, [] { return 1.0; });
        windowManager.answerAll();
        EXPECT_THAT(windowManager.calls, ElementsAreArray(c.expected));
        // The fake changes its state only when a request is answered without an error, so this
        // shows the requests went through and were not just sent.
        EXPECT_FALSE(windowManager.fullScreen || windowManager.maximized ||
                     windowManager.minimized);
    }
    EXPECT_THAT(errorLog.messages, IsEmpty());
}

TEST_F(WindowPreparationTest, RestoresAWindowMinimisedWhileBeingPrepared) {
    // The hook runs after the title's effect but before its completion, so the window is already
    // minimised when the following isMinimized is answered, and a restore must come before "show".
    windowManager.onAnswer = [this](const std::string& operation) {
        if (operation == "setTitle") windowManager.minimized = true;
    };
    prepare();
    EXPECT_THAT(windowManager.calls,
                ElementsAre("waitUntilReadyToShow", "isFullScreen", "isMaximized", "isMinimized",
                            "setMinimumSize(450x600@1)", "setTitle(Tockwell)", "isMinimized",
                            "restore", "show", "focus"));
}

TEST_F(WindowPreparationTest, MinimumSizeCarriesTheRatioOfTheViewWhenItIsSet) {
    double ratio = 1.0;
    // The lambda holds a reference, so it returns whatever the ratio is when called. Reading it at
    // the start would record "@1" instead of the expected "@2.5".
    startWindowPreparation(windowManager, errorLog, [&ratio] { return ratio; });
    // The window moves to a denser screen before the preparation gets to the size.
    ratio = 2.5;
    windowManager.answerAll();
    EXPECT_THAT(windowManager.calls, ::testing::Contains("setMinimumSize(450x600@2.5)"));
}

TEST_F(WindowPreparationTest, StopsAtTheFailingStepAndReportsIt) {
    // The rows for setFullScreen, unmaximize and restore switch on the matching state, since those
    // requests are otherwise not made. `failing` is the bare operation name, while `lastCall`
    // includes the arguments as recorded.
    const struct {
        const char* failing;
        bool fullScreen, maximized, minimized;
        const char* lastCall;
        const char* reportedStep;
    } cases[] = {
        {"waitUntilReadyToShow", false, false, false, "waitUntilReadyToShow",
         "waiting until the window can be shown"},
        {"isFullScreen", false, false, false, "isFullScreen", "full-screen"},
        {"setFullScreen", true, false, false, "setFullScreen(false)", "leaving full-screen"},
        {"isMaximized", false, false, false, "isMaximized", "maximised"},
        {"unmaximize", false, true, false, "unmaximize", "unmaximising"},
        {"isMinimized", false, false, false, "isMinimized", "minimised"},
        {"restore", false, false, true, "restore", "restoring"},
        {"setMinimumSize", false, false, false, "setMinimumSize(450x600@1)", "minimum size"},
        {"setTitle", false, false, false, "setTitle(Tockwell)", "title"},
        {"show", false, false, false, "show", "showing"},
        {"focus", false, false, false, "focus", "focusing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        FakeWindowManager windowManager;
        // A log for each case, so that exactly one message can be expected below.
        RecordingErrorLog errorLog;
        windowManager.failing = {c.failing};
        windowManager.fullScreen = c.fullScreen;
        windowManager.maximized = c.maximized;
        windowManager.minimized = c.minimized;
        startWindowPreparation(windowManager, errorLog, [] { return 1.0; });
        windowManager.answerAll();
        ASSERT_FALSE(windowManager.calls.empty());
        // The failing request being the last one recorded shows that no later step was tried.
        EXPECT_EQ(windowManager.calls.back(), c.lastCall);
        ASSERT_EQ(errorLog.messages.size(), 1u);
        EXPECT_THAT(errorLog.messages[0], HasSubstr(c.reportedStep));
        // The fake answers with "<operation> refused", so the message must carry the window
        // manager's own reason next to the name of the step.
        EXPECT_THAT(errorLog.messages[0], HasSubstr("refused"));
    }
}

class StartAppTest : public ::testing::Test {
protected:
    FakeWindowManager windowManager;
    RecordingErrorLog errorLog;
    int appRuns = 0;
};

TEST_F(StartAppTest, PhonesStartTheAppAtOnceWithoutTheWindowManager) {
    // Other is handled like the phones: no window manager is used.
    for (OperatingSystem os :
         {OperatingSystem::Android, OperatingSystem::IOS, OperatingSystem::Other}) {
        SCOPED_TRACE(static_cast<int>(os));
        startApp(
            os, &windowManager, errorLog, [] { return 1.0; }, [this] { ++appRuns; });
        // Would release any held answer, so a request made by mistake could still run the app
        // again and spoil the count of three, one for each system.
        windowManager.answerAll();
    }
    EXPECT_EQ(appRuns, 3);
    EXPECT_THAT(windowManager.calls, IsEmpty());
}

TEST_F(StartAppTest,
       DesktopsStartTheAppOnceTheWindowManagerIsReadyWithoutWaitingForThePreparation) {
    for (OperatingSystem os :
         {OperatingSystem::Linux, OperatingSystem::Windows, OperatingSystem::MacOS}) {
        SCOPED_TRACE(static_cast<int>(os));
        FakeWindowManager windowManager;
        int runs = 0;
        startApp(
            os, &windowManager, errorLog, [] { return 1.0; }, [&runs] { ++runs; });
        EXPECT_EQ(runs, 0) << "the app waits for the window manager's initialisation";
        EXPECT_THAT(windowManager.calls, ElementsAre("ensureInitialized"));

        // This one answer, to ensureInitialized, both runs the app and starts the preparation.
        windowManager.answerNext();
        EXPECT_EQ(runs, 1);
        // The preparation has started and is still waiting for its first answer.
        EXPECT_THAT(windowManager.calls, ElementsAre("ensureInitialized", "waitUntilReadyToShow"));

        windowManager.answerAll();
        // Finishing the preparation must not run the app a second time.
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(windowManager.calls.back(), "focus");
    }
    EXPECT_THAT(errorLog.messages, IsEmpty());
}

TEST_F(StartAppTest, AFailedInitialisationIsReportedAndTheAppStillStarts) {
    // Only the initialisation fails; the later requests still succeed, which leaves a single
    // message in the log.
    windowManager.failing = {"ensureInitialized"};
    startApp(
        OperatingSystem::Linux, &windowManager, errorLog, [] { return 1.0; },
        [this] { ++appRuns; });
    windowManager.answerAll();
    EXPECT_EQ(appRuns, 1);
    ASSERT_EQ(errorLog.messages.size(), 1u);
    EXPECT_THAT(errorLog.messages[0], HasSubstr("cannot be initialised"));
    // The preparation is still tried: a window manager that half works still shows
    // the window.
    EXPECT_EQ(windowManager.calls.back(), "focus");
}

}  // namespace
}  // namespace tockwell
