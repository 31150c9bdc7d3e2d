#pragma once
// The "Screensaver Setting" tab of the Corvad page: screensaver_config.xml
// (or the file an opened package's settings_config.xml names) and the
// picture folder. Relays the page's request to tick an application in the
// launcher menu.

#include "ConfigPageSetting.h"
#include "ScreensaverWidget.h"

namespace Corvad {

class ScreensaverSetting
    : public ConfigPageSetting<ScreensaverWidget, &ScreensaverWidget::readFile, &ScreensaverWidget::writeFile>
{
    Q_OBJECT
public:
    ScreensaverSetting(QString path, QString pageTitle);
    ~ScreensaverSetting() override;

    ScreensaverWidget* screensaverWidget() { return static_cast<ScreensaverWidget*>(editorWidget()); }
    QStringList packageFolders() const override { return {ScreensaverWidget::folderCopy()}; }

signals:
    void screensaverChanged(unsigned char flagApplet);

protected:
    QWidget* createEditor() override { return new ScreensaverWidget; }
    QLayout* createHolderLayout(QWidget* holder) override;
    void wireEditor(QWidget* editor) override;
};

} // namespace Corvad
