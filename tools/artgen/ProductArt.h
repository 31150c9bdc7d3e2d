// One product's pictures as a table: the kinds of picture it uses and the
// names and sizes that differ between products. drawProduct() turns a table
// into the files below resources/ and the resource lists that name them.
#pragma once

#include "AppIcons.h"
#include "Glyphs.h"
#include "LayoutProfile.h"
#include "Output.h"
#include "Pictures.h"
#include "Wallpapers.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace art {

using Picture = QImage (*)();

struct Applet
{
    const char* name; // func-name in the catalogue
    QSize size;
};

struct NamedPicture
{
    const char* file;
    Picture draw;
};

// The launcher menu: one picture per entry of <Product>_menuAll.xml, in its
// order, and the Config Setting tab's row icons.
struct MenuArt
{
    QImage (*icon)(const QString& name, int size); // applications 72, rows 48
    // cells: the applet's applet-width and applet-height in the catalogue.
    QImage (*applet)(const QString& name, const QSize& cells, const AppletLabel& label);
    Picture importedApplication; // nullptr where the layout's resources carry it
    std::vector<const char*> rows;
};

// The home-screen layout editor: its own frame pictures, the picture an
// applet carries while dragged (its size decides the cells it covers), and
// the colours of the home screen drawn from the product's grid.
struct LayoutArt
{
    std::vector<NamedPicture> editor;
    // nullptr: the product draws no layout pictures yet.
    QImage (*drag)(const QString& name, const QSize& size, const AppletLabel& label);
    std::vector<Applet> drags;   // in the resource file's order
    Picture importedApplication; // nullptr where the menu's resources carry it
    QColor gridTop, gridBottom;  // invalid: no home screen drawn from the profile
};

struct WallpaperRange
{
    int first, last;
    WallpaperStyle draw;
    int jpegQuality; // < 0: PNG
};

struct SettingIcon
{
    const char* file; // below <product>_settings/
    int size;
    QColor colour;
    Glyph glyph;
};

struct SettingsArt
{
    QSize wallpaperSize;
    std::vector<WallpaperRange> wallpapers;
    Backdrop backdrop;
    std::vector<SettingIcon> icons;
    Picture taskBackground; // nullptr: none (and without wallpapers no settings pictures at all)
};

struct ProductArt
{
    QString name; // as in the file names: Fenzic_..., fenzic_menu/...
    MenuArt menu;
    LayoutArt layout;
    SettingsArt settings;
    // The product's layout editor data: applet captions, the cells an
    // applet covers, the home screen's grid and its resource name. Without
    // it applets are named after their catalogue entries.
    const LayoutProfile* profile = nullptr;
};

void drawProduct(Output& out, const ProductArt& art);

// The tables, one file each.
ProductArt fenzicArt();
ProductArt esquinArt();
ProductArt halvicArt();
// Askel has no catalogue of the Android kind: its table draws its own list.
void drawAskel(Output& out);
ProductArt gorvidArt();
ProductArt delmorArt();

} // namespace art
