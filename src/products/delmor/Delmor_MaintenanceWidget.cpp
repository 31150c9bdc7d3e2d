/*
 * Builds the Delmor language editor on the shared language page with Delmor's language profile,
 * and supplies the Delmor input-method dialog when the page asks for one. The table only feeds the
 * translation tools with the page's texts under the Delmor_MaintenanceWidget context, which the
 * class name passed to the base matches.
 */
#include "Delmor_MaintenanceWidget.h"

#include "DelmorPagesProfile.h"

namespace {
// Texts of the shared language page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Delmor_MaintenanceWidget", "Language:"),
    QT_TRANSLATE_NOOP("Delmor_MaintenanceWidget", "User-defined"),
    QT_TRANSLATE_NOOP("Delmor_MaintenanceWidget", "Enable"),
    QT_TRANSLATE_NOOP("Delmor_MaintenanceWidget", "Custom Language:"),
    QT_TRANSLATE_NOOP("Delmor_MaintenanceWidget", "Choose"),
    QT_TRANSLATE_NOOP("Delmor_MaintenanceWidget", "Select InputMethod:"),
    QT_TRANSLATE_NOOP("Delmor_MaintenanceWidget", "Import"),
    QT_TRANSLATE_NOOP("Delmor_MaintenanceWidget", "Delete"),
    QT_TRANSLATE_NOOP("Delmor_MaintenanceWidget", "select a language file"),
    QT_TRANSLATE_NOOP("Delmor_MaintenanceWidget", "Image File(*.txt)"),
    QT_TRANSLATE_NOOP("Delmor_MaintenanceWidget", "Add Input Method"),
    QT_TRANSLATE_NOOP("Delmor_MaintenanceWidget",
                      "Input-Method Name has already exist, please change another name!"),
    QT_TRANSLATE_NOOP("Delmor_MaintenanceWidget",
                      "Apk parse error or Input-Method already exists, please check!"),
};
} // namespace

// DelmorPages::language() is built once and kept, so every editor reads the same profile.
Delmor_MaintenanceWidget::Delmor_MaintenanceWidget(QWidget* parent)
    : LanguagePage(DelmorPages::language(), staticMetaObject.className(), parent)
{
}

InputMethodDialog* Delmor_MaintenanceWidget::createInputMethodDialog()
{
    // Parented to this editor, so Qt deletes it with the editor unless it is deleted first.
    return new Delmor_AddInputMethodDialog(this);
}
