/*
 * Writes custom_app_file.xml as one map element holding three string elements. Each string element
 * names its field in a name attribute (package, app_name, main_class_name) and holds the field's
 * value as text.
 */
#include "GorvidCustomAppFile.h"

#include "MenuFileWriter.h"

#include <QXmlStreamWriter>

bool GorvidCustomAppFile::write(const QString& fileName) const
{
    return MenuFileWriter::write(fileName, [this](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("map"));
        // value is a reference, so each row reads the struct's field in place rather than holding
        // a copy.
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
        return true;
    });
}
