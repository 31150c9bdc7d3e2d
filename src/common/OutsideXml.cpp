#include "OutsideXml.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace {

thread_local OutsideXmlWatch* t_watch = nullptr;

// Walks the whole document with the bounds; false with error filled at the
// first one crossed, or where the document stops being well-formed.
bool withinBounds(QXmlStreamReader& reader, XmlParseError* error)
{
    reader.setNamespaceProcessing(false);
    int depth = 0;
    int elements = 0;
    qint64 run = 0; // one text value may come in several pieces (entities, CDATA)
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            run = 0;
            if (++depth > MaxXmlDepth) {
                reader.raiseError(QStringLiteral("Elements nested deeper than %1 levels.").arg(MaxXmlDepth));
                break;
            }
            if (++elements > MaxXmlElements) {
                reader.raiseError(QStringLiteral("More than %1 elements.").arg(MaxXmlElements));
                break;
            }
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                if (attribute.value().size() > MaxXmlValueChars) {
                    reader.raiseError(QStringLiteral("A value longer than %1 characters.").arg(MaxXmlValueChars));
                    break;
                }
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
            // Our files declare no entities; expanding a forged one costs
            // without bound.
            if (!reader.entityDeclarations().isEmpty())
                reader.raiseError(QStringLiteral("Entity declarations are not accepted."));
            break;
        default:
            break;
        }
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
    const QFileInfo info(path);
    QFile file(path);
    if (!info.exists() && !info.isSymLink()) {
        xml.fail(Status::Missing, QStringLiteral("No such file or directory"));
    } else if (!info.isFile()) {
        xml.fail(Status::CannotOpen, QStringLiteral("Not a file"));
    } else if (info.size() > MaxXmlFileBytes) {
        xml.fail(Status::TooLarge, QStringLiteral("Larger than %1 bytes").arg(MaxXmlFileBytes));
    } else if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        xml.fail(Status::CannotOpen, file.errorString());
    } else {
        // The size may change between the look and the read.
        xml.m_bytes = file.read(MaxXmlFileBytes + 1);
        if (xml.m_bytes.size() > MaxXmlFileBytes)
            xml.fail(Status::TooLarge, QStringLiteral("Larger than %1 bytes").arg(MaxXmlFileBytes));
        else
            xml.check();
    }
    OutsideXmlWatch::note(xml);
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
    QXmlStreamReader reader;
    if (m_isText)
        reader.addData(m_text);
    else
        reader.addData(m_bytes);
    if (!withinBounds(reader, &m_error)) {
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
        OutsideXmlWatch::note(*this);
        return false;
    }
    *doc = parsed;
    return true;
}

QByteArray OutsideXml::bytes() const
{
    return ok() ? (m_isText ? m_text.toUtf8() : m_bytes) : QByteArray();
}

OutsideXmlWatch::OutsideXmlWatch() : m_outer(t_watch)
{
    t_watch = this;
}

OutsideXmlWatch::~OutsideXmlWatch()
{
    t_watch = m_outer;
}

void OutsideXmlWatch::note(const OutsideXml& xml)
{
    if (!t_watch || xml.path().isEmpty() || xml.ok() || xml.status() == OutsideXml::Status::Missing)
        return;
    const XmlParseError& e = xml.error();
    const QString line = xml.status() == OutsideXml::Status::Refused
                             ? QStringLiteral("%1: line %2, column %3: %4")
                                   .arg(xml.path())
                                   .arg(e.line)
                                   .arg(e.column)
                                   .arg(e.message)
                             : xml.path() + QStringLiteral(": ") + e.message;
    for (const QString& known : qAsConst(t_watch->m_failures)) {
        if (known.startsWith(xml.path() + QLatin1Char(':')))
            return;
    }
    t_watch->m_failures.append(line);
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
