// SPDX-License-Identifier: MIT
#include "platform/linux/settings_directory_linux.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/display_path.h"
#include "platform/linux/gio_application_id.h"

namespace tockwell {
namespace fs = std::filesystem;

namespace {

// Finds, and if need be creates, the per-user settings directory on Linux. The environment, the
// GIO application id and the executable's path are first gathered into one struct; the lookup then
// works from that struct and the file system alone. It settles the data home, then the directory
// name, and prefers an existing directory over a new one. File system errors come back as a status
// with a text instead of being thrown.
std::optional<std::string> environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

fs::path runningExecutable() {
    std::error_code error;
    std::string target = fs::read_symlink("/proc/self/exe", error).string();
    if (error) return {};
    // The kernel marks a program whose file was replaced or removed while it runs.
    constexpr std::string_view kDeleted = " (deleted)";
    // "/opt/bin/tockwell (deleted)" loses its last 10 characters, so the directory name derived
    // from it stays the same while the program is being replaced.
    if (target.ends_with(kDeleted)) target.resize(target.size() - kDeleted.size());
    return target;
}

// A path that is missing or cannot be examined counts as no directory, without an exception.
bool isDirectory(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

}  // namespace

LinuxSettingsInputs currentLinuxSettingsInputs() {
    return LinuxSettingsInputs{
        .xdgDataHome = environmentVariable("XDG_DATA_HOME"),
        .home = environmentVariable("HOME"),
        .applicationId = defaultGioApplicationId(),
        .executable = runningExecutable(),
    };
}

SettingsDirectory locateLinuxSettingsDirectory(const LinuxSettingsInputs& inputs) {
    using Status = SettingsDirectory::Status;
    fs::path dataHome;
    // A relative XDG_DATA_HOME is invalid (the base directory rules say to ignore it): it
    // would move the settings with the working directory.
    if (inputs.xdgDataHome && fs::path(*inputs.xdgDataHome).is_absolute()) {
        dataHome = *inputs.xdgDataHome;
    } else if (inputs.home && !inputs.home->empty()) {
        dataHome = fs::path(*inputs.home) / ".local" / "share";
    } else {
        return {Status::CannotOpen, {}, "HOME is not set"};
    }

    // "tockwell.bin" gives "tockwell"; an unknown, empty executable path gives an empty name.
    const std::string executableName = inputs.executable.stem().string();
    const std::string applicationId = inputs.applicationId && !inputs.applicationId->empty()
                                          ? *inputs.applicationId
                                          : executableName;
    if (applicationId.empty()) {
        return {Status::NoDirectory, {}, "neither an application id nor a program name is known"};
    }

    const fs::path directory = dataHome / applicationId;
    if (isDirectory(directory)) return {Status::Found, directory, {}};
    // The order matters: the older directory is taken only while the one named after the
    // application id is missing. Creating that one first would hide the settings kept in the older
    // one.
    if (!executableName.empty()) {
        const fs::path older = dataHome / executableName;
        if (isDirectory(older)) return {Status::Found, older, {}};
    }
    std::error_code error;
    fs::create_directories(directory, error);
    // The second check catches a path that is still no directory although no error was set;
    // error.message() would have nothing useful to say there.
    if (error || !isDirectory(directory)) {
        const std::string reason = error ? error.message() : "a file is in the way";
        return {Status::NoDirectory, {}, "cannot create " + displayPath(directory) + ": " + reason};
    }
    return {Status::Found, directory, {}};
}

SettingsDirectory locatePlatformSettingsDirectory() {
    return locateLinuxSettingsDirectory(currentLinuxSettingsInputs());
}

}  // namespace tockwell
