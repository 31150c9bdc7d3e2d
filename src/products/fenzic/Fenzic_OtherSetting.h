#pragma once
// The Fenzic widget-settings page ("Widget Setting") over the shared
// widget-order editor; an opened package may rename its order file.

#include "WidgetOrderSetting.h"

namespace Fenzic {

class Fenzic_OtherSetting : public WidgetOrderSetting
{
    Q_OBJECT
public:
    Fenzic_OtherSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Fenzic
