// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/error_log.h"
#include "platform/window_manager.h"

namespace tockwell::testing {

// A window manager that records each request ("setTitle(Tockwell)") and holds its
// answer until the test releases it, as a real one answers later on the event loop.
// The window's states are plain fields; requests that change them do so when answered.
class FakeWindowManager final : public WindowManager {
public:
    std::vector<std::string> calls;
    // Requests (by operation name) that answer with an error.
    std::set<std::string> failing;
    bool fullScreen = false;
    bool maximized = false;
    bool minimized = false;
    // Runs when the answer to the named operation is released (the user acting on the
    // window meanwhile).
    std::function<void(const std::string& operation)> onAnswer;

    // Releases the oldest held answer; false when none is held.
    bool answerNext() {
        if (pending_.empty()) return false;
        auto answer = std::move(pending_.front());
        pending_.pop_front();
        answer();
        return true;
    }
    void answerAll() {
        while (answerNext()) {
        }
    }

    void ensureInitialized(Completion done) override {
        act("ensureInitialized", "", done, [] {});
    }
    void waitUntilReadyToShow(Completion done) override {
        act("waitUntilReadyToShow", "", done, [] {});
    }
    void isFullScreen(BoolReply reply) override { ask("isFullScreen", fullScreen, reply); }
    void setFullScreen(bool on, Completion done) override {
        act("setFullScreen", on ? "true" : "false", done, [this, on] { fullScreen = on; });
    }
    void isMaximized(BoolReply reply) override { ask("isMaximized", maximized, reply); }
    void unmaximize(Completion done) override {
        act("unmaximize", "", done, [this] { maximized = false; });
    }
    void isMinimized(BoolReply reply) override { ask("isMinimized", minimized, reply); }
    void restore(Completion done) override {
        act("restore", "", done, [this] { minimized = false; });
    }
    void setMinimumSize(double width, double height, double ratio, Completion done) override {
        std::ostringstream args;
        args << width << "x" << height << "@" << ratio;
        act("setMinimumSize", args.str(), done, [] {});
    }
    void setTitle(std::string_view title, Completion done) override {
        act("setTitle", std::string(title), done, [] {});
    }
    void show(Completion done) override {
        act("show", "", done, [] {});
    }
    void focus(Completion done) override {
        act("focus", "", done, [] {});
    }

private:
    void act(const std::string& operation, const std::string& args, Completion done,
             std::function<void()> effect) {
        calls.push_back(args.empty() ? operation : operation + "(" + args + ")");
        pending_.push_back([this, operation, done, effect] {
            if (failing.count(operation) != 0) {
                done(operation + " refused");
                return;
            }
            effect();
            if (onAnswer) onAnswer(operation);
            done(std::nullopt);
        });
    }

    void ask(const std::string& operation, const bool& state, BoolReply reply) {
        calls.push_back(operation);
        pending_.push_back([this, operation, &state, reply] {
            if (failing.count(operation) != 0) {
                reply(false, operation + " refused");
                return;
            }
            if (onAnswer) onAnswer(operation);
            reply(state, std::nullopt);
        });
    }

    std::deque<std::function<void()>> pending_;
};

class RecordingErrorLog final : public ErrorLog {
public:
    void report(std::string_view message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

}  // namespace tockwell::testing
