// SPDX-License-Identifier: MIT
// The wake lock of the systems whose service is not built (iOS, Android): every
// request answers that it is not supported, and the timer runs on.
#include "platform/wake_lock.h"

namespace tockwell {
namespace {

class UnavailableWakeLock final : public WakeLock {
public:
    void setHeld(bool, Completion done) override {
        if (done) done("keeping the display awake is not supported here");
    }
};

}  // namespace

std::unique_ptr<WakeLock> makePlatformWakeLock() {
    return std::make_unique<UnavailableWakeLock>();
}

}  // namespace tockwell
