// SPDX-License-Identifier: MIT
// Plain Win32, shared by the Qt engine and the stand-in engine of the Windows tests.
#include "view_holder.h"

namespace lumaret {
namespace {

constexpr wchar_t kHolderClassName[] = L"LUMARET_VIEW_HOLDER";

// The module this code is linked into (the engine DLL), which owns the window class.
HMODULE thisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&thisModule), &module);
    return module;
}

void registerHolderClass(HMODULE module) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = module;
    windowClass.lpszClassName = kHolderClassName;
    // Fails harmlessly when a previous view registered it already.
    RegisterClassW(&windowClass);
}

}  // namespace

ViewHolder::ViewHolder() {
    HMODULE module = thisModule();
    registerHolderClass(module);
    window_ = CreateWindowExW(0, kHolderClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              module, nullptr);
}

ViewHolder::~ViewHolder() {
    if (window_ != nullptr) DestroyWindow(window_);
}

bool isVisibleFramelessChild(HWND view) {
    const LONG_PTR style = GetWindowLongPtrW(view, GWL_STYLE);
    const LONG_PTR frame = WS_CAPTION | WS_THICKFRAME | WS_BORDER | WS_DLGFRAME;
    return (style & WS_CHILD) != 0 && (style & WS_POPUP) == 0 && (style & WS_VISIBLE) != 0 &&
           (style & frame) == 0;
}

}  // namespace lumaret
