#include "WidgetOrderSetting.h"

#include <QComboBox>

void WidgetOrderSetting::wireEditor(QWidget* editor)
{
    connect(static_cast<WidgetOrderPage*>(editor)->getSoftKeyTypeBox(),
            QOverload<int>::of(&QComboBox::currentIndexChanged), this, &WidgetOrderSetting::signalMenuType);
}
