#pragma once
// The Fenzic wallpaper page ("Screen Setting") over the shared wallpaper editor.

#include "WallpaperSetting.h"

namespace Fenzic {

class Fenzic_ScreenSetting : public WallpaperSetting
{
    Q_OBJECT
public:
    Fenzic_ScreenSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Fenzic
