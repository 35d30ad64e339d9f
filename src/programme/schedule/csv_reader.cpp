// SPDX-License-Identifier: MIT
#include "programme/schedule/csv_reader.h"

namespace tockwell::programme {

// Splits text into records in one pass, character by character, with `quoted` deciding whether
// separators and line breaks are content or structure. endRecord() closes the record at a line
// break and once more at the end of the text, for a last line without one. Records and their
// starting lines grow together, so one index serves both.
CsvRecords readCsv(std::string_view text, char separator) {
    CsvRecords result;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;        // inside a quoted field
    bool fieldStarted = false;  // the record has content (so a blank line is no record)
    std::size_t line = 1;
    std::size_t recordLine = 1;
    std::size_t quoteLine = 0;

    const auto endRecord = [&] {
        // "a," gives two fields, the second empty, and a line holding only "" gives one empty
        // field; a blank line gives no record.
        if (fieldStarted || !record.empty()) {
            record.push_back(std::move(field));
            result.records.push_back(std::move(record));
            result.lines.push_back(recordLine);
        }
        record.clear();
        field.clear();
        fieldStarted = false;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n') ++line;
                field += c;
            }
            continue;
        }
        if (c == '"' && field.empty()) {
            quoted = true;
            fieldStarted = true;
            quoteLine = line;
        } else if (c == separator) {
            record.push_back(std::move(field));
            field.clear();
            fieldStarted = true;
        } else if (c == '\n' || c == '\r') {
            // CRLF is taken as one break, so the line count rises once.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            endRecord();
            ++line;
            recordLine = line;
        } else {
            // A stray quote inside an unquoted field is kept as it is, as spreadsheets do.
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted) {
        // Records completed earlier stay in the result, so the caller must look at `error` first.
        result.error =
            "a quoted field that starts on line " + std::to_string(quoteLine) + " never ends";
        return result;
    }
    endRecord();
    return result;
}

}  // namespace tockwell::programme
