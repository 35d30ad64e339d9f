// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tockwell::runner {

// What decides the display Qt will use: its platform arguments and the environment.
struct DisplaySettings {
    std::optional<std::string> platformArgument;  // -platform NAME
    std::optional<std::string> displayArgument;   // -display NAME (X11)
    std::string qpaPlatform;                      // QT_QPA_PLATFORM
    std::string display;                          // DISPLAY
    std::string waylandDisplay;                   // WAYLAND_DISPLAY
};

// Reads the settings from the program's arguments and the environment.
DisplaySettings displaySettingsOf(int argc, char** argv);

// What to check before Qt starts. Qt's X11 platform aborts the process when it cannot
// connect (exit 134, a core dump, advice to reinstall), so the runner checks first
// where it knows what Qt will try, and leaves every other platform (offscreen, VNC,
// Wayland, a list with any of them) to Qt.
struct DisplayCheck {
    enum class Kind {
        None,       // nothing the runner can check
        ConnectX,   // Qt will use X11 on `xDisplay`: try to connect
        NoDisplay,  // Qt will use X11 and no display is named
    };
    Kind kind = Kind::None;
    std::string xDisplay;
};
DisplayCheck displayCheckFor(const DisplaySettings& settings);

// A connection to an X display, held while Qt makes its own: an X server started
// without -noreset resets when its last client leaves, and would turn Qt away if this
// connection had just been that client.
class XConnection {
public:
    // Null when the display cannot be reached.
    static std::unique_ptr<XConnection> open(const std::string& display);
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

private:
    explicit XConnection(void* connection) : connection_(connection) {}
    void* connection_;
};

}  // namespace tockwell::runner
