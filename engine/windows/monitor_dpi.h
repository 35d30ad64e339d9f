// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include <windows.h>

namespace lumaret {

// The DPI of `monitor` as the process sees it (96 stands for 100 %): the monitor's
// effective DPI from shcore.dll (Windows 8.1 and later, looked up at run time), else
// the system DPI of the screen's device context, else 96.
std::uint32_t monitorDpi(HMONITOR monitor);

}  // namespace lumaret
