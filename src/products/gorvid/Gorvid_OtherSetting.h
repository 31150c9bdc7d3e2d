#pragma once
// The Gorvid firmware and provisioning page, over other_config.xml or the
// bare name the module's file-name string gives. The product page never
// builds it.

#include "GorvidFileSetting.h"
#include "Gorvid_OtherSettingWidget.h"

namespace Gorvid {

class Gorvid_OtherSetting
    : public GorvidFileSetting<Gorvid_OtherSettingWidget, &Gorvid_OtherSettingWidget::getSaveFlag>
{
    Q_OBJECT
public:
    Gorvid_OtherSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Gorvid
