/*
 * Draws one product's pictures from its ProductArt table and writes a Qt resource list for each
 * resources/ folder it fills. drawProduct runs drawMenu first. drawMenu walks the product's menu
 * catalogue, saves an icon or applet picture per entry and returns each applet's caption and span.
 * drawLayout then reuses those labels for the drag pictures, so the layout step depends on the
 * menu step's result. A ResourceFolder records what it saved, and its .qrc is written only when
 * writeList is called after the last picture; settings pictures are saved with no generated list.
 */
#include "ProductArt.h"

#include "GridGeometry.h"
#include "Paint.h"
#include "ResourceList.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace art {

namespace {

// Saves pictures below resources/<folder>/ and lists the ones saved; a
// resource prefix also names the subfolder its pictures lie in.
class ResourceFolder
{
public:
    // Keeps a reference to out, so out must outlive the folder; folder is a name below resources/,
    // such as "p_menu".
    ResourceFolder(Output& out, const QString& folder) : m_out(out), m_folder(folder) {}

    // Lists a file under the "/" prefix as folder/alias without saving anything, so the file
    // itself must already lie in the folder.
    void addFile(const QString& alias)
    {
        m_list.add(QStringLiteral("/"), alias, m_folder + QLatin1Char('/') + alias);
    }

    void addPicture(const QString& prefix, const QString& alias, const QImage& image)
    {
        // With folder "p_menu", prefix "/menuicon" and alias "P_x.png", the file is
        // "p_menu/menuicon/" plus diskName of the alias. It is saved below resources/ and listed
        // relative to resources/, where the .qrc lies.
        const QString file = m_folder + prefix + QLatin1Char('/') + diskName(alias);
        // The alias is recorded before the save, so has() reports it even when the save fails, and
        // the list then has no entry for it.
        m_added.insert(prefix + QLatin1Char('/') + alias);
        if (m_out.save(image, QStringLiteral("resources/") + file))
            m_list.add(prefix, alias, file);
    }

    // Keyed as in addPicture, so the same alias under another prefix counts as a different
    // picture.
    bool has(const QString& prefix, const QString& alias) const
    {
        return m_added.contains(prefix + QLatin1Char('/') + alias);
    }

    // Writes resources/<folder>.qrc beside the folder, naming every picture saved so far; pictures
    // added afterwards are not listed.
    void writeList() { m_out.write(QStringLiteral("resources/%1.qrc").arg(m_folder), m_list.text()); }

private:
    Output& m_out;
    QString m_folder;
    ResourceList m_list;
    QSet<QString> m_added;
};

// The prefix under which the menu and layout folders both put their icons and applet pictures.
const QString kMenuIcon = QStringLiteral("/menuicon");

using AppletLabels = QHash<QString, AppletLabel>;

// An applet's caption and span as the layout editor will show and place it:
// the profile's caption, and the cells its drag picture covers; without
// them the catalogue's name and cells.
AppletLabel appletLabel(const ProductArt& art, const QString& func, const QSize& cells)
{
    // Only a null caption falls back to the entry's name, so an empty caption from the profile is
    // kept; the fallback drops " applet", turning "Clock applet" into "Clock".
    AppletLabel label;
    if (art.profile)
        label.caption = LayoutProfile::lookup(art.profile->appletCaptions, func);
    if (label.caption.isNull())
        label.caption = QString(func).remove(QStringLiteral(" applet"));
    label.span = cells;
    // The first drag picture whose name equals this func-name, if there is one.
    const auto drag = std::find_if(art.layout.drags.cbegin(), art.layout.drags.cend(),
                                   [&func](const Applet& a) { return func == QLatin1String(a.name); });
    // With a profile and a drag picture, GridGeometry turns the drag picture's pixel size into
    // cells, which replace the catalogue's cells; otherwise the cells passed in stay, and these
    // are invalid for callers that pass QSize().
    if (art.profile && drag != art.layout.drags.cend()) {
        const QSize counted = GridGeometry::countedSize(*art.profile, drag->size);
        label.span = QSize(GridGeometry::spanX(*art.profile, counted.width()),
                           GridGeometry::spanY(*art.profile, counted.height()));
    }
    return label;
}

// The entries the product's palette has captions for but its catalogue does
// not list: a package's catalogue may name them, and the palette then asks
// for their pictures too.
void drawCaptionedExtras(ResourceFolder& folder, const ProductArt& product, AppletLabels& labels)
{
    // Called only when a profile is set. Item aliases use the item name as it stands, as drawMenu
    // does for applications, while applet aliases go through diskName, so the has() checks match
    // the catalogue's aliases.
    const QString name = product.name;
    for (const auto& item : product.profile->itemCaptions) {
        const QString alias = name + QLatin1Char('_') + item.first + QStringLiteral(".png");
        if (!folder.has(kMenuIcon, alias))
            folder.addPicture(kMenuIcon, alias, product.menu.icon(item.first, 72));
    }
    // Without an applet drawer only the item icons are added.
    if (!product.menu.applet)
        return;
    for (const auto& applet : product.profile->appletCaptions) {
        const QString alias = name + QLatin1Char('_') + diskName(applet.first) + QStringLiteral(".png");
        // Skips applets the catalogue already drew, matched either by alias or by label.
        if (folder.has(kMenuIcon, alias) || labels.contains(applet.first))
            continue;
        // QSize() leaves the span invalid unless a drag picture supplies one; the picture is then
        // drawn at 1 x 1 cells, while the stored label keeps the invalid span.
        const AppletLabel label = appletLabel(product, applet.first, QSize());
        labels.insert(applet.first, label);
        folder.addPicture(kMenuIcon, alias,
                          product.menu.applet(applet.first, label.span.isValid() ? label.span : QSize(1, 1), label));
    }
}

AppletLabels drawMenu(Output& out, const ProductArt& product)
{
    const QString name = product.name;
    const MenuArt& art = product.menu;
    AppletLabels labels;
    // The folder name is the product name in lower case plus "_menu"; the catalogue already lies
    // in it and is listed under "/".
    ResourceFolder folder(out, name.toLower() + QStringLiteral("_menu"));
    const QString catalogueName = name + QStringLiteral("_menuAll.xml");
    folder.addFile(catalogueName);

    // The catalogue is read from the source tree, not from the output.
    QFile catalogue(out.sourcePath(QStringLiteral("resources/%1_menu/%2").arg(name.toLower(), catalogueName)));
    QDomDocument doc;
    // If the catalogue is missing or malformed, the failure is reported and empty labels are
    // returned. No picture is saved and no .qrc is written, and drawLayout then works out each
    // label itself.
    if (!catalogue.open(QIODevice::ReadOnly) || !doc.setContent(&catalogue)) {
        out.fail(QStringLiteral("cannot read %1").arg(catalogue.fileName()));
        return labels;
    }
    // Walks the top-level elements in document order, so the pictures are listed in the
    // catalogue's order.
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString func = e.attribute(QStringLiteral("func-name"));
        if (e.tagName() == QLatin1String("applet")) {
            // A missing width or height attribute reads as 0.
            const QSize cells(e.attribute(QStringLiteral("applet-width")).toInt(),
                              e.attribute(QStringLiteral("applet-height")).toInt());
            const AppletLabel label = appletLabel(product, func, cells);
            // A later entry with the same func-name replaces the earlier label.
            labels.insert(func, label);
            folder.addPicture(kMenuIcon, name + QLatin1Char('_') + diskName(func) + QStringLiteral(".png"),
                              art.applet(func, cells, label));
        } else {
            // Any element that is not an applet is treated as an application and drawn at 72
            // pixels.
            folder.addPicture(kMenuIcon, name + QLatin1Char('_') + func + QStringLiteral(".png"), art.icon(func, 72));
            // An application that also offers an applet: the applet's picture too.
            const QString applet = e.attribute(QStringLiteral("applet-name"));
            if (!applet.isEmpty() && art.applet) {
                const QSize cells(e.attribute(QStringLiteral("applet-width")).toInt(),
                                  e.attribute(QStringLiteral("applet-height")).toInt());
                const AppletLabel label = appletLabel(product, applet, cells);
                labels.insert(applet, label);
                folder.addPicture(kMenuIcon, name + QLatin1Char('_') + diskName(applet) + QStringLiteral(".png"),
                                  art.applet(applet, cells, label));
            }
        }
    }
    // Runs after the catalogue so that its has() and label checks skip whatever the catalogue
    // already drew.
    if (product.profile)
        drawCaptionedExtras(folder, product, labels);
    if (art.importedApplication)
        folder.addPicture(kMenuIcon, name + QStringLiteral("_ThirdApp.png"), art.importedApplication());
    // The settings rows get their own prefix and are drawn at 48 pixels.
    for (const char* row : art.rows) {
        folder.addPicture(QStringLiteral("/SettingLog"),
                          name + QLatin1Char('_') + QLatin1String(row) + QStringLiteral(".png"),
                          art.icon(QLatin1String(row), 48));
    }
    folder.writeList();
    return labels;
}

// A placed applet's picture: the program draws its caption over the middle,
// where the span note would lie, and its own cells show the span.
AppletLabel placedLabel(AppletLabel label)
{
    // Takes the label by value, so the menu's copy keeps its span note.
    label.spanNoteShown = false;
    return label;
}

void drawLayout(Output& out, const ProductArt& productArt, const AppletLabels& labels)
{
    const QString product = productArt.name;
    const LayoutArt& art = productArt.layout;
    ResourceFolder folder(out, product.toLower() + QStringLiteral("_layout"));
    folder.addFile(product + QStringLiteral("_launcher_default.xml"));
    const QString iconPrefix = QStringLiteral(":/icon/");
    // A home screen is drawn only with a profile and a valid top colour; gridBottom is not
    // checked.
    if (productArt.profile && art.gridTop.isValid()) {
        const QString grid = productArt.profile->gridBackground;
        // Only a path under ":/icon/" can be saved here, and the rest of the path becomes the
        // alias, so ":/icon/home.png" becomes "home.png" under /icon. Any other path is reported
        // and the remaining pictures are still drawn.
        if (!grid.startsWith(iconPrefix))
            out.fail(QStringLiteral("%1: the home screen is not an /icon resource").arg(product));
        else
            folder.addPicture(QStringLiteral("/icon"), grid.mid(iconPrefix.size()),
                              homeGrid(*productArt.profile, art.gridTop, art.gridBottom));
    }
    for (const NamedPicture& picture : art.editor)
        folder.addPicture(QStringLiteral("/icon"), QLatin1String(picture.file), picture.draw());
    // Each drag picture reuses the menu's label for its name, or works one out if the menu did not
    // draw that applet, and hides the span note.
    for (const Applet& applet : art.drags) {
        const QString name = QLatin1String(applet.name);
        folder.addPicture(kMenuIcon,
                          product + QLatin1Char('_') + diskName(name) + QStringLiteral("_drag.png"),
                          art.drag(name, applet.size, placedLabel(labels.value(name, appletLabel(productArt, name, QSize())))));
    }
    if (art.importedApplication)
        folder.addPicture(kMenuIcon, product + QStringLiteral("_ThirdApp.png"), art.importedApplication());
    folder.writeList();
}

// The settings pages list their pictures in a resource file kept by hand.
void drawSettings(Output& out, const QString& product, const SettingsArt& art)
{
    // These pictures are saved directly; no resource list is generated for them.
    const QString folder = QStringLiteral("resources/%1_settings/").arg(product.toLower());
    for (const WallpaperRange& range : art.wallpapers) {
        // A negative jpegQuality selects PNG, and the quality is passed to save in either case.
        const bool png = range.jpegQuality < 0;
        // Both ends are included, so a range from 1 to 3 writes default1, default2 and default3.
        for (int n = range.first; n <= range.last; ++n) {
            // The default wallpapers lie in config/, where an administrator may replace them.
            const QString file = QStringLiteral("config/%1_default%2.%3")
                                     .arg(product)
                                     .arg(n)
                                     .arg(png ? QStringLiteral("png") : QStringLiteral("jpg"));
            out.save(range.draw(n, art.wallpaperSize), file, range.jpegQuality);
        }
    }
    for (const SettingIcon& icon : art.icons) {
        out.save(settingIcon(icon.size, icon.colour, art.backdrop, icon.glyph),
                 folder + QLatin1String(icon.file));
    }
    if (art.taskBackground)
        out.save(art.taskBackground(), folder + QStringLiteral("tinyIcon/TaskBackground.png"));
}

} // namespace

void drawProduct(Output& out, const ProductArt& art)
{
    // The menu runs first because its labels feed the drag pictures.
    const AppletLabels labels = drawMenu(out, art);
    // A product whose layout or settings pages are not built yet leaves
    // their tables empty.
    if (art.layout.drag)
        drawLayout(out, art, labels);
    // Setting icons alone do not start this step: it needs a task background or at least one
    // wallpaper range.
    if (art.settings.taskBackground || !art.settings.wallpapers.empty())
        drawSettings(out, art.name, art.settings);
}

} // namespace art
