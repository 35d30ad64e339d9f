// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>
#include <string>

#include "platform/language_choice.h"

namespace tockwell {

// The language the app speaks, for the drawer's choice: the language in use, the user's
// choice ("" follows the system) and the languages to choose from, each named in its own
// words. Choosing keeps the choice for the next start and switches the app at once, the
// command line's --language included: the user who picks a language in the app wants to
// read it now. The app makes it with the decision taken at start and the two actions that
// touch the platform.
class LanguageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the language controller and hands it to the root")

    // "de", "ar", "en": the language in use.
    Q_PROPERTY(QString current READ current NOTIFY changed)
    // The language chosen in the app, "" while the app follows the system.
    Q_PROPERTY(QString chosen READ chosen NOTIFY changed)
    // Whether --language decided the language at start (until the user chooses).
    Q_PROPERTY(bool fromCommandLine READ fromCommandLine NOTIFY changed)
    // [{code: "de", name: "Deutsch"}, ...]: every language the app speaks, by its own name.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)

public:
    struct Actions {
        // Keeps the choice (nothing: follow the system); returns the error, if any.
        std::function<std::optional<std::string>(const std::optional<std::string>&)> save;
        // Speaks the decided language from now on (texts, formats, direction).
        std::function<void(const LanguageDecision&)> apply;
        // Where the system's language is read from.
        EnvironmentLookup environment;
    };

    LanguageController(LanguageDecision started, std::optional<std::string> chosen, Actions actions,
                       QObject* parent = nullptr);

    QString current() const;
    QString chosen() const;
    bool fromCommandLine() const;
    QVariantList languages() const;

    // `code`: a language of `languages`, or "" to follow the system. Anything else is
    // ignored. Returns whether the choice was kept for the next start.
    Q_INVOKABLE bool choose(const QString& code);

signals:
    // The language changed: every text made in C++ may read differently.
    void changed();

private:
    LanguageDecision decision_;
    std::optional<std::string> chosen_;
    Actions actions_;
};

// The name a language gives itself ("Deutsch", "日本語"), for a shipped code.
QString languageOwnName(std::string_view code);

}  // namespace tockwell
