#include "CheckedXmlWrite.h"

#include "XmlReport.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

bool writeXmlDocument(const QString& path, const std::function<void(QXmlStreamWriter&)>& body)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        reportCannotWrite(path, file.errorString());
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    body(xml);
    xml.writeEndDocument();
    if (xml.hasError() || !file.commit()) {
        reportCannotWrite(path, file.errorString());
        return false;
    }
    return true;
}
