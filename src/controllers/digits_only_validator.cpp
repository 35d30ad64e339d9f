// SPDX-License-Identifier: MIT
#include "controllers/digits_only_validator.h"

namespace tockwell {
namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

QValidator::State DigitsOnlyValidator::validate(QString& input, int& cursor) const {
    QString digits;
    digits.reserve(input.size());
    int newCursor = cursor;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (isAsciiDigit(input[i])) {
            digits.append(input[i]);
        } else if (i < cursor) {
            // The cursor stays behind the same digit it was behind.
            --newCursor;
        }
    }
    input = digits;
    cursor = newCursor;
    return Acceptable;
}

void DigitsOnlyValidator::fixup(QString& input) const {
    int cursor = 0;
    validate(input, cursor);
}

}  // namespace tockwell
