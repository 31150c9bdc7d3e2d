/*
 * Builds the Halvic screen page list from the shared list with halvicLayoutProfile(). The unread
 * kTexts array lists the list's texts for translation tools under this class's context.
 */
#include "Halvic_ScrollWidget.h"

#include "HalvicLayoutProfile.h"

Halvic_ScrollWidget::Halvic_ScrollWidget(QWidget* parent) : ScreenListWidget(halvicLayoutProfile(), parent)
{
    // Runs in the constructor body, after the ScreenListWidget base is fully built.
    retranslateUi();
}

// For the translators: texts shown through the shared list.
[[maybe_unused]] static const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Halvic_ScrollWidget", "HomePage"), QT_TRANSLATE_NOOP("Halvic_ScrollWidget", "Delete"),
    QT_TRANSLATE_NOOP("Halvic_ScrollWidget", "Desktop is not empty, can not be deleted!")};
