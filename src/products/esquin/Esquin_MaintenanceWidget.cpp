/*
 * Binds the shared language page to Esquin: the constructor hands it the Esquin language profile
 * and a translation context, and the dialog factory gives it the Esquin input-method dialog.
 */
#include "Esquin_MaintenanceWidget.h"

#include "EsquinPagesProfile.h"

namespace {
// Texts of the shared language page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Esquin_MaintenanceWidget", "Language:"),
    QT_TRANSLATE_NOOP("Esquin_MaintenanceWidget", "User-defined"),
    QT_TRANSLATE_NOOP("Esquin_MaintenanceWidget", "Enable"),
    QT_TRANSLATE_NOOP("Esquin_MaintenanceWidget", "Custom Language:"),
    QT_TRANSLATE_NOOP("Esquin_MaintenanceWidget", "Choose"),
    QT_TRANSLATE_NOOP("Esquin_MaintenanceWidget", "Select InputMethod:"),
    QT_TRANSLATE_NOOP("Esquin_MaintenanceWidget", "Import"),
    QT_TRANSLATE_NOOP("Esquin_MaintenanceWidget", "Delete"),
    QT_TRANSLATE_NOOP("Esquin_MaintenanceWidget", "select a language file"),
    QT_TRANSLATE_NOOP("Esquin_MaintenanceWidget", "Image File(*.txt)"),
    QT_TRANSLATE_NOOP("Esquin_MaintenanceWidget", "Add Input Method"),
    QT_TRANSLATE_NOOP("Esquin_MaintenanceWidget",
                      "Input-Method Name has already exist, please change another name!"),
    QT_TRANSLATE_NOOP("Esquin_MaintenanceWidget",
                      "Apk parse error or Input-Method already exists, please check!"),
};
} // namespace

// The context passed on is this class's name, "Esquin_MaintenanceWidget", the same context the
// texts above are marked under; renaming the class without renaming those contexts breaks the
// match.
Esquin_MaintenanceWidget::Esquin_MaintenanceWidget(QWidget* parent)
    : LanguagePage(EsquinPages::language(), staticMetaObject.className(), parent)
{
}

// Parented to this page, so Qt deletes the dialog with the page unless it is deleted earlier.
InputMethodDialog* Esquin_MaintenanceWidget::createInputMethodDialog()
{
    return new Esquin_AddInputMethodDialog(this);
}
