// SPDX-License-Identifier: MIT
// Any bytes as a stored preset text: parsing either fails or gives a profile whose
// values fit the counter and whose storage text reads back to the same profile.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "state/minutes.h"
#include "state/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tockwell::Profile;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto profile = Profile::fromString(text);
    if (!profile) return 0;
    for (const std::int64_t minutes : {profile->talk, profile->discussion, profile->reminder}) {
        if (minutes < 0 || !tockwell::minutesInRange(minutes)) std::abort();
    }
    if (profile->reminder < 1 && profile->reminder != profile->discussion) std::abort();
    const auto again = Profile::fromString(profile->toString());
    if (!again || *again != *profile) std::abort();
    if (profile->key().empty()) std::abort();
    return 0;
}
