#include "Gorvid_ScrollWidget.h"

#include "GorvidLayoutProfile.h"

Gorvid_ScrollWidget::Gorvid_ScrollWidget(QWidget* parent) : ScreenListWidget(gorvidLayoutProfile(), parent)
{
    retranslateUi();
}

// For the translators: texts shown through the shared list.
[[maybe_unused]] static const char* const kTexts[] = {QT_TRANSLATE_NOOP("Gorvid_ScrollWidget", "HomePage"),
                                                      QT_TRANSLATE_NOOP("Gorvid_ScrollWidget", "Delete")};
