#include "CheckedXmlWrite.h"

#include "XmlReport.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

bool writeXmlFileQuietly(const QString& path, const XmlBody& body, QString& reason)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        reason = file.errorString();
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    body(xml);
    xml.writeEndDocument();
    if (xml.hasError()) {
        reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

bool writeXmlDocument(const QString& path, const XmlBody& body)
{
    QString reason;
    if (writeXmlFileQuietly(path, body, reason))
        return true;
    reportCannotWrite(path, reason);
    return false;
}
