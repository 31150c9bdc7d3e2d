#include "Esquin_LayoutConfigWidget.h"

#include "EsquinLayoutProfile.h"

Esquin_LayoutConfigWidget::Esquin_LayoutConfigWidget(QWidget* parent)
    : SoftKeyOptionsWidget(esquinLayoutProfile(), parent)
{
    retranslateUi();
}

// For the translators: texts shown through the shared options (the types are in the profile).
[[maybe_unused]] static const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Esquin_LayoutConfigWidget", "Only Config SoftKey:"),
    QT_TRANSLATE_NOOP("Esquin_LayoutConfigWidget", "Soft key type:")};
