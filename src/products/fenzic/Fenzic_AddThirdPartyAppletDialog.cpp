/*
 * Gives the shared applet-size dialog Fenzic's translation context and lists its texts for the
 * translation tools under that context.
 */
#include "Fenzic_AddThirdPartyAppletDialog.h"

#include <QCoreApplication>

namespace {
// The limits in these texts are whole cells: 450 / 90 = 5 wide and 204 / 68 = 3 high.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Fenzic_AddThirdPartyAppletDialog",
                      "Detect applet in this apk, please appoint it's width and height!"),
    QT_TRANSLATE_NOOP("Fenzic_AddThirdPartyAppletDialog", "Width:"),
    QT_TRANSLATE_NOOP("Fenzic_AddThirdPartyAppletDialog", "Height:"),
    QT_TRANSLATE_NOOP("Fenzic_AddThirdPartyAppletDialog", "*90 Pixel (width limit is 450px)"),
    QT_TRANSLATE_NOOP("Fenzic_AddThirdPartyAppletDialog", "*68 Pixel (height limit is 204px)"),
    QT_TRANSLATE_NOOP("Fenzic_AddThirdPartyAppletDialog", "Add"),
    QT_TRANSLATE_NOOP("Fenzic_AddThirdPartyAppletDialog", "Close"),
};
} // namespace

Fenzic_AddThirdPartyAppletDialog::Fenzic_AddThirdPartyAppletDialog(QWidget* parent)
    : AppletSizeDialog("Fenzic_AddThirdPartyAppletDialog", parent)
{
}
