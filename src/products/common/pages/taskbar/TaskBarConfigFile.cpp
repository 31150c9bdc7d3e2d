/*
 * Writes and reads taskbar_config.xml. Write puts a taskbar-config root holding taskCount and then
 * task1 to taskN, one element per given value in order. Read scans every start element in the
 * file, at any depth, and collects taskCount and the task<k> values up to maxButtons into a
 * TaskBarConfigRead.
 */
#include "TaskBarConfigFile.h"

#include "Log.h"
#include "OutsideXml.h"
#include "PageXml.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

bool TaskBarConfigFile::write(const QString& path, const QList<int>& values)
{
    return PageXml::write(path, [&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("taskbar-config"));
        w.writeTextElement(QStringLiteral("taskCount"), QString::number(values.size()));
        for (int k = 0; k < values.size(); ++k)
            w.writeTextElement(QStringLiteral("task%1").arg(k + 1), QString::number(values.at(k)));
        w.writeEndElement();
    });
}

TaskBarConfigRead TaskBarConfigFile::read(const QString& path, int maxButtons)
{
    TaskBarConfigRead r;
    const OutsideXml file = OutsideXml::load(path);
    // A missing or unopenable file leaves ok false. Any other failed load still counts as opened,
    // but it gives no count or values, and complete stays false.
    if (file.status() == OutsideXml::Status::Missing || file.status() == OutsideXml::Status::CannotOpen) {
        qCDebug(lcProducts) << "Can't open:" << path;
        return r;
    }
    r.ok = true;
    if (!file.ok())
        return r;
    QXmlStreamReader reader(file.bytes());
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = reader.name();
        if (name == QLatin1String("taskCount")) {
            // readElementText moves the reader past the element's end, so its text is not scanned
            // again. toInt yields 0 for text that is no number.
            r.count = reader.readElementText().toInt();
            continue;
        }
        for (int k = 1; k <= maxButtons; ++k) {
            if (name == QStringLiteral("task%1").arg(k)) {
                // A repeated task<k> replaces the earlier value at position k - 1, and names above
                // task<maxButtons> are never matched.
                r.values.insert(k - 1, reader.readElementText().toInt());
                break;
            }
        }
    }
    r.complete = !reader.hasError();
    return r;
}
