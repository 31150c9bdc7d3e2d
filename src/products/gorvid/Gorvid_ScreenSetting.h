#pragma once
// The Gorvid wallpaper page ("Screen Setting") over the shared wallpaper editor.

#include "WallpaperSetting.h"

namespace Gorvid {

class Gorvid_ScreenSetting : public WallpaperSetting
{
    Q_OBJECT
public:
    Gorvid_ScreenSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Gorvid
