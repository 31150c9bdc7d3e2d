#pragma once
// The Delmor screensaver page ("Screensaver Setting") over the shared
// screensaver editor.

#include "ScreensaverSetting.h"

namespace Delmor {

class Delmor_ScreensaverSetting : public ScreensaverSetting
{
    Q_OBJECT
public:
    Delmor_ScreensaverSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Delmor
