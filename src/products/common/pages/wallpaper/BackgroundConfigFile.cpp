/*
 * Writes and reads background_config.xml through PageXml. Write builds a screen-display root
 * holding a background element and, when hasDisableChange is set, a config element. Read walks the
 * root's direct children, whatever the root is called, and fills a BackgroundConfigRead in which
 * each value the file lacks stays unset.
 */
#include "BackgroundConfigFile.h"

#include "PageXml.h"

#include <QDomDocument>
#include <QXmlStreamWriter>

bool BackgroundConfigFile::write(const QString& path, const BackgroundConfig& config, QString* error)
{
    return PageXml::write(
        path,
        [&](QXmlStreamWriter& w) {
            w.writeStartElement(QStringLiteral("screen-display"));
            w.writeStartElement(QStringLiteral("background"));
            // Each attribute is written only when set, so products that keep no screen values here
            // get a bare background element.
            if (config.desktopNum)
                w.writeAttribute(QStringLiteral("desktop-num"), QString::number(*config.desktopNum));
            if (config.homeIndex)
                w.writeAttribute(QStringLiteral("home-index"), QString::number(*config.homeIndex));
            w.writeTextElement(QStringLiteral("wallpaper"), config.wallpaper);
            w.writeEndElement();
            if (config.hasDisableChange) {
                w.writeStartElement(QStringLiteral("config"));
                w.writeTextElement(QStringLiteral("disable-change-wallpaper"),
                                   config.disableChange ? QStringLiteral("1") : QStringLiteral("0"));
                w.writeEndElement();
            }
            w.writeEndElement();
        },
        error);
}

BackgroundConfigRead BackgroundConfigFile::read(const QString& path)
{
    BackgroundConfigRead result;
    QDomDocument doc;
    // Any status other than Ok leaves ok false and every value unset.
    if (PageXml::read(path, doc) != PageXml::ReadStatus::Ok)
        return result;
    result.ok = true;
    result.root = doc.documentElement().tagName();
    for (QDomNode n = doc.documentElement().firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.nodeName() == QLatin1String("background")) {
            const QDomElement background = n.toElement();
            bool isNumber = false;
            // A missing attribute reads as empty text, which toInt rejects, so the value stays
            // unset rather than 0.
            const int desktops = background.attribute(QStringLiteral("desktop-num")).toInt(&isNumber);
            if (isNumber)
                result.desktopNum = desktops;
            const int home = background.attribute(QStringLiteral("home-index")).toInt(&isNumber);
            if (isNumber)
                result.homeIndex = home;
            // Every child overwrites the wallpaper, whatever its name, so the last child wins.
            for (QDomNode c = n.firstChild(); !c.isNull(); c = c.nextSibling())
                result.wallpaper = PageXml::text(c);
        } else if (n.nodeName() == QLatin1String("config")) {
            const QDomNode first = n.firstChild();
            // Only the first child is looked at; a config element whose first child is anything
            // else leaves disableChange unset.
            if (first.nodeName() == QLatin1String("disable-change-wallpaper"))
                result.disableChange = PageXml::text(first) == QLatin1String("1");
        }
    }
    return result;
}
