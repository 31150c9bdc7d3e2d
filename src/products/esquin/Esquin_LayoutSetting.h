#pragma once
// The "Layout Setting" page: builds the home-screen layout editor, reads and
// writes layout_config.xml (and with it desktop_config.xml), and carries the
// traffic between the editor and the menu, wallpaper and widget pages.

#include "Setting.h"

#include <QSize>

class Esquin_ScreenLayout;

namespace Esquin {

class Esquin_LayoutSetting : public Setting
{
    Q_OBJECT
public:
    Esquin_LayoutSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
    bool isSaved() override;
    QWidget* demoWidget() override;

    // The editor inside the page widget; null until createWidget has run.
    Esquin_ScreenLayout* screenLayout = nullptr;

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
    // The editor, built first when a call comes before the tab was added.
    Esquin_ScreenLayout* editor();
    // Drops the imported applications that the opened package's menu does
    // not hold: they belonged to the package open before.
    void dropImportsOfOtherPackages();
};

} // namespace Esquin
