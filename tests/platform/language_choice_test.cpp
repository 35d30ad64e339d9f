// SPDX-License-Identifier: MIT
#include "platform/language_choice.h"

#include <map>

#include <gtest/gtest.h>

namespace tockwell {
namespace {

// Checks how the app's language is found: shippedLanguageFor maps one locale code to a shipped
// language, languageFromEnvironment applies that to the locale variables in order, and
// decideLanguage puts the command line and the user's choice before them. The environment comes in
// as a lookup function, so the tests do not depend on the machine's real variables.
TEST(ShippedLanguage, ReadsWhatUsersAndSystemsWrite) {
    // Case, encoding, modifier and either separator make no difference. Every Portuguese code
    // gives "pt_BR", C and POSIX give English, and an unshipped language or a code without a
    // language part gives nothing.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"de", "de"},          {"de_DE", "de"},       {"de-AT", "de"},
        {"de_DE.UTF-8", "de"}, {"DE", "de"},          {"pt_BR", "pt_BR"},
        {"pt-PT", "pt_BR"},    {"pt", "pt_BR"},       {"ar_EG@latin", "ar"},
        {"ja_JP.eucJP", "ja"}, {"en_GB", "en"},       {"C", "en"},
        {"POSIX", "en"},       {"C.UTF-8", "en"},     {"sv_SE", std::nullopt},
        {"", std::nullopt},    {"_DE", std::nullopt},
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(shippedLanguageFor(code), expected) << code;
}

struct EnvironmentCase {
    std::map<std::string, std::string> variables;
    std::optional<std::string> expected;
};

TEST(LanguageFromEnvironment, FollowsGettextsOrder) {
    // LC_ALL goes before LC_MESSAGES, and that before LANG. In "sv:ja:de" Swedish is not shipped,
    // so "ja" is taken.
    const std::vector<EnvironmentCase> cases = {
        {{}, std::nullopt},
        {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "nl_NL"}}, "nl"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "nl_NL"}, {"LC_ALL", "pl_PL"}}, "pl"},
        // The first shipped language of the list wins, over every locale variable.
        {{{"LANGUAGE", "sv:ja:de"}, {"LANG", "fr_FR"}}, "ja"},
        {{{"LANGUAGE", "sv"}, {"LANG", "it_IT"}}, "it"},
        // gettext ignores LANGUAGE under the C locale.
        {{{"LANGUAGE", "de"}, {"LANG", "C"}}, "en"},
        {{{"LANG", "sv_SE"}}, std::nullopt},
        {{{"LANG", ""}, {"LC_MESSAGES", "es_ES"}}, "es"},
    };
    for (const auto& c : cases) {
        // An unset variable gives nullopt and an empty one an empty string; the LANG "" row needs
        // that difference.
        const auto lookup = [&](const char* name) -> std::optional<std::string> {
            const auto found = c.variables.find(name);
            if (found == c.variables.end()) return std::nullopt;
            return found->second;
        };
        EXPECT_EQ(languageFromEnvironment(lookup), c.expected);
    }
}

TEST(DecideLanguage, CommandLineThenChoiceThenSystem) {
    const auto system = [](const char* name) -> std::optional<std::string> {
        if (std::string(name) == "LANG") return "de_DE.UTF-8";
        return std::nullopt;
    };
    const auto nothing = [](const char*) -> std::optional<std::string> { return std::nullopt; };

    auto decision = decideLanguage("ar", "fr", system);
    EXPECT_EQ(decision.language, "ar");
    EXPECT_EQ(decision.source, LanguageSource::CommandLine);

    decision = decideLanguage(std::nullopt, "fr", system);
    EXPECT_EQ(decision.language, "fr");
    EXPECT_EQ(decision.source, LanguageSource::Chosen);

    // A choice the app no longer ships falls through to the system.
    decision = decideLanguage(std::nullopt, "klingon", system);
    EXPECT_EQ(decision.language, "de");
    EXPECT_EQ(decision.source, LanguageSource::System);

    // With no source at all the result is English, marked as Default.
    decision = decideLanguage(std::nullopt, std::nullopt, nothing);
    EXPECT_EQ(decision.language, "en");
    EXPECT_EQ(decision.source, LanguageSource::Default);
}

}  // namespace
}  // namespace tockwell
