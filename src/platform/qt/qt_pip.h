// SPDX-License-Identifier: MIT
#pragma once

#include "platform/pip.h"

namespace tockwell {

// Picture-in-picture outside Android: never available. Controllers answer that
// automatic picture-in-picture is not available, report the status NotAvailable once
// to each watcher, and refuse to switch.
class UnavailablePipService : public PipService {
public:
    std::unique_ptr<PipController> createController(
        std::chrono::milliseconds probeInterval) override;
};

}  // namespace tockwell
