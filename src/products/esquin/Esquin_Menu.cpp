/*
 * Specializes the shared menu editor for Esquin: its menu data and tree, its folder, import and
 * widget-size dialogs, and a reverse lookup over the short labels.
 */
#include "Esquin_Menu.h"

#include "EsquinMenuData.h"
#include "Esquin_AddLinkDialog.h"
#include "Esquin_AddThirdPartyAppletDialog.h"
#include "Esquin_AddThirdPartyDialog.h"
#include "Esquin_AppTreeWidget.h"
#include "ProductMenuData.h"

Esquin_Menu::Esquin_Menu(QWidget* parent)
    : MenuAppImportEditor(esquinMenuData(), new Esquin_AppTreeWidget(nullptr), parent)
{
}

// Linear scan where the first match wins: the row whose displayText, passed through t, equals the
// given text yields its funcName, read as Latin-1.
QString Esquin_Menu::displayNameToFuncName(const QString& displayText) const
{
    for (const MenuLabel& row : esquinShortLabels()) {
        if (t(row.displayText) == displayText)
            return QLatin1String(row.funcName);
    }
    return QString();
}

bool Esquin_Menu::askNewFolder(QString* name, QString* iconPath)
{
    Esquin_AddLinkDialog dialog(this);
    return dialog.askFolder(m_data.newFolderIcon, tr("AddFolder"), name, iconPath);
}

ThirdAppDialog* Esquin_Menu::createThirdAppDialog()
{
    return new Esquin_AddThirdPartyDialog(this);
}

AppletSizeDialog* Esquin_Menu::createAppletSizeDialog()
{
    return new Esquin_AddThirdPartyAppletDialog(this);
}
