/*
 * Builds the Fenzic widget-order editor on the shared page with the Fenzic widget-order profile,
 * and marks the shared page's texts for translation in this class's context; the array itself is
 * never read.
 */
#include "Fenzic_OtherSettingWidget.h"

#include "FenzicPagesProfile.h"

namespace {
// Texts of the shared widget-order page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "Dial dtmf softkey size:"),
    QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "Dial dtmf softkey color:"),
    QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "Soft key type:"),
    QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "IPAddress Visible:"),
    QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "Choose the type to edit"),
    QT_TRANSLATE_NOOP(
        "Fenzic_OtherSettingWidget",
        "Widget setting: items should not be duplicate, change will not effect, please corrent it."),
};
} // namespace

// className() gives the context under which the marked texts above are looked up.
Fenzic_OtherSettingWidget::Fenzic_OtherSettingWidget(QWidget* parent)
    : WidgetOrderPage(FenzicPages::widgetOrder(), staticMetaObject.className(), parent)
{
}
