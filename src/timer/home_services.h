// SPDX-License-Identifier: MIT
#pragma once

#include "platform/audio.h"
#include "platform/error_log.h"
#include "platform/operating_system.h"
#include "platform/pip.h"
#include "platform/preference_store.h"
#include "platform/scheduler.h"
#include "platform/wake_lock.h"

namespace tockwell {

// The platform services the home state works with. They outlive the home state.
struct HomeServices {
    Scheduler& scheduler;
    PreferenceStoreProvider& preferences;
    AudioService& audio;
    WakeLock& wakeLock;
    PipService& pip;
    SystemChrome& systemChrome;
    ErrorLog& errorLog;
    OperatingSystem os = currentOperatingSystem();
};

}  // namespace tockwell
