#include "ProductArt.h"

#include "Paint.h"
#include "ResourceList.h"

#include <QDomDocument>
#include <QFile>

namespace art {

namespace {

// Saves pictures below resources/<folder>/ and lists the ones saved; a
// resource prefix also names the subfolder its pictures lie in.
class ResourceFolder
{
public:
    ResourceFolder(Output& out, const QString& folder) : m_out(out), m_folder(folder) {}

    void addFile(const QString& alias)
    {
        m_list.add(QStringLiteral("/"), alias, m_folder + QLatin1Char('/') + alias);
    }

    void addPicture(const QString& prefix, const QString& alias, const QImage& image)
    {
        const QString file = m_folder + prefix + QLatin1Char('/') + diskName(alias);
        if (m_out.save(image, QStringLiteral("resources/") + file))
            m_list.add(prefix, alias, file);
    }

    void writeList() { m_out.write(QStringLiteral("resources/%1.qrc").arg(m_folder), m_list.text()); }

private:
    Output& m_out;
    QString m_folder;
    ResourceList m_list;
};

const QString kMenuIcon = QStringLiteral("/menuicon");

void drawMenu(Output& out, const QString& product, const MenuArt& art)
{
    ResourceFolder folder(out, product.toLower() + QStringLiteral("_menu"));
    const QString catalogueName = product + QStringLiteral("_menuAll.xml");
    folder.addFile(catalogueName);

    QFile catalogue(
        out.sourcePath(QStringLiteral("resources/%1_menu/%2").arg(product.toLower(), catalogueName)));
    QDomDocument doc;
    if (!catalogue.open(QIODevice::ReadOnly) || !doc.setContent(&catalogue)) {
        out.fail(QStringLiteral("cannot read %1").arg(catalogue.fileName()));
        return;
    }
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString func = e.attribute(QStringLiteral("func-name"));
        if (e.tagName() == QLatin1String("applet")) {
            const QSize cells(e.attribute(QStringLiteral("applet-width")).toInt(),
                              e.attribute(QStringLiteral("applet-height")).toInt());
            folder.addPicture(kMenuIcon, product + QLatin1Char('_') + diskName(func) + QStringLiteral(".png"),
                              art.applet(func, cells));
        } else {
            folder.addPicture(kMenuIcon, product + QLatin1Char('_') + func + QStringLiteral(".png"),
                              art.icon(func, 72));
        }
    }
    if (art.importedApplication)
        folder.addPicture(kMenuIcon, product + QStringLiteral("_ThirdApp.png"), art.importedApplication());
    for (const char* row : art.rows) {
        folder.addPicture(QStringLiteral("/SettingLog"),
                          product + QLatin1Char('_') + QLatin1String(row) + QStringLiteral(".png"),
                          art.icon(QLatin1String(row), 48));
    }
    folder.writeList();
}

void drawLayout(Output& out, const QString& product, const LayoutArt& art)
{
    ResourceFolder folder(out, product.toLower() + QStringLiteral("_layout"));
    folder.addFile(product + QStringLiteral("_launcher_default.xml"));
    for (const NamedPicture& picture : art.editor)
        folder.addPicture(QStringLiteral("/icon"), QLatin1String(picture.file), picture.draw());
    for (const Applet& applet : art.drags) {
        const QString name = QLatin1String(applet.name);
        folder.addPicture(kMenuIcon,
                          product + QLatin1Char('_') + diskName(name) + QStringLiteral("_drag.png"),
                          art.drag(name, applet.size));
    }
    if (art.importedApplication)
        folder.addPicture(kMenuIcon, product + QStringLiteral("_ThirdApp.png"), art.importedApplication());
    folder.writeList();
}

// The settings pages list their pictures in a resource file kept by hand.
void drawSettings(Output& out, const QString& product, const SettingsArt& art)
{
    const QString folder = QStringLiteral("resources/%1_settings/").arg(product.toLower());
    for (const WallpaperRange& range : art.wallpapers) {
        const bool png = range.jpegQuality < 0;
        for (int n = range.first; n <= range.last; ++n) {
            const QString file = QStringLiteral("wallpaper/%1_default%2.%3")
                                     .arg(product)
                                     .arg(n)
                                     .arg(png ? QStringLiteral("png") : QStringLiteral("jpg"));
            out.save(range.draw(n, art.wallpaperSize), folder + file, range.jpegQuality);
        }
    }
    for (const SettingIcon& icon : art.icons) {
        out.save(settingIcon(icon.size, icon.colour, art.backdrop, icon.glyph),
                 folder + QLatin1String(icon.file));
    }
    out.save(art.taskBackground(), folder + QStringLiteral("tinyIcon/TaskBackground.png"));
}

} // namespace

void drawProduct(Output& out, const ProductArt& art)
{
    drawMenu(out, art.name, art.menu);
    // A product whose layout or settings pages are not built yet leaves
    // their tables empty.
    if (art.layout.drag)
        drawLayout(out, art.name, art.layout);
    if (art.settings.taskBackground)
        drawSettings(out, art.name, art.settings);
}

} // namespace art
