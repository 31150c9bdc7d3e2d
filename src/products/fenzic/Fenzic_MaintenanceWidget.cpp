/*
 * Sets up the Fenzic language and keyboard editor on the shared language page, passing the Fenzic
 * language profile and this class's name as translation context, and supplies the Fenzic
 * input-method dialog through the base's factory hook. The text array is never read; it only marks
 * the shared page's strings for translation under this class's context.
 */
#include "Fenzic_MaintenanceWidget.h"

#include "FenzicPagesProfile.h"

namespace {
// Texts of the shared language page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Fenzic_MaintenanceWidget", "Language:"),
    QT_TRANSLATE_NOOP("Fenzic_MaintenanceWidget", "User-defined"),
    QT_TRANSLATE_NOOP("Fenzic_MaintenanceWidget", "Enable"),
    QT_TRANSLATE_NOOP("Fenzic_MaintenanceWidget", "Custom Language:"),
    QT_TRANSLATE_NOOP("Fenzic_MaintenanceWidget", "Choose"),
    QT_TRANSLATE_NOOP("Fenzic_MaintenanceWidget", "Select InputMethod:"),
    QT_TRANSLATE_NOOP("Fenzic_MaintenanceWidget", "Import"),
    QT_TRANSLATE_NOOP("Fenzic_MaintenanceWidget", "Delete"),
    QT_TRANSLATE_NOOP("Fenzic_MaintenanceWidget", "select a language file"),
    QT_TRANSLATE_NOOP("Fenzic_MaintenanceWidget", "Image File(*.txt)"),
    QT_TRANSLATE_NOOP("Fenzic_MaintenanceWidget", "Add Input Method"),
    QT_TRANSLATE_NOOP("Fenzic_MaintenanceWidget",
                      "Input-Method Name has already exist, please change another name!"),
    QT_TRANSLATE_NOOP("Fenzic_MaintenanceWidget",
                      "Apk parse error or Input-Method already exists, please check!"),
};
} // namespace

// staticMetaObject.className() yields "Fenzic_MaintenanceWidget", the same context as the marked
// texts above, so their translations are found.
Fenzic_MaintenanceWidget::Fenzic_MaintenanceWidget(QWidget* parent)
    : LanguagePage(FenzicPages::language(), staticMetaObject.className(), parent)
{
}

InputMethodDialog* Fenzic_MaintenanceWidget::createInputMethodDialog()
{
    return new Fenzic_AddInputMethodDialog(this);
}
