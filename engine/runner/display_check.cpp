// SPDX-License-Identifier: MIT
#include "display_check.h"

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#if defined(TOCKWELL_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace tockwell::runner {
namespace {

// Works out from arguments and environment whether Qt will use X11, and on which display, then
// tries to connect to it. displaySettingsOf gathers the raw values, displayCheckFor decides from
// them alone, and XConnection::open does the connecting. An unset variable and an empty one count
// the same.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Qt takes its options with one dash or two.
bool isOption(const char* arg, const char* name) {
    if (arg[0] != '-') return false;
    // For "--platform" this skips one dash, so that arg + 1 below is "platform" in both spellings.
    if (arg[1] == '-') ++arg;
    return std::strcmp(arg + 1, name) == 0;
}

std::vector<std::string> platformNames(const std::string& list) {
    // "name:option=value;fallback:..." -> the names.
    std::vector<std::string> names;
    std::istringstream entries(list);
    std::string entry;
    while (std::getline(entries, entry, ';')) {
        // Without a colon find gives npos and the whole entry is the name: "xcb:a=b;wayland"
        // yields "xcb" and "wayland".
        const std::string name = entry.substr(0, entry.find(':'));
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

}  // namespace

DisplaySettings displaySettingsOf(int argc, char** argv) {
    DisplaySettings settings;
    // Stops one short of the end, as an option needs a value after it; when an option is repeated,
    // the last one wins.
    for (int i = 1; i + 1 < argc; ++i) {
        if (isOption(argv[i], "platform")) settings.platformArgument = argv[i + 1];
        if (isOption(argv[i], "display")) settings.displayArgument = argv[i + 1];
    }
    settings.qpaPlatform = environment("QT_QPA_PLATFORM");
    settings.display = environment("DISPLAY");
    settings.waylandDisplay = environment("WAYLAND_DISPLAY");
    return settings;
}

DisplayCheck displayCheckFor(const DisplaySettings& settings) {
    // An argument that was given wins over the variable even when its value is empty.
    const std::string& requested =
        settings.platformArgument ? *settings.platformArgument : settings.qpaPlatform;
    if (requested.empty()) {
        // Qt's default: Wayland in a Wayland session, else X11.
        if (!settings.waylandDisplay.empty()) return {};
    } else {
        for (const std::string& name : platformNames(requested)) {
            // One name other than xcb is enough to leave the choice to Qt.
            if (name != "xcb") return {};
        }
    }
    const std::string& display =
        settings.displayArgument ? *settings.displayArgument : settings.display;
    if (display.empty()) return {DisplayCheck::Kind::NoDisplay, {}};
    return {DisplayCheck::Kind::ConnectX, display};
}

std::unique_ptr<XConnection> XConnection::open(const std::string& display) {
#if defined(TOCKWELL_HAVE_XCB)
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        // xcb_connect returns an object even on failure, and that has to be released too.
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<XConnection>(new XConnection(connection));
#else
    // Without libxcb at build time the runner cannot tell; Qt will.
    (void)display;
    // Non-null although it holds no connection, since null would tell the caller that the display
    // is unreachable.
    return std::unique_ptr<XConnection>(new XConnection(nullptr));
#endif
}

XConnection::~XConnection() {
#if defined(TOCKWELL_HAVE_XCB)
    xcb_disconnect(static_cast<xcb_connection_t*>(connection_));
#endif
}

}  // namespace tockwell::runner
