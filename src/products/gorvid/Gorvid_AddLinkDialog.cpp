/*
 * Runs the shared add-link dialog under Gorvid's context; the unread array marks its texts for the
 * translators.
 */
#include "Gorvid_AddLinkDialog.h"

#include <QCoreApplication>

namespace {
// The texts of the shared dialog, for the translators of this context.
[[maybe_unused]] const char* const kGorvidLinkTexts[] = {
    QT_TRANSLATE_NOOP("Gorvid_AddLinkDialog", "Icon:"),
    QT_TRANSLATE_NOOP("Gorvid_AddLinkDialog", "Browse"),
    QT_TRANSLATE_NOOP("Gorvid_AddLinkDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("Gorvid_AddLinkDialog", "Add"),
    QT_TRANSLATE_NOOP("Gorvid_AddLinkDialog", "Close"),
    QT_TRANSLATE_NOOP("Gorvid_AddLinkDialog", "AddLink"),
    QT_TRANSLATE_NOOP("Gorvid_AddLinkDialog", "select icon dialog"),
    QT_TRANSLATE_NOOP("Gorvid_AddLinkDialog", "Image File(*.png *.jpg *.bmp)")};
} // namespace

// The literal context must stay equal to the one used in kGorvidLinkTexts.
Gorvid_AddLinkDialog::Gorvid_AddLinkDialog(QWidget* parent)
    : MenuAddLinkDialog("Gorvid_AddLinkDialog", parent)
{
}
