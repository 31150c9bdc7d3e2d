#pragma once
// The "Layout Setting" page: builds the home-screen layout editor, reads and
// writes layout_config.xml (and with it desktop_config.xml), and carries the
// traffic between the editor and the menu and wallpaper pages.

#include "Setting.h"

#include <QSize>

class Fenzic_ScreenLayout;

namespace Fenzic {

class Fenzic_LayoutSetting : public Setting
{
    Q_OBJECT
public:
    Fenzic_LayoutSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
    bool isSaved() override;
    QWidget* demoWidget() override;

    // The editor inside the page widget; null until createWidget has run.
    Fenzic_ScreenLayout* screenLayout = nullptr;

signals:
    void appletChanged(QString name, bool placed);
    void menuIconCheckStateChanged(QString funcName, bool checked);
    void screenCountConfig(int count);
    void homeScreenConfig(int index);
    void signalMenuType(int type);

public slots:
    void addThirdPartyAppFinished(QString name, QString packageName, QString className, QSize size);
    void delThirdPartyAppFinished(QString name, QString packageName, QString className);

private:
    // Drops the imported applications that the opened package's menu does
    // not hold: they belonged to the package open before.
    void dropImportsOfOtherPackages();
};

} // namespace Fenzic
