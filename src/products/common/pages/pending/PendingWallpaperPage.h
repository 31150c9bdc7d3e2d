#pragma once
// A stand-in for a product's wallpaper page ("Screen Setting") until its
// editor is built: the two signals the layout page feeds.

#include "PendingPage.h"
#include "Setting.h"

class PendingWallpaperPage : public PendingPage<Setting>
{
    Q_OBJECT
public:
    using PendingPage<Setting>::PendingPage;

signals:
    void changeScreenCount(int count);
    void changeHomeScreen(int index);
};
