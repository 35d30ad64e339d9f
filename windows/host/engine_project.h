// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// The name of the folder beside the executable that holds the app's module and the
// engine's assets ("data").
std::wstring ShippedDataFolder();

// What the engine needs to start the app: where the packaged data lies and the arguments
// for the app's entry. A plain value; the window keeps its own copy.
struct EngineProject {
    // Builds the three data paths from the data folder's name ("data" gives
    // data\lumaret_assets, data\icudtl.dat and data\app.so). They stay relative: the engine
    // resolves them against the folder that holds the executable.
    explicit EngineProject(const std::wstring& dataFolder);

    std::wstring assetsFolder;
    std::wstring icuDataFile;
    std::wstring aotLibraryFile;
    // Empty: the app's default entry routine.
    std::string entryPointName;
    // UTF-8, without the program's name.
    std::vector<std::string> entryPointArguments;
};
