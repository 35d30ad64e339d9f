// SPDX-License-Identifier: MIT
// tockwell: the Linux and macOS runner. It starts the engine on the project beside
// the executable, makes the app's view and runs the event loop. The app's entry
// prepares and shows the window itself (minimum size, title, then show and focus),
// so the runner never shows it: the window appears once, in its final state.
#include <cstdio>

#include "lumaret_engine.h"

namespace {

// The initial size of the view, in physical pixels.
constexpr int kInitialWidth = 1280;
constexpr int kInitialHeight = 720;

}  // namespace

int main(int argc, char** argv) {
    // Relative paths: the engine resolves them against the executable's own folder.
    LumaretEngineProperties properties{};
    properties.struct_size = sizeof(properties);
    properties.assets_path = "data/lumaret_assets";
    properties.icu_data_path = "data/icudtl.dat";
    properties.aot_library_path = "data/app.so";
    properties.entry_point_name = nullptr;
    properties.entry_point_argc = argc > 1 ? argc - 1 : 0;
    properties.entry_point_argv = argc > 1 ? const_cast<const char**>(argv + 1) : nullptr;

    LumaretEngineRef engine = LumaretEngineCreate(&properties);
    if (engine == nullptr) {
        std::fputs("Failed to create engine.\n", stderr);
        return 1;
    }
    LumaretViewControllerRef controller =
        LumaretViewControllerCreate(kInitialWidth, kInitialHeight, engine);
    if (controller == nullptr) {
        std::fputs("Failed to create view controller.\n", stderr);
        LumaretEngineDestroy(engine);
        return 1;
    }
    const int exitCode = LumaretEngineRunLoop(engine);
    // Closes the app (its home screen is disposed) and releases the engine.
    LumaretViewControllerDestroy(controller);
    return exitCode;
}
