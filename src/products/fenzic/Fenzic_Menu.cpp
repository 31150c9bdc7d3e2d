#include "Fenzic_Menu.h"

#include "FenzicMenuData.h"
#include "Fenzic_AddLinkDialog.h"
#include "Fenzic_AppTreeWidget.h"
#include "ProductMenuData.h"

Fenzic_Menu::Fenzic_Menu(QWidget* parent) : MenuEditor(fenzicMenuData(), new Fenzic_AppTreeWidget(nullptr), parent)
{
}

// Importing further applications from APK files is not built yet; the
// context menu's entry leads here and does nothing.
void Fenzic_Menu::addThirdParty_Slot() {}

bool Fenzic_Menu::askNewFolder(QString* name, QString* iconPath)
{
    Fenzic_AddLinkDialog dialog(this);
    dialog.setIconPath(m_data.newFolderIcon);
    dialog.setWindowTitle(t("AddFolder"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *name = dialog.displayName();
    *iconPath = dialog.iconPath();
    return true;
}
