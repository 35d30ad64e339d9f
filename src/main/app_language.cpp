// SPDX-License-Identifier: MIT
#include "main/app_language.h"

#include <QByteArray>
#include <QLocale>

#include "platform/settings/language_file.h"

namespace tockwell {

// Settles the language of the app's texts and the locale of its formats. startAppLanguage collects
// the command line's wish and the stored choice, and decideLanguage weighs them, reading the
// environment through languageEnvironmentValue. The decided language and the locale from
// formatsLocale then go to the translations together.
std::optional<std::string> languageEnvironmentValue(const char* name) {
    // A variable that is set but empty yields an empty string, so the caller can tell it from an
    // unset one.
    if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
    return qEnvironmentVariable(name).toStdString();
}

QLocale formatsLocale(const LanguageDecision& decision) {
    if (decision.source == LanguageSource::System || decision.source == LanguageSource::Default) {
        const QLocale system = QLocale::system();
        // A system in another language than the one spoken (LANGUAGE=de with LANG=en_US)
        // keeps its formats only where the languages agree.
        if (system.language() == QLocale(QString::fromStdString(decision.language)).language())
            return system;
    }
    // Also reached when the system's language differs: LANGUAGE=de with LANG=en_US gives plain
    // German formats.
    return QLocale(QString::fromStdString(decision.language));
}

LanguageDecision startAppLanguage(AppTranslations& translations,
                                  const std::optional<QString>& commandLine,
                                  const std::optional<std::filesystem::path>& dataFolder) {
    // Stays empty without a data folder.
    std::optional<std::string> chosen;
    if (dataFolder) chosen = readChosenLanguage(*dataFolder);
    const std::optional<std::string> asked =
        commandLine ? std::optional<std::string>(commandLine->toStdString()) : std::nullopt;
    const LanguageDecision decision = decideLanguage(asked, chosen, languageEnvironmentValue);
    translations.use(QString::fromStdString(decision.language), formatsLocale(decision));
    return decision;
}

}  // namespace tockwell
