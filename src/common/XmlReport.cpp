/*
 * Writes XML reading errors to standard error and wraps OutsideXml, so callers get either a parsed
 * QDomDocument or a reported error. parseXmlDocument hands the error back to its caller.
 * loadXmlDocument reports the error itself: as a parse error for the Ok and Refused statuses, and
 * as a read error for any other status.
 */
#include "XmlReport.h"

#include <QDomDocument>
#include <QXmlStreamReader>

#include <cstdio>

void reportLine(const QString& line)
{
    // Encoded with the local 8-bit encoding, with a newline added when missing so that each report
    // ends its own line. The flush puts the line out before whatever is written next.
    QByteArray bytes = line.toLocal8Bit();
    if (!bytes.endsWith('\n'))
        bytes.append('\n');
    std::fputs(bytes.constData(), stderr);
    std::fflush(stderr);
}

void reportCannotRead(const QString& path, const QString& reason)
{
    reportLine(QStringLiteral("Error: Cannot read file ") + path + QStringLiteral(": ") + reason);
}

void reportParseError(qint64 line, qint64 column, const QString& message)
{
    reportLine(QStringLiteral("Error: Parse error at line %1, column %2: %3").arg(line).arg(column).arg(message));
}

void reportParseError(const QXmlStreamReader& reader)
{
    reportParseError(reader.lineNumber(), reader.columnNumber(), reader.errorString());
}

void reportNotA(const QString& what)
{
    reportLine(QStringLiteral("Error: Not a ") + what + QStringLiteral(" file"));
}

void reportCannotWrite(const QString& path, const QString& reason)
{
    reportLine(QStringLiteral("Error: Cannot write file") + path + QStringLiteral(": ") + reason);
}

namespace {
bool parsed(const OutsideXml& xml, QDomDocument* doc, XmlParseError* error)
{
    if (xml.document(doc))
        return true;
    *error = xml.error();
    return false;
}
} // namespace

bool parseXmlDocument(const QByteArray& bytes, QDomDocument* doc, XmlParseError* error)
{
    return parsed(OutsideXml::fromBytes(bytes), doc, error);
}

bool parseXmlDocument(const QString& text, QDomDocument* doc, XmlParseError* error)
{
    return parsed(OutsideXml::fromText(text), doc, error);
}

bool loadXmlDocument(const QString& path, QDomDocument* doc, ReadErrorForm form)
{
    const OutsideXml xml = OutsideXml::load(path);
    switch (xml.status()) {
    case OutsideXml::Status::Ok:
    case OutsideXml::Status::Refused:
        if (xml.document(doc))
            return true;
        reportParseError(xml.error().line, xml.error().column, xml.error().message);
        return false;
    default:
        // ReadErrorForm decides only whether the path appears in the line; the reason comes from
        // OutsideXml either way.
        if (form == ReadErrorForm::WithPath)
            reportCannotRead(path, xml.error().message);
        else
            reportLine(QStringLiteral("Error: Cannot read file ") + xml.error().message);
        return false;
    }
}
