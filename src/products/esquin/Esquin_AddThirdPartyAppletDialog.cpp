/*
 * Runs the shared applet-size dialog in the Esquin_AddThirdPartyAppletDialog context and lists its
 * texts for translation. The listed hints give the units: 90-pixel steps up to 450 px across, and
 * 68-pixel steps up to 204 px down, which is 5 by 3 steps at most.
 */
#include "Esquin_AddThirdPartyAppletDialog.h"

#include <QCoreApplication>

namespace {
// The shared dialog's texts, for the translators of this context.
[[maybe_unused]] const char* const kEsquinAppletTexts[] = {
    QT_TRANSLATE_NOOP("Esquin_AddThirdPartyAppletDialog",
                      "Detect applet in this apk, please appoint it's width and height!"),
    QT_TRANSLATE_NOOP("Esquin_AddThirdPartyAppletDialog", "Width:"),
    QT_TRANSLATE_NOOP("Esquin_AddThirdPartyAppletDialog", "Height:"),
    QT_TRANSLATE_NOOP("Esquin_AddThirdPartyAppletDialog", "*90 Pixel (width limit is 450px)"),
    QT_TRANSLATE_NOOP("Esquin_AddThirdPartyAppletDialog", "*68 Pixel (height limit is 204px)"),
    QT_TRANSLATE_NOOP("Esquin_AddThirdPartyAppletDialog", "Add"),
    QT_TRANSLATE_NOOP("Esquin_AddThirdPartyAppletDialog", "Close")};
} // namespace

// This literal must equal the context of kEsquinAppletTexts, or the hints show untranslated.
Esquin_AddThirdPartyAppletDialog::Esquin_AddThirdPartyAppletDialog(QWidget* parent)
    : AppletSizeDialog("Esquin_AddThirdPartyAppletDialog", parent)
{
}
