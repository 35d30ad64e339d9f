// SPDX-License-Identifier: MIT
// tockwell: the Linux and macOS runner. It starts the engine on the project beside
// the executable, makes the app's view and runs the event loop. The app's entry
// prepares and shows the window itself (minimum size, title, then show and focus),
// so the runner never shows it: the window appears once, in its final state.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

#include "display_check.h"
#include "identity/tockwell_identity.h"
#include "lumaret_engine.h"
#include "startup_trace.h"

namespace {

using tockwell::runner::DisplayCheck;

// The initial size of the view, in physical pixels.
constexpr int kInitialWidth = 1280;
constexpr int kInitialHeight = 720;
// How long the process may take to end once the app has shut down, in seconds.
constexpr int kExitGraceSeconds = 3;

// Checks the display Qt is going to use, where the runner can (see DisplayCheck).
// Returns false, after saying why, when there is none; `connection` keeps the
// display's server from resetting until Qt has connected too.
bool displayIsReachable(int argc, char** argv,
                        std::unique_ptr<tockwell::runner::XConnection>& connection) {
#if defined(__APPLE__)
    (void)argc, (void)argv, (void)connection;
    return true;
#else
    const DisplayCheck check =
        tockwell::runner::displayCheckFor(tockwell::runner::displaySettingsOf(argc, argv));
    switch (check.kind) {
        case DisplayCheck::Kind::None:
            return true;
        case DisplayCheck::Kind::ConnectX:
            connection = tockwell::runner::XConnection::open(check.xDisplay);
            if (connection) return true;
            tockwell::identity::writeMessageLine("cannot connect to display \"" + check.xDisplay +
                                                 "\".");
            break;
        case DisplayCheck::Kind::NoDisplay:
            tockwell::identity::writeMessageLine(
                "cannot connect to display: none is set (DISPLAY and WAYLAND_DISPLAY are "
                "empty).");
            break;
    }
    std::fputs(
        "Tockwell needs a graphical session. Without one, run it on a virtual display:\n"
        "  xvfb-run -a tockwell\n",
        stderr);
    return false;
#endif
}

// Ends the process after the grace period unless it has ended by then. Everything of
// ours is closed by now; what is left are the libraries' exit handlers, and one may
// wait for a thread stuck in a system call: Qt Multimedia's holds a lock while a sound
// server that accepts connections but never answers keeps it waiting.
void endWithinGracePeriod(int exitCode) {
    std::fflush(nullptr);
    std::thread([exitCode] {
        std::this_thread::sleep_for(std::chrono::seconds(kExitGraceSeconds));
        ::_exit(exitCode);
    }).detach();
}

}  // namespace

int main(int argc, char** argv) {
    // A closed stderr or stdout (`tockwell 2>&1 | head -1`, a terminal gone) makes a
    // write fail, which is no reason to stop: without this, the first message after
    // it would end the process.
    lumaret::startupMark("main entered");
    std::signal(SIGPIPE, SIG_IGN);

    // Relative paths: the engine resolves them against the executable's own folder.
    LumaretEngineProperties properties{};
    properties.struct_size = sizeof(properties);
    const std::string dataFolder(tockwell::identity::kDataFolder);
    const std::string assetsPath = dataFolder + "/lumaret_assets";
    const std::string icuDataPath = dataFolder + "/icudtl.dat";
    const std::string appModulePath =
        dataFolder + "/" + std::string(tockwell::identity::kAppModule);
    properties.assets_path = assetsPath.c_str();
    properties.icu_data_path = icuDataPath.c_str();
    properties.aot_library_path = appModulePath.c_str();
    properties.entry_point_name = nullptr;
    properties.entry_point_argc = argc > 1 ? argc - 1 : 0;
    properties.entry_point_argv = argc > 1 ? const_cast<const char**>(argv + 1) : nullptr;

    // --help, --version and a bad command line need no display.
    if (const int exitCode = LumaretEngineCheckArguments(&properties); exitCode >= 0) {
        return exitCode;
    }
    lumaret::startupMark("arguments checked (app library loaded)");
    std::unique_ptr<tockwell::runner::XConnection> display;
    if (!displayIsReachable(argc, argv, display)) return 1;

    lumaret::startupMark("display checked");
    LumaretEngineRef engine = LumaretEngineCreate(&properties);
    lumaret::startupMark("engine created (QGuiApplication)");
    // Qt is connected to the display by now (or has failed to).
    display.reset();
    if (engine == nullptr) {
        std::fputs("Failed to create engine.\n", stderr);
        return 1;
    }
    LumaretViewControllerRef controller =
        LumaretViewControllerCreate(kInitialWidth, kInitialHeight, engine);
    if (controller == nullptr) {
        // The reason names the file and what the loader said: the first thing to fix.
        const char* reason = LumaretEngineGetLastError(engine);
        if (reason != nullptr && reason[0] != '\0') {
            std::fprintf(stderr, "Failed to create view controller: %s\n", reason);
        } else {
            std::fputs("Failed to create view controller.\n", stderr);
        }
        LumaretEngineDestroy(engine);
        return 1;
    }
    lumaret::startupMark("view created (app entry returned), event loop starts");
    const int exitCode = LumaretEngineRunLoop(engine);
    // Closes the app (its home screen is disposed) and releases the engine.
    LumaretViewControllerDestroy(controller);
    endWithinGracePeriod(exitCode);
    return exitCode;
}
