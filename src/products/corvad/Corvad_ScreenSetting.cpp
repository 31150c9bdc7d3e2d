/*
 * Binds the wallpaper page to backgroundConfigFile and reads and writes through ScreenConfig's
 * background-file calls.
 */
#include "Corvad_ScreenSetting.h"

#include "CorvadModule.h"
#include "Log.h"
#include "WallpaperFolder.h"

namespace Corvad {

ScreenSetting::ScreenSetting(QString path, QString pageTitle)
    : PageSetting(std::move(path), std::move(pageTitle), &backgroundConfigFile)
{
}

ScreenSetting::~ScreenSetting()
{
    qCDebug(lcProducts) << "delete ScreenSetting";
}

QStringList ScreenSetting::packageFolders() const
{
    // The page lists one folder, the path that WallpaperFolder gives, as the place its wallpaper
    // pictures are kept.
    return {WallpaperFolder::path()};
}

void ScreenSetting::readEditor(QWidget* editor, const QString& path)
{
    static_cast<ScreenConfig*>(editor)->readBackgroundFile(path);
}

bool ScreenSetting::writeEditor(QWidget* editor, const QString& path)
{
    return static_cast<ScreenConfig*>(editor)->writeBackgroundFile(path);
}

} // namespace Corvad
