/*
 * Adapts the shared menu editor with APK import to Fenzic: it passes the Fenzic menu data and tree
 * widget, and supplies the Fenzic folder, third-party application and applet dialogs, which the
 * base obtains through these overrides. The text array only marks the import's strings for
 * translation in this class's context.
 */
#include "Fenzic_Menu.h"

#include "FenzicMenuData.h"
#include "Fenzic_AddLinkDialog.h"
#include "Fenzic_AddThirdPartyAppletDialog.h"
#include "Fenzic_AddThirdPartyDialog.h"
#include "Fenzic_AppTreeWidget.h"
#include "ProductMenuData.h"

namespace {
// The shared import's texts, shown in this product's context.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Add Third Party Application"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Add Third-Party Application"),
    QT_TRANSLATE_NOOP(
        "Fenzic_Menu",
        "apk not supported or parse error, please contact with us to help resolve this problem."),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "The APK file cannot be copied into the package."),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "An application is being added. Please wait until it has been added."),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "the import of an application"),
};
} // namespace

Fenzic_Menu::Fenzic_Menu(QWidget* parent)
    : MenuAppImportEditor(fenzicMenuData(), new Fenzic_AppTreeWidget(nullptr), parent)
{
}

bool Fenzic_Menu::askNewFolder(QString* name, QString* iconPath)
{
    // The dialog lives on the stack and is destroyed on return; only name and iconPath carry its
    // answer out, and the return value says whether to use them.
    Fenzic_AddLinkDialog dialog(this);
    return dialog.askFolder(m_data.newFolderIcon, tr("AddFolder"), name, iconPath);
}

ThirdAppDialog* Fenzic_Menu::createThirdAppDialog()
{
    return new Fenzic_AddThirdPartyDialog(this);
}

AppletSizeDialog* Fenzic_Menu::createAppletSizeDialog()
{
    return new Fenzic_AddThirdPartyAppletDialog(this);
}
