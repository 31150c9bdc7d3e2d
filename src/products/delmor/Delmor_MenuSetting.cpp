/*
 * Builds the Delmor menu page with a Delmor_Menu editor and NoDeletionRelay.
 */
#include "Delmor_MenuSetting.h"

#include "Delmor_Menu.h"

Delmor::Delmor_MenuSetting::Delmor_MenuSetting(QString path, QString pageTitle)
    : MenuSetting(std::move(path), std::move(pageTitle), NoDeletionRelay)
{
}

Delmor_Menu* Delmor::Delmor_MenuSetting::menuWidget() const
{
    // The cast holds only because createEditor() always makes a Delmor_Menu.
    return static_cast<Delmor_Menu*>(editor());
}

MenuEditor* Delmor::Delmor_MenuSetting::createEditor()
{
    return new Delmor_Menu;
}
