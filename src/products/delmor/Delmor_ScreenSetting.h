#pragma once
// The Delmor wallpaper page ("Screen Setting") over the shared wallpaper
// editor; its file carries the layout's screen count and home screen.

#include "WallpaperSetting.h"

namespace Delmor {

class Delmor_ScreenSetting : public WallpaperSetting
{
    Q_OBJECT
public:
    // formerName: the module's string for a wallpaper file name a package
    // gives; nothing in the module sets it.
    Delmor_ScreenSetting(QString filePath, QString title, QString* formerName = nullptr);

protected:
    QWidget* createEditor() override;
};

} // namespace Delmor
