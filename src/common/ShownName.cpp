/*
 * Makes text fit for a message by walking it code point by code point and escaping each one that
 * does not show: controls, format characters, line and paragraph separators, and lone surrogates.
 * shownName escapes line breaks too, while shownText keeps "\n".
 */
#include "ShownName.h"

namespace {

bool isHidden(char32_t c)
{
    // C0 controls, DEL and C1 controls.
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Format:   // direction marks and overrides, zero-width characters
    case QChar::Separator_Line: // break the line as "\n" does
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate: // half of a pair, which no font shows
        return true;
    default:
        return false;
    }
}

QString escaped(char32_t c)
{
    if (c <= 0xff)
        return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    if (c <= 0xffff)
        return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    return QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
}

QString shown(const QString& text, bool keepLineBreaks)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        int units = 1;
        // A high surrogate with no low one after it stays a single unit. isHidden then sees it as
        // Other_Surrogate, so it is escaped.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            units = 2;
        }
        if (isHidden(c) && !(keepLineBreaks && c == U'\n'))
            out += escaped(c);
        else
            out += text.mid(i, units);
        i += units - 1;
    }
    return out;
}

} // namespace

QString shownName(const QString& name)
{
    return shown(name, false);
}

QString shownText(const QString& text)
{
    return shown(text, true);
}
