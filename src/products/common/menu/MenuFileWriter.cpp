/*
 * Writes one XML file through QSaveFile, replacing the old file only when the body, the stream and
 * the commit all succeed.
 */
#include "MenuFileWriter.h"

#include "XmlReport.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

bool MenuFileWriter::write(const QString& fileName, const std::function<bool(QXmlStreamWriter&)>& body)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        reportCannotWrite(fileName, file.errorString());
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    const bool written = body(xml);
    xml.writeEndDocument();
    // Without commit, QSaveFile discards its temporary file, so the previous file stays as it was.
    if (!written || xml.hasError() || !file.commit()) {
        reportCannotWrite(fileName, file.errorString());
        return false;
    }
    return true;
}
