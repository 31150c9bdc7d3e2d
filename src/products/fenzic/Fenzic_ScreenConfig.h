#pragma once
// The Fenzic wallpaper editor: the shared wallpaper page with Fenzic's
// pictures and texts.

#include "WallpaperPage.h"

class Fenzic_ScreenConfig : public WallpaperPage
{
    Q_OBJECT
public:
    explicit Fenzic_ScreenConfig(QWidget* parent = nullptr);
};
