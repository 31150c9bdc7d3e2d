#pragma once
// The Askel screen display page (screen_display.xml):
// Askel_ScreenDisplayWidget in its tab.

#include "AskelWidgetPage.h"
#include "Askel_ScreenDisplayWidget.h"

namespace Askel {

using ScreenDisplayPageBase =
    AskelWidgetPage<Askel_ScreenDisplayWidget, &Askel_ScreenDisplayWidget::readScreenDisplayFile,
                    &Askel_ScreenDisplayWidget::writeScreenDisplayFile>;

class Askel_ScreenDisplaySetting : public ScreenDisplayPageBase
{
    Q_OBJECT
public:
    using ScreenDisplayPageBase::ScreenDisplayPageBase;
    ~Askel_ScreenDisplaySetting() override;

    Askel_ScreenDisplayWidget* screenDisplayWidget() { return pageWidget(); }
    // The screen saver's picture folder that the page's file names.
    QStringList packageFolders() const override;
};

} // namespace Askel
