/*
 * Builds the fixed answers written before a cust file or instead of one, and chooses which file on
 * disk answers a served name; it keeps no state between calls.
 */
#include "HttpdAnswer.h"

#include <QFileInfo>

namespace HttpdAnswer {

QByteArray header(const QDateTime& now)
{
    return QStringLiteral("HTTP/1.0 200 Ok\r\n"
                          "Server: Revurer/1.0\r\n"
                          "Last-Modified: %1\r\n"
                          "Accept-Ranges: bytes\r\n"
                          "\r\n")
        .arg(now.toString(Qt::TextDate))
        .toUtf8();
}

QByteArray notFound()
{
    return QByteArrayLiteral("HTTP/1.0 404 Not Found\r\n\r\n");
}

QByteArray badRequest()
{
    return QByteArrayLiteral("HTTP/1.0 400 Bad Request\r\n\r\n");
}

QString sourceFile(const QString& name)
{
    const QString shared = QStringLiteral("brenitv2cust");
    // The shared file is checked again on each call; while it is absent, either name is answered
    // from its own file.
    if ((name == QLatin1String("brenitcust") || name == QLatin1String("imbrelcust")) &&
        QFileInfo::exists(shared))
        return shared;
    return name;
}

} // namespace HttpdAnswer
