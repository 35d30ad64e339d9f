// SPDX-License-Identifier: MIT
// Any bytes as a schedule of one format (TOCKWELL_SCHEDULE_FORMAT, one target per format,
// fuzz/CMakeLists.txt), or through the entry that finds the format ("Any": the byte order
// marks, the UTF-16 reading and the repair of text that is not UTF-8 before any parser
// sees it). The parser and the model behind it must neither crash nor trip a sanitizer.
#include "schedule_fuzzer.h"

namespace {

using namespace tockwell::programme;

enum class Format { Any, Json, Xml, Csv, ICalendar };
constexpr Format kFormat = Format::TOCKWELL_SCHEDULE_FORMAT;

ScheduleResult parsed(std::string_view text) {
    const ParseOptions options{"2026-12-15", Seconds(3600), {}};
    switch (kFormat) {
        case Format::Any:
            return parseSchedule(text, {"2026-12-15", Seconds(3600), "Europe/Berlin"});
        case Format::Json:
            return parseJsonSchedule(text);
        case Format::Xml:
            return parseXmlSchedule(text);
        case Format::Csv:
            return parseCsvSchedule(text, options);
        case Format::ICalendar:
            return parseICalendarSchedule(text, options);
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    exerciseSchedule(parsed(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
