// SPDX-License-Identifier: MIT
#include "platform/qt/qt_error_log.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tockwell {
namespace {

// Checks the exact text that QtErrorLog::report hands to Qt's message system. For the length of
// one report the test installs its own Qt message handler, which appends the message to the list
// the global pointer names. The pointer is global because a handler is a plain function and can
// carry no state of its own.
QStringList* capturedMessages = nullptr;

void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (capturedMessages != nullptr) capturedMessages->append(message);
}

// The error log's lines begin as every other message line of the program does.
TEST(QtErrorLogTest, LinesBeginWithTheProgramsMessagePrefix) {
    const struct {
        const char* name;
        const char* reported;  // UTF-8
        QString expected;
    } cases[] = {
        {"plain text", "cannot reach the wake lock service",
         QStringLiteral("tockwell: cannot reach the wake lock service")},
        {"text beyond ASCII kept",
         "Gr\xc3\xbc\xc3\x9f"
         "e",
         QStringLiteral("tockwell: Gr\u00fc\u00dfe")},
        {"empty report", "", QStringLiteral("tockwell: ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList messages;
        capturedMessages = &messages;
        // The earlier handler is back and the pointer cleared before the checks, so a failing
        // ASSERT_EQ, which returns from the test, leaves neither behind.
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        QtErrorLog().report(c.reported);
        qInstallMessageHandler(previous);
        capturedMessages = nullptr;
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.front(), c.expected);
    }
}

}  // namespace
}  // namespace tockwell
