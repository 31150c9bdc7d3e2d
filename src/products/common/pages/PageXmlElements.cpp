#include "PageXmlElements.h"

#include "Log.h"

#include <QFile>
#include <QXmlStreamReader>

namespace PageXml {

ReadStatus readElements(const QString& path, const ElementHandler& onElement,
                        const std::function<void()>& onOpened)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcProducts) << "Can't open:" << path;
        return ReadStatus::CannotOpen;
    }
    if (onOpened)
        onOpened();
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            onElement(reader);
    }
    if (reader.hasError()) {
        qCWarning(lcProducts) << "read stopped at line" << reader.lineNumber() << "of" << path << ":"
                              << reader.errorString();
        return ReadStatus::ParseError;
    }
    return ReadStatus::Ok;
}

} // namespace PageXml
