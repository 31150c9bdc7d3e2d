/*
 * Sets up the Corvad add-link dialog as the shared menu dialog in the "AddLinkDialog" translation
 * context; the array only marks the shared dialog's texts, its file filter among them, for this
 * context's translators.
 */
#include "AddLinkDialog.h"

#include <QCoreApplication>

namespace {
// The texts of the shared dialog, for the translators of this context.
[[maybe_unused]] const char* const kLinkTexts[] = {
    QT_TRANSLATE_NOOP("AddLinkDialog", "Icon:"),
    QT_TRANSLATE_NOOP("AddLinkDialog", "Browse"),
    QT_TRANSLATE_NOOP("AddLinkDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("AddLinkDialog", "Add"),
    QT_TRANSLATE_NOOP("AddLinkDialog", "Close"),
    QT_TRANSLATE_NOOP("AddLinkDialog", "AddLink"),
    QT_TRANSLATE_NOOP("AddLinkDialog", "select icon dialog"),
    QT_TRANSLATE_NOOP("AddLinkDialog", "Image File(*.png *.jpg *.bmp)")};
} // namespace

AddLinkDialog::AddLinkDialog(QWidget* parent) : MenuAddLinkDialog("AddLinkDialog", parent) {}
