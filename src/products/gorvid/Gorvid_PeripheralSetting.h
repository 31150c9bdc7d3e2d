#pragma once
// The Gorvid peripheral page ("Peripheral Setting"); its file is always
// ./tmp/peripheral_config.xml.

#include "GorvidFixedFileSetting.h"
#include "Gorvid_PeripheralWidget.h"

namespace Gorvid {

class Gorvid_PeripheralSetting : public GorvidFixedFileSetting<Gorvid_PeripheralWidget>
{
    Q_OBJECT
public:
    using GorvidFixedFileSetting::GorvidFixedFileSetting;

protected:
    QWidget* createEditor() override;
};

} // namespace Gorvid
