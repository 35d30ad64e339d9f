// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace tockwell {

// Where failures of requests that nobody waits for are reported. Nothing is shown to
// the user.
class ErrorLog {
public:
    virtual ~ErrorLog() = default;
    virtual void report(std::string_view message) = 0;
};

}  // namespace tockwell
