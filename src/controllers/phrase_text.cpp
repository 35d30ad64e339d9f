// SPDX-License-Identifier: MIT
#include "controllers/phrase_text.h"

#include <QCoreApplication>

namespace tockwell {

QString translatedText(const Phrase& phrase) {
    const int count = phrase.count ? static_cast<int>(*phrase.count) : -1;
    QString text = QCoreApplication::translate(phrase.context, phrase.pattern, nullptr, count);
    // One arg() call for all values, so a value holding "%2" is not filled in again.
    QStringList values;
    for (const std::string& arg : phrase.args) values.append(QString::fromStdString(arg));
    switch (values.size()) {
        case 0:
            return text;
        case 1:
            return text.arg(values[0]);
        case 2:
            return text.arg(values[0], values[1]);
        case 3:
            return text.arg(values[0], values[1], values[2]);
        default:
            return text.arg(values[0], values[1], values[2], values[3]);
    }
}

}  // namespace tockwell
