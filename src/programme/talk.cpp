// SPDX-License-Identifier: MIT
#include "programme/talk.h"

#include "programme/time_text.h"

namespace tockwell::programme {

std::string Talk::key() const {
    return uniqueKey.empty() ? plainKey() : uniqueKey;
}

std::string Talk::plainKey() const {
    if (!guid.empty()) return guid;
    // The start is written at offset zero, so a changed utcOffset alone leaves the key as it was.
    return isoDateTime(start, Seconds(0)) + " " + title;
}

}  // namespace tockwell::programme
