// SPDX-License-Identifier: MIT
#include "platform/language_choice.h"

#include <array>
#include <cctype>

namespace tockwell {

namespace {

// Picks the app's language from the command line, then the remembered choice, then the
// environment, and falls back to the source language. Each candidate goes through
// shippedLanguageFor, which reduces a locale code to a language or to nothing; nothing lets the
// next source have its turn. The environment is read only through the caller's lookup.
constexpr std::array<std::string_view, 10> kShipped = {
    "en", "de", "fr", "es", "it", "pt_BR", "nl", "pl", "ja", "ar",
};

std::string lower(std::string_view text) {
    std::string out(text);
    // The cast keeps bytes above 127 from reaching tolower as negative values, which is undefined
    // behaviour.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::span<const std::string_view> shippedLanguages() {
    return kShipped;
}

std::optional<std::string> shippedLanguageFor(std::string_view code) {
    // Drop the encoding and the modifier: "de_DE.UTF-8@euro" -> "de_DE".
    if (const auto cut = code.find_first_of(".@"); cut != std::string_view::npos)
        code = code.substr(0, cut);
    const auto split = code.find_first_of("_-");
    const std::string language = lower(code.substr(0, split));
    if (language.empty()) return std::nullopt;
    if (language == "c" || language == "posix") return std::string(kSourceLanguage);
    // The region is already cut off, so "pt" would match no table entry below; "pt_PT" gets
    // "pt_BR" too.
    if (language == "pt") return std::string("pt_BR");
    for (const std::string_view shipped : kShipped) {
        if (shipped == language) return std::string(shipped);
    }
    return std::nullopt;
}

std::optional<std::string> languageFromEnvironment(const EnvironmentLookup& lookup) {
    // LANGUAGE is a list of preferences; gettext ignores it when the locale is "C".
    const auto all = lookup("LC_ALL");
    const auto messages = lookup("LC_MESSAGES");
    const auto lang = lookup("LANG");
    const auto firstSet = [](std::initializer_list<const std::optional<std::string>*> values)
        -> std::optional<std::string> {
        for (const auto* value : values) {
            if (*value && !(*value)->empty()) return **value;
        }
        return std::nullopt;
    };
    // The order is the precedence: LC_ALL beats LC_MESSAGES, which beats LANG. An empty value
    // counts as unset.
    const std::optional<std::string> locale = firstSet({&all, &messages, &lang});
    const bool cLocale = locale && (*locale == "C" || *locale == "POSIX");
    if (const auto list = lookup("LANGUAGE"); list && !cLocale) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            // With "sv:de_AT:fr", "sv" is not shipped and is passed over, then "de_AT" gives "de".
            // Empty entries are passed over too.
            if (auto shipped = shippedLanguageFor(entry)) return shipped;
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    // Only the winning variable counts: LC_ALL "sv_SE" gives nothing, even when LANG is "de_DE".
    if (locale) return shippedLanguageFor(*locale);
    return std::nullopt;
}

LanguageDecision decideLanguage(const std::optional<std::string>& commandLine,
                                const std::optional<std::string>& chosen,
                                const EnvironmentLookup& lookup) {
    if (commandLine) {
        if (auto shipped = shippedLanguageFor(*commandLine))
            return {*shipped, LanguageSource::CommandLine};
    }
    if (chosen) {
        if (auto shipped = shippedLanguageFor(*chosen)) return {*shipped, LanguageSource::Chosen};
    }
    if (auto system = languageFromEnvironment(lookup)) return {*system, LanguageSource::System};
    return {std::string(kSourceLanguage), LanguageSource::Default};
}

}  // namespace tockwell
