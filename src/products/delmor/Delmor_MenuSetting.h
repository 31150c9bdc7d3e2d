#pragma once
// The "App Setting" page of the Delmor product: the launcher menu editor with
// menu.xml and settings_config.xml. Its signals, under the names the page
// wires, are those of every menu page (MenuSetting); a deleted import is not
// relayed.

#include "MenuSetting.h"

class Delmor_Menu;

namespace Delmor {

class Delmor_MenuSetting : public MenuSetting
{
    Q_OBJECT
public:
    Delmor_MenuSetting(QString filePath, QString title);

    Delmor_Menu* menuWidget() const;

protected:
    MenuEditor* createEditor() override;
};

} // namespace Delmor
