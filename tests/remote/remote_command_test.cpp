// SPDX-License-Identifier: MIT
#include "remote/remote_command.h"

#include <gtest/gtest.h>

namespace tockwell::remote {
namespace {

TEST(RemoteCommand, OnlyTheTwoButtonNamesExactly) {
    const struct {
        std::string_view message;
        std::optional<RemoteCommand> command;
    } cases[] = {
        {"startStop", RemoteCommand::StartStop},
        {"bell", RemoteCommand::Bell},
        {"", std::nullopt},
        {"Bell", std::nullopt},
        {"bell ", std::nullopt},
        {" startStop", std::nullopt},
        {"bell\n", std::nullopt},
        {"{\"command\":\"bell\"}", std::nullopt},
        {"startStopbell", std::nullopt},
        {std::string_view("bell\0", 5), std::nullopt},
        {"reset", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.message));
        EXPECT_EQ(parseRemoteCommand(c.message), c.command);
    }
}

}  // namespace
}  // namespace tockwell::remote
