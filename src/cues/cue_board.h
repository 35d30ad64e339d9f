// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/listener_list.h"

namespace tockwell::cues {

// A wall-clock time of day, local time, for "Seen at 10:42:13".
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

// "10:42:13".
std::string formatTimeOfDay(const TimeOfDay& time);

enum class CardStatus {
    None,     // no card
    Showing,  // on the speaker's screen, not yet acknowledged
    Seen,     // acknowledged by the speaker; the chair's page says when
};

struct CueCard {
    CardStatus status = CardStatus::None;
    std::string text;
    // When the speaker acknowledged it (status Seen only).
    std::optional<TimeOfDay> seenAt;
    // Counts the cards sent, so the banner flashes again for a card that replaces
    // another with the same text.
    std::uint64_t serial = 0;
    friend bool operator==(const CueCard&, const CueCard&) = default;
};

// The one card between the chair and the speaker. A new card replaces the one
// before, seen or not; the speaker acknowledges the card on screen; the chair may
// take it back. Kept in memory only: cards belong to the moment, not the settings.
// Plain C++: the time of day comes from the clock it is given.
class CueBoard {
public:
    using WallClock = std::function<TimeOfDay()>;

    explicit CueBoard(WallClock clock) : clock_(std::move(clock)) {}

    const CueCard& card() const { return card_; }
    // Shows `text`, which checkCardText accepted.
    void show(std::string text);
    // The speaker saw the card on screen: false (and nothing changes) when no card is
    // showing, so a second press of the key keeps the first time.
    bool acknowledge();
    // Takes the card back; false when there was none.
    bool clear();

    // "Seen at 10:42:13" for a seen card, else empty.
    std::string seenText() const;

    // Observers called after every change of the card, in the order added (the
    // banner on the screens, the remote view), until removed; one removed by another
    // while the change is told is not called (see base::ListenerList).
    using ListenerId = base::ListenerList<>::Id;
    ListenerId addChangeListener(std::function<void()> listener);
    void removeChangeListener(ListenerId id);

private:
    void changed();

    WallClock clock_;
    CueCard card_;
    base::ListenerList<> listeners_;
};

}  // namespace tockwell::cues
