#pragma once
// The Esquin wallpaper page ("Screen Setting") over the shared wallpaper editor.

#include "WallpaperSetting.h"

namespace Esquin {

class Esquin_ScreenSetting : public WallpaperSetting
{
    Q_OBJECT
public:
    Esquin_ScreenSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Esquin
