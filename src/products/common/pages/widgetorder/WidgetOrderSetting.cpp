/*
 * Forwards each index change of the page's soft-key type box, where the page has one, as
 * signalMenuType.
 */
#include "WidgetOrderSetting.h"

#include <QComboBox>

void WidgetOrderSetting::wireEditor(QWidget* editor)
{
    if (QComboBox* softKeys = static_cast<WidgetOrderPage*>(editor)->getSoftKeyTypeBox())
        connect(softKeys, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &WidgetOrderSetting::signalMenuType);
}
