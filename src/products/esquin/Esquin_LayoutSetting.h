#pragma once
// The "Layout Setting" page: builds the home-screen layout editor, reads and
// writes layout_config.xml (and with it desktop_config.xml), and carries the
// traffic between the editor and the menu, wallpaper and widget pages.

#include "LayoutSettingBase.h"

#include <QSize>

class Esquin_ScreenLayout;

namespace Esquin {

// Its signals (appletChanged, menuIconCheckStateChanged, screenCountConfig,
// homeScreenConfig, signalMenuType) are declared in LayoutSettingBase.
class Esquin_LayoutSetting : public LayoutSettingBase
{
    Q_OBJECT
public:
    Esquin_LayoutSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
    bool isSaved() override;

    // The editor inside the page widget; null until createWidget has run.
    Esquin_ScreenLayout* screenLayout = nullptr;

public slots:
    void addThirdPartyAppFinished(QString name, QString packageName, QString className, QSize size);
    void delThirdPartyAppFinished(QString name, QString packageName, QString className);

private:
    // The editor, built first when a call comes before the tab was added.
    Esquin_ScreenLayout* editor();
};

} // namespace Esquin
