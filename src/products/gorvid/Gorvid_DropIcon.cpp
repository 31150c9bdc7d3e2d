#include "Gorvid_DropIcon.h"

Gorvid_DropIcon::Gorvid_DropIcon(const QString& name, const QString& text, const QString& category,
                                 const QPixmap& pixmap, QWidget* parent)
    : HomeScreenIcon(name, text, category, pixmap, parent)
{
    // Translated in this class's context, once the object is one.
    retranslate();
}

// For the translators: texts shown through the shared icon.
[[maybe_unused]] static const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Gorvid_DropIcon", "Right click to delete")};
