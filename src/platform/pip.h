// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "platform/completion.h"

namespace tockwell {

enum class PipStatus { NotAvailable, Off, On };

// Picture-in-picture: where the system can shrink the app into a small window.
class PipController {
public:
    virtual ~PipController() = default;
    // Whether automatic picture-in-picture can be used; nothing when no answer came.
    virtual void isAutoPipAvailable(std::function<void(std::optional<bool>)> answer) = 0;
    // While on, the system may move the app into a picture-in-picture window of the
    // given aspect ratio on its own (for example when the user leaves the app).
    virtual void toggleAutoPip(bool on, int aspectWidth, int aspectHeight, Completion done) = 0;
    // The first status, then every status that differs from the one before.
    virtual Subscription watchStatus(std::function<void(PipStatus)> listener) = 0;
    // Stops the status probe and closes the status stream.
    virtual void dispose() = 0;
};

class PipService {
public:
    virtual ~PipService() = default;
    virtual std::unique_ptr<PipController> createController(std::chrono::milliseconds probeInterval) = 0;
};

}  // namespace tockwell
