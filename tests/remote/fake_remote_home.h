// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "commands/command.h"
#include "commands/command_rules.h"
#include "remote/remote_home.h"

namespace tockwell::commands {

// "add -1", "card Wrap up": what a failing test prints of a request.
inline void PrintTo(const CommandRequest& request, std::ostream* out) {
    *out << ruleOf(request.command).name;
    if (request.minutes != 0) *out << ' ' << request.minutes;
    if (!request.text.empty()) *out << " \"" << request.text << '"';
}

inline void PrintTo(Sender sender, std::ostream* out) {
    *out << (sender == Sender::Screen        ? "screen"
             : sender == Sender::ControlLink ? "control link"
                                             : "view link");
}

}  // namespace tockwell::commands

namespace tockwell::remote {

// The app as the remote server sees it, for the tests: a run that is on or off, and
// every command that reaches the dispatcher recorded with its sender. Each command is
// answered with `answer` (done unless a test says otherwise).
class FakeRemoteHome : public RemoteHome {
public:
    struct Call {
        commands::CommandRequest request;
        commands::Sender sender;
        friend bool operator==(const Call&, const Call&) = default;
        friend void PrintTo(const Call& call, std::ostream* out) {
            commands::PrintTo(call.request, out);
            *out << " from the ";
            commands::PrintTo(call.sender, out);
        }
    };

    RemoteSnapshot snapshot() const override {
        RemoteSnapshot s;
        s.ready = true;
        s.running = running;
        s.modeName = running ? "Talk" : "Idle";
        return s;
    }
    commands::CommandOutcome dispatch(const commands::CommandRequest& request,
                                      commands::Sender sender) override {
        calls.push_back({request, sender});
        return {answer};
    }
    void setUpdateListener(std::function<void()>) override {}

    bool running = false;
    commands::Refusal answer = commands::Refusal::None;
    std::vector<Call> calls;
};

// A request as the tests write it.
inline commands::CommandRequest request(commands::Command command, std::int64_t minutes = 0,
                                        std::string text = {}) {
    commands::CommandRequest r;
    r.command = command;
    r.minutes = minutes;
    r.text = std::move(text);
    return r;
}

}  // namespace tockwell::remote
