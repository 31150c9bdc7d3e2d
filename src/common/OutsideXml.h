#pragma once
// The one entry through which XML from outside reaches a reader. The whole
// document is walked once by a stream reader, which keeps no stack, and is
// refused when it is larger, deeper, has more nodes, attributes or a longer
// value than any file of ours, or declares entities or attribute defaults;
// only then may a DOM builder or a stream reader look at it. Readers take an
// OutsideXml, never a file, so a reader cannot skip the bounds.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QDomDocument;

// The deepest element nesting accepted from outside XML. Our files nest a few
// levels (menu folders, manifests about six); the DOM builder recurses once
// per level, so a forged file nested tens of thousands deep would overflow
// the stack before any reader could look at it.
constexpr int MaxXmlDepth = 64;
// The largest XML file read from outside: a menu of 20,000 imported
// applications stays well below it.
constexpr qint64 MaxXmlFileBytes = 16 * 1024 * 1024;
// The most nodes one document may keep: elements, text, CDATA sections,
// comments, processing instructions, the declaration and the document type
// (text of blanks alone is no node: the DOM builder drops it). A DOM costs
// about 220 bytes and a few microseconds per node, whatever its kind, so
// 250,000 stay near 60 MB; a menu of 20,000 submenus holding a link each
// keeps 80,000.
constexpr int MaxXmlNodes = 250000;
// The longest text or attribute value: names, numbers and addresses, never
// more than a few hundred characters in a file of ours.
constexpr int MaxXmlValueChars = 64 * 1024;
// The most attributes one element may carry: an entry of our menus carries
// at most 14, an element of an application's manifest a few dozen. The
// stream reader compares each attribute with every earlier one of its
// element, so the cost of one element grows with the square of this.
constexpr int MaxXmlElementAttributes = 256;
// The most attributes one document may hold: a menu of 20,000 applications
// carries at most 280,000, most far fewer. A DOM costs about 300 bytes per
// attribute.
constexpr int MaxXmlAttributes = 500000;
// The most namespace declarations one document may make (a manifest makes
// one or two): a reader that resolves namespaces looks through all those in
// scope for every element.
constexpr int MaxXmlNamespaceDeclarations = 64;

// Where and why a parse failed, as the parser tells it.
struct XmlParseError
{
    int line = 0;
    int column = 0;
    QString message;
};

class OutsideXml
{
public:
    enum class Status
    {
        Ok,
        Missing,    // no file at the path
        CannotOpen, // a folder, a special file, or no permission to read it
        TooLarge,   // more than MaxXmlFileBytes
        Refused     // not well-formed, or past one of the bounds: error() says where
    };

    // Reads the file at path whole and checks it.
    static OutsideXml load(const QString& path);
    // Checks a document already in memory (a decoded manifest).
    static OutsideXml fromBytes(const QByteArray& bytes);
    static OutsideXml fromText(const QString& text);

    Status status() const { return m_status; }
    bool ok() const { return m_status == Status::Ok; }
    const QString& path() const { return m_path; }
    // For Refused: the line, column and message; otherwise the reason alone.
    const XmlParseError& error() const { return m_error; }

    // Builds the DOM of a checked document (no namespace processing). False,
    // with error() filled and doc untouched, when the document was refused.
    bool document(QDomDocument* doc) const;
    // The checked document for a QXmlStreamReader; empty when refused.
    QByteArray bytes() const;

private:
    void check();
    void fail(Status status, const QString& reason);
    // A refused document is noted with the watch, so that an Open refuses
    // the package that holds it.
    void noteRefused() const;

    Status m_status = Status::Ok;
    QString m_path;
    XmlParseError m_error;
    QByteArray m_bytes;
    QString m_text;
    bool m_isText = false;
};

// The text of the element the reader stands on, its descendants' text
// included, leaving the reader on its end element. Unlike
// QXmlStreamReader::readElementText(IncludeChildElements) it keeps no
// stack per level.
class QXmlStreamReader;
QString readAllElementText(QXmlStreamReader& reader);
