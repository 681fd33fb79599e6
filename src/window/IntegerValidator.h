// SPDX-License-Identifier: MIT
// Typing a whole number that the demonstrated program's integers can hold.
#pragma once

#include <QRegularExpression>
#include <QValidator>
#include <cstdint>
#include <limits>

// Every keystroke that would not leave such a number, or a start of one, is refused, so a letter, a second
// minus or a digit too many never reaches the box.
class IntegerValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        if (input.isEmpty())
            return Acceptable;
        if (input == QLatin1String("-"))
            return Intermediate;
        static const QRegularExpression integer(QStringLiteral("^-?[0-9]{1,10}$"));
        if (!integer.match(input).hasMatch())
            return Invalid;
        const qlonglong value = input.toLongLong();
        return value >= std::numeric_limits<std::int32_t>::min() &&
                       value <= std::numeric_limits<std::int32_t>::max()
                   ? Acceptable
                   : Invalid;
    }
};
