#pragma once
// An XML file written whole or not at all: the declaration, what the caller
// writes, the end, through QSaveFile. A failure prints "Error: Cannot write
// file<path>: <reason>" and leaves an earlier file as it was.

#include <QByteArray>
#include <QString>

#include <functional>

class QXmlStreamWriter;

using XmlBody = std::function<void(QXmlStreamWriter&)>;

// True only when the file is in place.
bool writeXmlDocument(const QString& path, const XmlBody& body);

// The same without a report: on failure, reason holds why.
bool writeXmlFileQuietly(const QString& path, const XmlBody& body, QString& reason);

// The document writeXmlDocument would write, in memory.
QByteArray xmlDocumentBytes(const XmlBody& body);
