// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QSettings>

#include "platform/preference_store.h"

namespace tockwell {

// Hands out one QSettingsStore: the first request opens it, every later one gets the same
// instance until release(). A QSettings always opens; a store the system cannot read
// (a damaged file, no access) starts empty, keeps what the app writes in memory, and the
// reason is reported once.
class QSettingsStoreProvider final : public PreferenceStoreProvider {
public:
    using OpenSettings = std::function<std::unique_ptr<QSettings>()>;
    // Runs a task later on the event loop, never inside the call.
    using Post = std::function<void(std::function<void()>)>;
    using Diagnostics = std::function<void(const std::string& line)>;

    QSettingsStoreProvider(OpenSettings open, Post post, Diagnostics diagnostics);
    QSettingsStoreProvider(const QSettingsStoreProvider&) = delete;
    QSettingsStoreProvider& operator=(const QSettingsStoreProvider&) = delete;

    // `done` runs on the event loop, never inside this call. It always gets a store.
    void obtain(std::function<void(std::shared_ptr<PreferenceStore>, const std::string& error)>
                    done) override;
    std::shared_ptr<PreferenceStore> obtainNow(std::string& error) override;

    // Drops the provider's hold on the store; the next request opens it again.
    void release();

private:
    struct State;
    Post post_;
    // Shared with the posted tasks, so that a task still queued when the provider goes
    // away has what it needs.
    std::shared_ptr<State> state_;
};

// Runs `task` on the next turn of the QCoreApplication's event loop.
void postToQtEventLoop(std::function<void()> task);

}  // namespace tockwell
