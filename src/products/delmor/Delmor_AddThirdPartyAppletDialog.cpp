/*
 * Runs the shared applet-size dialog in the Delmor_AddThirdPartyAppletDialog translation context.
 * The table only feeds the translation tools; its labels give the size in units of 90 by 68
 * pixels, capped at 450 and 204 pixels, that is at most 5 units across and 3 down.
 */
#include "Delmor_AddThirdPartyAppletDialog.h"

#include <QCoreApplication>

namespace {
// The shared dialog's texts, for the translators of this context.
[[maybe_unused]] const char* const kDelmorAppletTexts[] = {
    QT_TRANSLATE_NOOP("Delmor_AddThirdPartyAppletDialog",
                      "Detect applet in this apk, please appoint it's width and height!"),
    QT_TRANSLATE_NOOP("Delmor_AddThirdPartyAppletDialog", "Width:"),
    QT_TRANSLATE_NOOP("Delmor_AddThirdPartyAppletDialog", "Height:"),
    QT_TRANSLATE_NOOP("Delmor_AddThirdPartyAppletDialog", "*90 Pixel (width limit is 450px)"),
    QT_TRANSLATE_NOOP("Delmor_AddThirdPartyAppletDialog", "*68 Pixel (height limit is 204px)"),
    QT_TRANSLATE_NOOP("Delmor_AddThirdPartyAppletDialog", "Add"),
    QT_TRANSLATE_NOOP("Delmor_AddThirdPartyAppletDialog", "Close")};
} // namespace

Delmor_AddThirdPartyAppletDialog::Delmor_AddThirdPartyAppletDialog(QWidget* parent)
    : AppletSizeDialog("Delmor_AddThirdPartyAppletDialog", parent)
{
}
