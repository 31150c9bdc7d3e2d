/*
 * Writes XML documents whose content a caller's callback supplies, either atomically to a file
 * through QSaveFile or into a byte array. All the ways go through writeDocument, so files and
 * bytes share one layout. Failures give a reason to the caller, or writeXmlDocument reports them
 * itself.
 */
#include "CheckedXmlWrite.h"

#include "XmlReport.h"

#include <QBuffer>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {
// The declaration, the body and the end, formatted alike in a file and in memory.
bool writeDocument(QIODevice* device, const XmlBody& body)
{
    // Auto formatting indents the output; the declaration and the end come from the writer, not
    // from body.
    QXmlStreamWriter xml(device);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    body(xml);
    xml.writeEndDocument();
    return !xml.hasError();
}
} // namespace

bool writeXmlFileQuietly(const QString& path, const XmlBody& body, QString& reason)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file, and the target is replaced only by commit; Text turns
    // newlines into the platform's line ending.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        reason = file.errorString();
        return false;
    }
    if (!writeDocument(&file, body)) {
        reason = file.errorString();
        // The temporary file is discarded and the existing file stays as it was.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

QByteArray xmlDocumentBytes(const XmlBody& body)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Errors are not checked: whatever was written is returned.
    writeDocument(&buffer, body);
    return buffer.data();
}

bool writeXmlDocument(const QString& path, const XmlBody& body)
{
    QString reason;
    if (writeXmlFileQuietly(path, body, reason))
        return true;
    // reportCannotWrite gets the path and the reason from writeXmlFileQuietly.
    reportCannotWrite(path, reason);
    return false;
}
