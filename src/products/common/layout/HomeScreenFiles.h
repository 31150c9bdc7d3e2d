#pragma once
// The files behind the home-screen grid editor, apart from its widgets: the
// favorites file (the caller's path) and the screen count, home screen and
// soft-key settings, which desktop_config.xml keeps or, in some products,
// the wallpaper page's background_config.xml. The grid moves plain records
// between these files and its placed icons.

#include "DesktopConfigFile.h"
#include "GridCatalogue.h"
#include "HomeScreenLayout.h"
#include "LayoutProfile.h"

#include <QStringList>

class HomeScreenFiles
{
public:
    // A fresh page has no screens file yet, so only a read that expects one
    // traces its absence.
    enum class ScreensFile
    {
        Expected,
        MayBeMissing
    };

    explicit HomeScreenFiles(const LayoutProfile& profile) : m_profile(profile) {}

    // desktop_config.xml always lies in the working tree; a name an opened
    // package gave the wallpaper page's file counts only as a plain name.
    QString desktopConfigPath() const;
    QString backgroundConfigPath() const;

    // The screen settings from where the profile keeps them, brought into
    // the range the editor works with; values the file lacks stay as
    // config had them. False (config untouched) when the file cannot be
    // read, or is missing and screens allows that.
    bool readScreens(DesktopConfig& config, ScreensFile screens) const;
    bool writeDesktopConfig(const DesktopConfig& config) const;

    // False, with one line on standard error, when the favorites file cannot
    // be read or is no favorites file.
    bool readFavorites(const QString& path, const GridCatalogue& catalogue, HomeScreenLayout* layout) const;
    // Writes the favorites file and, where the profile keeps the screens
    // there, desktop_config.xml; true only when both were written.
    // catalogueLoaded false makes every name lookup fail.
    bool writeFavorites(const QString& path, const GridCatalogue& catalogue, bool catalogueLoaded,
                        const QList<HomeScreenItem>& items, const QStringList& dockNames,
                        const DesktopConfig& config) const;

private:
    // The screen count and home screen of background_config.xml, as read.
    bool readBackgroundScreens(DesktopConfig& config) const;

    const LayoutProfile& m_profile;
};
