#pragma once
// The Halvic wallpaper editor: the shared wallpaper page with Halvic's one
// default picture and its recommended picture size.

#include "WallpaperPage.h"

class Halvic_ScreenConfig : public WallpaperPage
{
    Q_OBJECT
public:
    explicit Halvic_ScreenConfig(QWidget* parent = nullptr);
};
