// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QValidator>

namespace tockwell {

// The input filter of the minute fields: lets only the digits 0 to 9 in. Unlike a
// validator that rejects a whole edit, it drops the other characters and keeps the
// rest, so pasting "a1b2" leaves "12". Text fields apply a validator's changes to
// the text, so this works for typed and pasted input alike.
class DigitsOnlyValidator : public QValidator {
    Q_OBJECT
    QML_ELEMENT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& cursor) const override;
    void fixup(QString& input) const override;
};

}  // namespace tockwell
