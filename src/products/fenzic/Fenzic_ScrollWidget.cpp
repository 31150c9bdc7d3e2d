#include "Fenzic_ScrollWidget.h"

#include "FenzicLayoutProfile.h"

Fenzic_ScrollWidget::Fenzic_ScrollWidget(QWidget* parent) : ScreenListWidget(fenzicLayoutProfile(), parent)
{
    retranslateUi();
}

// For the translators: texts shown through the shared list.
[[maybe_unused]] static const char* const kTexts[] = {QT_TRANSLATE_NOOP("Fenzic_ScrollWidget", "HomePage"),
                                                      QT_TRANSLATE_NOOP("Fenzic_ScrollWidget", "Delete")};
