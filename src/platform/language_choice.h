// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tockwell {

// The languages the app ships a translation for, as Qt's translation files name them.
// English is the texts' own language and needs no file.
inline constexpr std::string_view kSourceLanguage = "en";
std::span<const std::string_view> shippedLanguages();

// The shipped language that `code` asks for, or nothing. Accepts what users and systems
// write: "de", "de_DE", "de-AT", "de_DE.UTF-8", "pt-BR", "ar_EG@latin". Portuguese of any
// country gets Brazil's; English of any country is the source language.
std::optional<std::string> shippedLanguageFor(std::string_view code);

// The language the system asks for, from the variables gettext reads, in its order:
// LANGUAGE (a colon-separated list, the first shipped one wins), LC_ALL, LC_MESSAGES, LANG.
// "C" and "POSIX" mean the source language. Nothing when none of them names a shipped
// language.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> languageFromEnvironment(const EnvironmentLookup& lookup);

// Where the language in use came from, for the drawer and the diagnostics.
enum class LanguageSource { CommandLine, Chosen, System, Default };

struct LanguageDecision {
    std::string language;  // a shipped language, or kSourceLanguage
    LanguageSource source;
};

// The command line wins over the user's choice in the app, which wins over the system.
// An unknown code at any level is skipped.
LanguageDecision decideLanguage(const std::optional<std::string>& commandLine,
                                const std::optional<std::string>& chosen,
                                const EnvironmentLookup& lookup);

}  // namespace tockwell
