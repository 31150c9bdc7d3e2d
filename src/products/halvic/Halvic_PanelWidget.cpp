#include "Halvic_PanelWidget.h"

Halvic_PanelWidget::Halvic_PanelWidget(QWidget* parent) : PaletteBenchBar(parent)
{
    retranslateUi();
}

// For the translators: texts shown through the shared bar.
[[maybe_unused]] static const char* const kTexts[] = {QT_TRANSLATE_NOOP("Halvic_PanelWidget", "Add Icon"),
                                                      QT_TRANSLATE_NOOP("Halvic_PanelWidget", "Add Widget")};
