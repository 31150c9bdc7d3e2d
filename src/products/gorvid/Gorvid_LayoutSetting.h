#pragma once
// The "Layout Setting" page: builds the home-screen layout editor, reads and
// writes layout_config.xml, and carries the traffic between the editor and
// the menu and wallpaper pages; the wallpaper page keeps the screen count
// and home screen. The product builds it without a tab.

#include "Gorvid_ScreenLayout.h"
#include "LayoutSettingOf.h"

namespace Gorvid {

// Signals and slots are LayoutSettingBase's, the field screenLayout is LayoutSettingOf's.
class Gorvid_LayoutSetting : public LayoutSettingOf<Gorvid_ScreenLayout>
{
    Q_OBJECT
public:
    using LayoutSettingOf::LayoutSettingOf;

protected:
    void takeFormerFileName() override;
};

} // namespace Gorvid
