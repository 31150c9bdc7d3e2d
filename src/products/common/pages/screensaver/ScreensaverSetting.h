#pragma once
// The screensaver page ("Screensaver Setting") of the products that use the
// shared screensaver editor: screensaver_config.xml under the name an opened
// package gives, and the picture folder the package carries. The editor sits
// in a grid; its screensaverChanged is relayed as the page's own.

#include "PageSetting.h"

class ScreensaverSetting : public PageSetting
{
    Q_OBJECT
public:
    using PageSetting::PageSetting;

    QStringList packageFolders() const override;

signals:
    void screensaverChanged(unsigned char flagApplet);

protected:
    QLayout* createHolderLayout(QWidget* holder) override;
    void wireEditor(QWidget* editor) override;
    void readEditor(QWidget* editor, const QString& path) override;
    bool writeEditor(QWidget* editor, const QString& path) override;
    bool editorSaved(QWidget* editor) const override;
};
