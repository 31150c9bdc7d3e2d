#include "Fenzic_LayoutConfigWidget.h"

#include "FenzicLayoutProfile.h"

Fenzic_LayoutConfigWidget::Fenzic_LayoutConfigWidget(QWidget* parent)
    : SoftKeyOptionsWidget(fenzicLayoutProfile(), parent)
{
    retranslateUi();
}

// For the translators: texts shown through the shared options (the types are in the profile).
[[maybe_unused]] static const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Fenzic_LayoutConfigWidget", "Only Config SoftKey:"),
    QT_TRANSLATE_NOOP("Fenzic_LayoutConfigWidget", "Soft key type:")};
