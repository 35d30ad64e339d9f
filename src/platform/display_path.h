// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace tockwell {

// `path` as UTF-8 text for a diagnostic line. Never throws, also for a Windows path that
// has no UTF-8 form.
std::string displayPath(const std::filesystem::path& path);

}  // namespace tockwell
