/*
 * Gives the shared input-method dialog the translation context Esquin_AddInputMethodDialog. The
 * dialog's texts are listed in that same context so the translation tools extract them for Esquin.
 */
#include "Esquin_AddInputMethodDialog.h"

namespace {
// Texts of the shared input-method dialog, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Esquin_AddInputMethodDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("Esquin_AddInputMethodDialog", "Apk:"),
    QT_TRANSLATE_NOOP("Esquin_AddInputMethodDialog", "Browse"),
    QT_TRANSLATE_NOOP("Esquin_AddInputMethodDialog", "Add"),
    QT_TRANSLATE_NOOP("Esquin_AddInputMethodDialog", "Close"),
    QT_TRANSLATE_NOOP("Esquin_AddInputMethodDialog", "Add Input Method"),
    QT_TRANSLATE_NOOP("Esquin_AddInputMethodDialog", "select apk dialog"),
    QT_TRANSLATE_NOOP("Esquin_AddInputMethodDialog", "Apk File(*.apk)"),
    QT_TRANSLATE_NOOP("Esquin_AddInputMethodDialog", "apk not exist,Please check!"),
};
} // namespace

// The class is declared outside any namespace, so className() yields
// "Esquin_AddInputMethodDialog". That matches the context of kTexts, and renaming the class would
// detach those translations.
Esquin_AddInputMethodDialog::Esquin_AddInputMethodDialog(QWidget* parent)
    : InputMethodDialog(staticMetaObject.className(), parent)
{
}
