#pragma once
// The Delmor wallpaper page ("Screen Setting") over the shared wallpaper
// editor; its file carries the layout's screen count and home screen.

#include "WallpaperSetting.h"

namespace Delmor {

class Delmor_ScreenSetting : public WallpaperSetting
{
    Q_OBJECT
public:
    // Consults the module's string for a wallpaper file name a package
    // gives (nothing in the module sets it), as every product's page does.
    Delmor_ScreenSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Delmor
