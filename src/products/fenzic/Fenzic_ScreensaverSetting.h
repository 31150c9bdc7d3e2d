#pragma once
// The Fenzic screensaver page ("Screensaver Setting") over the shared
// screensaver editor.

#include "ScreensaverSetting.h"

namespace Fenzic {

class Fenzic_ScreensaverSetting : public ScreensaverSetting
{
    Q_OBJECT
public:
    Fenzic_ScreensaverSetting(QString filePath, QString title);

protected:
    QWidget* createEditor() override;
};

} // namespace Fenzic
