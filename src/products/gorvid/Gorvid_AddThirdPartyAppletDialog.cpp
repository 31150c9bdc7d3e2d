/*
 * Runs the shared applet-size dialog under Gorvid's context. By the marked texts, a width of 450
 * px is five 90-pixel cells and a height of 204 px is three 68-pixel cells.
 */
#include "Gorvid_AddThirdPartyAppletDialog.h"

#include <QCoreApplication>

namespace {
// The shared dialog's texts, for the translators of this context.
[[maybe_unused]] const char* const kGorvidAppletTexts[] = {
    QT_TRANSLATE_NOOP("Gorvid_AddThirdPartyAppletDialog",
                      "Detect applet in this apk, please appoint it's width and height!"),
    QT_TRANSLATE_NOOP("Gorvid_AddThirdPartyAppletDialog", "Width:"),
    QT_TRANSLATE_NOOP("Gorvid_AddThirdPartyAppletDialog", "Height:"),
    QT_TRANSLATE_NOOP("Gorvid_AddThirdPartyAppletDialog", "*90 Pixel (width limit is 450px)"),
    QT_TRANSLATE_NOOP("Gorvid_AddThirdPartyAppletDialog", "*68 Pixel (height limit is 204px)"),
    QT_TRANSLATE_NOOP("Gorvid_AddThirdPartyAppletDialog", "Add"),
    QT_TRANSLATE_NOOP("Gorvid_AddThirdPartyAppletDialog", "Close")};
} // namespace

// The context literal must match the one in kGorvidAppletTexts.
Gorvid_AddThirdPartyAppletDialog::Gorvid_AddThirdPartyAppletDialog(QWidget* parent)
    : AppletSizeDialog("Gorvid_AddThirdPartyAppletDialog", parent)
{
}
