// SPDX-License-Identifier: MIT
#include "platform/qt/qsettings_store_provider.h"

#include <utility>

#include <QCoreApplication>
#include <QMetaObject>

#include "platform/qt/qsettings_store.h"

namespace tockwell {
namespace {

// Opens the store on the first request and shares it with later ones. obtain() gets there through
// a posted task and the provider's obtainNow() directly, but both end in State::obtainNow(). State
// has no lock, so both must run on one thread.
const char* describe(QSettings::Status status) {
    switch (status) {
        case QSettings::NoError:
            return "no error";
        case QSettings::AccessError:
            return "no access";
        case QSettings::FormatError:
            return "damaged";
    }
    return "unknown error";
}

}  // namespace

struct QSettingsStoreProvider::State {
    OpenSettings open;
    Diagnostics diagnostics;
    std::shared_ptr<QSettingsStore> store;

    std::shared_ptr<QSettingsStore> obtainNow() {
        if (store) return store;
        std::unique_ptr<QSettings> settings = open();
        // Read before `settings` is moved into the store below, which leaves it null.
        const QSettings::Status status = settings->status();
        if (status != QSettings::NoError) {
            diagnostics("the preferences in " + settings->fileName().toStdString() +
                        " cannot be read (" + describe(status) + "); starting from defaults");
        }
        // Reached after a read error too; keeping the store is what stops the next request from
        // reporting again.
        store = std::make_shared<QSettingsStore>(std::move(settings));
        return store;
    }
};

QSettingsStoreProvider::QSettingsStoreProvider(OpenSettings open, Post post,
                                               Diagnostics diagnostics)
    : post_(std::move(post)),
      state_(std::make_shared<State>(State{std::move(open), std::move(diagnostics), nullptr})) {}

void QSettingsStoreProvider::obtain(
    std::function<void(std::shared_ptr<PreferenceStore>, const std::string& error)> done) {
    // The store is opened when the task runs, not here; the error text stays empty because read
    // problems go to the diagnostics.
    post_([state = state_, done = std::move(done)] { done(state->obtainNow(), std::string()); });
}

std::shared_ptr<PreferenceStore> QSettingsStoreProvider::obtainNow(std::string&) {
    return state_->obtainNow();
}

void QSettingsStoreProvider::release() {
    // Callers that still hold the old store keep it alive beside the one opened next.
    state_->store.reset();
}

void postToQtEventLoop(std::function<void()> task) {
    // Queued explicitly, since the default connection would run the task at once on the
    // application's own thread.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(task), Qt::QueuedConnection);
}

}  // namespace tockwell
