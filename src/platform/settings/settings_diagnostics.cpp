// SPDX-License-Identifier: MIT
#include "platform/settings/settings_diagnostics.h"

#include <cstdio>
#include <string>

namespace tockwell {

void printSettingsDiagnostic(std::string_view line) {
    // One write call per line, so lines of other threads or processes do not interleave.
    std::string text = "tockwell: settings: ";
    text.append(line);
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

}  // namespace tockwell
