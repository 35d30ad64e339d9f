// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace tockwell {

// The translators of one language: the app's own texts (compiled in under ":/i18n") and
// Qt's catalogues for the texts of its controls and dialogs (the system's translations
// folder). English, the texts' own language, has none.
class TranslationCatalogue {
public:
    explicit TranslationCatalogue(const QString& language);

    const QString& language() const { return language_; }
    bool hasAppTranslation() const { return app_ != nullptr; }

    // The text in this language, else the source text. `context` is the class or QML
    // file that lupdate names.
    QString translate(const char* context, const char* source, int n = -1) const;

    const std::vector<QTranslator*> translators() const;

private:
    QString language_;
    std::unique_ptr<QTranslator> app_;
    std::vector<std::unique_ptr<QTranslator>> qt_;
};

// The language the whole app speaks: installs a catalogue into the application, sets the
// default locale (dates, times, numbers) and the layout direction (right to left for
// Arabic). Switching again removes the earlier catalogue first. The application must
// exist and outlive this object.
class AppTranslations {
public:
    AppTranslations() = default;
    ~AppTranslations();
    AppTranslations(const AppTranslations&) = delete;
    AppTranslations& operator=(const AppTranslations&) = delete;

    // `locale` sets the formats: the system's own when the language came from the system
    // (it may be de_AT, or en_GB with 24-hour times), else the chosen language's.
    void use(const QString& language, const QLocale& locale);
    QString language() const;

private:
    void removeInstalled();

    std::unique_ptr<TranslationCatalogue> current_;
};

}  // namespace tockwell
