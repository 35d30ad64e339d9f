// SPDX-License-Identifier: MIT
#pragma once

namespace tockwell::typeface {

// The typeface every text of the app is set in, the clock's too; the remote pages ask
// for it first. The files the app loads for it: src/main/roboto_fonts.cpp.
inline constexpr char kFontFamily[] = "Roboto";

}  // namespace tockwell::typeface
