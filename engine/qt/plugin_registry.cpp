// SPDX-License-Identifier: MIT
#include "plugin_registry.h"

namespace lumaret {

// Finds or makes the registrar for a plugin name; the map holds each behind a unique_ptr, so a
// returned pointer stays valid as names are added.
PluginRegistrar* PluginRegistry::registrarFor(std::string_view pluginName) {
    if (pluginName.empty()) return nullptr;
    auto found = registrars_.find(pluginName);
    if (found == registrars_.end()) {
        found = registrars_
                    .emplace(std::string(pluginName),
                             std::make_unique<PluginRegistrar>(std::string(pluginName), engine_))
                    .first;
    }
    return found->second.get();
}

}  // namespace lumaret
