// SPDX-License-Identifier: MIT
#include "platform/qt/qt_error_log.h"

#include <QDebug>
#include <QString>

namespace tockwell {

void QtErrorLog::report(std::string_view message) {
    qWarning().noquote() << "Tockwell:"
                         << QString::fromUtf8(message.data(), qsizetype(message.size()));
}

}  // namespace tockwell
