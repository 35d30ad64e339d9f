// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

#include "lumaret_engine.h"

namespace tockwell_plugins {

// The engine's view window for a registrar, or nullptr.
inline HWND ViewWindowOf(LumaretPluginRegistrarRef registrar) {
    if (registrar == nullptr) return nullptr;
    LumaretViewRef view = LumaretPluginRegistrarGetView(registrar);
    if (view == nullptr) return nullptr;
    return static_cast<HWND>(LumaretViewGetNativeWindow(view));
}

// The host's top-level window that holds the registrar's view, or nullptr while the view is
// not inside one. Looked up at each use: plugins are registered before the host makes the
// view its content, and the window may be replaced.
inline HWND TopLevelWindowOf(LumaretPluginRegistrarRef registrar) {
    HWND view = ViewWindowOf(registrar);
    if (view == nullptr) return nullptr;
    HWND root = GetAncestor(view, GA_ROOT);
    if (root == nullptr || root == view) return nullptr;
    return root;
}

// UTF-8 to UTF-16; empty for nothing or invalid UTF-8.
inline std::wstring ToUtf16(const char* utf8) {
    if (utf8 == nullptr) return {};
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, nullptr, 0);
    if (size == 0) return {};
    std::wstring utf16(static_cast<size_t>(size), L'\0');
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, utf16.data(), size) == 0) {
        return {};
    }
    utf16.resize(static_cast<size_t>(size) - 1);
    return utf16;
}

}  // namespace tockwell_plugins
