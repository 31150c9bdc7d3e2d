/*
 * Builds and edits the grid's catalogue records. read flattens a menu file, submenus included,
 * into records in document order through the recursive readElement. addImported appends imported
 * applications after those, and m_importedAt maps each imported name to its record's index. Every
 * change that shifts records rebuilds that map with indexImportedFrom, because remove and
 * addImported find records only through it.
 */
#include "GridCatalogue.h"

#include "XmlReport.h"

#include <QDomDocument>
#include <QStringList>

bool GridCatalogue::read(const QString& path)
{
    QDomDocument doc;
    // Load and root failures return before anything is cleared, keeping the previous records.
    // Clearing also drops every imported record, and a menu with no usable elements leaves the
    // catalogue empty and returns false.
    if (!loadXmlDocument(path, &doc, ReadErrorForm::ReasonOnly))
        return false;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("menu")) {
        reportNotA(QStringLiteral("menu"));
        return false;
    }
    m_records.clear();
    m_importedAt.clear();
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling())
        readElement(node.toElement());
    return !m_records.isEmpty();
}

void GridCatalogue::readElement(const QDomElement& e)
{
    // Text and comment nodes convert to null elements and are skipped here.
    if (e.isNull())
        return;
    const QString tag = e.tagName();
    if (tag == QLatin1String("item")) {
        const QString package = e.attribute(QStringLiteral("packageName"));
        const QString cls = e.attribute(QStringLiteral("className"));
        // An item always gives a favorite record. An applet-name adds a second, appwidget record,
        // which takes its own package and class only when both applet attributes are present and
        // otherwise shares the item's.
        m_records.append(
            {QStringLiteral("favorite"), e.attribute(QStringLiteral("func-name")), package, cls, false});
        if (e.hasAttribute(QStringLiteral("applet-name"))) {
            const bool ownPair = e.hasAttribute(QStringLiteral("applet-packageName")) &&
                                 e.hasAttribute(QStringLiteral("applet-className"));
            m_records.append({QStringLiteral("appwidget"), e.attribute(QStringLiteral("applet-name")),
                              ownPair ? e.attribute(QStringLiteral("applet-packageName")) : package,
                              ownPair ? e.attribute(QStringLiteral("applet-className")) : cls, false});
        }
    } else if (tag == QLatin1String("applet")) {
        m_records.append({QStringLiteral("appwidget"), e.attribute(QStringLiteral("func-name")),
                          e.attribute(QStringLiteral("packageName")),
                          e.attribute(QStringLiteral("className")), false});
    } else if (tag == QLatin1String("link")) {
        // A link's record keeps its icon in packageName and the text of its last link-url child in
        // className; with no link-url child that field stays empty.
        QString url;
        for (QDomElement u = e.firstChildElement(QStringLiteral("link-url")); !u.isNull();
             u = u.nextSiblingElement(QStringLiteral("link-url")))
            url = u.text();
        m_records.append({QStringLiteral("linkwidget"), e.attribute(QStringLiteral("display-name")),
                          e.attribute(QStringLiteral("icon")), url, false});
    } else if (tag == QLatin1String("submenu")) {
        for (QDomNode child = e.firstChild(); !child.isNull(); child = child.nextSibling())
            readElement(child.toElement());
    }
}

void GridCatalogue::addImported(const QString& name, const QString& packageName, const QString& className)
{
    const auto found = m_importedAt.constFind(name);
    if (found != m_importedAt.cend()) {
        Record& r = m_records[*found];
        r.packageName = packageName;
        r.className = className;
        return;
    }
    m_importedAt.insert(name, m_records.size());
    m_records.append({QStringLiteral("favorite"), name, packageName, className, true});
}

void GridCatalogue::indexImportedFrom(int first)
{
    // Records before first keep their indices. From first on, each imported record's index is
    // stored again, overwriting entries a removal left one too high: after removing the record at
    // 5, the one at 6 moves to 5 and 5 is stored for it.
    for (int i = first; i < m_records.size(); ++i) {
        if (m_records.at(i).imported)
            m_importedAt.insert(m_records.at(i).name, i);
    }
}

bool GridCatalogue::remove(const QString& name)
{
    // Only the menu's imported applications come and go: an imported name
    // that is also a built-in one ("Music") takes its own record, and a second
    // removal of it leaves the built-in record alone.
    const int i = m_importedAt.value(name, -1);
    if (i < 0)
        return false;
    m_importedAt.remove(name);
    m_records.remove(i);
    indexImportedFrom(i);
    return true;
}

QStringList GridCatalogue::removeImportedExcept(const QSet<QString>& kept)
{
    QStringList names;
    QVector<Record> left;
    left.reserve(m_records.size());
    // Built-in records and kept imports stay in their original order, and the map is rebuilt from
    // scratch. For example, imports A and B with kept {A} leave A and return [B].
    for (const Record& r : qAsConst(m_records)) {
        if (r.imported && !kept.contains(r.name))
            names << r.name;
        else
            left << r;
    }
    m_records.swap(left);
    m_importedAt.clear();
    indexImportedFrom(0);
    return names;
}

int GridCatalogue::indexOfName(const QString& name) const
{
    // The scan is linear and stops at the first match. Read records come before any added since,
    // so a built-in name is found before an imported one of the same name.
    for (int i = 0; i < m_records.size(); ++i) {
        if (m_records.at(i).name == name)
            return i;
    }
    return -1;
}

int GridCatalogue::firstIndexOfClass(const QString& className) const
{
    for (int i = 0; i < m_records.size(); ++i) {
        if (m_records.at(i).className == className)
            return i;
    }
    return -1;
}

int GridCatalogue::lastIndexOfClass(const QString& className) const
{
    for (int i = m_records.size() - 1; i >= 0; --i) {
        if (m_records.at(i).className == className)
            return i;
    }
    return -1;
}

bool GridCatalogue::isImported(const QString& name) const
{
    for (const Record& r : m_records) {
        if (r.imported && r.name == name)
            return true;
    }
    return false;
}

QString GridCatalogue::kindOf(const QString& name) const
{
    const int i = indexOfName(name);
    return i < 0 ? QString() : m_records.at(i).kind;
}
