// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <utility>

#include "base/listener_list.h"

namespace tockwell {

// Who hears of a state update of the timer core: first the build listener (the home
// screen, which rebuilds), then the other observers (the remote view, the session
// programme), in the order added, until removed.
class StateListeners {
public:
    using Id = base::ListenerList<>::Id;

    void setBuildListener(std::function<void()> listener) { buildListener_ = std::move(listener); }
    Id add(std::function<void()> listener) { return listeners_.add(std::move(listener)); }
    void remove(Id id) { listeners_.remove(id); }

    // Runs `change` at once, then tells every listener.
    template <typename Change>
    void update(Change&& change) {
        std::forward<Change>(change)();
        notify();
    }
    void notify() {
        if (buildListener_) buildListener_();
        listeners_.notify();
    }

private:
    std::function<void()> buildListener_;
    base::ListenerList<> listeners_;
};

}  // namespace tockwell
