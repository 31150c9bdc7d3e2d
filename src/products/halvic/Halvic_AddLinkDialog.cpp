/*
 * Gives the shared link dialog Halvic's own translation context. The array lists the dialog's
 * texts under that context only so the translation tools collect them; nothing reads it at run
 * time.
 */
#include "Halvic_AddLinkDialog.h"

#include <QCoreApplication>

namespace {
// The texts of the shared dialog, for the translators of this context.
[[maybe_unused]] const char* const kHalvicLinkTexts[] = {
    QT_TRANSLATE_NOOP("Halvic_AddLinkDialog", "Icon:"),
    QT_TRANSLATE_NOOP("Halvic_AddLinkDialog", "Browse"),
    QT_TRANSLATE_NOOP("Halvic_AddLinkDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("Halvic_AddLinkDialog", "Add"),
    QT_TRANSLATE_NOOP("Halvic_AddLinkDialog", "Close"),
    QT_TRANSLATE_NOOP("Halvic_AddLinkDialog", "AddLink"),
    QT_TRANSLATE_NOOP("Halvic_AddLinkDialog", "select icon dialog"),
    QT_TRANSLATE_NOOP("Halvic_AddLinkDialog", "Image File(*.png *.jpg *.bmp)")};
} // namespace

// This context string must equal the one used in the array above, or the listed translations will
// not apply to the dialog.
Halvic_AddLinkDialog::Halvic_AddLinkDialog(QWidget* parent)
    : MenuAddLinkDialog("Halvic_AddLinkDialog", parent)
{
}
