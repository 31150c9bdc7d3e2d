#pragma once
// The Halvic screensaver page over the shared screensaver editor, built by
// the product page without a tab.

#include "ScreensaverSetting.h"

namespace Halvic {

class Halvic_ScreensaverSetting : public ScreensaverSetting
{
    Q_OBJECT
public:
    Halvic_ScreensaverSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Halvic
