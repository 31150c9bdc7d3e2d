#include "Corvad_MenuSetting.h"

#include "AppGlobals.h"
#include "CorvadModule.h"
#include "Log.h"
#include "Menu.h"

#include <QGridLayout>

namespace Corvad {

MenuSetting::MenuSetting(QString path, QString pageTitle)
    : PageSetting(std::move(path), std::move(pageTitle), nullptr)
{
}

MenuSetting::~MenuSetting()
{
    qCDebug(lcProducts) << "delete MenuSetting";
}

Menu* MenuSetting::menuWidget()
{
    return static_cast<Menu*>(editorWidget());
}

QStringList MenuSetting::packageFolders() const
{
    return {tmpDir + QStringLiteral("/icon")};
}

QWidget* MenuSetting::createEditor()
{
    return new Menu;
}

QLayout* MenuSetting::createHolderLayout(QWidget* holder)
{
    return new QGridLayout(holder);
}

void MenuSetting::wireEditor(QWidget* editor)
{
    auto* menu = static_cast<Menu*>(editor);
    connect(this, &MenuSetting::appletChanged, menu, &Menu::setAppletCheckState, Qt::DirectConnection);
    connect(this, &MenuSetting::screensaverChanged, menu, &Menu::setScreensaverCheckState, Qt::DirectConnection);
    connect(menu, &Menu::appletStateChanged, this, &MenuSetting::appletStateChangedFromMenu, Qt::DirectConnection);
}

// The menu page rereads first when a package opens: the package's own files
// alone decide which pages are enabled and which files they use.
void MenuSetting::workingTreeReplaced(QWidget*)
{
    Corvad::startPackageOpen();
    m_opening = true;
}

void MenuSetting::readEditor(QWidget* editor, const QString& path)
{
    auto* menu = static_cast<Menu*>(editor);
    const bool opening = m_opening;
    m_opening = false;
    if (!menu->readMenuFile(path)) {
        // Undo keeps what the editor shows; an opened package whose menu
        // cannot be read must not carry the previous package's menu.
        if (opening)
            menu->resetToCatalogue();
        return;
    }
    // A read reverses the order of the entries the file names; reading the
    // tree's own copy turns it back. Reading writes nothing.
    menu->rereadOwnCopy();
}

bool MenuSetting::writeEditor(QWidget* editor, const QString& path)
{
    return static_cast<Menu*>(editor)->writeMenuFile(path);
}

bool MenuSetting::editorSaved(QWidget* editor) const
{
    return static_cast<Menu*>(editor)->isSaved();
}

} // namespace Corvad
