// SPDX-License-Identifier: MIT
#include "remote/page_language.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/translatable.h"
#include "platform/language_choice.h"

namespace tockwell::remote {

namespace {

// Every word the pages write of their own (page/*.html): each page names them in its
// data-t attributes or T("...") calls. Listed here so that lupdate collects them.
constexpr const char* kPageTexts[] = {
    // The phases, as the state names them.
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Idle"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Talk"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Discussion"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Overtime"),
    // The remote view and its controls.
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Previous talk"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Next talk"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Start"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Stop"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Reminder bell"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Bell on"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Bell off"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Cue cards and time"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "2 minutes"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Wrap up"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Last question"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Microphone"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Clear the card"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Clear card"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Add one minute"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "+1 min"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Take one minute"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "-1 min"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Overtime flash"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Flash on"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Flash off"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Colour-blind safe colours"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Safe colours on"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Safe colours off"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Custom card text, at most %1 characters"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Custom card"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Send"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Connection lost"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Not seen yet"),
    // The sign beside the door.
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Now"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Up next"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Next"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Later"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "No programme"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "Loading the programme"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "No more talks today"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "%1 left"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "starts %1"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "ending"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "starting"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "moved"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "cancelled"),
    // The organisers' board.
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "No rooms yet"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "card shown, not seen"),
    TOCKWELL_TRANSLATE_NOOP("RemotePage", "card seen"),
};

// Strips blanks and tabs from both ends; text of nothing else gives an empty view. The result
// points into the caller's text and lives no longer than that.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A q-value: "1", "0.8", "0.125" (at most three decimals, at most 1); nothing otherwise.
std::optional<int> thousandths(std::string_view value) {
    // Five characters are the longest form, as in "0.125". The empty check comes first because
    // value[0] is read right after it.
    if (value.empty() || value.size() > 5 || (value[0] != '0' && value[0] != '1'))
        return std::nullopt;
    int whole = value[0] - '0';
    int fraction = 0;
    if (value.size() > 1) {
        if (value[1] != '.') return std::nullopt;
        // Each digit is worth a tenth of the one before: "0.8" gives 8 * 100 = 800, and "0.125"
        // gives 100 + 20 + 5 = 125. The length limit above allows three digits at most, so scale
        // does not reach 0 while a digit is still to be added.
        int scale = 100;
        for (const char c : value.substr(2)) {
            if (c < '0' || c > '9') return std::nullopt;
            fraction += (c - '0') * scale;
            scale /= 10;
        }
    }
    const int q = whole * 1000 + fraction;
    // Catches a leading 1 with a fraction other than zero: "1.000" is 1000 and passes, "1.5" would
    // be 1500 and counts as malformed.
    return q > 1000 ? std::nullopt : std::optional<int>(q);
}

struct Wish {
    std::string_view tag;
    int q;
};

}  // namespace

// Works in two passes: the header is cut into weighted wishes, then these are tried from the
// highest weight down until one matches a shipped language. For "en;q=0.8, de-CH, de;q=0.9" the
// order tried is de-CH (1000), de (900), en (800). An empty header yields no wishes and so the
// source language.
std::string pageLanguage(std::string_view acceptLanguage) {
    std::vector<Wish> wishes;
    while (!acceptLanguage.empty()) {
        const auto comma = acceptLanguage.find(',');
        std::string_view item = acceptLanguage.substr(0, comma);
        // Moving past the comma here, before the entry is examined, lets the continue below skip
        // an entry without looping on it for ever. Without a comma the rest becomes empty and the
        // loop ends.
        acceptLanguage =
            comma == std::string_view::npos ? std::string_view() : acceptLanguage.substr(comma + 1);
        const auto semicolon = item.find(';');
        const std::string_view tag = trimmed(item.substr(0, semicolon));
        // An entry without a weight counts as 1000, the highest there is.
        std::optional<int> q = 1000;
        if (semicolon != std::string_view::npos) {
            std::string_view parameters = item.substr(semicolon + 1);
            while (!parameters.empty()) {
                const auto next = parameters.find(';');
                const std::string_view parameter = trimmed(parameters.substr(0, next));
                parameters = next == std::string_view::npos ? std::string_view()
                                                            : parameters.substr(next + 1);
                // The length is tested first so that both index reads stay in range. Parameters
                // other than q are ignored and leave the weight as it is.
                if (parameter.size() > 2 && (parameter[0] == 'q' || parameter[0] == 'Q') &&
                    parameter[1] == '=') {
                    // A malformed value empties q, which drops the whole entry below rather than
                    // falling back to 1000.
                    q = thousandths(parameter.substr(2));
                }
            }
        }
        // A malformed weight drops the entry; "q=0" says "not this one"; "*" names none.
        if (tag.empty() || tag == "*" || !q || *q == 0) continue;
        wishes.push_back({tag, *q});
    }
    // The sort must be stable: entries of equal weight keep the header's order, so "fr, de" tries
    // fr first.
    std::stable_sort(wishes.begin(), wishes.end(),
                     [](const Wish& a, const Wish& b) { return a.q > b.q; });
    for (const Wish& wish : wishes) {
        // Only a language tag's letters: "C" or "POSIX" is no browser's language.
        if (wish.tag.find_first_of("._@") != std::string_view::npos) continue;
        if (auto language = shippedLanguageFor(wish.tag)) return *language;
    }
    // Reached when no wish is left or none of them is shipped.
    return std::string(kSourceLanguage);
}

std::string htmlLanguageTag(std::string_view language) {
    std::string tag(language);
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

// Only the part before the first '_' or '-' counts, so "ar_EG" and "ar-EG" are both read as "ar".
// The comparison is case-sensitive and expects lower-case codes.
bool writtenRightToLeft(std::string_view language) {
    const std::string_view base = language.substr(0, language.find_first_of("_-"));
    return base == "ar" || base == "he" || base == "fa" || base == "ur";
}

std::span<const char* const> pageTexts() {
    return kPageTexts;
}

// Makes up to two replacements in a copy of the page: the opening html tag, then the dictionary
// line. Each marker is matched literally and only at its first occurrence, so a change of spacing
// or quotes in the page's source would leave that part untouched without any error.
std::string localisedPage(std::string_view page, std::string_view language,
                          const PageTranslator& translate) {
    std::string out(page);
    static constexpr std::string_view kHtml = "<html lang=\"en\">";
    if (const auto at = out.find(kHtml); at != std::string::npos) {
        std::string html = "<html lang=\"" + htmlLanguageTag(language) + "\"";
        if (writtenRightToLeft(language)) html += " dir=\"rtl\"";
        out.replace(at, kHtml.size(), html + ">");
    }
    static constexpr std::string_view kDictionary = "var PAGE_TEXTS = {};";
    // Searched only after the html tag is replaced, because that can change the length: adding
    // dir="rtl" alone moves everything behind it by 10 characters.
    const auto at = out.find(kDictionary);
    // The page returned here already has its language tag set; only the dictionary stays empty, so
    // this holds for English pages too.
    if (at == std::string::npos || language == kSourceLanguage || !translate) return out;
    // The ordered kind keeps the entries in the order of kPageTexts, so the same translations give
    // the same page text.
    nlohmann::ordered_json texts = nlohmann::ordered_json::object();
    for (const char* text : kPageTexts) {
        // Texts with an empty or unchanged translation are left out, which keeps the dictionary
        // down to real differences.
        const std::string translated = translate(text);
        if (!translated.empty() && translated != text) texts[text] = translated;
    }
    // In a script element: no "<" may open a tag or close the element early.
    std::string json = texts.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string safe;
    for (const char c : json) {
        if (c == '<') {
            safe += "\\u003c";
        } else {
            safe += c;
        }
    }
    out.replace(at, kDictionary.size(), "var PAGE_TEXTS = " + safe + ";");
    return out;
}

}  // namespace tockwell::remote
