#include "Delmor_OtherSettingWidget.h"

#include "DelmorPagesProfile.h"

namespace {
// Texts of the shared widget-order page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Delmor_OtherSettingWidget", "Choose the type to edit"),
};
} // namespace

Delmor_OtherSettingWidget::Delmor_OtherSettingWidget(QWidget* parent)
    : WidgetOrderPage(DelmorPages::widgetOrder(), staticMetaObject.className(), parent)
{
}
