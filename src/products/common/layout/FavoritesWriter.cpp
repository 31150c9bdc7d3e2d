/*
 * Turns the grid's placed items and dock names into the launcher favorites XML. writeDocument does
 * all the writing: each item through writeItem, then one favorite per profile dock slot, then the
 * profile's fixed dock favorites. write sends the document through a QSaveFile and toBytes into
 * memory. Package, class and link values come from the catalogue through lookup, which the three
 * public accessors share; it returns an empty string, after a trace, whenever a value cannot be
 * found.
 */
#include "FavoritesWriter.h"

#include "GridGeometry.h"
#include "Log.h"
#include "XmlReport.h"

#include <QBuffer>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {
// Selects what lookup returns and which message it traces on an empty value. LinkUri and ClassName
// both read the record's className, which for a link record holds its link-url, and PackageName
// reads packageName.
enum Field
{
    LinkUri,
    ClassName,
    PackageName
};
}

FavoritesWriter::FavoritesWriter(const LayoutProfile& profile, const GridCatalogue& catalogue,
                                 bool catalogueLoaded)
    : m_profile(profile), m_catalogue(catalogue), m_catalogueLoaded(catalogueLoaded)
{
}

// Returns empty in three traced cases: the catalogue is not loaded, the name is not in it, or the
// record's field is empty. The last case still returns that empty value. indexOfName takes the
// first record with the name.
QString FavoritesWriter::lookup(const QString& name, int field) const
{
    if (!m_catalogueLoaded) {
        qCDebug(lcProducts) << "Error: App flag is False."
                            << "App Name is" << name;
        return QString();
    }
    const int i = m_catalogue.indexOfName(name);
    if (i < 0) {
        qCDebug(lcProducts) << "Error: Can not find such App in menuAll xml."
                            << "App Name is" << name;
        return QString();
    }
    const GridCatalogue::Record& r = m_catalogue.records().at(i);
    const QString value = field == PackageName ? r.packageName : r.className;
    if (value.isEmpty()) {
        const char* what = field == LinkUri     ? "Error: Can not find such Link Uri."
                           : field == ClassName ? "Error: Can not find such Class Name."
                                                : "Error: Can not find such package Name.";
        qCDebug(lcProducts) << what << "Index is" << i;
    }
    return value;
}

QString FavoritesWriter::linkUriOf(const QString& name) const
{
    return lookup(name, LinkUri);
}

QString FavoritesWriter::classNameOf(const QString& name) const
{
    return lookup(name, ClassName);
}

QString FavoritesWriter::packageNameOf(const QString& name) const
{
    return lookup(name, PackageName);
}

void FavoritesWriter::writeItem(QXmlStreamWriter& xml, const HomeScreenItem& item) const
{
    const bool link = item.kind == QLatin1String("linkwidget");
    // The search applet is written as a bare search element, with none of the package, class or
    // link attributes.
    if (item.name == m_profile.searchAppletName) {
        xml.writeStartElement(QStringLiteral("search"));
    } else {
        xml.writeStartElement(item.kind);
        if (link) {
            // A link read from a package keeps its own address.
            xml.writeAttribute(QStringLiteral("launcher:uri"),
                               item.linkUri.isEmpty() ? linkUriOf(item.name) : item.linkUri);
            // The icon read with the item is kept only when the profile allows it; otherwise icon
            // and title both point at resources named after the item.
            const bool readIcon = m_profile.linkKeepsReadIcon && !item.linkIcon.isEmpty();
            xml.writeAttribute(QStringLiteral("launcher:icon"),
                               readIcon ? item.linkIcon : QStringLiteral("@drawable/") + item.name);
            xml.writeAttribute(QStringLiteral("launcher:title"), QStringLiteral("@string/") + item.name);
        } else {
            xml.writeAttribute(QStringLiteral("launcher:packageName"), packageNameOf(item.name));
            xml.writeAttribute(QStringLiteral("launcher:className"), classNameOf(item.name));
        }
    }
    // Spans come from the picture size, in cells, and a link gets none. With 100-pixel cells and 4
    // columns, a 150-pixel-wide picture gives spanX 2.
    if (!link) {
        xml.writeAttribute(QStringLiteral("launcher:spanX"),
                           QString::number(GridGeometry::spanX(m_profile, item.pictureSize.width())));
        xml.writeAttribute(QStringLiteral("launcher:spanY"),
                           QString::number(GridGeometry::spanY(m_profile, item.pictureSize.height())));
    }
    xml.writeAttribute(QStringLiteral("launcher:screen"), QString::number(item.screen));
    // Positions are held in pixels and written as cell indices: with a cell origin x of 10 and
    // cells 100 wide, x 210 becomes column 2.
    xml.writeAttribute(QStringLiteral("launcher:x"),
                       QString::number(GridGeometry::cellColumn(m_profile, item.position.x())));
    xml.writeAttribute(QStringLiteral("launcher:y"),
                       QString::number(GridGeometry::cellRow(m_profile, item.position.y())));
    if (link)
        xml.writeAttribute(QStringLiteral("launcher:container"), m_profile.linkContainer);
    xml.writeEndElement();
}

void FavoritesWriter::writeDocument(QIODevice* device, const QList<HomeScreenItem>& items,
                                    const QStringList& dockNames, int menuType, bool* ok) const
{
    QXmlStreamWriter xml(device);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("favorites"));
    xml.writeAttribute(QStringLiteral("xmlns:launcher"),
                       QStringLiteral("http://schemas.android.com/apk/res/com.android.launcher"));
    for (const HomeScreenItem& item : items) {
        // An element without a name would make the whole file unreadable.
        if (item.kind.isEmpty() && item.name != m_profile.searchAppletName) {
            qCDebug(lcProducts) << "Error: layout entry without kind skipped:" << item.name;
            continue;
        }
        writeItem(xml, item);
    }
    // A dock slot takes the catalogue's package and class for its named application only under the
    // CatalogueWhenKnown rule or with menuType 0. Otherwise, or when the name is not in the
    // catalogue, the slot's fixed pair from the profile is written.
    const bool useCatalogue =
        m_profile.dockWriteRule == LayoutProfile::DockWriteRule::CatalogueWhenKnown || menuType == 0;
    // The loop follows the profile's slots, not dockNames: extra names are ignored, and a missing
    // one reads as an empty string through value().
    for (int slot = 0; slot < m_profile.dockSlots.size(); ++slot) {
        const LayoutDockSlot& fixed = m_profile.dockSlots.at(slot);
        const QString name = dockNames.value(slot);
        const int i = useCatalogue ? m_catalogue.indexOfName(name) : -1;
        xml.writeStartElement(QStringLiteral("favorite"));
        xml.writeAttribute(QStringLiteral("launcher:packageName"),
                           i >= 0 ? m_catalogue.records().at(i).packageName : fixed.packageName);
        xml.writeAttribute(QStringLiteral("launcher:className"),
                           i >= 0 ? m_catalogue.records().at(i).className : fixed.className);
        xml.writeAttribute(QStringLiteral("launcher:container"), m_profile.dockContainer);
        xml.writeAttribute(QStringLiteral("launcher:screen"), QString::number(fixed.position));
        xml.writeAttribute(QStringLiteral("launcher:x"), QString::number(fixed.position));
        xml.writeAttribute(QStringLiteral("launcher:y"), QStringLiteral("0"));
        xml.writeEndElement();
    }
    // The profile's fixed dock favorites follow the slots, written the same way but never looked
    // up in the catalogue.
    for (const LayoutFixedFavorite& fixed : m_profile.fixedDockFavorites) {
        xml.writeStartElement(QStringLiteral("favorite"));
        xml.writeAttribute(QStringLiteral("launcher:packageName"), fixed.packageName);
        xml.writeAttribute(QStringLiteral("launcher:className"), fixed.className);
        xml.writeAttribute(QStringLiteral("launcher:container"), m_profile.dockContainer);
        xml.writeAttribute(QStringLiteral("launcher:screen"), QString::number(fixed.position));
        xml.writeAttribute(QStringLiteral("launcher:x"), QString::number(fixed.position));
        xml.writeAttribute(QStringLiteral("launcher:y"), QStringLiteral("0"));
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    *ok = !xml.hasError();
}

QByteArray FavoritesWriter::toBytes(const QList<HomeScreenItem>& items, const QStringList& dockNames,
                                    int menuType) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool ok = false;
    // ok is not consulted, so the bytes hold whatever was written even after a stream error.
    writeDocument(&buffer, items, dockNames, menuType, &ok);
    return bytes;
}

bool FavoritesWriter::write(const QString& path, const QList<HomeScreenItem>& items,
                            const QStringList& dockNames, int menuType) const
{
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed write
    // leaves any existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reportCannotWrite(path, file.errorString());
        return false;
    }
    bool ok = false;
    writeDocument(&file, items, dockNames, menuType, &ok);
    // commit is skipped when the document failed, and the uncommitted QSaveFile discards its
    // temporary file.
    if (!ok || !file.commit()) {
        reportCannotWrite(path, file.errorString());
        return false;
    }
    return true;
}
