// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace tockwell {

// A random version-4 UUID in its text form, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
std::string randomUuidV4();

}  // namespace tockwell
