#include "Halvic_OtherSettingWidget.h"

#include "HalvicPagesProfile.h"

namespace {
// Texts of the shared widget-order page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Halvic_OtherSettingWidget", "IPAddress Visible:"),
    QT_TRANSLATE_NOOP("Halvic_OtherSettingWidget", "Choose the type to edit"),
};
} // namespace

Halvic_OtherSettingWidget::Halvic_OtherSettingWidget(QWidget* parent)
    : WidgetOrderPage(HalvicPages::widgetOrder(), staticMetaObject.className(), parent)
{
}
