/*
 * Gives the shared input-method dialog the Delmor_AddInputMethodDialog translation context; the
 * unused table lists that dialog's texts so the translation tools file them under the same
 * context.
 */
#include "Delmor_AddInputMethodDialog.h"

namespace {
// Texts of the shared input-method dialog, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Delmor_AddInputMethodDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("Delmor_AddInputMethodDialog", "Apk:"),
    QT_TRANSLATE_NOOP("Delmor_AddInputMethodDialog", "Browse"),
    QT_TRANSLATE_NOOP("Delmor_AddInputMethodDialog", "Add"),
    QT_TRANSLATE_NOOP("Delmor_AddInputMethodDialog", "Close"),
    QT_TRANSLATE_NOOP("Delmor_AddInputMethodDialog", "Add Input Method"),
    QT_TRANSLATE_NOOP("Delmor_AddInputMethodDialog", "select apk dialog"),
    QT_TRANSLATE_NOOP("Delmor_AddInputMethodDialog", "Apk File(*.apk)"),
    QT_TRANSLATE_NOOP("Delmor_AddInputMethodDialog", "apk not exist,Please check!"),
};
} // namespace

// The class name passed here must equal the context string in the table, or the listed
// translations would not be found.
Delmor_AddInputMethodDialog::Delmor_AddInputMethodDialog(QWidget* parent)
    : InputMethodDialog(staticMetaObject.className(), parent)
{
}
