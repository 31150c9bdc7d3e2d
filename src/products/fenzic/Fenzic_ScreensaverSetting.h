#pragma once
// The screensaver page.
// Placeholder until the page is built: an empty editor that writes nothing.

#include "Setting.h"

#include <QSize>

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

signals:
    void screensaverChanged(unsigned char flags);
};

} // namespace Fenzic
