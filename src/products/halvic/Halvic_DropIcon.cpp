#include "Halvic_DropIcon.h"

Halvic_DropIcon::Halvic_DropIcon(const QString& name, const QString& text, const QString& category,
                                 const QPixmap& pixmap, QWidget* parent)
    : HomeScreenIcon(name, text, category, pixmap, parent)
{
    // Translated in this class's context, once the object is one.
    retranslate();
}

// For the translators: texts shown through the shared icon.
[[maybe_unused]] static const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Halvic_DropIcon", "Right click to delete")};
