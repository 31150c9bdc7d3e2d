/*
 * Binds the Esquin menu editor to the shared menu page.
 */
#include "Esquin_MenuSetting.h"

#include "Esquin_Menu.h"

Esquin::Esquin_MenuSetting::Esquin_MenuSetting(QString path, QString pageTitle)
    : MenuSetting(std::move(path), std::move(pageTitle))
{
}

Esquin_Menu* Esquin::Esquin_MenuSetting::menuWidget() const
{
    // The cast holds as long as editor() gives back what createEditor below made.
    return static_cast<Esquin_Menu*>(editor());
}

MenuEditor* Esquin::Esquin_MenuSetting::createEditor()
{
    return new Esquin_Menu;
}
