#pragma once
// The "Layout Setting" page: builds the home-screen layout editor, reads and
// writes layout_config.xml (and with it desktop_config.xml), and carries the
// traffic between the editor and the menu, wallpaper and widget pages.

#include "Esquin_ScreenLayout.h"
#include "LayoutSettingOf.h"

namespace Esquin {

// Signals and slots are LayoutSettingBase's, the field screenLayout is LayoutSettingOf's.
class Esquin_LayoutSetting : public LayoutSettingOf<Esquin_ScreenLayout>
{
    Q_OBJECT
public:
    using LayoutSettingOf::LayoutSettingOf;
};

} // namespace Esquin
