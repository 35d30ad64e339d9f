// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace tockwell {

// The id of the process's default GIO application (the id under which a hosting program
// registered itself), or nothing when GIO is not loaded in this process, there is no
// default application, or it has no id. Never loads GIO into a process that has not
// loaded it already: such a process cannot have a default GIO application.
std::optional<std::string> defaultGioApplicationId();

}  // namespace tockwell
