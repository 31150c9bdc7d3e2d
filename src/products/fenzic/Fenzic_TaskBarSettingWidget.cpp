/*
 * Builds the Fenzic task bar editor from the shared task bar page. It hands the page the Fenzic
 * task bar data and its own class name. The text list files the shared page's texts under that
 * same name for the translation tools, and nothing reads the array at run time.
 */
#include "Fenzic_TaskBarSettingWidget.h"

#include "FenzicPagesProfile.h"

namespace {
// Texts of the shared task bar page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Fenzic_TaskBarSettingWidget", "The number of quick buttons on taskbar"),
    QT_TRANSLATE_NOOP(
        "Fenzic_TaskBarSettingWidget",
        "Taskbar Setting: items should not be duplicate, change will not effect, please corrent it."),
    QT_TRANSLATE_NOOP("Fenzic_TaskBarSettingWidget", "6"),
    QT_TRANSLATE_NOOP("Fenzic_TaskBarSettingWidget", "5"),
    QT_TRANSLATE_NOOP("Fenzic_TaskBarSettingWidget", "4"),
    QT_TRANSLATE_NOOP("Fenzic_TaskBarSettingWidget", "3"),
    QT_TRANSLATE_NOOP("Fenzic_TaskBarSettingWidget", "2"),
    QT_TRANSLATE_NOOP("Fenzic_TaskBarSettingWidget", "1"),
    QT_TRANSLATE_NOOP("Fenzic_TaskBarSettingWidget", "0"),
};
} // namespace

// staticMetaObject.className() gives "Fenzic_TaskBarSettingWidget", the same context string the
// kTexts entries use, so renaming the class without changing that list puts the two apart.
Fenzic_TaskBarSettingWidget::Fenzic_TaskBarSettingWidget(QWidget* parent)
    : TaskBarPage(FenzicPages::taskBar(), staticMetaObject.className(), parent)
{
}
