#pragma once
// The "App Setting" page of the Fenzic product: the launcher menu editor with
// menu.xml and settings_config.xml. Its signals, under the names the page
// wires, are those of every menu page (MenuSetting).

#include "MenuSetting.h"

class Fenzic_Menu;

namespace Fenzic {

class Fenzic_MenuSetting : public MenuSetting
{
    Q_OBJECT
public:
    Fenzic_MenuSetting(QString filePath, QString title);

    Fenzic_Menu* menuWidget() const;

protected:
    MenuEditor* createEditor() override;
};

} // namespace Fenzic
