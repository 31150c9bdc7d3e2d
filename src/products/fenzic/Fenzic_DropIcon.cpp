#include "Fenzic_DropIcon.h"

Fenzic_DropIcon::Fenzic_DropIcon(const QString& matchText, const QString& displayText, const QString& type,
                                 const QPixmap& pixmap, QWidget* parent)
    : HomeScreenIcon(matchText, displayText, type, pixmap, parent)
{
    // Translated in this class's context, once the object is one.
    retranslate();
}

// For the translators: texts shown through the shared icon.
[[maybe_unused]] static const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Fenzic_DropIcon", "Right click to delete")};
