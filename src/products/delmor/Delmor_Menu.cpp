/*
 * Fills the shared import-aware menu editor with Delmor's menu data, tree and dialogs; each hook
 * builds a fresh dialog parented to this editor.
 */
#include "Delmor_Menu.h"

#include "DelmorMenuData.h"
#include "Delmor_AddLinkDialog.h"
#include "Delmor_AddThirdPartyAppletDialog.h"
#include "Delmor_AddThirdPartyDialog.h"
#include "Delmor_AppTreeWidget.h"
#include "ProductMenuData.h"

Delmor_Menu::Delmor_Menu(QWidget* parent)
    : MenuAppImportEditor(delmorMenuData(), new Delmor_AppTreeWidget(nullptr), parent)
{
}

bool Delmor_Menu::askNewFolder(QString* name, QString* iconPath)
{
    Delmor_AddLinkDialog dialog(this);
    // The dialog lives on the stack for this one question; askFolder's result is returned
    // unchanged.
    return dialog.askFolder(m_data.newFolderIcon, tr("AddSubmenu"), name, iconPath);
}

ThirdAppDialog* Delmor_Menu::createThirdAppDialog()
{
    return new Delmor_AddThirdPartyDialog(this);
}

AppletSizeDialog* Delmor_Menu::createAppletSizeDialog()
{
    return new Delmor_AddThirdPartyAppletDialog(this);
}
