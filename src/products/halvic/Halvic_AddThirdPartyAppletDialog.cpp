/*
 * Gives the shared applet-size dialog Halvic's translation context and lists its texts for the
 * translation tools. The notes count width in 90-pixel cells and height in 68-pixel cells, so the
 * 450 px and 204 px limits allow at most 5 cells across and 3 down.
 */
#include "Halvic_AddThirdPartyAppletDialog.h"

#include <QCoreApplication>

namespace {
// The shared dialog's texts, for the translators of this context.
[[maybe_unused]] const char* const kHalvicAppletTexts[] = {
    QT_TRANSLATE_NOOP("Halvic_AddThirdPartyAppletDialog",
                      "Detect applet in this apk, please appoint it's width and height!"),
    QT_TRANSLATE_NOOP("Halvic_AddThirdPartyAppletDialog", "Width:"),
    QT_TRANSLATE_NOOP("Halvic_AddThirdPartyAppletDialog", "Height:"),
    QT_TRANSLATE_NOOP("Halvic_AddThirdPartyAppletDialog", "*90 Pixel (width limit is 450px)"),
    QT_TRANSLATE_NOOP("Halvic_AddThirdPartyAppletDialog", "*68 Pixel (height limit is 204px)"),
    QT_TRANSLATE_NOOP("Halvic_AddThirdPartyAppletDialog", "Add"),
    QT_TRANSLATE_NOOP("Halvic_AddThirdPartyAppletDialog", "Close")};
} // namespace

// Keep this context string equal to the array's, so the listed texts find their translations.
Halvic_AddThirdPartyAppletDialog::Halvic_AddThirdPartyAppletDialog(QWidget* parent)
    : AppletSizeDialog("Halvic_AddThirdPartyAppletDialog", parent)
{
}
