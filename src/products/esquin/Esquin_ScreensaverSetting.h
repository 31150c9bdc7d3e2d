#pragma once
// The Esquin screensaver page ("Screensaver Setting"): screensaver_config.xml
// and the picture folder the package carries.

#include "Setting.h"

#include <QPointer>

class Esquin_ScreensaverWidget;

namespace Esquin {

class Esquin_ScreensaverSetting : public Setting
{
    Q_OBJECT
public:
    Esquin_ScreensaverSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
    bool isSaved() override;

signals:
    void screensaverChanged(unsigned char flagApplet);

private:
    Esquin_ScreensaverWidget* editor();

    QPointer<Esquin_ScreensaverWidget> screensaverWidget;
};

} // namespace Esquin
