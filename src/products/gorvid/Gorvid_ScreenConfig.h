#pragma once
// The Gorvid wallpaper editor: the shared wallpaper page with Gorvid's nine
// default pictures, its recommended picture size, no "Disable change paper"
// row, and the layout's screen count and home screen in its file.

#include "WallpaperPage.h"

class Gorvid_ScreenConfig : public WallpaperPage
{
    Q_OBJECT
public:
    explicit Gorvid_ScreenConfig(QWidget* parent = nullptr);
};
