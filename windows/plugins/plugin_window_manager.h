// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "platform/scheduler.h"
#include "platform/window_manager.h"

namespace tockwell {

// The window manager on Windows: the host's top-level window, reached through the
// host's window-manager plugin (windows/plugins/tockwell_window_manager_plugin.h).
// The plugin's calls are synchronous; their answers are posted through `scheduler`
// so that, as everywhere, no answer comes inside the request.
class PluginWindowManager : public WindowManager {
public:
    explicit PluginWindowManager(Scheduler& scheduler);
    ~PluginWindowManager() override;

    void ensureInitialized(Completion done) override;
    void waitUntilReadyToShow(Completion done) override;
    void isFullScreen(BoolReply reply) override;
    void setFullScreen(bool fullScreen, Completion done) override;
    void isMaximized(BoolReply reply) override;
    void unmaximize(Completion done) override;
    void isMinimized(BoolReply reply) override;
    void restore(Completion done) override;
    void setMinimumSize(double width, double height, double devicePixelRatio,
                        Completion done) override;
    void setTitle(std::string_view title, Completion done) override;
    void show(Completion done) override;
    void focus(Completion done) override;

private:
    void answer(Completion done, bool succeeded, const char* what);
    void ask(BoolReply reply, bool (*question)());

    Scheduler& scheduler_;
    // Posted answers check this, so none arrives after the manager is destroyed.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<PeriodicTimer> readinessProbe_;
};

}  // namespace tockwell
