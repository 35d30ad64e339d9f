// SPDX-License-Identifier: MIT
#pragma once

#include "platform/error_log.h"
#include "platform/operating_system.h"

namespace tockwell {

// Failures of requests nobody waits for, as qWarning() lines ("tockwell: ...") on
// the debug output; nothing is shown to the user.
class QtErrorLog : public ErrorLog {
public:
    void report(std::string_view message) override;
};

// The system bars of phones. Only Android's navigation bar colour is ever set, and
// Android is not built yet: on every system built now there is nothing to colour.
class NoSystemChrome : public SystemChrome {
public:
    void setNavigationBarColor(std::uint32_t) override {}
};

}  // namespace tockwell
