// SPDX-License-Identifier: MIT
// The drawer's language choice: what it keeps, what it speaks, what it ignores.
#include "controllers/language_controller.h"

#include <gtest/gtest.h>

#include <QVariantMap>
#include <map>
#include <string>
#include <vector>

namespace tockwell {
namespace {

// Records what the controller keeps and speaks; the system speaks `system`.
struct Recorder {
    // Stands in for the process's variables, so the LANG of the machine running the tests has no
    // influence.
    std::map<std::string, std::string> environment;
    // One entry for each save. An entry of nullopt is a save that clears the choice and goes back
    // to the system's language; an empty vector means that nothing was saved.
    std::vector<std::optional<std::string>> kept;
    std::vector<LanguageDecision> spoken;
    // What the save action answers: nullopt for success, text for the reason it failed.
    std::optional<std::string> saveError;

    // The actions hold a pointer to this recorder, so it must stay in place and outlive the
    // controller. The tests declare it before the controller, which is then destroyed first.
    LanguageController::Actions actions() {
        return {
            .save =
                [this](const std::optional<std::string>& language) {
                    // Recorded even when saveError makes the save fail: kept lists the attempts,
                    // not the successes.
                    kept.push_back(language);
                    return saveError;
                },
            .apply = [this](const LanguageDecision& decision) { spoken.push_back(decision); },
            .environment = [this](const char* name) -> std::optional<std::string> {
                // A lookup with find keeps an unset variable apart from an empty one, and asking
                // for a name does not add it to the map.
                const auto found = environment.find(name);
                if (found == environment.end()) return std::nullopt;
                return found->second;
            },
        };
    }
};

TEST(LanguageControllerTest, ListsEveryLanguageByItsOwnNameEnglishLast) {
    Recorder recorder;
    const LanguageController controller({"en", LanguageSource::Default}, std::nullopt,
                                        recorder.actions());
    std::vector<std::string> codes;
    std::vector<std::string> names;
    for (const QVariant& entry : controller.languages()) {
        codes.push_back(entry.toMap().value(QStringLiteral("code")).toString().toStdString());
        names.push_back(entry.toMap().value(QStringLiteral("name")).toString().toStdString());
    }
    // Compared as sequences, so a change of order fails as much as a missing language; a new
    // language needs its place in both lists.
    EXPECT_EQ(codes, (std::vector<std::string>{"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ja",
                                               "ar", "en"}));
    EXPECT_EQ(names, (std::vector<std::string>{"Deutsch", "Français", "Español", "Italiano",
                                               "Português (Brasil)", "Nederlands", "Polski",
                                               "日本語", "العربية", "English"}));
}

TEST(LanguageControllerTest, ChoosingKeepsAndSpeaksAtOnce) {
    struct Case {
        const char* name;
        LanguageDecision started;
        std::optional<std::string> chosenBefore;
        const char* system;  // LANG, or nothing
        QString choice;
        bool accepted;  // a language the app ships, or "" for the system's
        // What the save must receive: the shipped code, or nullopt when the user goes back to the
        // system's language.
        std::optional<std::string> kept;
        std::string spoken;
        LanguageSource source;
    };
    // With an empty choice the language comes from LANG: "fr_FR.UTF-8" gives "fr" from System,
    // while "sv_SE.UTF-8" matches nothing shipped and falls back to "en" from Default. A named
    // choice is matched to a shipped code before it is kept, so "pt-PT" is both saved and spoken
    // as "pt_BR".
    const std::vector<Case> cases = {
        {"a shipped language",
         {"en", LanguageSource::Default},
         std::nullopt,
         nullptr,
         QStringLiteral("de"),
         true,
         "de",
         "de",
         LanguageSource::Chosen},
        {"the system's again",
         {"de", LanguageSource::Chosen},
         "de",
         "fr_FR.UTF-8",
         QString(),
         true,
         std::nullopt,
         "fr",
         LanguageSource::System},
        {"the system's, which is none the app ships",
         {"de", LanguageSource::Chosen},
         "de",
         "sv_SE.UTF-8",
         QString(),
         true,
         std::nullopt,
         "en",
         LanguageSource::Default},
        {"English over the system's German",
         {"de", LanguageSource::System},
         std::nullopt,
         "de_DE.UTF-8",
         QStringLiteral("en"),
         true,
         "en",
         "en",
         LanguageSource::Chosen},
        // The command line decided the start; the user's choice now wins at once.
        {"over --language",
         {"ar", LanguageSource::CommandLine},
         "de",
         nullptr,
         QStringLiteral("ja"),
         true,
         "ja",
         "ja",
         LanguageSource::Chosen},
        {"a country's variant, kept as the shipped one",
         {"en", LanguageSource::Default},
         std::nullopt,
         nullptr,
         QStringLiteral("pt-PT"),
         true,
         "pt_BR",
         "pt_BR",
         LanguageSource::Chosen},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Recorder recorder;
        // Set before the controller is made, so it finds the value whenever it asks. The check is
        // needed because a std::string cannot be assigned from a null pointer.
        if (test.system) recorder.environment["LANG"] = test.system;
        LanguageController controller(test.started, test.chosenBefore, recorder.actions());
        int changes = 0;
        // Connected without a receiver object, the lambda runs directly inside the emit, so the
        // count is complete when choose() returns and no event loop is needed.
        QObject::connect(&controller, &LanguageController::changed, [&] { ++changes; });
        EXPECT_TRUE(controller.choose(test.choice));
        // Exactly one save, and a stop here if there was none, since the next line indexes the
        // vector.
        ASSERT_EQ(recorder.kept.size(), 1u);
        EXPECT_EQ(recorder.kept[0], test.kept);
        ASSERT_EQ(recorder.spoken.size(), 1u);
        EXPECT_EQ(recorder.spoken[0].language, test.spoken);
        EXPECT_EQ(recorder.spoken[0].source, test.source);
        EXPECT_EQ(controller.current().toStdString(), test.spoken);
        // chosen() has no optional to return: a cleared choice reads as an empty string.
        EXPECT_EQ(controller.chosen().toStdString(), test.kept.value_or(""));
        // Holds for the case that started from the command line as well: a choice replaces that
        // source.
        EXPECT_FALSE(controller.fromCommandLine());
        EXPECT_EQ(changes, 1);
    }
}

TEST(LanguageControllerTest, IgnoresALanguageTheAppDoesNotShip) {
    Recorder recorder;
    LanguageController controller({"de", LanguageSource::Chosen}, "de", recorder.actions());
    // Refused before either action is called, so the earlier choice stays both current and kept.
    EXPECT_FALSE(controller.choose(QStringLiteral("sv")));
    EXPECT_TRUE(recorder.kept.empty());
    EXPECT_TRUE(recorder.spoken.empty());
    EXPECT_EQ(controller.current(), QStringLiteral("de"));
    EXPECT_EQ(controller.chosen(), QStringLiteral("de"));
}

// A data folder that cannot be written: the language still switches, the caller hears
// that it will not last.
TEST(LanguageControllerTest, SpeaksEvenWhenTheChoiceCannotBeKept) {
    Recorder recorder;
    recorder.saveError = "read-only folder";
    LanguageController controller({"en", LanguageSource::Default}, std::nullopt,
                                  recorder.actions());
    // False here means that the choice was not saved, although the language did switch. A caller
    // cannot take false as "nothing changed"; current() tells the two apart.
    EXPECT_FALSE(controller.choose(QStringLiteral("pl")));
    ASSERT_EQ(recorder.spoken.size(), 1u);
    EXPECT_EQ(recorder.spoken[0].language, "pl");
    EXPECT_EQ(controller.current(), QStringLiteral("pl"));
}

TEST(LanguageControllerTest, SaysWhenTheCommandLineDecidedTheStart) {
    Recorder recorder;
    const LanguageController fromCommandLine({"ar", LanguageSource::CommandLine}, "de",
                                             recorder.actions());
    EXPECT_TRUE(fromCommandLine.fromCommandLine());
    EXPECT_EQ(fromCommandLine.current(), QStringLiteral("ar"));
    // The command line sets only the language in use: "ar" is current while the user's stored "de"
    // is still reported as the choice.
    EXPECT_EQ(fromCommandLine.chosen(), QStringLiteral("de"));
}

}  // namespace
}  // namespace tockwell
