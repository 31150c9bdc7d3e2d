#pragma once
// What a product's wallpaper page is made of: its default pictures, the size
// that a chosen picture may keep, and the texts that name that size.

#include <QList>
#include <QSize>
#include <QString>

struct WallpaperDefault
{
    QString source; // where the program keeps the picture
    QString name;   // its name in the package's wallpaper folder
};

struct WallpaperProfile
{
    QList<WallpaperDefault> defaults; // never deleted by the page; the first is the initial wallpaper
    QSize keptSize;                   // the recommended size: a chosen picture of it is copied as it is
    QSize rescaledSize{640, 272};     // any other is filled into this, its aspect kept
    // Untranslated texts, translated in the page's own context.
    const char* chooseCaption = "";
    const char* chooseFilter = "";
    // The "Disable change paper:" row and the config element it writes.
    bool disableChangeRow = true;
    // The background element carries the layout's screen count and home
    // screen (desktop-num, home-index counted from 0).
    bool screenAttributes = false;
};
