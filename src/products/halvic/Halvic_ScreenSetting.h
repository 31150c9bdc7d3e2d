#pragma once
// The Halvic wallpaper page ("Screen Setting"), a stand-in until its editor is
// built.

#include "HalvicPendingPage.h"
#include "Setting.h"

namespace Halvic {

class Halvic_ScreenSetting : public HalvicPendingPage<Setting>
{
    Q_OBJECT
public:
    Halvic_ScreenSetting(QString filePath, QString title);

signals:
    // The layout page's screen count and home screen, for the wallpapers.
    void changeScreenCount(int count);
    void changeHomeScreen(int index);
};

} // namespace Halvic
