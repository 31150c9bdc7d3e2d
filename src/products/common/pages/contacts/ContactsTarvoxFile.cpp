/*
 * Writes and reads the tarvox settings as one XML document through PageXml: a config root holding
 * bsinterval, ldapvisible and calllogvisible, with both flags as "0" or "1". read() fills only the
 * values the file gives, so a caller can keep its own value for anything absent.
 */
#include "ContactsTarvoxFile.h"

#include "PageXml.h"

#include <QDomDocument>
#include <QXmlStreamWriter>

bool ContactsTarvoxFile::write(const QString& path, const ContactsTarvox& values)
{
    return PageXml::write(path, [&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("config"));
        w.writeTextElement(QStringLiteral("bsinterval"), values.bsInterval);
        // The booleans are written as "1" or "0", the only two texts read() accepts back.
        w.writeTextElement(QStringLiteral("ldapvisible"),
                           values.ldapVisible ? QStringLiteral("1") : QStringLiteral("0"));
        w.writeTextElement(QStringLiteral("calllogvisible"),
                           values.callLogVisible ? QStringLiteral("1") : QStringLiteral("0"));
        w.writeEndElement();
    });
}

ContactsTarvoxRead ContactsTarvoxFile::read(const QString& path)
{
    ContactsTarvoxRead r;
    QDomDocument doc(QStringLiteral("myDocument"));
    if (PageXml::read(path, doc) != PageXml::ReadStatus::Ok)
        return r;
    // ok only means the document was read and parsed; it is already true when the root then turns
    // out not to be config.
    r.ok = true;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("config"))
        return r;
    auto zeroOrOne = [](const QString& text) -> std::optional<bool> {
        if (text == QLatin1String("0"))
            return false;
        if (text == QLatin1String("1"))
            return true;
        return std::nullopt;
    };
    // Children are visited in order, so a repeated element overrides the earlier one; unknown tags
    // are skipped.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("ldapvisible")) {
            if (const auto v = zeroOrOne(e.text()))
                r.ldapVisible = v;
        } else if (e.tagName() == QLatin1String("calllogvisible")) {
            if (const auto v = zeroOrOne(e.text()))
                r.callLogVisible = v;
        } else if (e.tagName() == QLatin1String("bsinterval")) {
            // Any text is kept here, the empty one too, with no check that it is a number.
            r.bsInterval = e.text();
        }
    }
    return r;
}
