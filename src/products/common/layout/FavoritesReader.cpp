#include "FavoritesReader.h"

#include "Log.h"
#include "OutsidePicture.h"
#include "SafeName.h"
#include "XmlReport.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QImage>

namespace {
const QString kClass = QStringLiteral("launcher:className");
const QString kPackage = QStringLiteral("launcher:packageName");
const QString kScreen = QStringLiteral("launcher:screen");
const QString kX = QStringLiteral("launcher:x");
const QString kY = QStringLiteral("launcher:y");

void trace(const char* line)
{
    qCDebug(lcProducts).noquote() << QLatin1String(line);
}
} // namespace

FavoritesReader::FavoritesReader(const LayoutProfile& profile, const GridCatalogue& catalogue)
    : m_profile(profile), m_catalogue(catalogue)
{
}

bool FavoritesReader::read(const QString& path)
{
    m_layout = HomeScreenLayout();
    m_taken.clear();
    QDomDocument doc;
    if (!loadXmlDocument(path, &doc))
        return false;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("favorites")) {
        reportLine(QStringLiteral("Error: Not a screen-layout file"));
        return false;
    }
    // Past the grid's capacity every further entry would land on a taken cell
    // or slot; a forged file with thousands of them stops here.
    const int cells = m_profile.maxScreens * m_profile.columns * m_profile.rows;
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (m_layout.items.size() >= cells && m_layout.dock.size() >= m_profile.dockSlots.size())
            break;
        readElement(node.toElement());
    }
    return true;
}

void FavoritesReader::readElement(const QDomElement& e)
{
    if (e.isNull())
        return;
    const QString tag = e.tagName();
    if (tag == QLatin1String("favorite"))
        readFavorite(e);
    else if (tag == QLatin1String("appwidget"))
        readAppWidget(e);
    else if (tag == QLatin1String("linkwidget"))
        readLinkWidget(e);
    else if (tag == QLatin1String("search"))
        readSearch(e);
}

bool FavoritesReader::recordAt(int index, QString& name, QString& kind) const
{
    if (index < 0 || m_catalogue.records().at(index).name.isEmpty()) {
        trace("Error: could not find app name in list.");
        return false;
    }
    name = m_catalogue.records().at(index).name;
    kind = m_catalogue.records().at(index).kind;
    if (kind.isEmpty()) {
        trace("Error: could not find category in list.");
        return false;
    }
    return true;
}

QString FavoritesReader::appPicture(const QString& name) const
{
    // Looked up once per name: a file may repeat one application many times.
    auto found = m_appPictures.constFind(name);
    if (found == m_appPictures.cend()) {
        const QString picture = m_profile.picturePrefix + name + QStringLiteral(".png");
        found = m_appPictures.insert(name, QImage(picture).isNull() ? m_profile.importedAppPicture : picture);
    }
    return *found;
}

void FavoritesReader::readFavorite(const QDomElement& e)
{
    // Without a dock the attribute means nothing: the entry is an ordinary one.
    if (m_profile.hasDock() && e.hasAttribute(QStringLiteral("launcher:container"))) {
        readDockFavorite(e);
        return;
    }
    // A dock of pictures only is written the same every time: its entries,
    // wherever they stand in the file, are not screen entries.
    if (!m_profile.fixedDockFavorites.isEmpty() &&
        e.attribute(QStringLiteral("launcher:container")) == m_profile.dockContainer)
        return;
    const QString cls = e.attribute(kClass);
    if (cls.isEmpty() || e.attribute(kPackage).isEmpty()) {
        trace("Error: Layout file node parse error.");
        return;
    }
    QString name;
    QString kind;
    if (!recordAt(m_catalogue.firstIndexOfClass(cls), name, kind))
        return;
    place(e, name, kind, appPicture(name));
}

void FavoritesReader::readDockFavorite(const QDomElement& e)
{
    const QString cls = e.attribute(kClass);
    if (cls.isEmpty() || e.attribute(kPackage).isEmpty()) {
        trace("Error: Layout file node parse error.");
        return;
    }
    const int position = e.hasAttribute(kScreen) ? e.attribute(kScreen).toInt() : -1;
    QString name;
    QString picture;
    const int fixed = m_profile.dockSlotOfClass(cls);
    if (fixed >= 0) {
        name = m_profile.dockSlots.at(fixed).name;
        picture = m_profile.dockSlots.at(fixed).picture;
    } else {
        const int i = m_catalogue.firstIndexOfClass(cls);
        if (i < 0 || m_catalogue.records().at(i).name.isEmpty()) {
            trace("Error: could not find app name in list.");
            return;
        }
        name = m_catalogue.records().at(i).name;
        picture = appPicture(name);
    }
    const int slot = m_profile.dockSlotAtPosition(position);
    if (slot < 0)
        return;
    // A slot named again takes the later entry, as the editor applies them in turn.
    for (HomeScreenDockEntry& entry : m_layout.dock) {
        if (entry.slot == slot) {
            entry = {slot, name, picture};
            return;
        }
    }
    m_layout.dock.append({slot, name, picture});
}

void FavoritesReader::readAppWidget(const QDomElement& e)
{
    const QString cls = e.attribute(kClass);
    if (cls.isEmpty() || e.attribute(kPackage).isEmpty()) {
        trace("Error: Layout file node parse error.");
        return;
    }
    QString name;
    QString kind;
    if (!recordAt(m_catalogue.lastIndexOfClass(cls), name, kind))
        return;
    QString pictureName = name;
    pictureName.replace(QLatin1Char(' '), QLatin1Char('_'));
    place(e, name, kind, m_profile.picturePrefix + pictureName + QStringLiteral("_drag.png"));
}

void FavoritesReader::readLinkWidget(const QDomElement& e)
{
    const QString uri = e.attribute(QStringLiteral("launcher:uri"));
    QString name = e.attribute(QStringLiteral("launcher:title"));
    name.remove(QStringLiteral("@string/"));
    if (uri.isEmpty() || name.isEmpty()) {
        trace("Error: linkwidget node parse error.");
        return;
    }
    // The title comes from the package: it may only name a picture inside the folder.
    QString picture = m_profile.linkPictureFolder + name + QStringLiteral(".png");
    if (!isSafeFileName(name + QStringLiteral(".png")) || !QFileInfo(picture).isFile()) {
        trace("Error: link icon not exists.");
        if (m_profile.linkPlaceholderPicture.isEmpty())
            return;
        picture = m_profile.linkPlaceholderPicture;
    }
    // The grid decodes it: one far beyond a screen is left out (and reported).
    if (isPictureTooLarge(picture))
        return;
    place(e, name, QStringLiteral("linkwidget"), picture, uri,
          m_profile.linkKeepsReadIcon ? e.attribute(QStringLiteral("launcher:icon")) : QString());
}

void FavoritesReader::readSearch(const QDomElement& e)
{
    const int index = m_catalogue.lastIndexOfClass(m_profile.searchClassName);
    if (index < 0) {
        // A catalogue without the search bar still keeps the package's: it
        // stands where the file says, and the writer gives it back as a
        // search entry.
        place(e, m_profile.searchAppletName, QStringLiteral("appwidget"),
              m_profile.picturePrefix + m_profile.searchAppletName + QStringLiteral("_drag.png"));
        return;
    }
    QString name;
    QString kind;
    if (!recordAt(index, name, kind))
        return;
    place(e, name, kind, m_profile.picturePrefix + name + QStringLiteral("_drag.png"));
}

void FavoritesReader::place(const QDomElement& e, const QString& name, const QString& kind,
                            const QString& picture, const QString& linkUri, const QString& linkIcon)
{
    HomeScreenItem item;
    item.name = name;
    item.kind = kind;
    item.picture = picture;
    item.linkUri = linkUri;
    item.linkIcon = linkIcon;
    item.screen = e.hasAttribute(kScreen) ? e.attribute(kScreen).toInt() : 0;
    // Screens beyond the editor's last possible one cannot be shown or kept.
    if (item.screen < 0 || item.screen >= m_profile.maxScreens) {
        trace("Error: screen of layout node out of range.");
        return;
    }
    // The cell is checked before any arithmetic, so a forged number cannot
    // overflow; without its attribute an entry stands at pixel 0.
    const int column = e.hasAttribute(kX) ? e.attribute(kX).toInt() : 0;
    const int row = e.hasAttribute(kY) ? e.attribute(kY).toInt() : 0;
    if (column < 0 || column >= m_profile.columns || row < 0 || row >= m_profile.rows) {
        trace("Error: cell of layout node off the grid.");
        return;
    }
    item.position =
        QPoint(e.hasAttribute(kX) ? m_profile.cellOrigin.x() + m_profile.cellSize.width() * column : 0,
               e.hasAttribute(kY) ? m_profile.cellOrigin.y() + m_profile.cellSize.height() * row : 0);
    if (!m_taken.insert({item.screen, item.position.x(), item.position.y()}).second) {
        trace("Error: cell of layout node already taken.");
        return;
    }
    m_layout.items.append(item);
}
