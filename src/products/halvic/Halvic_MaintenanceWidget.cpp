/*
 * Builds the Halvic language editor from the shared language page, with HalvicPages::language() as
 * its profile, and has the page add input methods through the Halvic dialog. The kTexts array is
 * never read. It lists the shared page's labels and messages under the "Halvic_MaintenanceWidget"
 * context so that translation tools collect them. That context is the class name the constructor
 * passes.
 */
#include "Halvic_MaintenanceWidget.h"

#include "HalvicPagesProfile.h"

namespace {
// Texts of the shared language page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Halvic_MaintenanceWidget", "Language:"),
    QT_TRANSLATE_NOOP("Halvic_MaintenanceWidget", "User-defined"),
    QT_TRANSLATE_NOOP("Halvic_MaintenanceWidget", "Enable"),
    QT_TRANSLATE_NOOP("Halvic_MaintenanceWidget", "Custom Language:"),
    QT_TRANSLATE_NOOP("Halvic_MaintenanceWidget", "Choose"),
    QT_TRANSLATE_NOOP("Halvic_MaintenanceWidget", "Select InputMethod:"),
    QT_TRANSLATE_NOOP("Halvic_MaintenanceWidget", "Import"),
    QT_TRANSLATE_NOOP("Halvic_MaintenanceWidget", "Delete"),
    QT_TRANSLATE_NOOP("Halvic_MaintenanceWidget", "select a language file"),
    QT_TRANSLATE_NOOP("Halvic_MaintenanceWidget", "Image File(*.txt)"),
    QT_TRANSLATE_NOOP("Halvic_MaintenanceWidget", "Add Input Method"),
    QT_TRANSLATE_NOOP("Halvic_MaintenanceWidget",
                      "Input-Method Name has already exist, please change another name!"),
    QT_TRANSLATE_NOOP("Halvic_MaintenanceWidget",
                      "Apk parse error or Input-Method already exists, please check!"),
};
} // namespace

// staticMetaObject.className() gives "Halvic_MaintenanceWidget", the same string kTexts uses as
// its context, so renaming the class means renaming that context too.
Halvic_MaintenanceWidget::Halvic_MaintenanceWidget(QWidget* parent)
    : LanguagePage(HalvicPages::language(), staticMetaObject.className(), parent)
{
}

// Overrides the shared page's factory so that adding an input method opens the Halvic dialog,
// created with this page as its parent.
InputMethodDialog* Halvic_MaintenanceWidget::createInputMethodDialog()
{
    return new Halvic_AddInputMethodDialog(this);
}
