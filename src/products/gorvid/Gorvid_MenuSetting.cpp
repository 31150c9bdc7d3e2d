/*
 * Builds the Gorvid menu page over MenuSetting with NoDeletionRelay; its editor is always a
 * Gorvid_Menu, so menuWidget's downcast holds.
 */
#include "Gorvid_MenuSetting.h"

#include "Gorvid_Menu.h"

Gorvid::Gorvid_MenuSetting::Gorvid_MenuSetting(QString path, QString pageTitle)
    : MenuSetting(std::move(path), std::move(pageTitle), NoDeletionRelay)
{
}

Gorvid_Menu* Gorvid::Gorvid_MenuSetting::menuWidget() const
{
    return static_cast<Gorvid_Menu*>(editor());
}

MenuEditor* Gorvid::Gorvid_MenuSetting::createEditor()
{
    return new Gorvid_Menu;
}
