#include "Delmor_ScrollWidget.h"

#include "DelmorLayoutProfile.h"

Delmor_ScrollWidget::Delmor_ScrollWidget(QWidget* parent) : ScreenListWidget(delmorLayoutProfile(), parent)
{
    retranslateUi();
}

// For the translators: texts shown through the shared list.
[[maybe_unused]] static const char* const kTexts[] = {QT_TRANSLATE_NOOP("Delmor_ScrollWidget", "HomePage"),
                                                      QT_TRANSLATE_NOOP("Delmor_ScrollWidget", "Delete")};
