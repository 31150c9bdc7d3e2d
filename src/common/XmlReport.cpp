#include "XmlReport.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamReader>

#include <cstdio>

void reportLine(const QString& line)
{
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

bool readsPastXmlDepth(QXmlStreamReader& reader, int depth)
{
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > MaxXmlDepth) {
            reader.raiseError(QStringLiteral("Elements nested deeper than %1 levels.").arg(MaxXmlDepth));
            return true;
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return false;
}

namespace {
// Walks the whole document; false with error filled when it does not parse or
// nests deeper than MaxXmlDepth.
bool nestsWithinBound(QXmlStreamReader& reader, XmlParseError* error)
{
    reader.setNamespaceProcessing(false);
    readsPastXmlDepth(reader);
    if (!reader.hasError())
        return true;
    error->line = int(reader.lineNumber());
    error->column = int(reader.columnNumber());
    error->message = reader.errorString();
    return false;
}

template <typename Input> bool parseBounded(const Input& input, QDomDocument* doc, XmlParseError* error)
{
    QXmlStreamReader reader(input);
    if (!nestsWithinBound(reader, error))
        return false;
    return doc->setContent(input, false, &error->message, &error->line, &error->column);
}
} // namespace

bool parseXmlDocument(const QByteArray& bytes, QDomDocument* doc, XmlParseError* error)
{
    return parseBounded(bytes, doc, error);
}

bool parseXmlDocument(const QString& text, QDomDocument* doc, XmlParseError* error)
{
    return parseBounded(text, doc, error);
}

bool loadXmlDocument(const QString& path, QDomDocument* doc, ReadErrorForm form)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (form == ReadErrorForm::WithPath)
            reportCannotRead(path, file.errorString());
        else
            reportLine(QStringLiteral("Error: Cannot read file ") + file.errorString());
        return false;
    }
    XmlParseError error;
    if (!parseXmlDocument(file.readAll(), doc, &error)) {
        reportParseError(error.line, error.column, error.message);
        return false;
    }
    return true;
}
