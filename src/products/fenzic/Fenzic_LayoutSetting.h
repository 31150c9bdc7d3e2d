#pragma once
// The "Layout Setting" page: builds the home-screen layout editor, reads and
// writes layout_config.xml (and with it desktop_config.xml), and carries the
// traffic between the editor and the menu and wallpaper pages.

#include "Fenzic_ScreenLayout.h"
#include "LayoutSettingOf.h"

namespace Fenzic {

// Signals and slots are LayoutSettingBase's, the field screenLayout is LayoutSettingOf's.
class Fenzic_LayoutSetting : public LayoutSettingOf<Fenzic_ScreenLayout>
{
    Q_OBJECT
public:
    using LayoutSettingOf::LayoutSettingOf;

protected:
    void takeFormerFileName() override;
};

} // namespace Fenzic
