#include "Fenzic_PanelWidget.h"

Fenzic_PanelWidget::Fenzic_PanelWidget(QWidget* parent) : PaletteBenchBar(parent)
{
    retranslateUi();
}

// For the translators: texts shown through the shared bar.
[[maybe_unused]] static const char* const kTexts[] = {QT_TRANSLATE_NOOP("Fenzic_PanelWidget", "Add Icon"),
                                                      QT_TRANSLATE_NOOP("Fenzic_PanelWidget", "Add Widget")};
