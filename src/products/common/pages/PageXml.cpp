#include "PageXml.h"

#include "CheckedXmlWrite.h"
#include "Log.h"
#include "XmlReport.h"

#include <QDomDocument>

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
    const OutsideXml xml = OutsideXml::load(path);
    if (xml.status() == OutsideXml::Status::Missing || xml.status() == OutsideXml::Status::CannotOpen) {
        qCDebug(lcProducts) << "Can't open:" << path;
        return ReadStatus::CannotOpen;
    }
    if (!xml.document(&doc)) {
        qCDebug(lcProducts) << "doc.setContent() error!";
        return ReadStatus::ParseError;
    }
    return ReadStatus::Ok;
}

QString text(const QDomNode& node)
{
    return node.isElement() ? node.toElement().text() : QString();
}

} // namespace PageXml
