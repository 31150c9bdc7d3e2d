#include "Gorvid_PanelWidget.h"

Gorvid_PanelWidget::Gorvid_PanelWidget(QWidget* parent) : PaletteBenchBar(parent)
{
    retranslateUi();
}

// For the translators: texts shown through the shared bar.
[[maybe_unused]] static const char* const kTexts[] = {QT_TRANSLATE_NOOP("Gorvid_PanelWidget", "Add Icon"),
                                                      QT_TRANSLATE_NOOP("Gorvid_PanelWidget", "Add Widget")};
