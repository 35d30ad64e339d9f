// SPDX-License-Identifier: MIT
#include "programme/slot_rules.h"

#include <algorithm>

namespace tockwell::programme {

// Rounding goes to whole minutes first: 29 seconds give 59 / 60 = 0 and so the zero profile.
Profile profileForSlot(Seconds slot) {
    const long long minutes = (slot.count() + 30) / 60;
    if (slot.count() <= 0 || minutes <= 0) return Profile(0, 0);
    // Adding 2 rounds the fifth to the nearest: 17 minutes give 3, 18 give 4.
    const long long discussion = (minutes + 2) / 5;
    return Profile(minutes - discussion, discussion);
}

Profile profileOfTalk(const Talk& talk) {
    return talk.givenProfile ? talk.givenProfile->clone() : profileForSlot(talk.length);
}

Seconds keptDiscussion(Instant talkEnd, Instant slotEnd, Seconds plannedDiscussion) {
    // std::clamp needs ordered bounds, hence the inner max.
    return std::clamp(slotEnd - talkEnd, Seconds(0), std::max(plannedDiscussion, Seconds(0)));
}

}  // namespace tockwell::programme
