#include "Esquin_Menu.h"

#include "EsquinMenuData.h"
#include "Esquin_AddLinkDialog.h"
#include "Esquin_AppTreeWidget.h"
#include "ProductMenuData.h"

Esquin_Menu::Esquin_Menu(QWidget* parent) : MenuEditor(esquinMenuData(), new Esquin_AppTreeWidget(nullptr), parent)
{
}

QString Esquin_Menu::displayNameToFuncName(const QString& displayText) const
{
    for (const MenuLabel& row : esquinShortLabels()) {
        if (t(row.displayText) == displayText)
            return QLatin1String(row.funcName);
    }
    return QString();
}

// Importing applications from APK files comes with the shared import; until
// then the context menu's entry leads here and does nothing.
void Esquin_Menu::addThirdParty_Slot() {}

bool Esquin_Menu::askNewFolder(QString* name, QString* iconPath)
{
    Esquin_AddLinkDialog dialog(this);
    return dialog.askFolder(m_data.newFolderIcon, t("AddFolder"), name, iconPath);
}
