// SPDX-License-Identifier: MIT
// Any bytes as a csv schedule: the parser and the model behind it must neither crash
// nor trip a sanitizer.
#include "schedule_fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tockwell::programme;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    [[maybe_unused]] const ParseOptions options{"2026-12-15", Seconds(3600)};
    exerciseSchedule(parseCsvSchedule(text, options));
    return 0;
}
