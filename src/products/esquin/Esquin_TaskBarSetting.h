#pragma once
// The Esquin task bar page ("TaskBar Setting"): taskbar_config.xml, always
// under that name.

#include "Setting.h"

#include <QPointer>

class Esquin_TaskBarSettingWidget;

namespace Esquin {

class Esquin_TaskBarSetting : public Setting
{
    Q_OBJECT
public:
    Esquin_TaskBarSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
    bool isSaved() override;
    QWidget* demoWidget() override;

private:
    Esquin_TaskBarSettingWidget* editor();

    QPointer<Esquin_TaskBarSettingWidget> taskBarWidget;
};

} // namespace Esquin
