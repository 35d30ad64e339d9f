// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace tockwell::programme {

// The programme's folders inside the app's data folder (beside the settings file, never
// in it): the session logs (SessionLog) and the last good copies of schedules fetched
// from an address (ScheduleLoader).
inline constexpr std::string_view kSessionLogFolder = "session-logs";
inline constexpr std::string_view kScheduleCacheFolder = "schedule-cache";

}  // namespace tockwell::programme
