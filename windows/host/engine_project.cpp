// SPDX-License-Identifier: MIT
#include "engine_project.h"

#include <string_view>

#include "identity/tockwell_identity.h"

namespace {

// The identity's names are ASCII: each character widens to itself.
std::wstring Widened(std::string_view ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

}  // namespace

std::wstring ShippedDataFolder() {
    return Widened(tockwell::identity::kDataFolder);
}

EngineProject::EngineProject(const std::wstring& dataFolder)
    : assetsFolder(dataFolder + L"\\lumaret_assets"),
      icuDataFile(dataFolder + L"\\icudtl.dat"),
      aotLibraryFile(dataFolder + L"\\" + Widened(tockwell::identity::kAppModule)) {}
