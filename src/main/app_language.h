// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>

#include <QString>

#include "platform/language_choice.h"
#include "platform/qt/app_translations.h"

namespace tockwell {

// Decides the language the app speaks at start (the command line's, else the one chosen in
// the app and kept in the data folder, else the system's) and installs it before the first
// text is made.
LanguageDecision startAppLanguage(AppTranslations& translations,
                                  const std::optional<QString>& commandLine,
                                  const std::optional<std::filesystem::path>& dataFolder);

// The process environment's value of one of the variables the system's language is read
// from (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), for decideLanguage.
std::optional<std::string> languageEnvironmentValue(const char* name);

// The locale the formats follow for a decision: the system's own when the system chose
// the language (it may be de_AT, or en_GB with 24-hour times), else the language's.
QLocale formatsLocale(const LanguageDecision& decision);

}  // namespace tockwell
