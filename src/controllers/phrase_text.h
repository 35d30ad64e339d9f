// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "base/phrase.h"

namespace tockwell {

// A phrase of the layers without Qt as the screen shows it: its pattern translated under
// its context (with its number, for the plural forms) and its values filled in.
QString translatedText(const Phrase& phrase);

}  // namespace tockwell
