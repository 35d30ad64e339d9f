// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tockwell::fleet {

// The user name and password a room or a board gives the broker. They come only from a
// file (--fleet-credentials FILE), never from the command line, where every user of the
// machine can read them, and are never written to a log or to fleet.json.
struct FleetCredentials {
    std::string user;
    std::string password;
};

// The file holds the user name on its first line and the password on its second (a
// final line break, and a carriage return before it, are not part of either). It is
// refused, with the reason, unless it is a regular file of the user running the app that
// no one else may read or write (mode 0600 or 0400), or when it is not two lines.
struct FleetCredentialsRead {
    std::optional<FleetCredentials> credentials;
    std::string error;
};
FleetCredentialsRead readFleetCredentials(const std::filesystem::path& file);

// The two lines of the file's text (the part of readFleetCredentials after the checks of
// the file itself).
FleetCredentialsRead parseFleetCredentials(std::string_view text);

}  // namespace tockwell::fleet
