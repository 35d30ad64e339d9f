// SPDX-License-Identifier: MIT
// The wake lock's bookkeeping, in plain C++ (tested on every system); the IOKit calls
// themselves are in iokit_power_assertions.cpp.
#include "platform/macos/wake_lock_macos.h"

#include <cstdio>
#include <string>
#include <utility>

namespace tockwell {
namespace {

std::string failure(const char* call, std::int32_t result) {
    char text[96];
    std::snprintf(text, sizeof(text), "%s failed with IOReturn 0x%08X", call,
                  static_cast<unsigned>(result));
    return text;
}

}  // namespace

MacWakeLock::MacWakeLock(PowerAssertions assertions) : assertions_(std::move(assertions)) {}

MacWakeLock::~MacWakeLock() {
    if (held_) assertions_.release(*held_);
}

void MacWakeLock::setHeld(bool on, Completion done) {
    std::optional<std::string> error;
    if (on && !held_) {
        std::uint32_t id = 0;
        const std::int32_t result = assertions_.create(&id);
        if (result == 0) {
            held_ = id;
        } else {
            error = failure("IOPMAssertionCreateWithName", result);
        }
    } else if (!on && held_) {
        const std::int32_t result = assertions_.release(*held_);
        // A failed release leaves nothing to retry with: the id is spent either way.
        held_.reset();
        if (result != 0) error = failure("IOPMAssertionRelease", result);
    }
    if (done) done(error);
}

}  // namespace tockwell
