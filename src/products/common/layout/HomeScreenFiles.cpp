/*
 * Locates and moves the home-screen editor's files in tmpDir. Screen settings come from
 * desktop_config.xml or, when the profile keeps screens in the background file, from
 * background_config.xml through readBackgroundScreens. Favorites go through a FavoritesReader or
 * FavoritesWriter built for each call. Reads fill a copy or a local object and hand it over only
 * on success.
 */
#include "HomeScreenFiles.h"

#include "AppGlobals.h"
#include "BackgroundConfigFile.h"
#include "FavoritesReader.h"
#include "FavoritesWriter.h"
#include "SafeName.h"
#include "XmlReport.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

QString HomeScreenFiles::desktopConfigPath() const
{
    return tmpDir + QLatin1Char('/') + m_profile.desktopConfigFileName;
}

QString HomeScreenFiles::backgroundConfigPath() const
{
    // A former background file name is used only when it is present, non-empty and accepted by
    // isSafeFileName; otherwise the profile's own name is used.
    const QString* former = m_profile.backgroundFormerName;
    const QString name = former && !former->isEmpty() && isSafeFileName(*former)
                             ? *former
                             : m_profile.backgroundConfigFileName;
    return tmpDir + QLatin1Char('/') + name;
}

bool HomeScreenFiles::readBackgroundScreens(DesktopConfig& config) const
{
    const BackgroundConfigRead read = BackgroundConfigFile::read(backgroundConfigPath());
    if (!read.ok)
        return false;
    if (read.root != QLatin1String("screen-display")) {
        reportLine(QStringLiteral("Error: Not a background-display file"));
        return false;
    }
    // A missing attribute reads as 0; clamp() brings both into range.
    config.screenCount = read.desktopNum.value_or(0);
    // The file's home index counts from 0 and homeScreen from 1, so home-index 2 gives 3. The min
    // keeps the +1 from overflowing int.
    config.homeScreen = std::min(read.homeIndex.value_or(0), std::numeric_limits<int>::max() - 1) + 1;
    return true;
}

bool HomeScreenFiles::readScreens(DesktopConfig& config, ScreensFile screens) const
{
    const bool inBackground = m_profile.keepsScreensInBackground();
    // A missing file that MayBeMissing allows returns false before any read, so nothing is traced.
    if (screens == ScreensFile::MayBeMissing &&
        !QFileInfo::exists(inBackground ? backgroundConfigPath() : desktopConfigPath()))
        return false;
    // Reading into a copy leaves config as it was on any failure.
    DesktopConfig read = config;
    if (!(inBackground ? readBackgroundScreens(read) : DesktopConfigFile::read(desktopConfigPath(), read)))
        return false;
    // A damaged file must not leave the editor with no screens or a home
    // screen past the last one.
    read.clamp(m_profile.maxScreens);
    config = read;
    return true;
}

bool HomeScreenFiles::writeDesktopConfig(const DesktopConfig& config) const
{
    return DesktopConfigFile::write(desktopConfigPath(), config, m_profile.desktopConfigSoftKeys);
}

bool HomeScreenFiles::readFavorites(const QString& path, const GridCatalogue& catalogue,
                                    HomeScreenLayout* layout) const
{
    FavoritesReader reader(m_profile, catalogue);
    if (!reader.read(path))
        return false;
    *layout = reader.layout();
    return true;
}

bool HomeScreenFiles::writeFavorites(const QString& path, const GridCatalogue& catalogue,
                                     bool catalogueLoaded, const QList<HomeScreenItem>& items,
                                     const QStringList& dockNames, const DesktopConfig& config) const
{
    const FavoritesWriter writer(m_profile, catalogue, catalogueLoaded);
    // desktop_config.xml is written only after the favorites file succeeded, and never when the
    // profile keeps screens in the background file.
    return writer.write(path, items, dockNames, config.menuType) &&
           (m_profile.keepsScreensInBackground() || writeDesktopConfig(config));
}
