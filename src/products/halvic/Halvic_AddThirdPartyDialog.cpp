/*
 * Gives the shared third-party application dialog Halvic's translation context. The array is never
 * read at run time. It lets the translation tools collect every text the dialog shows under that
 * context: its labels, buttons, both file-picker captions and filters, and the message shown when
 * the icon or APK is missing.
 */
#include "Halvic_AddThirdPartyDialog.h"

#include <QCoreApplication>

namespace {
// The shared dialog's texts, for the translators of this context.
[[maybe_unused]] const char* const kHalvicImportTexts[] = {
    QT_TRANSLATE_NOOP("Halvic_AddThirdPartyDialog", "Icon:"),
    QT_TRANSLATE_NOOP("Halvic_AddThirdPartyDialog", "Browse"),
    QT_TRANSLATE_NOOP("Halvic_AddThirdPartyDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("Halvic_AddThirdPartyDialog", "Apk:"),
    QT_TRANSLATE_NOOP("Halvic_AddThirdPartyDialog", "Add"),
    QT_TRANSLATE_NOOP("Halvic_AddThirdPartyDialog", "Close"),
    QT_TRANSLATE_NOOP("Halvic_AddThirdPartyDialog", "Add Third Party Application"),
    QT_TRANSLATE_NOOP("Halvic_AddThirdPartyDialog", "select icon dialog"),
    QT_TRANSLATE_NOOP("Halvic_AddThirdPartyDialog", "Image File(*.png *.jpg *.bmp)"),
    QT_TRANSLATE_NOOP("Halvic_AddThirdPartyDialog", "select apk dialog"),
    QT_TRANSLATE_NOOP("Halvic_AddThirdPartyDialog", "Apk File(*.apk)"),
    QT_TRANSLATE_NOOP("Halvic_AddThirdPartyDialog", "Icon or apk not exist,Please check!")};
} // namespace

// The context passed here and the one in the array must stay identical for the translations to
// apply.
Halvic_AddThirdPartyDialog::Halvic_AddThirdPartyDialog(QWidget* parent)
    : ThirdAppDialog("Halvic_AddThirdPartyDialog", parent)
{
}
