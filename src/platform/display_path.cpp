// SPDX-License-Identifier: MIT
#include "platform/display_path.h"

#include <exception>

namespace tockwell {

// Copies the path's UTF-8 bytes unchanged into a plain string; a conversion that throws gives a
// fixed placeholder text instead.
std::string displayPath(const std::filesystem::path& path) {
    try {
        const std::u8string text = path.u8string();
        return std::string(reinterpret_cast<const char*>(text.data()), text.size());
    } catch (const std::exception&) {
        return "(a path that cannot be shown)";
    }
}

}  // namespace tockwell
