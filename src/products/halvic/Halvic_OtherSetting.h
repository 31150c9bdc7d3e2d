#pragma once
// The Halvic widget-settings page ("Widget Setting") over the shared
// widget-order editor; it always keeps its own file name.

#include "WidgetOrderSetting.h"

namespace Halvic {

class Halvic_OtherSetting : public WidgetOrderSetting
{
    Q_OBJECT
public:
    Halvic_OtherSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Halvic
