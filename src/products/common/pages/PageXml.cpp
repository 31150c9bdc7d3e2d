#include "PageXml.h"

#include "CheckedXmlWrite.h"
#include "Log.h"
#include "OutsideXml.h"
#include "XmlReport.h"

#include <QDomDocument>
#include <QXmlStreamReader>

namespace PageXml {

bool write(const QString& path, const Body& body, QString* error)
{
    QString reason;
    if (writeXmlFileQuietly(path, body, reason))
        return true;
    qCDebug(lcProducts) << "Can't open file" << path << reason;
    if (error)
        *error = reason;
    return false;
}

ReadStatus read(const QString& path, QDomDocument& doc)
{
    const OutsideXml xml = OutsideXml::load(path);
    if (xml.status() == OutsideXml::Status::Missing || xml.status() == OutsideXml::Status::CannotOpen) {
        qCDebug(lcProducts) << "Can't open:" << path;
        return ReadStatus::CannotOpen;
    }
    if (!xml.document(&doc)) {
        qCDebug(lcProducts) << "doc.setContent() error!";
        return ReadStatus::ParseError;
    }
    return ReadStatus::Ok;
}

QString text(const QDomNode& node)
{
    return node.isElement() ? node.toElement().text() : QString();
}

QStringList exactTexts(const QString& path, const QStringList& below)
{
    QStringList texts;
    const OutsideXml xml = OutsideXml::load(path);
    if (!xml.ok() || below.isEmpty())
        return texts;
    QXmlStreamReader reader(xml.bytes());
    // Names as written, prefix and all, as the document (read without
    // namespaces) gives them: both readers must take the same elements.
    reader.setNamespaceProcessing(false);
    // depth counts the open elements, the document element as 0; matched
    // how many names of below the open ones follow.
    int depth = -1;
    int matched = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth < 1 || matched != depth - 1 || reader.qualifiedName() != below.at(matched))
                continue;
            if (++matched < below.size())
                continue;
            texts << readAllElementText(reader);
        }
        if (reader.tokenType() == QXmlStreamReader::EndElement) {
            if (depth > 0 && matched == depth)
                --matched;
            --depth;
        }
    }
    return texts;
}

} // namespace PageXml
