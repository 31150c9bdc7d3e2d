#include "Fenzic_MenuSetting.h"

#include "Fenzic_Menu.h"

namespace Fenzic {

Fenzic_MenuSetting::Fenzic_MenuSetting(QString path, QString pageTitle)
    : MenuSetting(std::move(path), std::move(pageTitle))
{
}

Fenzic_Menu* Fenzic_MenuSetting::menuWidget() const
{
    return static_cast<Fenzic_Menu*>(editor());
}

MenuEditor* Fenzic_MenuSetting::createEditor()
{
    return new Fenzic_Menu;
}

void Fenzic_MenuSetting::connectEditor(MenuEditor* editor)
{
    connect(editor, &MenuEditor::signal_parse_config, this, &Fenzic_MenuSetting::signalParseConfig);
    connect(editor, &MenuEditor::addFinished, this, &Fenzic_MenuSetting::menuAddFinished);
    connect(editor, &MenuEditor::signalDelThirdApp, this, &Fenzic_MenuSetting::signalDelThirdApp);
    connect(editor, &MenuEditor::menuCheckStateChanged, this, &Fenzic_MenuSetting::menuItemCheckStateChanged);
    connect(this, &Fenzic_MenuSetting::appletChanged, editor, &MenuEditor::setAppletCheckState);
    connect(this, &Fenzic_MenuSetting::screensaverChanged, editor, &MenuEditor::setScreensaverCheckState);
}

} // namespace Fenzic
