#pragma once
// The Delmor wallpaper editor: the shared wallpaper page with Delmor's
// fourteen default pictures, its recommended picture size, no "Disable
// change paper" row, and the layout's screen count and home screen in its
// file.

#include "WallpaperPage.h"

class Delmor_ScreenConfig : public WallpaperPage
{
    Q_OBJECT
public:
    explicit Delmor_ScreenConfig(QWidget* parent = nullptr);

    static const WallpaperProfile& profile();
};
