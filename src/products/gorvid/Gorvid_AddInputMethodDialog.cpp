/*
 * Runs the shared input-method dialog under the Gorvid_AddInputMethodDialog translation context;
 * the unread array only marks the dialog's texts for collection.
 */
#include "Gorvid_AddInputMethodDialog.h"

namespace {
// Texts of the shared input-method dialog, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Gorvid_AddInputMethodDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("Gorvid_AddInputMethodDialog", "Apk:"),
    QT_TRANSLATE_NOOP("Gorvid_AddInputMethodDialog", "Browse"),
    QT_TRANSLATE_NOOP("Gorvid_AddInputMethodDialog", "Add"),
    QT_TRANSLATE_NOOP("Gorvid_AddInputMethodDialog", "Close"),
    QT_TRANSLATE_NOOP("Gorvid_AddInputMethodDialog", "Add Input Method"),
    QT_TRANSLATE_NOOP("Gorvid_AddInputMethodDialog", "select apk dialog"),
    QT_TRANSLATE_NOOP("Gorvid_AddInputMethodDialog", "Apk File(*.apk)"),
    QT_TRANSLATE_NOOP("Gorvid_AddInputMethodDialog", "apk not exist,Please check!"),
};
} // namespace

// The class name passed here must match the context string of the marked texts, or their
// translations are not found.
Gorvid_AddInputMethodDialog::Gorvid_AddInputMethodDialog(QWidget* parent)
    : InputMethodDialog(staticMetaObject.className(), parent)
{
}
