// SPDX-License-Identifier: MIT
#include "platform/qt/qt_window_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWindow>

#include "event_loop.h"
#include "main/window_preparation.h"

namespace tockwell {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::runEventsUntil;

// Drives QtWindowManager against real QWindow objects and checks both the state of the window and
// the answers given to callbacks. Answers come through the event loop and not inside the request,
// so a test makes its request, runs events until the callback or the window shows the result, and
// only then checks. Failures, such as a bad size or a destroyed window, arrive by the same route
// as an error text.
class CollectingErrorLog final : public ErrorLog {
public:
    // Copies the text, because a string_view need not stay valid after the call.
    void report(std::string_view message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

// Runs `request` with an answer and waits for that answer.
std::optional<std::string> answerOf(const std::function<void(Completion)>& request) {
    bool answered = false;
    std::optional<std::string> error;
    request([&](const std::optional<std::string>& e) {
        answered = true;
        error = e;
    });
    EXPECT_FALSE(answered) << "no answer inside the request";
    // If no answer comes, the failure is recorded but the function goes on and returns an empty
    // optional, the same value as for success.
    EXPECT_TRUE(runEventsUntil([&] { return answered; }));
    return error;
}

TEST(QtWindowManagerTest, PreparesAMaximisedFullScreenWindowAndShowsIt) {
    QWindow window;
    window.resize(1280, 720);
    // Both states are set beforehand so that the last check shows that the preparation clears
    // them.
    window.setWindowStates(Qt::WindowMaximized | Qt::WindowFullScreen);
    QtWindowManager windowManager(&window);
    CollectingErrorLog errorLog;

    startWindowPreparation(windowManager, errorLog, [&] { return window.devicePixelRatio(); });
    EXPECT_FALSE(window.isVisible()) << "the preparation shows the window last";
    // Being shown is the last step, so once the window is visible the title and the minimum size
    // can be checked without further waiting.
    ASSERT_TRUE(runEventsUntil([&] { return window.isVisible(); }));

    EXPECT_THAT(errorLog.messages, IsEmpty());
    EXPECT_EQ(window.title(), "Tockwell");
    EXPECT_EQ(window.minimumSize(), QSize(450, 600));
    EXPECT_FALSE(window.windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

TEST(QtWindowManagerTest, AnswersQuestionsAboutTheWindowState) {
    const struct {
        Qt::WindowStates states;
        bool fullScreen, maximized, minimized;
    } cases[] = {
        {Qt::WindowNoState, false, false, false},
        {Qt::WindowFullScreen, true, false, false},
        {Qt::WindowMaximized, false, true, false},
        {Qt::WindowMinimized, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.states));
        QWindow window;
        window.setWindowStates(c.states);
        QtWindowManager windowManager(&window);
        std::vector<bool> answers;
        auto collect = [&](bool answer, const std::optional<std::string>& error) {
            EXPECT_FALSE(error.has_value());
            answers.push_back(answer);
        };
        windowManager.isFullScreen(collect);
        windowManager.isMaximized(collect);
        windowManager.isMinimized(collect);
        ASSERT_TRUE(runEventsUntil([&] { return answers.size() == 3; }));
        // One list serves all three questions, so this also requires the answers to arrive in the
        // order asked.
        EXPECT_EQ(answers, (std::vector<bool>{c.fullScreen, c.maximized, c.minimized}));
    }
}

TEST(QtWindowManagerTest, RefusesAMinimumSizeThatIsNoSize) {
    QWindow window;
    QtWindowManager windowManager(&window);
    // NaN compares false with every number, so a check such as `ratio <= 0` alone would let it
    // through.
    for (double ratio : {0.0, -1.0, std::nan("")}) {
        SCOPED_TRACE(ratio);
        auto error = answerOf([&](Completion done) {
            windowManager.setMinimumSize(450, 600, ratio, std::move(done));
        });
        ASSERT_TRUE(error.has_value());
        EXPECT_THAT(*error, HasSubstr("invalid minimum size"));
    }
    // The minimum size a QWindow starts with: the refused requests changed nothing.
    EXPECT_EQ(window.minimumSize(), QSize(0, 0));
}

TEST(QtWindowManagerTest, RequestsAfterTheWindowIsGoneFail) {
    auto window = std::make_unique<QWindow>();
    QtWindowManager windowManager(window.get());
    // The manager outlives the window it was given, and its requests must then answer with an
    // error.
    window.reset();
    auto error = answerOf([&](Completion done) { windowManager.show(std::move(done)); });
    ASSERT_TRUE(error.has_value());
    EXPECT_THAT(*error, HasSubstr("gone"));

    std::optional<std::string> questionError;
    // With "none" in place of a missing error, a wrong success also ends the wait and fails at the
    // text check below.
    windowManager.isMinimized(
        [&](bool, const std::optional<std::string>& e) { questionError = e.value_or("none"); });
    ASSERT_TRUE(runEventsUntil([&] { return questionError.has_value(); }));
    EXPECT_THAT(*questionError, HasSubstr("gone"));
}

TEST(QtWindowManagerTest, NoAnswerComesAfterTheManagerIsDestroyed) {
    QWindow window;
    bool answered = false;
    {
        QtWindowManager windowManager(&window);
        windowManager.setTitle("Tockwell",
                               [&](const std::optional<std::string>&) { answered = true; });
    }
    // There is no event to wait for when nothing should happen, so the loop runs for a fixed time.
    testing::runEventsFor(std::chrono::milliseconds(20));
    EXPECT_FALSE(answered);
    // The request itself was dropped along with its answer: the title was never set.
    EXPECT_TRUE(window.title().isEmpty());
}

}  // namespace
}  // namespace tockwell
