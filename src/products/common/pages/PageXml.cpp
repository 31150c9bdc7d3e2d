#include "PageXml.h"

#include "Log.h"
#include "XmlReport.h"

#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace PageXml {

bool write(const QString& path, const Body& body, QString* error)
{
    QSaveFile file(path);
    QString reason;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        reason = file.errorString();
    } else {
        QXmlStreamWriter writer(&file);
        writer.setAutoFormatting(true);
        writer.writeStartDocument();
        body(writer);
        writer.writeEndDocument();
        if (writer.hasError()) {
            reason = file.errorString();
            file.cancelWriting();
        } else if (!file.commit()) {
            reason = file.errorString();
        }
    }
    if (reason.isNull())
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
