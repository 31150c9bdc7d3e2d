#pragma once
// The "Layout Setting" page: builds the home-screen layout editor, reads and
// writes layout_config.xml, and carries the traffic between the editor and
// the menu and wallpaper pages; the wallpaper page keeps the screen count
// and home screen. Imported applications only reach its trace.

#include "Delmor_ScreenLayout.h"
#include "LayoutSettingOf.h"

namespace Delmor {

// Signals and slots are LayoutSettingBase's, the field screenLayout is LayoutSettingOf's.
class Delmor_LayoutSetting : public LayoutSettingOf<Delmor_ScreenLayout>
{
    Q_OBJECT
public:
    // formerName: the module's string for a layout file name a package
    // gives; nothing in the module sets it.
    Delmor_LayoutSetting(QString filePath, QString title, QString* formerName = nullptr);

protected:
    void takeFormerFileName() override;

private:
    QString* m_formerName;
};

} // namespace Delmor
