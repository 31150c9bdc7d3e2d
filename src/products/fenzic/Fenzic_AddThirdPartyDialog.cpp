/*
 * Gives the shared third-party application dialog Fenzic's translation context. The array only
 * lists the dialog's texts for the translation tools, filed under that same context.
 */
#include "Fenzic_AddThirdPartyDialog.h"

#include <QCoreApplication>

namespace {
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Fenzic_AddThirdPartyDialog", "Icon:"),
    QT_TRANSLATE_NOOP("Fenzic_AddThirdPartyDialog", "Browse"),
    QT_TRANSLATE_NOOP("Fenzic_AddThirdPartyDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("Fenzic_AddThirdPartyDialog", "Apk:"),
    QT_TRANSLATE_NOOP("Fenzic_AddThirdPartyDialog", "Add"),
    QT_TRANSLATE_NOOP("Fenzic_AddThirdPartyDialog", "Close"),
    QT_TRANSLATE_NOOP("Fenzic_AddThirdPartyDialog", "Add Third Party Application"),
    QT_TRANSLATE_NOOP("Fenzic_AddThirdPartyDialog", "select icon dialog"),
    QT_TRANSLATE_NOOP("Fenzic_AddThirdPartyDialog", "Image File(*.png *.jpg *.bmp)"),
    QT_TRANSLATE_NOOP("Fenzic_AddThirdPartyDialog", "select apk dialog"),
    QT_TRANSLATE_NOOP("Fenzic_AddThirdPartyDialog", "Apk File(*.apk)"),
    QT_TRANSLATE_NOOP("Fenzic_AddThirdPartyDialog", "Icon or apk not exist,Please check!"),
};
} // namespace

// The context string passed to ThirdAppDialog is the one the texts above use; a change to one
// needs the same change to the other.
Fenzic_AddThirdPartyDialog::Fenzic_AddThirdPartyDialog(QWidget* parent)
    : ThirdAppDialog("Fenzic_AddThirdPartyDialog", parent)
{
}
