/*
 * Checks the characters first and the range second, so text that can never fit the range is
 * Invalid rather than Intermediate.
 */
#include "StrictIntValidator.h"

StrictIntValidator::StrictIntValidator(int bottom, int top, QObject* parent)
    : QValidator(parent), m_bottom(bottom), m_top(top)
{
}

QValidator::State StrictIntValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Intermediate;
    const bool negative = input.startsWith(QLatin1Char('-'));
    if (negative && m_bottom >= 0)
        return Invalid;
    const QStringRef digits = input.midRef(negative ? 1 : 0);
    if (digits.isEmpty())
        return Intermediate;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
    }
    bool ok = false;
    const qlonglong value = input.toLongLong(&ok);
    // A digit string too long for qlonglong fails toLongLong and is Invalid. In a 35..385 field,
    // "400" is Invalid and "3" is Intermediate.
    if (!ok || value > m_top)
        return Invalid;
    // Below the bottom it may still grow into the range ("3" of "35").
    return value < m_bottom ? Intermediate : Acceptable;
}
