// SPDX-License-Identifier: MIT
#include "platform/linux/gio_application_id.h"

#include <dlfcn.h>

#include <cstring>

namespace tockwell {
namespace {

// GIO is reached through dlopen so that Tockwell neither links nor needs it.
using GetDefaultApplication = void* (*)();
using GetApplicationId = const char* (*)(void* application);

template <typename Function>
Function lookUp(void* library, const char* name) {
    void* symbol = dlsym(library, name);
    Function function = nullptr;
    // Object and function pointers do not convert into each other in ISO C++.
    static_assert(sizeof(symbol) == sizeof(function));
    std::memcpy(&function, &symbol, sizeof(function));
    return function;
}

}  // namespace

std::optional<std::string> defaultGioApplicationId() {
    // RTLD_NOLOAD: only find GIO when the process has it already (the development name
    // first, then the run-time name).
    void* gio = nullptr;
    for (const char* name : {"libgio-2.0.so", "libgio-2.0.so.0"}) {
        gio = dlopen(name, RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
        if (gio != nullptr) break;
    }
    if (gio == nullptr) return std::nullopt;

    std::optional<std::string> id;
    const auto getDefault = lookUp<GetDefaultApplication>(gio, "g_application_get_default");
    const auto getId = lookUp<GetApplicationId>(gio, "g_application_get_application_id");
    if (getDefault != nullptr && getId != nullptr) {
        if (void* application = getDefault(); application != nullptr) {
            const char* text = getId(application);
            if (text != nullptr && *text != '\0') id = text;
        }
    }
    // Balances the reference that dlopen took; GIO stays loaded for its other users.
    dlclose(gio);
    return id;
}

}  // namespace tockwell
