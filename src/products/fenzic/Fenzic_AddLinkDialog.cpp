/*
 * Gives the shared link dialog Fenzic's translation context. The text list only marks the dialog's
 * texts for the translation tools under that context.
 */
#include "Fenzic_AddLinkDialog.h"

#include <QCoreApplication>

namespace {
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Fenzic_AddLinkDialog", "Icon:"),
    QT_TRANSLATE_NOOP("Fenzic_AddLinkDialog", "Browse"),
    QT_TRANSLATE_NOOP("Fenzic_AddLinkDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("Fenzic_AddLinkDialog", "Add"),
    QT_TRANSLATE_NOOP("Fenzic_AddLinkDialog", "Close"),
    QT_TRANSLATE_NOOP("Fenzic_AddLinkDialog", "AddLink"),
    QT_TRANSLATE_NOOP("Fenzic_AddLinkDialog", "select icon dialog"),
    QT_TRANSLATE_NOOP("Fenzic_AddLinkDialog", "Image File(*.png *.jpg *.bmp)"),
};
} // namespace

// The context string here must match the one in kTexts.
Fenzic_AddLinkDialog::Fenzic_AddLinkDialog(QWidget* parent) : MenuAddLinkDialog("Fenzic_AddLinkDialog", parent) {}
