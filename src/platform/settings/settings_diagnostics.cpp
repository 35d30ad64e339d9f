// SPDX-License-Identifier: MIT
#include "platform/settings/settings_diagnostics.h"

#include <string>

#include "identity/tockwell_identity.h"

namespace tockwell {

// Adds only "settings: " itself; the "tockwell: " before it has to come from
// identity::writeMessageLine().
void printSettingsDiagnostic(std::string_view line) {
    std::string text = "settings: ";
    text.append(line);
    identity::writeMessageLine(text);
}

}  // namespace tockwell
