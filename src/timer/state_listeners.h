// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace tockwell {

// Who hears of a state update of the timer core: first the build listener (the home
// screen, which rebuilds), then the other observers (the remote view, the session
// programme), in the order added, until removed.
class StateListeners {
public:
    using Id = std::uint64_t;

    void setBuildListener(std::function<void()> listener) { buildListener_ = std::move(listener); }
    Id add(std::function<void()> listener);
    void remove(Id id);

    // Runs `change` at once, then tells every listener.
    template <typename Change>
    void update(Change&& change) {
        std::forward<Change>(change)();
        notify();
    }
    void notify();

private:
    std::function<void()> buildListener_;
    std::vector<std::pair<Id, std::function<void()>>> listeners_;
    Id nextId_ = 1;
};

}  // namespace tockwell
