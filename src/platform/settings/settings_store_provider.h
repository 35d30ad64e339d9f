// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/preference_store.h"
#include "platform/scheduler.h"
#include "platform/settings/settings_diagnostics.h"
#include "platform/settings_directory.h"

namespace tockwell {

// Hands out the JSON settings store. The first request locates the directory and reads
// the file; every later request gets the same instance.
//
// When the store cannot be opened at all (no HOME on Linux, the AppData request refused
// on Windows), the request still yields a store: one kept in memory only, so that the
// app gets past its blank start screen with default settings and its toggles keep
// working for the run. The reason is reported once per request, and every write to that
// store reports that it is kept in memory only. The failure itself is not remembered:
// each later request tries to open the file again, and the first success becomes the
// instance for good. Until then, requests share one in-memory store, so values written
// during the run are not lost when a request is repeated. They are not copied into the
// file once it opens: from then on the file's values count.
class SettingsStoreProvider final : public PreferenceStoreProvider {
public:
    using LocateDirectory = std::function<SettingsDirectory()>;

    explicit SettingsStoreProvider(Scheduler& scheduler,
                                   LocateDirectory locate = locatePlatformSettingsDirectory,
                                   SettingsDiagnostics diagnostics = printSettingsDiagnostic);
    SettingsStoreProvider(const SettingsStoreProvider&) = delete;
    SettingsStoreProvider& operator=(const SettingsStoreProvider&) = delete;

    // `done` runs on the event loop, never inside this call. It always gets a store.
    void obtain(std::function<void(std::shared_ptr<PreferenceStore>, const std::string& error)>
                    done) override;
    std::shared_ptr<PreferenceStore> obtainNow(std::string& error) override;

private:
    struct Instances;
    // The instance, or nullptr with `error` set when opening it threw.
    static std::shared_ptr<PreferenceStore> obtainFrom(Instances& instances, std::string& error);
    Scheduler& scheduler_;
    // Shared with the posted tasks, so that a task still queued when the provider goes
    // away has what it needs.
    std::shared_ptr<Instances> instances_;
};

// The provider of the app's one process-wide store. The scheduler of the first call is
// kept for the life of the process.
PreferenceStoreProvider& processSettingsStoreProvider(Scheduler& scheduler);

}  // namespace tockwell
