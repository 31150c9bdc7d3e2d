#include "Halvic_Menu.h"

#include "HalvicMenuData.h"
#include "Halvic_AddLinkDialog.h"
#include "Halvic_AddThirdPartyAppletDialog.h"
#include "Halvic_AddThirdPartyDialog.h"
#include "Halvic_AppTreeWidget.h"
#include "ProductMenuData.h"

#include <QLayout>

Halvic_Menu::Halvic_Menu(QWidget* parent)
    : MenuAppImportEditor(halvicMenuData(), new Halvic_AppTreeWidget(nullptr), parent)
{
    // The panel reaches the editor's right edge: the tree beside it needs
    // all the width the page gives.
    QMargins margins = layout()->contentsMargins();
    margins.setRight(0);
    layout()->setContentsMargins(margins);
}

// No command of the page reaches it; kept for the editor's folder slot.
bool Halvic_Menu::askNewFolder(QString* name, QString* iconPath)
{
    Halvic_AddLinkDialog dialog(this);
    return dialog.askFolder(m_data.newFolderIcon, tr("AddFolder"), name, iconPath);
}

ThirdAppDialog* Halvic_Menu::createThirdAppDialog()
{
    return new Halvic_AddThirdPartyDialog(this);
}

AppletSizeDialog* Halvic_Menu::createAppletSizeDialog()
{
    return new Halvic_AddThirdPartyAppletDialog(this);
}
