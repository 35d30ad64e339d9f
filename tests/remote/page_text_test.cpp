// SPDX-License-Identifier: MIT
// The remote page's own rule for outside text, run from the page's source in a
// JavaScript engine and held against the app's rule (programme/outside_text.h): a
// title with a right-to-left override must not turn "(on time)" into "(emit no)".
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>
#include <QString>
#include <string>

#include "programme/outside_text.h"

namespace tockwell::remote {
namespace {

// The page's `isolated` function, cut from the page as it is served.
QString pageFunction() {
    QFile page(QStringLiteral(TOCKWELL_REMOTE_PAGE));
    if (!page.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(page.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("function isolated(text) {"));
    // The function ends at the first line holding only its closing brace.
    const qsizetype end = text.indexOf(QStringLiteral("\n  }\n"), start);
    if (start < 0 || end < 0) return {};
    return text.mid(start, end + 4 - start);
}

TEST(PageText, OutsideTextIsIsolatedAsTheAppDoes) {
    const QString function = pageFunction();
    ASSERT_FALSE(function.isEmpty()) << "no isolated() in the page";
    QJSEngine engine;
    const QJSValue loaded = engine.evaluate(QStringLiteral("(") + function + QStringLiteral(")"));
    ASSERT_TRUE(loaded.isCallable()) << loaded.toString().toStdString();

    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"plain", "Keeping time"},
        {"an override left open", "Evil \u202Etitle"},
        {"an embedding left open", "\u202Bspeaker"},
        {"a paired override", "a \u202Eb\u202C c"},
        {"pops without openers", "x\u202C\u2069y"},
        {"a paired isolate", "\u2067x\u2069 y"},
        {"an isolate left open", "x \u2066y"},
        {"a PDF inside an isolate", "\u202Aa\u2068b\u202C\u2069c\u202C"},
        {"right-to-left letters", "\u05E9\u05DC\u05D5\u05DD"},
        {"beyond the BMP", "Mic \U0001F3A4 \u202E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QJSValue result = loaded.call({QString::fromUtf8(c.text)});
        EXPECT_EQ(result.toString(), QString::fromStdString(programme::isolated(c.text)));
    }
    // Nothing stays nothing: a page with no talk shows no empty isolate.
    EXPECT_EQ(loaded.call({QString()}).toString(), QString());
    EXPECT_EQ(loaded.call({QJSValue(QJSValue::UndefinedValue)}).toString(), QString());
}

}  // namespace
}  // namespace tockwell::remote

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
