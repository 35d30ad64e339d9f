// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTranslator>

namespace tockwell::testing {

// A few of the screen's texts in real German and Arabic, by their English text whatever
// the file or class that shows them: the screen tests lay out the two languages with
// words of their true length before the shipped translations have them. Installed
// before the app's catalogue, so a translated text of the catalogue wins.
class FixtureTranslator final : public QTranslator {
public:
    explicit FixtureTranslator(QString language) : language_(std::move(language)) {}

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;

private:
    QString language_;
};

}  // namespace tockwell::testing
