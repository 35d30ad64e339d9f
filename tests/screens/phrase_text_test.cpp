// SPDX-License-Identifier: MIT
// A sentence made without Qt reaches the screen as one translated pattern: the number
// picks the plural form, the values are filled in where the translation puts them, and
// without a translation the screen shows the same English the files and the network get.
#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include "base/phrase.h"
#include "controllers/phrase_text.h"

namespace tockwell {
namespace {

// Answers a few patterns as a catalogue would, with a plural form for each number.
class FakeCatalogue : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int n) const override {
        const QByteArray key = QByteArray(context) + '|' + source;
        if (key == "ProgrammeTime|%n min behind")
            return n == 1 ? QStringLiteral("%n Minute im Verzug")
                          : QStringLiteral("%n Minuten im Verzug");
        if (key == "ProgrammeLine|Next: %1 %2") return QStringLiteral("Danach: %2 um %1");
        return {};
    }
    bool isEmpty() const override { return false; }
};

struct Case {
    Phrase phrase;
    const char* english;
    const char* translated;
};

TEST(PhraseText, OnePatternWithItsNumberAndValues) {
    const Case cases[] = {
        {{"ProgrammeTime", "%n min behind", 1, {}}, "1 min behind", "1 Minute im Verzug"},
        {{"ProgrammeTime", "%n min behind", 6, {}}, "6 min behind", "6 Minuten im Verzug"},
        // The translation puts the values in another order.
        {{"ProgrammeLine", "Next: %1 %2", std::nullopt, {"10:30", "Closing"}},
         "Next: 10:30 Closing",
         "Danach: Closing um 10:30"},
        // A value that holds a marker is shown as it is, not filled in again.
        {{"ProgrammeLine", "Next: %1 %2", std::nullopt, {"10:30", "100%1 %2 fun"}},
         "Next: 10:30 100%1 %2 fun",
         "Danach: 100%1 %2 fun um 10:30"},
        // No translation: the English.
        {{"ProgrammeTime", "starts in %1", std::nullopt, {"2:30"}},
         "starts in 2:30",
         "starts in 2:30"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(englishText(c.phrase), c.english);
        EXPECT_EQ(translatedText(c.phrase), QString::fromUtf8(c.english)) << c.english;
    }
    FakeCatalogue catalogue;
    ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
    for (const Case& c : cases)
        EXPECT_EQ(translatedText(c.phrase), QString::fromUtf8(c.translated)) << c.english;
    QCoreApplication::removeTranslator(&catalogue);
}

}  // namespace
}  // namespace tockwell
