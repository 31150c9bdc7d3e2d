#pragma once
// The error lines that readers and writers print on standard error, exactly
// in the program's wording.

#include "OutsideXml.h"

#include <QString>

class QByteArray;
class QDomDocument;
class QXmlStreamReader;

// "Error: Cannot read file <path>: <reason>"
void reportCannotRead(const QString& path, const QString& reason);
// "Error: Parse error at line <l>, column <c>: <message>"
void reportParseError(qint64 line, qint64 column, const QString& message);
void reportParseError(const QXmlStreamReader& reader);
// "Error: Not a <what> file"
void reportNotA(const QString& what);
// "Error: Cannot write file<path>: <reason>"
void reportCannotWrite(const QString& path, const QString& reason);
// Any other line, written as given (a newline is added when missing).
void reportLine(const QString& line);

// Parses outside XML into doc through OutsideXml (no namespace
// processing): a document past its bounds, or one the reader refuses, fails
// with its line, column and message, and the DOM parser never sees it.
bool parseXmlDocument(const QByteArray& bytes, QDomDocument* doc, XmlParseError* error);
bool parseXmlDocument(const QString& text, QDomDocument* doc, XmlParseError* error);

// Reads path into doc through OutsideXml. On failure prints the "Cannot read
// file" line (with the path, or with the reason alone where a reader's
// wording leaves the path out) or the parse-error line, and returns false.
enum class ReadErrorForm { WithPath, ReasonOnly };
bool loadXmlDocument(const QString& path, QDomDocument* doc, ReadErrorForm form = ReadErrorForm::WithPath);
