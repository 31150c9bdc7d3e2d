/*
 * Turns the bytes a connection has sent so far into a verdict. parse walks the complete lines,
 * checks each against the size limits and skips blank ones. It hands the first line with content
 * to servedNameIn, which looks for each of the fixed served names in turn within a GET line.
 */
#include "HttpdRequest.h"

namespace HttpdRequest {

const QStringList& servedNames()
{
    static const QStringList names = {
        QStringLiteral("askelcust"),  QStringLiteral("brenitcust"), QStringLiteral("brenitv2cust"),
        QStringLiteral("imbrelcust"), QStringLiteral("delmorcust"), QStringLiteral("fenziccust"),
        QStringLiteral("esquincust"), QStringLiteral("halviccust"), QStringLiteral("gorvidcust"),
    };
    return names;
}

QString servedNameIn(const QByteArray& line)
{
    if (!line.startsWith("GET"))
        return QString();
    for (const QString& name : servedNames()) {
        if (line.contains(name.toLatin1()))
            return name;
    }
    return QString();
}

Verdict parse(const QByteArray& received, const HttpdLimits& limits)
{
    int start = 0;
    for (;;) {
        const int end = received.indexOf('\n', start);
        if (end < 0)
            break;
        // end + 1 counts every byte up to and including this newline, for the header limit, and
        // end + 1 - start is this line alone; with maxLineBytes 8, a line from 0 whose newline
        // sits at 8 is 9 bytes and refused.
        if (end + 1 > limits.maxHeaderBytes || end + 1 - start > limits.maxLineBytes)
            return {Status::TooLarge, QString()};
        const QByteArray line = received.mid(start, end + 1 - start);
        start = end + 1;
        // Blank lines before the request line are passed over, so a leading "\r\n" does not count
        // as the request.
        if (line == "\n" || line == "\r\n")
            continue;
        const QString name = servedNameIn(line);
        // Only the first line with content decides; later lines are never looked at.
        return {name.isEmpty() ? Status::NotServed : Status::Served, name};
    }
    // A partial line this long can no longer end within its limit.
    if (received.size() - start >= limits.maxLineBytes || received.size() > limits.maxHeaderBytes)
        return {Status::TooLarge, QString()};
    return {Status::Incomplete, QString()};
}

} // namespace HttpdRequest
