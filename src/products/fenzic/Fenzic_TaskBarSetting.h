#pragma once
// The Fenzic task bar page ("TaskBar Setting") over the shared task bar
// editor; an opened package may rename its file.

#include "TaskBarSetting.h"

namespace Fenzic {

class Fenzic_TaskBarSetting : public TaskBarSetting
{
    Q_OBJECT
public:
    Fenzic_TaskBarSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Fenzic
