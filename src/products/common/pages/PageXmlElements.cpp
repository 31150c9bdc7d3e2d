/*
 * Streams each start element of a page file to a handler, but only after OutsideXml has loaded and
 * accepted the whole document.
 */
#include "PageXmlElements.h"

#include "Log.h"
#include "OutsideXml.h"

#include <QXmlStreamReader>

namespace PageXml {

ReadStatus readElements(const QString& path, const ElementHandler& onElement,
                        const std::function<void()>& onOpened)
{
    const OutsideXml xml = OutsideXml::load(path);
    if (xml.status() == OutsideXml::Status::Missing || xml.status() == OutsideXml::Status::CannotOpen) {
        qCDebug(lcProducts) << "Can't open:" << path;
        return ReadStatus::CannotOpen;
    }
    // A refused document is a warning with its line and message, not a debug trace.
    if (!xml.ok()) {
        qCWarning(lcProducts) << "not read:" << path << ":" << xml.error().line << xml.error().message;
        return ReadStatus::ParseError;
    }
    if (onOpened)
        onOpened();
    // Walks the loaded bytes; the file is not opened again.
    QXmlStreamReader reader(xml.bytes());
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            onElement(reader);
    }
    return ReadStatus::Ok;
}

} // namespace PageXml
