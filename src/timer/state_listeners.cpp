// SPDX-License-Identifier: MIT
#include "timer/state_listeners.h"

namespace tockwell {

StateListeners::Id StateListeners::add(std::function<void()> listener) {
    const Id id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void StateListeners::remove(Id id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void StateListeners::notify() {
    if (buildListener_) buildListener_();
    if (listeners_.empty()) return;
    // A listener may add or remove listeners while it runs: the ones present when the
    // update happened are called, each once, unless removed before its turn.
    std::vector<Id> ids;
    ids.reserve(listeners_.size());
    for (const auto& entry : listeners_) ids.push_back(entry.first);
    for (const Id id : ids) {
        for (const auto& [listenerId, listener] : listeners_) {
            if (listenerId != id) continue;
            // A copy: the listener may remove itself, which frees the stored one.
            const std::function<void()> call = listener;
            call();
            break;
        }
    }
}

}  // namespace tockwell
