#pragma once
// The "App Setting" page of the Gorvid product: the launcher menu editor with
// menu.xml, settings_config.xml and custom_app_file.xml. Its signals, under
// the names the page wires, are those of every menu page (MenuSetting); a
// deleted import is not relayed, since the Gorvid layout never listed it.

#include "MenuSetting.h"

class Gorvid_Menu;

namespace Gorvid {

class Gorvid_MenuSetting : public MenuSetting
{
    Q_OBJECT
public:
    Gorvid_MenuSetting(QString filePath, QString title);

    Gorvid_Menu* menuWidget() const;

protected:
    MenuEditor* createEditor() override;
};

} // namespace Gorvid
