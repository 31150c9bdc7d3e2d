#pragma once
// The Esquin wallpaper editor: the shared wallpaper page with Esquin's eleven
// default pictures and its recommended picture size.

#include "WallpaperPage.h"

class Esquin_ScreenConfig : public WallpaperPage
{
    Q_OBJECT
public:
    explicit Esquin_ScreenConfig(QWidget* parent = nullptr);
};
