#include "OutsideXml.h"

#include "OutsideFile.h"
#include "XmlAttributeTally.h"

#include <QBuffer>
#include <QDomDocument>
#include <QTextCodec>
#include <QXmlStreamReader>

namespace {

// The characters a stream reader makes of bytes: UTF-32 or UTF-16 when the
// first bytes say so, else UTF-8, unless the XML declaration names another
// encoding. The bounds are checked on these characters, as the readers will
// see them.
QString decodedAsReaderDoes(const QByteArray& bytes)
{
    int mib = 106; // UTF-8
    if (bytes.size() >= 4) {
        const auto b = [&bytes](int i) { return uchar(bytes.at(i)); };
        if ((b(0) == 0 && b(1) == 0 && b(2) == 0xfe && b(3) == 0xff) ||
            (b(0) == 0xff && b(1) == 0xfe && b(2) == 0 && b(3) == 0))
            mib = 1017; // UTF-32 with byte order mark
        else if (b(0) == 0x3c && b(1) == 0 && b(2) == 0 && b(3) == 0)
            mib = 1019; // UTF-32LE
        else if (b(0) == 0 && b(1) == 0 && b(2) == 0 && b(3) == 0x3c)
            mib = 1018; // UTF-32BE
        else if ((b(0) == 0xfe && b(1) == 0xff) || (b(0) == 0xff && b(1) == 0xfe))
            mib = 1015; // UTF-16 with byte order mark
        else if (b(0) == 0x3c && b(1) == 0)
            mib = 1014; // UTF-16LE
        else if (b(0) == 0 && b(1) == 0x3c)
            mib = 1013; // UTF-16BE
    }
    QTextCodec* codec = QTextCodec::codecForMib(mib);
    // The declaration alone: a reader on a device reads no further for it.
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader declaration(&device);
    if (declaration.readNext() == QXmlStreamReader::StartDocument &&
        !declaration.documentEncoding().isEmpty()) {
        if (QTextCodec* declared = QTextCodec::codecForName(declaration.documentEncoding().toLatin1()))
            codec = declared;
    }
    return codec->toUnicode(bytes);
}

// Counts the nodes a DOM builder would keep, token by token, and raises the
// reader's error at the first one past MaxXmlNodes. A text given in pieces
// may reach the reader as several tokens: they are one node.
class NodeTally
{
public:
    explicit NodeTally(QXmlStreamReader& reader) : m_reader(reader) {}

    void take(QXmlStreamReader::TokenType token)
    {
        bool text = false;
        switch (token) {
        case QXmlStreamReader::StartDocument:
            // The declaration is kept as an instruction.
            if (!m_reader.documentVersion().isEmpty())
                add(1);
            break;
        case QXmlStreamReader::DTD:
            // The document type node is there anyway; its notations are
            // kept beneath it.
            add(m_reader.notationDeclarations().size());
            break;
        case QXmlStreamReader::StartElement:
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            add(1);
            break;
        case QXmlStreamReader::Characters:
            if (m_reader.isCDATA()) {
                add(1); // even an empty section is kept
            } else {
                text = m_inText || !m_reader.isWhitespace();
                if (text && !m_inText)
                    add(1);
            }
            break;
        default:
            break;
        }
        m_inText = text;
    }

private:
    void add(int count)
    {
        m_nodes += count;
        if (m_nodes > MaxXmlNodes && !m_reader.hasError())
            m_reader.raiseError(QStringLiteral("More than %1 nodes.").arg(MaxXmlNodes));
    }

    QXmlStreamReader& m_reader;
    qint64 m_nodes = 0;
    bool m_inText = false; // the last token was text the builder keeps
};

// One walk over the document with the bounds; false with error filled at the
// first one crossed, or where the document stops being well-formed. The text
// reaches the reader piece by piece, each piece only after its start tags
// were counted, so that the reader never takes a tag with too many
// attributes.
bool withinBounds(const QString& text, XmlParseError* error)
{
    constexpr int kPiece = 64 * 1024;
    QXmlStreamReader reader{QString()}; // takes characters from here on
    reader.setNamespaceProcessing(false);
    XmlAttributeTally attributes;
    NodeTally nodes(reader);
    int depth = 0;
    qint64 run = 0; // one text value may come in several pieces (entities, CDATA)
    for (int fed = 0;;) {
        int end = qMin(fed + kPiece, text.size());
        if (end < text.size() && text.at(end - 1).isHighSurrogate())
            ++end;
        const int stop = attributes.scan(text, fed, end);
        reader.addData(text.mid(fed, (stop < 0 ? end : stop) - fed));
        const bool last = stop >= 0 || end == text.size();
        fed = end;
        for (QXmlStreamReader::TokenType token = reader.readNext();
             token != QXmlStreamReader::Invalid && token != QXmlStreamReader::EndDocument;
             token = reader.readNext()) {
            switch (token) {
            case QXmlStreamReader::StartElement:
                run = 0;
                if (++depth > MaxXmlDepth)
                    reader.raiseError(
                        QStringLiteral("Elements nested deeper than %1 levels.").arg(MaxXmlDepth));
                for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                    if (!reader.hasError() && attribute.value().size() > MaxXmlValueChars)
                        reader.raiseError(
                            QStringLiteral("A value longer than %1 characters.").arg(MaxXmlValueChars));
                }
                break;
            case QXmlStreamReader::EndElement:
                run = 0;
                --depth;
                break;
            case QXmlStreamReader::Characters:
                run += reader.text().size();
                if (run > MaxXmlValueChars)
                    reader.raiseError(QStringLiteral("A value longer than %1 characters.").arg(MaxXmlValueChars));
                break;
            case QXmlStreamReader::DTD:
                // Our files declare no entities and no attribute defaults;
                // expanding a forged entity costs without bound, and a
                // default is added to every element of its name.
                if (!reader.entityDeclarations().isEmpty())
                    reader.raiseError(QStringLiteral("Entity declarations are not accepted."));
                else if (reader.text().contains(QLatin1String("<!ATTLIST")))
                    reader.raiseError(QStringLiteral("Attribute declarations are not accepted."));
                break;
            default:
                break;
            }
            nodes.take(token);
        }
        // Out of text before the end of the document: more comes, unless
        // this was the last piece.
        if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError && !last)
            continue;
        if (stop >= 0 &&
            (!reader.hasError() || reader.error() == QXmlStreamReader::PrematureEndOfDocumentError))
            reader.raiseError(attributes.message());
        break;
    }
    if (!reader.hasError())
        return true;
    error->line = int(reader.lineNumber());
    error->column = int(reader.columnNumber());
    error->message = reader.errorString();
    return false;
}

} // namespace

OutsideXml OutsideXml::load(const QString& path)
{
    OutsideXml xml;
    xml.m_path = path;
    OutsideFile file = OutsideFile::read(path, MaxXmlFileBytes, true);
    switch (file.status) {
    case OutsideFile::Status::Ok:
        xml.m_bytes = std::move(file.bytes);
        xml.check();
        break;
    case OutsideFile::Status::Missing:
        xml.fail(Status::Missing, file.error);
        break;
    case OutsideFile::Status::TooLarge:
        xml.fail(Status::TooLarge, file.error);
        break;
    case OutsideFile::Status::CannotOpen:
    case OutsideFile::Status::ReadFailed:
        xml.fail(Status::CannotOpen, file.error);
        break;
    }
    xml.noteRefused();
    return xml;
}

OutsideXml OutsideXml::fromBytes(const QByteArray& bytes)
{
    OutsideXml xml;
    xml.m_bytes = bytes;
    if (bytes.size() > MaxXmlFileBytes)
        xml.fail(Status::TooLarge, QStringLiteral("Larger than %1 bytes").arg(MaxXmlFileBytes));
    else
        xml.check();
    return xml;
}

OutsideXml OutsideXml::fromText(const QString& text)
{
    OutsideXml xml;
    xml.m_text = text;
    xml.m_isText = true;
    if (text.size() > MaxXmlFileBytes)
        xml.fail(Status::TooLarge, QStringLiteral("Larger than %1 bytes").arg(MaxXmlFileBytes));
    else
        xml.check();
    return xml;
}

void OutsideXml::check()
{
    if (!withinBounds(m_isText ? m_text : decodedAsReaderDoes(m_bytes), &m_error)) {
        m_status = Status::Refused;
        m_bytes.clear();
        m_text.clear();
    }
}

void OutsideXml::fail(Status status, const QString& reason)
{
    m_status = status;
    m_error = XmlParseError();
    m_error.message = reason;
    m_bytes.clear();
    m_text.clear();
}

bool OutsideXml::document(QDomDocument* doc) const
{
    if (!ok())
        return false;
    XmlParseError error;
    QDomDocument parsed;
    const bool parsedOk = m_isText ? parsed.setContent(m_text, false, &error.message, &error.line, &error.column)
                                   : parsed.setContent(m_bytes, false, &error.message, &error.line, &error.column);
    if (!parsedOk) {
        // The DOM builder is stricter than the stream reader in a few places.
        auto* self = const_cast<OutsideXml*>(this);
        self->m_status = Status::Refused;
        self->m_error = error;
        noteRefused();
        return false;
    }
    *doc = parsed;
    return true;
}

QByteArray OutsideXml::bytes() const
{
    return ok() ? (m_isText ? m_text.toUtf8() : m_bytes) : QByteArray();
}

void OutsideXml::noteRefused() const
{
    // What the file read could not use is noted there already.
    if (m_status != Status::Refused || m_path.isEmpty())
        return;
    OutsideFileWatch::note(
        m_path,
        QStringLiteral("line %1, column %2: %3").arg(m_error.line).arg(m_error.column).arg(m_error.message));
}

QString readAllElementText(QXmlStreamReader& reader)
{
    QString result;
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            result += reader.text();
            break;
        default:
            break;
        }
    }
    return result;
}
