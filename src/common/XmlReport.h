#pragma once
// The error lines that readers and writers print on standard error, exactly
// in the program's wording.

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

// The deepest element nesting accepted from outside XML. Our files nest a few
// levels (menu folders, manifests about six); the DOM builder recurses once
// per level, so a forged file nested tens of thousands deep would overflow
// the stack before any reader could look at it.
constexpr int MaxXmlDepth = 64;

// Reads on from where reader stands (inside depth open elements) to the end
// of the document. True when an element opens deeper than MaxXmlDepth; the
// reader then stops with that error. A document that fails otherwise is not
// this function's concern: the reader keeps its own error.
bool readsPastXmlDepth(QXmlStreamReader& reader, int depth = 0);

// Where and why a parse failed, as the parser tells it.
struct XmlParseError
{
    int line = 0;
    int column = 0;
    QString message;
};

// Parses outside XML into doc (no namespace processing). The text is first
// walked with a stream reader, which keeps no stack: deeper nesting than
// MaxXmlDepth, or a document that reader refuses, fails there with its line,
// column and message, and the DOM parser never sees it.
bool parseXmlDocument(const QByteArray& bytes, QDomDocument* doc, XmlParseError* error);
bool parseXmlDocument(const QString& text, QDomDocument* doc, XmlParseError* error);

// Reads path into doc through parseXmlDocument. On failure prints the
// "Cannot read file" line (with the path, or with the reason alone where a
// reader's wording leaves the path out) or the parse-error line, and returns
// false.
enum class ReadErrorForm { WithPath, ReasonOnly };
bool loadXmlDocument(const QString& path, QDomDocument* doc, ReadErrorForm form = ReadErrorForm::WithPath);
