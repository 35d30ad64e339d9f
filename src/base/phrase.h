// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tockwell {

// A sentence with values, made in a layer without Qt: its pattern (marked with
// TOCKWELL_TRANSLATE_NOOP under `context`), the number "%n" stands for, if any, and the
// texts of "%1", "%2", ... The English sentence is made here, for files, logs and the
// network; the Qt edge translates the pattern (with the number, for the plural forms)
// and fills in the same values, so no sentence is glued from translated pieces.
struct Phrase {
    const char* context = "";
    const char* pattern = "";
    std::optional<long long> count;
    std::vector<std::string> args;
};

// The phrase in English: "%n" replaced by the number, "%1" to "%9" by the values.
inline std::string englishText(const Phrase& phrase) {
    std::string text;
    for (const char* p = phrase.pattern; *p != '\0'; ++p) {
        if (p[0] == '%' && p[1] == 'n' && phrase.count) {
            text += std::to_string(*phrase.count);
            ++p;
        } else if (p[0] == '%' && p[1] >= '1' && p[1] <= '9' &&
                   static_cast<std::size_t>(p[1] - '1') < phrase.args.size()) {
            text += phrase.args[static_cast<std::size_t>(p[1] - '1')];
            ++p;
        } else {
            text += *p;
        }
    }
    return text;
}

}  // namespace tockwell
