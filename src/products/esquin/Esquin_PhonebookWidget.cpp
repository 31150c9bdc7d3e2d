/*
 * Puts the shared contacts page in Esquin's translation context; unlike the other Esquin editors
 * here, it passes no Esquin profile, only the context name. The array below is never read at run
 * time: QT_TRANSLATE_NOOP only marks each text so that lupdate files it under that context.
 */
#include "Esquin_PhonebookWidget.h"

namespace {
// Texts of the shared contacts page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "Add"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "Delete"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "yes"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "Display LDAP Contacts:"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "Display Local CallHistory:"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "BS CallLog Interval:"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "ICE Contacts:"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "Download Mode:"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "Download Server:"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "Replace Duplicate Items:"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "Clear The Old List:"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "File Encoding:"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "Interval times(hour):"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "File Type:"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "Import"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "Export"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "Download"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "LDAP and CallLog"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "TFTP"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "HTTP"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "None"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "2 hour"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "4 hour"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "6 hour"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "8 hour"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "12 hour"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "Add ice contact"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "The ice contacts can't be repeated"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget", "The ice contacts can't contain a comma"),
    QT_TRANSLATE_NOOP("Esquin_PhonebookWidget",
                      "The ice list is full: it keeps at most %1 contacts of %2 KB in all"),
};
} // namespace

// staticMetaObject.className() gives "Esquin_PhonebookWidget", the context of every entry above.
// Qt finds a translation by context and exact source text, so each entry has to match the shared
// page's text character for character, and a translated "The ice list is full" text must keep both
// %1 and %2, the contact count and the size in KB.
Esquin_PhonebookWidget::Esquin_PhonebookWidget(QWidget* parent)
    : PhonebookPage(staticMetaObject.className(), parent)
{
}
