#pragma once
// The "Layout Setting" page: builds the home-screen layout editor, reads and
// writes layout_config.xml (and with it desktop_config.xml), and carries the
// traffic between the editor and the menu and wallpaper pages.

#include "LayoutSettingBase.h"

#include <QSize>

class Fenzic_ScreenLayout;

namespace Fenzic {

// Its signals (appletChanged, menuIconCheckStateChanged, screenCountConfig,
// homeScreenConfig, signalMenuType) are declared in LayoutSettingBase.
class Fenzic_LayoutSetting : public LayoutSettingBase
{
    Q_OBJECT
public:
    Fenzic_LayoutSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
    bool isSaved() override;

    // The editor inside the page widget; null until createWidget has run.
    Fenzic_ScreenLayout* screenLayout = nullptr;

public slots:
    void addThirdPartyAppFinished(QString name, QString packageName, QString className, QSize size);
    void delThirdPartyAppFinished(QString name, QString packageName, QString className);
};

} // namespace Fenzic
