#pragma once
// The Esquin task bar page ("TaskBar Setting") over the shared task bar
// editor; taskbar_config.xml always keeps its name.

#include "TaskBarSetting.h"

namespace Esquin {

class Esquin_TaskBarSetting : public TaskBarSetting
{
    Q_OBJECT
public:
    Esquin_TaskBarSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Esquin
