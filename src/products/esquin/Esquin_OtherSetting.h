#pragma once
// The Esquin widget-settings page ("Widget Setting") over the shared
// widget-order editor; its files always keep their names.

#include "WidgetOrderSetting.h"

namespace Esquin {

class Esquin_OtherSetting : public WidgetOrderSetting
{
    Q_OBJECT
public:
    Esquin_OtherSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Esquin
