// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace tockwell::base {

// The callbacks that asked to hear of something, each under an id for taking it back.
// notify() calls the listeners present when it starts, in the order they were added, each
// once, unless one of them removes it before its turn; a listener added meanwhile is first
// called by the next notify(). Any listener may add or remove listeners, itself included,
// while it runs. One thread.
template <typename... Args>
class ListenerList {
public:
    using Id = std::uint64_t;
    using Listener = std::function<void(Args...)>;

    Id add(Listener listener) {
        const Id id = nextId_++;
        entries_.emplace_back(id, std::move(listener));
        return id;
    }

    // Removing an id that is not (or no longer) there does nothing.
    void remove(Id id) {
        std::erase_if(entries_, [id](const auto& entry) { return entry.first == id; });
    }

    bool empty() const { return entries_.empty(); }

    void notify(Args... args) const {
        std::vector<Id> ids;
        ids.reserve(entries_.size());
        for (const auto& entry : entries_) ids.push_back(entry.first);
        for (const Id id : ids) {
            for (const auto& [entryId, listener] : entries_) {
                if (entryId != id) continue;
                // A copy: the listener may remove itself, which frees the stored one.
                const Listener call = listener;
                call(args...);
                break;
            }
        }
    }

private:
    std::vector<std::pair<Id, Listener>> entries_;
    Id nextId_ = 1;
};

}  // namespace tockwell::base
