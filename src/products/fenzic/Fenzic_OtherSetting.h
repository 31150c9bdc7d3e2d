#pragma once
// The widget-settings page ("Widget Setting"): fivewidgetorder_config.xml,
// act_config.xml and dtmf_config.xml. Its soft-key type goes to the layout
// editor as signalMenuType.

#include "Setting.h"

#include <QPointer>

class Fenzic_OtherSettingWidget;

namespace Fenzic {

class Fenzic_OtherSetting : public Setting
{
    Q_OBJECT
public:
    Fenzic_OtherSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
    bool isSaved() override;
    QWidget* demoWidget() override;

signals:
    void signalMenuType(int type);

private:
    Fenzic_OtherSettingWidget* editor();

    QPointer<Fenzic_OtherSettingWidget> otherWidget;
};

} // namespace Fenzic
