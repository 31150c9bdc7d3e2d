#pragma once
// The Delmor "Other Setting" page over the shared widget-order editor:
// fivewidgetorder_config.xml and nothing beside it.

#include "WidgetOrderSetting.h"

namespace Delmor {

class Delmor_OtherSetting : public WidgetOrderSetting
{
    Q_OBJECT
public:
    Delmor_OtherSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Delmor
