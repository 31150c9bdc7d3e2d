#pragma once
// The screensaver page ("Screensaver Setting"): screensaver_config.xml and the
// picture folder the package carries.

#include "Setting.h"

#include <QPointer>

class Fenzic_ScreensaverWidget;

namespace Fenzic {

class Fenzic_ScreensaverSetting : public Setting
{
    Q_OBJECT
public:
    Fenzic_ScreensaverSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
    bool isSaved() override;

signals:
    void screensaverChanged(unsigned char flags);

private:
    Fenzic_ScreensaverWidget* editor();

    QPointer<Fenzic_ScreensaverWidget> screensaverWidget;
};

} // namespace Fenzic
