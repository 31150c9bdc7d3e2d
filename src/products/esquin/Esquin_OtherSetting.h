#pragma once
// The Esquin widget-settings page ("Widget Setting"):
// fivewidgetorder_config.xml, act_config.xml and dtmf_config.xml, always
// under those names. Its soft-key type goes to the layout page as
// signalMenuType.

#include "Setting.h"

#include <QPointer>

class Esquin_OtherSettingWidget;

namespace Esquin {

class Esquin_OtherSetting : public Setting
{
    Q_OBJECT
public:
    Esquin_OtherSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
    bool isSaved() override;
    QWidget* demoWidget() override;

signals:
    void signalMenuType(int type);

private:
    Esquin_OtherSettingWidget* editor();

    QPointer<Esquin_OtherSettingWidget> otherSettingWidget;
};

} // namespace Esquin
