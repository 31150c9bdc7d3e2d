#pragma once
// The wallpaper page.
// Placeholder until the page is built: an empty editor that writes nothing.

#include "Setting.h"

#include <QSize>

namespace Fenzic {

class Fenzic_ScreenSetting : public Setting
{
    Q_OBJECT
public:
    Fenzic_ScreenSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;

signals:
    void changeScreenCount(int count);
    void changeHomeScreen(int index);
};

} // namespace Fenzic
