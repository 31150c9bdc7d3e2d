/*
 * Writes and reads the two maintenance-page XML files field by field. Language settings go through
 * PageXml::write and PageXml::read with a status, and maintenance flags go through
 * writeXmlDocument and loadXmlDocument with a plain bool. Reading parses the whole document first,
 * then copies into the caller's values only the elements and attribute values it recognizes, so a
 * partial file leaves the rest as they were.
 */
#include "AskelMaintenanceFiles.h"

#include "CheckedXmlWrite.h"
#include "XmlReport.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QXmlStreamWriter>

namespace AskelMaintenanceFiles {

// Row i names the language whose stored code is languageCodes()[i]. Both lists have fifteen rows
// and must stay in step; the last row is the user-defined entry.
const char* const languageNames[15] = {
    QT_TRANSLATE_NOOP("Askel_MaintenanceWidget", "Czech"),
    QT_TRANSLATE_NOOP("Askel_MaintenanceWidget", "German"),
    QT_TRANSLATE_NOOP("Askel_MaintenanceWidget", "Danish"),
    QT_TRANSLATE_NOOP("Askel_MaintenanceWidget", "English"),
    QT_TRANSLATE_NOOP("Askel_MaintenanceWidget", "Spanish"),
    QT_TRANSLATE_NOOP("Askel_MaintenanceWidget", "French"),
    QT_TRANSLATE_NOOP("Askel_MaintenanceWidget", "Italian"),
    QT_TRANSLATE_NOOP("Askel_MaintenanceWidget", "Japanese"),
    QT_TRANSLATE_NOOP("Askel_MaintenanceWidget", "Korean"),
    QT_TRANSLATE_NOOP("Askel_MaintenanceWidget", "Dutch"),
    QT_TRANSLATE_NOOP("Askel_MaintenanceWidget", "Portuguese"),
    QT_TRANSLATE_NOOP("Askel_MaintenanceWidget", "Russian"),
    QT_TRANSLATE_NOOP("Askel_MaintenanceWidget", "Chinese Traditional"),
    QT_TRANSLATE_NOOP("Askel_MaintenanceWidget", "simplified Chinese"),
    QT_TRANSLATE_NOOP("Askel_MaintenanceWidget", "user-defined"),
};

const QStringList& languageCodes()
{
    // Stored as the phone reads them, also where they are no ISO codes.
    static const QStringList codes = {"cs", "de", "dk", "en", "es",    "fr", "it",      "jp",
                                      "kr", "nl", "pt", "ru", "zh-tw", "zh", "language"};
    return codes;
}

bool writeLanguageFile(const QString& path, const AskelLanguageValues& values)
{
    return PageXml::write(path, [&values](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("language-config"));
        // value() gives an empty string for a row outside 0..14, so an out-of-range languageRow
        // writes an empty language-code instead of failing.
        xml.writeTextElement(QStringLiteral("language-code"), languageCodes().value(values.languageRow));
        xml.writeTextElement(QStringLiteral("download-mode"), QString::number(values.downloadMode));
        xml.writeTextElement(QStringLiteral("download-url"), values.server);
        // The update interval is always written as 30 and is never read back.
        xml.writeTextElement(QStringLiteral("update-interval"), QStringLiteral("30"));
        xml.writeEndElement();
    });
}

PageXml::ReadStatus readLanguageFile(const QString& path, AskelLanguageValues& values)
{
    QDomDocument doc;
    // Any status other than Ok returns at once, leaving values as they were.
    const PageXml::ReadStatus status = PageXml::read(path, doc);
    if (status != PageXml::ReadStatus::Ok)
        return status;
    // A root with no children gives a null first node, which is no element, so nothing changes and
    // Ok is still returned.
    for (QDomNode node = doc.documentElement().firstChild(); node.isElement(); node = node.nextSibling()) {
        const QDomElement e = node.toElement();
        const QString text = e.text();
        if (e.tagName() == QLatin1String("language-code")) {
            // A code not in the table, an empty text included, keeps the current row.
            const int row = languageCodes().indexOf(text);
            if (row >= 0)
                values.languageRow = row;
        } else if (e.tagName() == QLatin1String("download-mode")) {
            // Only the exact texts 0, 1 and 2 are taken; " 1" or "3" leave downloadMode alone.
            if (text == QLatin1String("0") || text == QLatin1String("1") || text == QLatin1String("2"))
                values.downloadMode = text.toInt();
        } else if (e.tagName() == QLatin1String("download-url")) {
            // The URL is taken as given, an empty one included.
            values.server = text;
        }
    }
    return status;
}

bool writeMaintenanceFile(const QString& path, const AskelMaintenanceValues& values)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    return writeXmlDocument(path, [&](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("maintenance"));
        // Both entries are empty elements whose flags are attributes, each written as "1" or "0".
        xml.writeEmptyElement(QStringLiteral("factory-reset"));
        xml.writeAttribute(QStringLiteral("lock"), flag(values.factoryResetLock));
        xml.writeAttribute(QStringLiteral("hide"), flag(values.factoryResetHide));
        xml.writeEmptyElement(QStringLiteral("firmware-config"));
        xml.writeAttribute(QStringLiteral("lock"), flag(values.firmwareConfigLock));
        xml.writeAttribute(QStringLiteral("hide"), flag(values.firmwareConfigHide));
        xml.writeEndElement();
    });
}

bool readMaintenanceFile(const QString& path, AskelMaintenanceValues& values)
{
    QDomDocument doc;
    if (!loadXmlDocument(path, &doc))
        return false;
    const QDomElement root = doc.documentElement();
    // A file that parses but has another root is refused before any value is touched.
    if (root.tagName() != QLatin1String("maintenance")) {
        reportNotA(QStringLiteral("maintenance"));
        return false;
    }
    // "0" and "1" count; anything else keeps the box as it is.
    const auto apply = [](const QDomElement& e, const char* name, bool& flag) {
        const QString v = e.attribute(QLatin1String(name));
        if (v == QLatin1String("0") || v == QLatin1String("1"))
            flag = v == QLatin1String("1");
    };
    // Children with other tags are skipped. A repeated tag is applied again, so for each attribute
    // the last valid one wins.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("factory-reset")) {
            apply(e, "lock", values.factoryResetLock);
            apply(e, "hide", values.factoryResetHide);
        } else if (e.tagName() == QLatin1String("firmware-config")) {
            apply(e, "lock", values.firmwareConfigLock);
            apply(e, "hide", values.firmwareConfigHide);
        }
    }
    return true;
}

} // namespace AskelMaintenanceFiles
