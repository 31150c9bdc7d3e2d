/*
 * Binds the Halvic menu editor to the shared menu setting page and gives typed access to it.
 */
#include "Halvic_MenuSetting.h"

#include "Halvic_Menu.h"

Halvic::Halvic_MenuSetting::Halvic_MenuSetting(QString path, QString pageTitle)
    : MenuSetting(std::move(path), std::move(pageTitle))
{
}

Halvic_Menu* Halvic::Halvic_MenuSetting::menuWidget() const
{
    // The static_cast is unchecked; it holds while editor() returns the Halvic_Menu that
    // createEditor made.
    return static_cast<Halvic_Menu*>(editor());
}

MenuEditor* Halvic::Halvic_MenuSetting::createEditor()
{
    return new Halvic_Menu;
}
