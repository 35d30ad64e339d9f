// SPDX-License-Identifier: MIT
// Any bytes through the entry that finds the format: the byte order marks, the UTF-16
// reading and the repair of text that is not UTF-8 before any parser sees it.
#include "schedule_fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tockwell::programme;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParseOptions options{"2026-12-15", Seconds(3600), "Europe/Berlin"};
    exerciseSchedule(parseSchedule(text, options));
    return 0;
}
