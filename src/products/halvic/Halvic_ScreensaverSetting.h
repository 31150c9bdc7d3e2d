#pragma once
// The Halvic screensaver page, built by the page but never listed; a stand-in
// until its editor is built.

#include "HalvicPendingPage.h"
#include "Setting.h"

namespace Halvic {

class Halvic_ScreensaverSetting : public HalvicPendingPage<Setting>
{
    Q_OBJECT
public:
    Halvic_ScreensaverSetting(QString filePath, QString title);

signals:
    void screensaverChanged(unsigned char flagApplet);
};

} // namespace Halvic
