#pragma once
// The widget-settings page ("Widget Setting") of the products that use the
// shared widget-order editor: fivewidgetorder_config.xml (under the name an
// opened package gives, for the products that take one), act_config.xml and
// dtmf_config.xml. Its soft-key type goes to the layout page as
// signalMenuType.

#include "ConfigPageSetting.h"
#include "WidgetOrderPage.h"

class WidgetOrderSetting : public ConfigPageSetting<WidgetOrderPage>
{
    Q_OBJECT
public:
    using ConfigPageSetting::ConfigPageSetting;

signals:
    void signalMenuType(int type);

protected:
    void wireEditor(QWidget* editor) override;
};
