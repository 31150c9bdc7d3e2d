#pragma once
// The "App Setting" page of the Esquin product: the launcher menu editor with
// menu.xml and settings_config.xml. Its signals, under the names the page
// wires, are those of every menu page (MenuSetting).

#include "MenuSetting.h"

class Esquin_Menu;

namespace Esquin {

class Esquin_MenuSetting : public MenuSetting
{
    Q_OBJECT
public:
    Esquin_MenuSetting(QString filePath, QString title);

    Esquin_Menu* menuWidget() const;

protected:
    MenuEditor* createEditor() override;
};

} // namespace Esquin
