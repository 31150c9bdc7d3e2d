/*
 * Runs the layout page through the PageSetting hooks. The editor is a ScreenLayout, and every
 * read, write and saved check goes to its dropWidget. The page's file name comes from
 * layoutConfigFile.
 */
#include "Corvad_LayoutSetting.h"

#include "CorvadModule.h"
#include "DropWidget.h"
#include "Log.h"
#include "ScreenLayout.h"

namespace Corvad {

LayoutSetting::LayoutSetting(QString path, QString pageTitle)
    : PageSetting(std::move(path), std::move(pageTitle), &layoutConfigFile)
{
}

LayoutSetting::~LayoutSetting()
{
    qCDebug(lcProducts) << "delete LayoutSetting";
}

ScreenLayout* LayoutSetting::screenLayout()
{
    return static_cast<ScreenLayout*>(editorWidget());
}

QWidget* LayoutSetting::createEditor()
{
    return new ScreenLayout;
}

void LayoutSetting::wireEditor(QWidget* editor)
{
    DropWidget* screens = static_cast<ScreenLayout*>(editor)->dropWidget;
    // Relays in both directions, so code outside connects only to this Setting's signals and never
    // to the DropWidget inside the editor.
    connect(screens, &DropWidget::appletChanged, this, &LayoutSetting::appletChanged);
    connect(this, &LayoutSetting::changeAppletExistState, screens, &DropWidget::changeAppletFromMenu);
}

// Reading goes to the DropWidget, not the ScreenLayout, because the placed applets that the file
// describes live there.
void LayoutSetting::readEditor(QWidget* editor, const QString& path)
{
    static_cast<ScreenLayout*>(editor)->dropWidget->readLayoutFile(path);
}

bool LayoutSetting::writeEditor(QWidget* editor, const QString& path)
{
    return static_cast<ScreenLayout*>(editor)->dropWidget->writeLayoutFile(path);
}

bool LayoutSetting::editorSaved(QWidget* editor) const
{
    return static_cast<ScreenLayout*>(editor)->dropWidget->isSaved();
}

} // namespace Corvad
