#pragma once
// The Esquin screensaver page ("Screensaver Setting") over the shared
// screensaver editor.

#include "ScreensaverSetting.h"

namespace Esquin {

class Esquin_ScreensaverSetting : public ScreensaverSetting
{
    Q_OBJECT
public:
    Esquin_ScreensaverSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Esquin
