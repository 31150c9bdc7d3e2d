#include "GorvidCustomAppFile.h"

#include "XmlReport.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

bool GorvidCustomAppFile::write(const QString& fileName) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        reportCannotWrite(fileName, file.errorString());
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("map"));
    const struct
    {
        const char* name;
        const QString& value;
    } strings[] = {{"package", packageName}, {"app_name", appName}, {"main_class_name", mainClassName}};
    for (const auto& s : strings) {
        xml.writeStartElement(QStringLiteral("string"));
        xml.writeAttribute(QStringLiteral("name"), QLatin1String(s.name));
        xml.writeCharacters(s.value);
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    if (xml.hasError() || !file.commit()) {
        reportCannotWrite(fileName, file.errorString());
        return false;
    }
    return true;
}
