#include "Esquin_ScrollWidget.h"

#include "EsquinLayoutProfile.h"

Esquin_ScrollWidget::Esquin_ScrollWidget(QWidget* parent) : ScreenListWidget(esquinLayoutProfile(), parent)
{
    retranslateUi();
}

// For the translators: texts shown through the shared list.
[[maybe_unused]] static const char* const kTexts[] = {QT_TRANSLATE_NOOP("Esquin_ScrollWidget", "HomePage"),
                                                      QT_TRANSLATE_NOOP("Esquin_ScrollWidget", "Delete")};
