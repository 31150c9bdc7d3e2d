#include "PageXml.h"

#include "CheckedXmlWrite.h"
#include "Log.h"
#include "XmlReport.h"

#include <QDomDocument>
#include <QFile>

namespace PageXml {

bool write(const QString& path, const Body& body, QString* error)
{
    QString reason;
    if (writeXmlFileQuietly(path, body, reason))
        return true;
    qCDebug(lcProducts) << "Can't open file" << path << reason;
    if (error)
        *error = reason;
    return false;
}

ReadStatus read(const QString& path, QDomDocument& doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcProducts) << "Can't open:" << path;
        return ReadStatus::CannotOpen;
    }
    QDomDocument parsed;
    XmlParseError error;
    if (!parseXmlDocument(file.readAll(), &parsed, &error)) {
        qCDebug(lcProducts) << "doc.setContent() error!";
        return ReadStatus::ParseError;
    }
    doc = parsed;
    return ReadStatus::Ok;
}

QString text(const QDomNode& node)
{
    return node.isElement() ? node.toElement().text() : QString();
}

} // namespace PageXml
