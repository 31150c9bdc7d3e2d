#pragma once
// The Halvic wallpaper page ("Screen Setting") over the shared wallpaper editor.

#include "WallpaperSetting.h"

namespace Halvic {

class Halvic_ScreenSetting : public WallpaperSetting
{
    Q_OBJECT
public:
    Halvic_ScreenSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Halvic
