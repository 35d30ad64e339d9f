// SPDX-License-Identifier: MIT
#pragma once

#include "home/home_services.h"

namespace tockwell {

// The platform services the home screen is built on. The app entry calls this once
// before it loads the QML root, so the screen's controller finds them when QML
// creates it. HomeServices holds references: the caller keeps the services alive for
// as long as the QML engine lives. A second call replaces the first (tests do this
// between cases); controllers made before keep the services they were made with.
void setHomeServices(const HomeServices& services);

// The services last given to setHomeServices, or nullptr before the first call.
const HomeServices* currentHomeServices();

// Selects the Qt Quick Controls style of the screens ("Material"). Must run before
// the QML engine loads the first control, so the app entry calls it right after the
// QGuiApplication exists.
void selectControlsStyle();

}  // namespace tockwell
