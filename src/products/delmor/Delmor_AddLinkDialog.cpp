/*
 * Runs the shared link dialog under the Delmor_AddLinkDialog translation context, whose texts the
 * table below registers for the translation tools only.
 */
#include "Delmor_AddLinkDialog.h"

#include <QCoreApplication>

namespace {
// The texts of the shared dialog, for the translators of this context.
[[maybe_unused]] const char* const kDelmorLinkTexts[] = {
    QT_TRANSLATE_NOOP("Delmor_AddLinkDialog", "Icon:"),
    QT_TRANSLATE_NOOP("Delmor_AddLinkDialog", "Browse"),
    QT_TRANSLATE_NOOP("Delmor_AddLinkDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("Delmor_AddLinkDialog", "Add"),
    QT_TRANSLATE_NOOP("Delmor_AddLinkDialog", "Close"),
    QT_TRANSLATE_NOOP("Delmor_AddLinkDialog", "AddLink"),
    QT_TRANSLATE_NOOP("Delmor_AddLinkDialog", "select icon dialog"),
    QT_TRANSLATE_NOOP("Delmor_AddLinkDialog", "Image File(*.png *.jpg *.bmp)")};
} // namespace

// The context is written out as a literal here, so renaming the class needs this string and the
// table changed together.
Delmor_AddLinkDialog::Delmor_AddLinkDialog(QWidget* parent)
    : MenuAddLinkDialog("Delmor_AddLinkDialog", parent)
{
}
