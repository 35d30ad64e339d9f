// SPDX-License-Identifier: MIT
#include "platform/qt/app_translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>

namespace tockwell {

namespace {

// Qt's catalogues: qtbase for the dialogs and standard texts, qtdeclarative for Qt
// Quick's controls.
constexpr const char* kQtCatalogues[] = {"qtbase", "qtdeclarative"};

}  // namespace

// For "en" or an empty code no translator is loaded, and translate() falls back to the source
// texts. Otherwise each catalogue is kept only if it loads, so a missing file costs just its own
// texts. For "de", Qt's folder is searched for qtbase_de and qtdeclarative_de.
TranslationCatalogue::TranslationCatalogue(const QString& language) : language_(language) {
    if (language_.isEmpty() || language_ == QLatin1String("en")) return;
    auto app = std::make_unique<QTranslator>();
    if (app->load(QStringLiteral(":/i18n/tockwell_%1.qm").arg(language_))) app_ = std::move(app);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* name : kQtCatalogues) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("%1_%2").arg(QLatin1String(name), language_), qtFolder))
            qt_.push_back(std::move(qt));
    }
}

// A text without a translation falls back to its source. QTranslator picks the plural form by n
// but leaves "%n" in place, so it is filled in here: "%n minutes" with 3 becomes "3 minutes". A
// negative n means there is no count.
QString TranslationCatalogue::translate(const char* context, const char* source, int n) const {
    QString text = app_ ? app_->translate(context, source, nullptr, n) : QString();
    if (text.isEmpty()) text = QString::fromUtf8(source);
    return n >= 0 ? text.replace(QLatin1String("%n"), QString::number(n)) : text;
}

// The pointers stay owned by the catalogue and are valid only while it lives. Qt asks the
// translator installed last first, so with this order its own catalogues are searched before the
// app's.
const std::vector<QTranslator*> TranslationCatalogue::translators() const {
    std::vector<QTranslator*> all;
    if (app_) all.push_back(app_.get());
    for (const auto& qt : qt_) all.push_back(qt.get());
    return all;
}

AppTranslations::~AppTranslations() {
    removeInstalled();
}

void AppTranslations::removeInstalled() {
    if (!current_) return;
    for (QTranslator* translator : current_->translators())
        QCoreApplication::removeTranslator(translator);
    // Comes last because the catalogue owns the translators that the loop takes out of the
    // application.
    current_.reset();
}

void AppTranslations::use(const QString& language, const QLocale& locale) {
    // The old translators have to go before current_ is replaced, as current_ holds the only list
    // of what is installed.
    removeInstalled();
    current_ = std::make_unique<TranslationCatalogue>(language);
    for (QTranslator* translator : current_->translators())
        QCoreApplication::installTranslator(translator);
    QLocale::setDefault(locale);
    // The language, not the formats' locale, decides the direction: Arabic texts read
    // right to left whatever country the formats are from.
    QGuiApplication::setLayoutDirection(QLocale(language).textDirection());
}

// Returns the code given to use(), even when no catalogue was found for it.
QString AppTranslations::language() const {
    return current_ ? current_->language() : QStringLiteral("en");
}

}  // namespace tockwell
