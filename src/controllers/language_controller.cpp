// SPDX-License-Identifier: MIT
#include "controllers/language_controller.h"

#include <QVariantMap>
#include <utility>

namespace tockwell {

QString languageOwnName(std::string_view code) {
    struct Name {
        std::string_view code;
        const char* name;
    };
    // Written in each language, capitalised as a list entry is (not as a word in a
    // sentence, where French and Spanish write them in small letters).
    static constexpr Name kNames[] = {
        {"de", "Deutsch"},
        {"fr", "Français"},
        {"es", "Español"},
        {"it", "Italiano"},
        // untranslated: each language by its own name, the same in every language
        {"pt_BR", "Português (Brasil)"},
        {"nl", "Nederlands"},
        {"pl", "Polski"},
        {"ja", "日本語"},
        {"ar", "العربية"},
        {"en", "English"},
    };
    for (const Name& name : kNames) {
        if (name.code == code) return QString::fromUtf8(name.name);
    }
    return QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
}

LanguageController::LanguageController(LanguageDecision started, std::optional<std::string> chosen,
                                       Actions actions, QObject* parent)
    : QObject(parent),
      decision_(std::move(started)),
      chosen_(std::move(chosen)),
      actions_(std::move(actions)) {}

QString LanguageController::current() const {
    return QString::fromStdString(decision_.language);
}

QString LanguageController::chosen() const {
    return chosen_ ? QString::fromStdString(*chosen_) : QString();
}

bool LanguageController::fromCommandLine() const {
    return decision_.source == LanguageSource::CommandLine;
}

QVariantList LanguageController::languages() const {
    // The translations first, in the order the app ships them, English, their source, last.
    QVariantList list;
    std::string_view source;
    for (const std::string_view code : shippedLanguages()) {
        if (code == kSourceLanguage) {
            source = code;
            continue;
        }
        list.append(
            QVariantMap{{QStringLiteral("code"), QString::fromUtf8(code.data(), code.size())},
                        {QStringLiteral("name"), languageOwnName(code)}});
    }
    if (!source.empty()) {
        list.append(
            QVariantMap{{QStringLiteral("code"), QString::fromUtf8(source.data(), source.size())},
                        {QStringLiteral("name"), languageOwnName(source)}});
    }
    return list;
}

bool LanguageController::choose(const QString& code) {
    std::optional<std::string> choice;
    if (!code.isEmpty()) {
        choice = shippedLanguageFor(code.toStdString());
        if (!choice) return false;
    }
    const bool kept = !actions_.save || !actions_.save(choice).has_value();
    chosen_ = choice;
    // The choice now wins over the command line, which only decided the start.
    const LanguageDecision decision = decideLanguage(std::nullopt, choice, actions_.environment);
    decision_ = decision;
    // Applied even when the language stays: the formats may not (the system's de_AT
    // against the chosen de).
    if (actions_.apply) actions_.apply(decision_);
    emit changed();
    return kept;
}

}  // namespace tockwell
