/*
 * Reads and writes the widget-order pages' XML files. Writers build a whole document inside
 * PageXml::write's stream-writer callback, and readers parse into a QDomDocument and walk only the
 * root's leading element children. writeMenuType alone edits an existing document and saves it
 * through QSaveFile. Readers give empty optionals or defaults when the file is missing, unreadable
 * or has the wrong root.
 */
#include "WidgetOrderFiles.h"

#include "Log.h"
#include "PageXml.h"

#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamWriter>

namespace {
// The root's child elements up to the first node that is no element.
template <typename F> void forEachLeadingElement(const QDomElement& root, F f)
{
    // The walk ends at the first child that is not an element, such as a comment, so any element
    // after it is never seen.
    for (QDomNode n = root.firstChild(); !n.isNull() && n.isElement(); n = n.nextSibling())
        f(n.toElement());
}

// A missing file is silently nothing; a broken one is traced.
bool readQuietly(const QString& path, QDomDocument& doc)
{
    // Checking existence first means PageXml::read is only reached for files that exist.
    if (!QFile::exists(path))
        return false;
    return PageXml::read(path, doc) == PageXml::ReadStatus::Ok;
}
} // namespace

bool WidgetOrderFiles::writeOrder(const QString& path, const QStringList& plainNames)
{
    return PageXml::write(path, [&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("widget"));
        for (int i = 0; i < plainNames.size(); ++i)
            w.writeTextElement(plainNames.at(i), QString::number(i + 1));
        w.writeEndElement();
    });
}

WidgetOrderRead WidgetOrderFiles::readOrder(const QString& path, const QStringList& knownNames)
{
    WidgetOrderRead r;
    QDomDocument doc;
    // Unlike the other readers there is no existence check; any status other than Ok leaves ok
    // false and order empty.
    if (PageXml::read(path, doc) != PageXml::ReadStatus::Ok)
        return r;
    r.ok = true;
    QMap<int, QString> byNumber;
    forEachLeadingElement(doc.documentElement(), [&](const QDomElement& e) {
        qCDebug(lcProducts) << "level_1_name is" << e.tagName();
        // The number comes from toInt, so text that is not a number counts as 0. A later element
        // with the same number replaces the earlier one in the map.
        byNumber.insert(e.text().toInt(), knownNames.contains(e.tagName()) ? e.tagName() : QString());
    });
    // The loop only covers 1 to the number of distinct keys. Keys {1,2,5} give three positions,
    // the third empty because no element had 3, and 5 is dropped.
    for (int k = 1; k <= byNumber.size(); ++k)
        r.order << byNumber.value(k);
    return r;
}

bool WidgetOrderFiles::writeAct(const QString& path, bool showIp)
{
    return PageXml::write(path, [&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("conf"));
        w.writeTextElement(QStringLiteral("showIp"), showIp ? QStringLiteral("1") : QStringLiteral("0"));
        w.writeEndElement();
    });
}

std::optional<bool> WidgetOrderFiles::readAct(const QString& path)
{
    QDomDocument doc;
    // A missing file, a broken file or a root other than conf all give nullopt.
    if (!readQuietly(path, doc) || doc.documentElement().tagName() != QLatin1String("conf"))
        return std::nullopt;
    std::optional<bool> shown;
    forEachLeadingElement(doc.documentElement(), [&](const QDomElement& e) {
        // The child's tag is not checked, so any leading child whose text reads 0 or 1 counts.
        const int value = e.text().toInt();
        if (value == 0 || value == 1)
            shown = value == 1;
    });
    // This stays nullopt when no leading child read 0 or 1.
    return shown;
}

bool WidgetOrderFiles::writeDtmf(const QString& path, int size, int color)
{
    return PageXml::write(path, [&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("config"));
        w.writeTextElement(QStringLiteral("dtmf_size"), QString::number(size));
        w.writeTextElement(QStringLiteral("dtmf_color"), QString::number(color));
        w.writeEndElement();
    });
}

WidgetDtmfRead WidgetOrderFiles::readDtmf(const QString& path)
{
    WidgetDtmfRead r;
    QDomDocument doc;
    if (!readQuietly(path, doc) || doc.documentElement().tagName() != QLatin1String("config"))
        return r;
    // Other tags are ignored; a repeated tag lets the last one win, and text that is not a number
    // is stored as 0.
    forEachLeadingElement(doc.documentElement(), [&](const QDomElement& e) {
        if (e.tagName() == QLatin1String("dtmf_size"))
            r.size = e.text().toInt();
        else if (e.tagName() == QLatin1String("dtmf_color"))
            r.color = e.text().toInt();
    });
    return r;
}

bool WidgetOrderFiles::writeMenuType(const QString& path, int menuType)
{
    QDomDocument doc;
    // Nothing is created: the file must already exist and parse.
    if (!readQuietly(path, doc))
        return false;
    QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("desktop-config") ||
        root.firstChildElement(QStringLiteral("home-index")).isNull())
        return false;
    // The first matching child is fetched again after each removal, so every direct menuType child
    // goes. The new element is then appended at the end of the root.
    for (QDomElement old = root.firstChildElement(QStringLiteral("menuType")); !old.isNull();
         old = root.firstChildElement(QStringLiteral("menuType")))
        root.removeChild(old);
    QDomElement element = doc.createElement(QStringLiteral("menuType"));
    element.appendChild(doc.createTextNode(QString::number(menuType)));
    root.appendChild(element);
    // QSaveFile writes to a temporary file and replaces the real one only on commit, so a failed
    // write leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    // With UTF-8 set on the stream, EncodingFromTextStream makes the XML declaration name the same
    // encoding the bytes are written in; children are indented by 4.
    out.setCodec("UTF-8");
    doc.save(out, 4, QDomNode::EncodingFromTextStream);
    out.flush();
    // commit is skipped when the stream reports an error, so the original file is kept.
    return out.status() == QTextStream::Ok && file.commit();
}

std::optional<int> WidgetOrderFiles::readMenuType(const QString& path)
{
    QDomDocument doc;
    if (!readQuietly(path, doc) || doc.documentElement().tagName() != QLatin1String("desktop-config"))
        return std::nullopt;
    std::optional<int> type;
    // The last menuType among the leading elements wins; text that is not a number gives 0.
    forEachLeadingElement(doc.documentElement(), [&](const QDomElement& e) {
        if (e.tagName() == QLatin1String("menuType"))
            type = e.text().toInt();
    });
    return type;
}
