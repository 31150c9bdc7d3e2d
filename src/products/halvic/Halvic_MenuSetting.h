#pragma once
// The "App Setting" page of the Halvic product: the launcher menu editor with
// menu.xml and settings_config.xml. Its signals, under the names the page
// wires, are those of every menu page (MenuSetting).

#include "MenuSetting.h"

class Halvic_Menu;

namespace Halvic {

class Halvic_MenuSetting : public MenuSetting
{
    Q_OBJECT
public:
    Halvic_MenuSetting(QString filePath, QString title);

    Halvic_Menu* menuWidget() const;

protected:
    MenuEditor* createEditor() override;
};

} // namespace Halvic
