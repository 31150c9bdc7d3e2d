#pragma once
// The "App Setting" page of the Fenzic product: the launcher menu editor and
// menu.xml, relaying the editor's signals under the names the page wires.

#include "MenuSetting.h"

#include <QSize>

class Fenzic_Menu;

namespace Fenzic {

class Fenzic_MenuSetting : public MenuSetting
{
    Q_OBJECT
public:
    Fenzic_MenuSetting(QString filePath, QString title);

    Fenzic_Menu* menuWidget() const;

signals:
    void appletChanged(QString name, bool placed);
    void screensaverChanged(unsigned char flagApplet);
    void menuAddFinished(QString name, QString packageName, QString className, QSize size);
    void signalDelThirdApp(QString displayName, QString packageName, QString className);
    void menuItemCheckStateChanged(QString funcName, bool checked);
    void signalParseConfig();
    void signalAddThirdAppToLayout();

protected:
    MenuEditor* createEditor() override;
    void connectEditor(MenuEditor* editor) override;
};

} // namespace Fenzic
