#pragma once
// The wallpaper page ("Screen Setting"): background_config.xml and the
// pictures of the package's wallpaper folder. Fenzic_ScreenConfig is its
// editor.

#include "Fenzic_ScreenConfig.h"
#include "Setting.h"

#include <QPointer>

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
    bool isSaved() override;

signals:
    void changeScreenCount(int count);
    void changeHomeScreen(int index);

private:
    Fenzic_ScreenConfig* editor();

    QPointer<Fenzic_ScreenConfig> screenConfig;
};

} // namespace Fenzic
