// SPDX-License-Identifier: MIT
#include "platform/settings/settings_store_provider.h"

#include <exception>
#include <utility>

#include "platform/settings/json_settings_store.h"

namespace tockwell {

// Chooses, for each request, between the store backed by the settings file and one kept in memory.
// Immediate and posted requests both pass through obtainFrom, which turns a standard exception
// into a null store plus an error text, and reach Instances::obtainNow, which makes the choice and
// caches it. The cached pointers are shared without a lock, so requests must run on the thread
// that runs the scheduler's tasks.
struct SettingsStoreProvider::Instances {
    LocateDirectory locate;
    SettingsDiagnostics diagnostics;
    std::shared_ptr<PreferenceStore> opened;    // the instance, once opened
    std::shared_ptr<PreferenceStore> inMemory;  // stands in while the store cannot be opened

    std::shared_ptr<PreferenceStore> obtainNow() {
        if (opened) return opened;
        const SettingsDirectory directory = locate();
        switch (directory.status) {
            case SettingsDirectory::Status::Found:
                // If this throws, `opened` stays null and `inMemory` is kept, so the next request
                // starts again from locate().
                opened = JsonSettingsStore::openFile(directory.path, diagnostics);
                inMemory.reset();
                return opened;
            case SettingsDirectory::Status::NoDirectory:
                // A store without a directory is a working store that cannot persist:
                // there is nothing to try again.
                diagnostics("no settings directory (" + directory.error +
                            "); settings are kept in memory only");
                opened = JsonSettingsStore::inMemory(directory.error, diagnostics);
                return opened;
            case SettingsDirectory::Status::CannotOpen:
                break;
        }
        diagnostics("the settings store cannot be opened (" + directory.error +
                    "); settings are kept in memory for now");
        if (!inMemory) inMemory = JsonSettingsStore::inMemory(directory.error, diagnostics);
        return inMemory;
    }
};

std::shared_ptr<PreferenceStore> SettingsStoreProvider::obtainFrom(Instances& instances,
                                                                   std::string& error) {
    try {
        return instances.obtainNow();
    } catch (const std::exception& failure) {
        // Out of memory while reading the file, for instance; the next request tries again.
        error = failure.what();
        instances.diagnostics("the settings store cannot be opened: " + error);
    }
    return nullptr;
}

SettingsStoreProvider::SettingsStoreProvider(Scheduler& scheduler, LocateDirectory locate,
                                             SettingsDiagnostics diagnostics)
    : scheduler_(scheduler),
      instances_(std::make_shared<Instances>(
          Instances{std::move(locate), std::move(diagnostics), nullptr, nullptr})) {}

void SettingsStoreProvider::obtain(
    std::function<void(std::shared_ptr<PreferenceStore>, const std::string& error)> done) {
    scheduler_.post([instances = instances_, done = std::move(done)] {
        std::string error;
        std::shared_ptr<PreferenceStore> store = obtainFrom(*instances, error);
        done(std::move(store), error);
    });
}

std::shared_ptr<PreferenceStore> SettingsStoreProvider::obtainNow(std::string& error) {
    // `error` is written only when opening threw, so falling back to memory leaves it unchanged. A
    // task still queued by obtain() then finds whatever this call opened.
    return obtainFrom(*instances_, error);
}

PreferenceStoreProvider& processSettingsStoreProvider(Scheduler& scheduler) {
    // The provider keeps a reference to the scheduler, which must therefore outlive every later
    // obtain().
    static SettingsStoreProvider provider(scheduler);
    return provider;
}

}  // namespace tockwell
