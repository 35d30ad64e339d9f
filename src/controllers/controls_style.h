// SPDX-License-Identifier: MIT
#pragma once

namespace tockwell {

// Selects the Qt Quick Controls style of the screens ("Material"), over any style the
// environment names. Must run before the QML engine loads the first control, so the
// app entry calls it right after the QGuiApplication exists.
void selectControlsStyle();

}  // namespace tockwell
