#include "Esquin_LayoutConfigWidget.h"

Esquin_LayoutConfigWidget::Esquin_LayoutConfigWidget(QWidget* parent)
    : SoftKeyOptionsWidget({QStringLiteral("Both"), QStringLiteral("Only one"), QStringLiteral("None")},
                           parent)
{
    retranslateUi();
}

// For the translators: texts shown through the shared options.
[[maybe_unused]] static const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Esquin_LayoutConfigWidget", "Only Config SoftKey:"),
    QT_TRANSLATE_NOOP("Esquin_LayoutConfigWidget", "Soft key type:"),
    QT_TRANSLATE_NOOP("Esquin_LayoutConfigWidget", "Both"),
    QT_TRANSLATE_NOOP("Esquin_LayoutConfigWidget", "Only one"),
    QT_TRANSLATE_NOOP("Esquin_LayoutConfigWidget", "None"),
};
