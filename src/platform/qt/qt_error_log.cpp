// SPDX-License-Identifier: MIT
#include "platform/qt/qt_error_log.h"

#include <QDebug>
#include <QString>
#include <string>

#include "identity/tockwell_identity.h"

namespace tockwell {

// Formats a message with identity::messageLine() and writes it as a Qt warning, without the quotes
// QDebug puts around strings.
void QtErrorLog::report(std::string_view message) {
    const std::string line = identity::messageLine(message);
    qWarning().noquote() << QString::fromUtf8(line.data(), qsizetype(line.size()));
}

}  // namespace tockwell
