/*
 * Writes and reads the phonebook values as flat child elements of a single root element. Writing
 * passes an element-building lambda to PageXml::write, so that function decides how the file is
 * opened and replaced. Reading gets a parsed document from PageXml::read and, only when the status
 * is Ok, lays each known tag over the values it was given.
 */
#include "AskelPhonebookFile.h"

#include <QDomDocument>
#include <QXmlStreamWriter>

namespace AskelPhonebookFile {

bool write(const QString& path, const AskelPhonebookValues& values)
{
    return PageXml::write(path, [&values](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("phonebook-config"));
        xml.writeTextElement(QStringLiteral("download-mode"), QString::number(values.downloadMode));
        xml.writeTextElement(QStringLiteral("download-url"), values.downloadUrl);
        // Booleans go out as "1" or "0". Reading turns anything but "0" into true, so "yes" reads
        // back as true.
        xml.writeTextElement(QStringLiteral("rm-redup"),
                             values.replaceDuplicates ? QStringLiteral("1") : QStringLiteral("0"));
        xml.writeTextElement(QStringLiteral("clear-old"),
                             values.clearOld ? QStringLiteral("1") : QStringLiteral("0"));
        // Commas are stripped before writing: "1,440" is stored as "1440", and an empty field as
        // "0".
        const QString interval = QString(values.updateInterval).remove(QLatin1Char(','));
        xml.writeTextElement(QStringLiteral("update-interval"),
                             interval.isEmpty() ? QStringLiteral("0") : interval);
        xml.writeEndElement();
    });
}

PageXml::ReadStatus read(const QString& path, AskelPhonebookValues& values)
{
    QDomDocument doc;
    const PageXml::ReadStatus status = PageXml::read(path, doc);
    if (status != PageXml::ReadStatus::Ok)
        return status;
    // Only direct children of the root are visited, in file order. A repeated tag lets its last
    // occurrence win, and unknown tags are skipped.
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName();
        const QString text = e.text();
        if (tag == QLatin1String("download-mode")) {
            // An unknown mode keeps the current choice.
            if (text == QLatin1String("0") || text == QLatin1String("1") || text == QLatin1String("2"))
                values.downloadMode = text.toInt();
        } else if (tag == QLatin1String("download-url")) {
            // Taken as it is, empty text included.
            values.downloadUrl = text;
        } else if (tag == QLatin1String("rm-redup")) {
            values.replaceDuplicates = text != QLatin1String("0");
        } else if (tag == QLatin1String("clear-old")) {
            values.clearOld = text != QLatin1String("0");
        } else if (tag == QLatin1String("update-interval")) {
            // The interval is neither checked nor cleaned on reading.
            values.updateInterval = text;
        }
    }
    // Ok even when no known tag was found, which leaves the values unchanged.
    return status;
}

} // namespace AskelPhonebookFile
