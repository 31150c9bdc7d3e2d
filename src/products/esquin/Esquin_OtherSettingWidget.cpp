/*
 * Binds the shared widget-order page to the Esquin widget-order profile and to this class's name
 * as translation context, under which the texts below are marked.
 */
#include "Esquin_OtherSettingWidget.h"

#include "EsquinPagesProfile.h"

namespace {
// Texts of the shared widget-order page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "Dial dtmf softkey size:"),
    QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "Dial dtmf softkey color:"),
    QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "Soft key type:"),
    QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "IPAddress Visible:"),
    QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "Choose the type to edit"),
};
} // namespace

// className() yields "Esquin_OtherSettingWidget", matching the contexts above.
Esquin_OtherSettingWidget::Esquin_OtherSettingWidget(QWidget* parent)
    : WidgetOrderPage(EsquinPages::widgetOrder(), staticMetaObject.className(), parent)
{
}
