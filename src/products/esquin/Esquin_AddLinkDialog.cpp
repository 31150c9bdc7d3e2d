/*
 * Runs the shared link dialog in the Esquin_AddLinkDialog context and lists its texts there for
 * the translators.
 */
#include "Esquin_AddLinkDialog.h"

#include <QCoreApplication>

namespace {
// The texts of the shared dialog, for the translators of this context.
[[maybe_unused]] const char* const kEsquinLinkTexts[] = {
    QT_TRANSLATE_NOOP("Esquin_AddLinkDialog", "Icon:"),
    QT_TRANSLATE_NOOP("Esquin_AddLinkDialog", "Browse"),
    QT_TRANSLATE_NOOP("Esquin_AddLinkDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("Esquin_AddLinkDialog", "Add"),
    QT_TRANSLATE_NOOP("Esquin_AddLinkDialog", "Close"),
    QT_TRANSLATE_NOOP("Esquin_AddLinkDialog", "AddLink"),
    QT_TRANSLATE_NOOP("Esquin_AddLinkDialog", "select icon dialog"),
    QT_TRANSLATE_NOOP("Esquin_AddLinkDialog", "Image File(*.png *.jpg *.bmp)")};
} // namespace

// This literal must match the context of kEsquinLinkTexts exactly, or the dialog's texts stay
// untranslated.
Esquin_AddLinkDialog::Esquin_AddLinkDialog(QWidget* parent)
    : MenuAddLinkDialog("Esquin_AddLinkDialog", parent)
{
}
