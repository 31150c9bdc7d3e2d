#pragma once
// The Esquin wallpaper page ("Screen Setting"): background_config.xml and the
// pictures of the package's wallpaper folder. The layout page's screen count
// and home screen reach its editor through the two signals.

#include "Esquin_ScreenConfig.h"
#include "Setting.h"

#include <QPointer>

namespace Esquin {

class Esquin_ScreenSetting : public Setting
{
    Q_OBJECT
public:
    Esquin_ScreenSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
    bool isSaved() override;

signals:
    void changeScreenCount(int count);
    void changeHomeScreen(int index);

private:
    Esquin_ScreenConfig* editor();

    QPointer<Esquin_ScreenConfig> screenConfig;
};

} // namespace Esquin
