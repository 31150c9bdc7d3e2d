#pragma once
// The Gorvid screensaver page over the shared screensaver editor, built by
// the product page without a tab.

#include "ScreensaverSetting.h"

namespace Gorvid {

class Gorvid_ScreensaverSetting : public ScreensaverSetting
{
    Q_OBJECT
public:
    Gorvid_ScreensaverSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Gorvid
