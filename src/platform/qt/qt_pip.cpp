// SPDX-License-Identifier: MIT
#include "platform/qt/qt_pip.h"

#include <memory>

#include <QMetaObject>
#include <QObject>

namespace tockwell {
namespace {

// Answers a picture-in-picture controller's calls with fixed results: false, an error text, or a
// single NotAvailable status. Each answer goes through later() as a queued call on context_, so a
// caller never gets it inside its own call.
class UnavailablePipController : public PipController {
public:
    void isAutoPipAvailable(std::function<void(std::optional<bool>)> answer) override {
        later([answer = std::move(answer)] { answer(false); });
    }

    void toggleAutoPip(bool, int, int, Completion done) override {
        later([done = std::move(done)] {
            if (done) done("picture-in-picture is not available on this system");
        });
    }

    Subscription watchStatus(std::function<void(PipStatus)> listener) override {
        // The queued task and the Subscription's function share this flag, so clearing it before
        // the event loop reaches the task keeps the listener from being called.
        auto active = std::make_shared<bool>(true);
        later([active, listener = std::move(listener)] {
            if (*active) listener(PipStatus::NotAvailable);
        });
        return Subscription([active] { *active = false; });
    }

    // Destroying the context drops the calls still queued on it, and later() ignores new ones from
    // then on, so their callbacks never run.
    void dispose() override { context_.reset(); }

private:
    // Answers come on the event loop, as from a real controller, and not at all once
    // the controller is released.
    void later(std::function<void()> task) {
        if (context_)
            QMetaObject::invokeMethod(context_.get(), std::move(task), Qt::QueuedConnection);
    }

    std::unique_ptr<QObject> context_ = std::make_unique<QObject>();
};

}  // namespace

std::unique_ptr<PipController> UnavailablePipService::createController(std::chrono::milliseconds) {
    return std::make_unique<UnavailablePipController>();
}

}  // namespace tockwell
