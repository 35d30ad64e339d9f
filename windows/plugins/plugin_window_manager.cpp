// SPDX-License-Identifier: MIT
#include "plugin_window_manager.h"

#include "main/desktop_window_manager.h"

#include <chrono>
#include <string>

#include "tockwell_window_manager_plugin.h"

namespace tockwell {
namespace {

// The host puts the engine's view into its window right after the app's entry has
// returned; readiness is probed every few milliseconds for at most a few seconds.
constexpr std::chrono::milliseconds kReadinessProbe{5};
constexpr std::chrono::seconds kReadinessLimit{5};
// Dividing one duration by another gives a plain count: 5 s / 5 ms = 1000 probes. The limit counts
// probes, not elapsed time, so late timer ticks lengthen the wait.
constexpr auto kReadinessProbes = kReadinessLimit / kReadinessProbe;

}  // namespace

PluginWindowManager::PluginWindowManager(Scheduler& scheduler) : scheduler_(scheduler) {}

// Posted tasks hold their own reference to the flag, so they can still read it once this object is
// gone.
PluginWindowManager::~PluginWindowManager() {
    *alive_ = false;
}

// Callers pass the plugin call's result as `succeeded`, so the window has already been acted on
// and only the report is deferred. `what` is kept as a bare pointer until the task runs, so pass a
// string literal; it completes the sentence "could not ...".
void PluginWindowManager::answer(Completion done, bool succeeded, const char* what) {
    scheduler_.post([alive = alive_, done = std::move(done), succeeded, what] {
        if (!*alive || !done) return;
        if (succeeded) {
            done(std::nullopt);
        } else {
            done(std::string("the window-manager plugin could not ") + what);
        }
    });
}

// Takes the plugin function uncalled: the question is put inside the posted task, so the reply
// describes the window at that moment, not at the time of the request.
void PluginWindowManager::ask(BoolReply reply, bool (*question)()) {
    scheduler_.post([alive = alive_, reply = std::move(reply), question] {
        if (!*alive) return;
        // The plugin answers false for "no" and for "no window"; the readiness test
        // tells the two apart.
        if (!TockwellWindowManagerIsReadyToShow()) {
            // The false here is only a filler; a caller must look at the error before trusting the
            // value.
            reply(false, "the window-manager plugin knows no window");
            return;
        }
        reply(question(), std::nullopt);
    });
}

// `done` is still posted, never called from inside this request; the failure wording goes unused
// because the result is fixed to true.
void PluginWindowManager::ensureInitialized(Completion done) {
    // The host registered the plugin before the view existed; nothing to set up.
    answer(std::move(done), true, "initialise");
}

void PluginWindowManager::waitUntilReadyToShow(Completion done) {
    // Shared, because the callback is not mutable and can change the count only through a pointer.
    auto probes = std::make_shared<int>(0);
    readinessProbe_ =
        scheduler_.startPeriodic(kReadinessProbe, [this, probes, done = std::move(done)] {
            const bool ready = TockwellWindowManagerIsReadyToShow();
            // Only unready probes are counted. The 1000th raises the count to 1000, which is no
            // longer below the limit, so it falls through and reports the failure.
            if (!ready && ++*probes < kReadinessProbes) return;
            // Cancelled before `done` runs, so that the probing has ended by the time the caller
            // reacts.
            readinessProbe_->cancel();
            if (ready) {
                done(std::nullopt);
            } else {
                done("the host's window did not take the view within " +
                     std::to_string(kReadinessLimit.count()) + " seconds");
            }
        });
}

void PluginWindowManager::isFullScreen(BoolReply reply) {
    ask(std::move(reply), TockwellWindowManagerIsFullScreen);
}

void PluginWindowManager::setFullScreen(bool fullScreen, Completion done) {
    if (fullScreen) {
        // The app only ever leaves full-screen.
        answer(std::move(done), false, "enter full-screen");
        return;
    }
    answer(std::move(done), TockwellWindowManagerLeaveFullScreen(), "leave full-screen");
}

void PluginWindowManager::isMaximized(BoolReply reply) {
    ask(std::move(reply), TockwellWindowManagerIsMaximized);
}

void PluginWindowManager::unmaximize(Completion done) {
    answer(std::move(done), TockwellWindowManagerUnmaximize(), "unmaximise the window");
}

void PluginWindowManager::isMinimized(BoolReply reply) {
    ask(std::move(reply), TockwellWindowManagerIsMinimized);
}

void PluginWindowManager::restore(Completion done) {
    answer(std::move(done), TockwellWindowManagerRestore(), "restore the window");
}

void PluginWindowManager::setMinimumSize(double width, double height, double devicePixelRatio,
                                         Completion done) {
    answer(std::move(done), TockwellWindowManagerSetMinimumSize(width, height, devicePixelRatio),
           "set the minimum size");
}

void PluginWindowManager::setTitle(std::string_view title, Completion done) {
    // A string_view need not end in a null character, so the title is copied; the temporary lives
    // until the plugin call has returned.
    answer(std::move(done), TockwellWindowManagerSetTitle(std::string(title).c_str()),
           "set the title");
}

void PluginWindowManager::show(Completion done) {
    answer(std::move(done), TockwellWindowManagerShow(), "show the window");
}

void PluginWindowManager::focus(Completion done) {
    answer(std::move(done), TockwellWindowManagerFocus(), "focus the window");
}

// The caller owns the manager, which keeps only a reference to `scheduler`; the scheduler must
// outlive it.
std::unique_ptr<WindowManager> makeHostWindowManager(Scheduler& scheduler) {
    return std::make_unique<PluginWindowManager>(scheduler);
}

}  // namespace tockwell
