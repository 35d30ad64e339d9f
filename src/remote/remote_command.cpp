// SPDX-License-Identifier: MIT
#include "remote/remote_command.h"

namespace tockwell::remote {

std::optional<RemoteCommand> parseRemoteCommand(std::string_view message) {
    if (message == "startStop") return RemoteCommand::StartStop;
    if (message == "bell") return RemoteCommand::Bell;
    return std::nullopt;
}

}  // namespace tockwell::remote
