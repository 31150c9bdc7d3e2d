#include "Delmor_PanelWidget.h"

#include "DelmorLayoutProfile.h"

Delmor_PanelWidget::Delmor_PanelWidget(QWidget* parent)
    : PaletteBenchBar(parent, delmorLayoutProfile().frame.benchBarSize)
{
    retranslateUi();
}

// For the translators: texts shown through the shared bar.
[[maybe_unused]] static const char* const kTexts[] = {QT_TRANSLATE_NOOP("Delmor_PanelWidget", "Add Icon"),
                                                      QT_TRANSLATE_NOOP("Delmor_PanelWidget", "Add Widget")};
