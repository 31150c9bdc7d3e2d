/*
 * Creates the Fenzic menu editor for the shared menu page.
 */
#include "Fenzic_MenuSetting.h"

#include "Fenzic_Menu.h"

namespace Fenzic {

Fenzic_MenuSetting::Fenzic_MenuSetting(QString path, QString pageTitle)
    : MenuSetting(std::move(path), std::move(pageTitle))
{
}

Fenzic_Menu* Fenzic_MenuSetting::menuWidget() const
{
    // The cast relies on createEditor returning a Fenzic_Menu.
    return static_cast<Fenzic_Menu*>(editor());
}

MenuEditor* Fenzic_MenuSetting::createEditor()
{
    return new Fenzic_Menu;
}

} // namespace Fenzic
