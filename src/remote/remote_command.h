// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace tockwell::remote {

// Everything a control page may ask of the app: the two buttons of its screen. A
// WebSocket text message is exactly one of these names; anything else closes the
// connection.
enum class RemoteCommand {
    StartStop,  // "startStop": the start button (starts or stops the run)
    Bell,       // "bell": the bell button (the reminder bell on or off)
};

std::optional<RemoteCommand> parseRemoteCommand(std::string_view message);

}  // namespace tockwell::remote
