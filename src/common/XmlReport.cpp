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
    QString message;
    int line = 0;
    int column = 0;
    if (!doc->setContent(&file, false, &message, &line, &column)) {
        reportParseError(line, column, message);
        return false;
    }
    return true;
}
