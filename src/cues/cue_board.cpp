// SPDX-License-Identifier: MIT
#include "cues/cue_board.h"

#include <cstdio>

namespace tockwell::cues {

// Keeps the single card and moves it between None, Showing and Seen, notifying the listeners after
// each change. show replaces the card from any state, acknowledge acts only on a showing one, and
// clear empties a showing or seen one. The card is complete before the listeners are notified, so
// they can read it through card().
std::string formatTimeOfDay(const TimeOfDay& time) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour % 100, time.minute % 100,
                  time.second % 100);
    return text;
}

void CueBoard::show(std::string text) {
    // The new serial is worked out from the old card before that is replaced.
    card_ = CueCard{
        .status = CardStatus::Showing,
        .text = std::move(text),
        .seenAt = std::nullopt,
        .serial = card_.serial + 1,
    };
    changed();
}

bool CueBoard::acknowledge() {
    if (card_.status != CardStatus::Showing) return false;
    card_.status = CardStatus::Seen;
    card_.seenAt = clock_();
    changed();
    return true;
}

bool CueBoard::clear() {
    if (card_.status == CardStatus::None) return false;
    // The serial stays, so the next card still gets a new number.
    card_.status = CardStatus::None;
    card_.text.clear();
    card_.seenAt.reset();
    changed();
    return true;
}

std::string CueBoard::seenText() const {
    if (card_.status != CardStatus::Seen || !card_.seenAt) return {};
    return "Seen at " + formatTimeOfDay(*card_.seenAt);
}

CueBoard::ListenerId CueBoard::addChangeListener(std::function<void()> listener) {
    return listeners_.add(std::move(listener));
}

void CueBoard::removeChangeListener(ListenerId id) {
    listeners_.remove(id);
}

void CueBoard::changed() {
    listeners_.notify();
}

}  // namespace tockwell::cues
