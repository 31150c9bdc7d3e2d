#pragma once
// The package's wallpaper folder: default pictures put back where missing,
// the list of pictures in display order, and names for chosen pictures.

#include "WallpaperProfile.h"

#include <QDateTime>
#include <QStringList>

class WallpaperFolder
{
public:
    // Where the pictures lie in the working tree.
    static QString path();
    // Copies each default picture that folder lacks; a picture already there
    // is kept even when it differs. Copies are left writable.
    static void addMissingDefaults(const QString& folder, const QList<WallpaperDefault>& defaults);
    // The default names (whether present or not), then the folder's other
    // regular files, hidden ones included, links and sub-folders left out,
    // sorted by name with case ignored.
    static QStringList pictures(const QString& folder, const QStringList& defaultNames);
    // While a package is opened: the pictures of names in folder that the
    // phone cannot show are named in the Open's box of left-out pictures.
    static void tellLeftOut(const QString& folder, const QStringList& names);
    // "yyyyMMddHHmmsszzz" of when, then "." and the suffix of the chosen file
    // (no "." when it has none).
    static QString copyName(const QString& chosenPath, const QDateTime& when);
};
