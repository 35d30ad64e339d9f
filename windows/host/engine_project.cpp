// SPDX-License-Identifier: MIT
#include "engine_project.h"

EngineProject::EngineProject(const std::wstring& dataFolder)
    : assetsFolder(dataFolder + L"\\lumaret_assets"),
      icuDataFile(dataFolder + L"\\icudtl.dat"),
      aotLibraryFile(dataFolder + L"\\app.so") {}
