#pragma once
// The Halvic task bar page over the shared task bar editor, built by the
// product page without a tab; it always keeps its own file name.

#include "TaskBarSetting.h"

namespace Halvic {

class Halvic_TaskBarSetting : public TaskBarSetting
{
    Q_OBJECT
public:
    Halvic_TaskBarSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Halvic
