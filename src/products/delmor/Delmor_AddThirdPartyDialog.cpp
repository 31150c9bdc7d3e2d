/*
 * Runs the shared third-party application dialog in the Delmor_AddThirdPartyDialog translation
 * context. The table is never read at run time; it lists the dialog's labels, its file filters and
 * its message for a missing icon or APK so the translation tools collect them under this context.
 */
#include "Delmor_AddThirdPartyDialog.h"

#include <QCoreApplication>

namespace {
// The shared dialog's texts, for the translators of this context.
[[maybe_unused]] const char* const kDelmorImportTexts[] = {
    QT_TRANSLATE_NOOP("Delmor_AddThirdPartyDialog", "Icon:"),
    QT_TRANSLATE_NOOP("Delmor_AddThirdPartyDialog", "Browse"),
    QT_TRANSLATE_NOOP("Delmor_AddThirdPartyDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("Delmor_AddThirdPartyDialog", "Apk:"),
    QT_TRANSLATE_NOOP("Delmor_AddThirdPartyDialog", "Add"),
    QT_TRANSLATE_NOOP("Delmor_AddThirdPartyDialog", "Close"),
    QT_TRANSLATE_NOOP("Delmor_AddThirdPartyDialog", "Add Third Party Application"),
    QT_TRANSLATE_NOOP("Delmor_AddThirdPartyDialog", "select icon dialog"),
    QT_TRANSLATE_NOOP("Delmor_AddThirdPartyDialog", "Image File(*.png *.jpg *.bmp)"),
    QT_TRANSLATE_NOOP("Delmor_AddThirdPartyDialog", "select apk dialog"),
    QT_TRANSLATE_NOOP("Delmor_AddThirdPartyDialog", "Apk File(*.apk)"),
    QT_TRANSLATE_NOOP("Delmor_AddThirdPartyDialog", "Icon or apk not exist,Please check!")};
} // namespace

// ShownIcon is passed on to the shared dialog; the context literal must stay equal to the table's.
Delmor_AddThirdPartyDialog::Delmor_AddThirdPartyDialog(QWidget* parent)
    : ThirdAppDialog("Delmor_AddThirdPartyDialog", parent, ShownIcon)
{
}
