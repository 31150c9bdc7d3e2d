/*
 * Writes and reads the screensaver file with Qt's XML classes. write streams one text element per
 * ScreensaverConfig field, in a fixed order, under the root "screensaver". read walks the root's
 * child elements into optional fields, so a caller can tell an absent element from an empty one.
 * Failures are reported through the XmlReport helpers and returned as false or as ok left false.
 */
#include "ScreensaverConfigFile.h"

#include "XmlReport.h"

#include <QDomDocument>
#include <QSaveFile>
#include <QXmlStreamWriter>

bool ScreensaverConfigFile::write(const QString& path, const ScreensaverConfig& config)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        reportCannotWrite(path, file.errorString());
        return false;
    }
    QXmlStreamWriter w(&file);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("screensaver"));
    w.writeTextElement(QStringLiteral("type"), config.type);
    w.writeTextElement(QStringLiteral("time"), config.time);
    w.writeTextElement(QStringLiteral("lcdoff"), config.lcdoff);
    w.writeTextElement(QStringLiteral("folder"), config.folder);
    w.writeTextElement(QStringLiteral("folderRealName"), config.folderRealName);
    w.writeTextElement(QStringLiteral("interval"), config.interval);
    // A null forceOrientation writes no element; an empty but non-null one still writes an empty
    // element.
    if (!config.forceOrientation.isNull())
        w.writeTextElement(QStringLiteral("forceOrientation"), config.forceOrientation);
    w.writeTextElement(QStringLiteral("http"), config.http);
    w.writeEndDocument();
    // When the writer has failed, commit is never called and the unfinished temporary file is
    // discarded along with the QSaveFile.
    if (w.hasError() || !file.commit()) {
        reportCannotWrite(path, file.errorString());
        return false;
    }
    return true;
}

ScreensaverConfigRead ScreensaverConfigFile::read(const QString& path)
{
    ScreensaverConfigRead result;
    QDomDocument doc;
    if (!loadXmlDocument(path, &doc))
        return result;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("screensaver")) {
        reportNotA(QStringLiteral("screensaver"));
        return result;
    }
    // A matching root is enough for ok: a root with no children yields ok with every field unset.
    result.ok = true;
    // Unknown elements are skipped, and a repeated one overwrites the earlier: two time elements
    // holding "30" and "60" leave "60".
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString name = e.tagName();
        const QString text = e.text();
        if (name == QLatin1String("type"))
            result.type = text;
        else if (name == QLatin1String("time"))
            result.time = text;
        else if (name == QLatin1String("lcdoff"))
            result.lcdoff = text;
        else if (name == QLatin1String("folder"))
            result.folder = text;
        else if (name == QLatin1String("folderRealName"))
            result.folderRealName = text;
        else if (name == QLatin1String("interval"))
            result.interval = text;
        else if (name == QLatin1String("forceOrientation"))
            result.forceOrientation = text;
        else if (name == QLatin1String("http"))
            result.http = text;
    }
    return result;
}
