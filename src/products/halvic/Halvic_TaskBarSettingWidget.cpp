/*
 * Builds the Halvic task bar editor from the shared task bar page, with HalvicPages::taskBar() as
 * its profile. The kTexts array is never read. It lists the shared page's texts under the
 * "Halvic_TaskBarSettingWidget" context, the class name the constructor passes, so that
 * translation tools collect them. The entries include the counts "6" down to "0", each as its own
 * translatable string.
 */
#include "Halvic_TaskBarSettingWidget.h"

#include "HalvicPagesProfile.h"

namespace {
// Texts of the shared task bar page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Halvic_TaskBarSettingWidget", "The number of quick buttons on taskbar"),
    QT_TRANSLATE_NOOP(
        "Halvic_TaskBarSettingWidget",
        "Taskbar Setting: items should not be duplicate, change will not effect, please corrent it."),
    QT_TRANSLATE_NOOP("Halvic_TaskBarSettingWidget", "6"),
    QT_TRANSLATE_NOOP("Halvic_TaskBarSettingWidget", "5"),
    QT_TRANSLATE_NOOP("Halvic_TaskBarSettingWidget", "4"),
    QT_TRANSLATE_NOOP("Halvic_TaskBarSettingWidget", "3"),
    QT_TRANSLATE_NOOP("Halvic_TaskBarSettingWidget", "2"),
    QT_TRANSLATE_NOOP("Halvic_TaskBarSettingWidget", "1"),
    QT_TRANSLATE_NOOP("Halvic_TaskBarSettingWidget", "0"),
};
} // namespace

Halvic_TaskBarSettingWidget::Halvic_TaskBarSettingWidget(QWidget* parent)
    : TaskBarPage(HalvicPages::taskBar(), staticMetaObject.className(), parent)
{
}
