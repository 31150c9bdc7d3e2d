#pragma once
// The task bar page ("TaskBar Setting"): taskbar_config.xml.

#include "Setting.h"

#include <QPointer>

class Fenzic_TaskBarSettingWidget;

namespace Fenzic {

class Fenzic_TaskBarSetting : public Setting
{
    Q_OBJECT
public:
    Fenzic_TaskBarSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
    bool isSaved() override;
    QWidget* demoWidget() override;

private:
    Fenzic_TaskBarSettingWidget* editor();

    QPointer<Fenzic_TaskBarSettingWidget> taskBarWidget;
};

} // namespace Fenzic
