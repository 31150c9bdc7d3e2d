#include "PhonebookConfigFile.h"

#include "PageXml.h"

#include <QDomDocument>
#include <QXmlStreamWriter>

namespace {
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

std::optional<bool> zeroOrOne(const QString& text)
{
    if (text == QLatin1String("0"))
        return false;
    if (text == QLatin1String("1"))
        return true;
    return std::nullopt;
}

void readDownload(const QDomElement& group, PhonebookConfigRead& r)
{
    for (QDomElement e = group.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString name = e.tagName();
        const QString text = e.text();
        if (name == QLatin1String("download-mode")) {
            if (text == QLatin1String("1"))
                r.downloadMode = 1;
            else if (text == QLatin1String("2"))
                r.downloadMode = 2;
        } else if (name == QLatin1String("download-url")) {
            r.downloadUrl = text;
        } else if (name == QLatin1String("rm-redup")) {
            r.downloadReplace = text != QLatin1String("0");
        } else if (name == QLatin1String("clear-old")) {
            r.downloadClear = text != QLatin1String("0");
        } else if (name == QLatin1String("file-encoding")) {
            r.downloadEncoding = text;
        } else if (name == QLatin1String("update-interval")) {
            r.updateInterval = text;
        }
    }
}

void readImport(const QDomElement& group, PhonebookConfigRead& r)
{
    for (QDomElement e = group.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString name = e.tagName();
        const QString text = e.text();
        if (name == QLatin1String("rm-redup")) {
            if (const auto v = zeroOrOne(text))
                r.importReplace = v;
        } else if (name == QLatin1String("clear-old")) {
            if (const auto v = zeroOrOne(text))
                r.importClear = v;
        } else if (name == QLatin1String("file-type")) {
            r.importType = text.toInt();
        } else if (name == QLatin1String("file-encoding")) {
            r.importEncoding = text;
        }
    }
}

void readExport(const QDomElement& group, PhonebookConfigRead& r)
{
    for (QDomElement e = group.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("file-type"))
            r.exportType = e.text().toInt();
        else if (e.tagName() == QLatin1String("file-encoding"))
            r.exportEncoding = e.text();
    }
}
} // namespace

bool PhonebookConfigFile::write(const QString& path, const PhonebookConfig& c, QString* error)
{
    return PageXml::write(
        path,
        [&](QXmlStreamWriter& w) {
            w.writeStartElement(QStringLiteral("phonebook-config"));
            w.writeStartElement(QStringLiteral("Download"));
            if (c.downloadMode == 1 || c.downloadMode == 2)
                w.writeTextElement(QStringLiteral("download-mode"), QString::number(c.downloadMode));
            w.writeTextElement(QStringLiteral("download-url"), c.downloadUrl);
            w.writeTextElement(QStringLiteral("rm-redup"), flag(c.downloadReplace));
            w.writeTextElement(QStringLiteral("clear-old"), flag(c.downloadClear));
            w.writeTextElement(QStringLiteral("file-encoding"), c.downloadEncoding);
            w.writeTextElement(QStringLiteral("update-interval"), c.updateInterval);
            w.writeEndElement();
            w.writeStartElement(QStringLiteral("ImportExport"));
            w.writeAttribute(QStringLiteral("type"), QStringLiteral("Import"));
            w.writeTextElement(QStringLiteral("rm-redup"), flag(c.importReplace));
            w.writeTextElement(QStringLiteral("clear-old"), flag(c.importClear));
            w.writeTextElement(QStringLiteral("file-type"), QString::number(c.importType));
            w.writeTextElement(QStringLiteral("file-encoding"), c.importEncoding);
            w.writeEndElement();
            w.writeStartElement(QStringLiteral("ImportExport"));
            w.writeAttribute(QStringLiteral("type"), QStringLiteral("Export"));
            w.writeTextElement(QStringLiteral("file-type"), QString::number(c.exportType));
            w.writeTextElement(QStringLiteral("file-encoding"), c.exportEncoding);
            w.writeEndElement();
            w.writeTextElement(QStringLiteral("iceContacts"), flag(c.hasIceContacts));
            w.writeEndElement();
        },
        error);
}

PhonebookConfigRead PhonebookConfigFile::read(const QString& path)
{
    PhonebookConfigRead r;
    QDomDocument doc(QStringLiteral("myDocument"));
    if (PageXml::read(path, doc) != PageXml::ReadStatus::Ok)
        return r;
    r.ok = true;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("Download")) {
            readDownload(e, r);
        } else if (e.tagName() == QLatin1String("ImportExport")) {
            const QString type = e.attribute(QStringLiteral("type"));
            if (type == QLatin1String("Import"))
                readImport(e, r);
            else if (type == QLatin1String("Export"))
                readExport(e, r);
        }
    }
    return r;
}
