// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tockwell::programme {

// RFC 4180 records: fields separated by `separator`, records by CRLF or LF, fields in
// double quotes may hold separators, line breaks and doubled quotes. Blank lines are
// skipped. An unterminated quoted field is an error, named with its line.
struct CsvRecords {
    std::vector<std::vector<std::string>> records;
    // The line each record starts on, from 1, for messages.
    std::vector<std::size_t> lines;
    std::string error;
};
CsvRecords readCsv(std::string_view text, char separator = ',');

}  // namespace tockwell::programme
