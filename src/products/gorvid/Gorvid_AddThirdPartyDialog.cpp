/*
 * Runs the shared third-party application dialog under the Gorvid_AddThirdPartyDialog context. The
 * unread array marks its texts, including the file filters and the error shown when the icon or
 * APK is missing.
 */
#include "Gorvid_AddThirdPartyDialog.h"

#include <QCoreApplication>

namespace {
// The shared dialog's texts, for the translators of this context.
[[maybe_unused]] const char* const kGorvidImportTexts[] = {
    QT_TRANSLATE_NOOP("Gorvid_AddThirdPartyDialog", "Icon:"),
    QT_TRANSLATE_NOOP("Gorvid_AddThirdPartyDialog", "Browse"),
    QT_TRANSLATE_NOOP("Gorvid_AddThirdPartyDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("Gorvid_AddThirdPartyDialog", "Apk:"),
    QT_TRANSLATE_NOOP("Gorvid_AddThirdPartyDialog", "Add"),
    QT_TRANSLATE_NOOP("Gorvid_AddThirdPartyDialog", "Close"),
    QT_TRANSLATE_NOOP("Gorvid_AddThirdPartyDialog", "Add Third Party Application"),
    QT_TRANSLATE_NOOP("Gorvid_AddThirdPartyDialog", "select icon dialog"),
    QT_TRANSLATE_NOOP("Gorvid_AddThirdPartyDialog", "Image File(*.png *.jpg *.bmp)"),
    QT_TRANSLATE_NOOP("Gorvid_AddThirdPartyDialog", "select apk dialog"),
    QT_TRANSLATE_NOOP("Gorvid_AddThirdPartyDialog", "Apk File(*.apk)"),
    QT_TRANSLATE_NOOP("Gorvid_AddThirdPartyDialog", "Icon or apk not exist,Please check!")};
} // namespace

// Of the dialogs in this product only this one passes ShownIcon, the shared dialog's third
// argument.
Gorvid_AddThirdPartyDialog::Gorvid_AddThirdPartyDialog(QWidget* parent)
    : ThirdAppDialog("Gorvid_AddThirdPartyDialog", parent, ShownIcon)
{
}
