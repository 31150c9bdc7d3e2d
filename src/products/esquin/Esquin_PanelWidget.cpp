#include "Esquin_PanelWidget.h"

Esquin_PanelWidget::Esquin_PanelWidget(QWidget* parent) : PaletteBenchBar(parent)
{
    retranslateUi();
}

// For the translators: texts shown through the shared bar.
[[maybe_unused]] static const char* const kTexts[] = {QT_TRANSLATE_NOOP("Esquin_PanelWidget", "Add Icon"),
                                                      QT_TRANSLATE_NOOP("Esquin_PanelWidget", "Add Widget")};
