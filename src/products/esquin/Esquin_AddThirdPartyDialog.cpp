/*
 * Runs the shared third-party application dialog in the Esquin_AddThirdPartyDialog context. The
 * texts are listed in that context so they get translated, among them the icon and APK pickers
 * with their file filters and the message shown when the icon or APK is missing.
 */
#include "Esquin_AddThirdPartyDialog.h"

#include <QCoreApplication>

namespace {
// The shared dialog's texts, for the translators of this context.
[[maybe_unused]] const char* const kEsquinImportTexts[] = {
    QT_TRANSLATE_NOOP("Esquin_AddThirdPartyDialog", "Icon:"),
    QT_TRANSLATE_NOOP("Esquin_AddThirdPartyDialog", "Browse"),
    QT_TRANSLATE_NOOP("Esquin_AddThirdPartyDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("Esquin_AddThirdPartyDialog", "Apk:"),
    QT_TRANSLATE_NOOP("Esquin_AddThirdPartyDialog", "Add"),
    QT_TRANSLATE_NOOP("Esquin_AddThirdPartyDialog", "Close"),
    QT_TRANSLATE_NOOP("Esquin_AddThirdPartyDialog", "Add Third Party Application"),
    QT_TRANSLATE_NOOP("Esquin_AddThirdPartyDialog", "select icon dialog"),
    QT_TRANSLATE_NOOP("Esquin_AddThirdPartyDialog", "Image File(*.png *.jpg *.bmp)"),
    QT_TRANSLATE_NOOP("Esquin_AddThirdPartyDialog", "select apk dialog"),
    QT_TRANSLATE_NOOP("Esquin_AddThirdPartyDialog", "Apk File(*.apk)"),
    QT_TRANSLATE_NOOP("Esquin_AddThirdPartyDialog", "Icon or apk not exist,Please check!")};
} // namespace

// The dialog's context comes from this literal, not from the class's meta-object, so renaming the
// class leaves translations intact but editing the literal detaches them.
Esquin_AddThirdPartyDialog::Esquin_AddThirdPartyDialog(QWidget* parent)
    : ThirdAppDialog("Esquin_AddThirdPartyDialog", parent)
{
}
