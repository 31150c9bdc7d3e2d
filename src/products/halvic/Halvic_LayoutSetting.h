#pragma once
// The "Layout Setting" page: builds the home-screen layout editor, reads and
// writes layout_config.xml (and with it desktop_config.xml), and carries the
// traffic between the editor and the menu and wallpaper pages.

#include "Halvic_ScreenLayout.h"
#include "LayoutSettingOf.h"

namespace Halvic {

// Signals and slots are LayoutSettingBase's, the field screenLayout is LayoutSettingOf's.
class Halvic_LayoutSetting : public LayoutSettingOf<Halvic_ScreenLayout>
{
    Q_OBJECT
public:
    using LayoutSettingOf::LayoutSettingOf;

protected:
    void takeFormerFileName() override;
};

} // namespace Halvic
