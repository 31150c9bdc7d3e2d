/*
 * Builds the Fenzic contacts editor from the shared contacts page, which is handed only this
 * class's name as its translation context and, unlike the other Fenzic pages here, no profile. The
 * array is never read at run time: QT_TRANSLATE_NOOP returns its string unchanged and serves the
 * translation tools, which collect the shared page's labels, choices and messages under
 * Fenzic_PhonebookWidget. The last message carries %1 and %2, so a translation must keep both
 * placeholders.
 */
#include "Fenzic_PhonebookWidget.h"

namespace {
// Texts of the shared contacts page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "Add"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "Delete"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "yes"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "Display LDAP Contacts:"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "Display Local CallHistory:"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "BS CallLog Interval:"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "ICE Contacts:"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "Download Mode:"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "Download Server:"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "Replace Duplicate Items:"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "Clear The Old List:"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "File Encoding:"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "Interval times(hour):"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "File Type:"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "Import"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "Export"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "Download"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "LDAP and CallLog"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "TFTP"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "HTTP"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "None"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "2 hour"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "4 hour"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "6 hour"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "8 hour"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "12 hour"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "Add ice contact"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "The ice contacts can't be repeated"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget", "The ice contacts can't contain a comma"),
    QT_TRANSLATE_NOOP("Fenzic_PhonebookWidget",
                      "The ice list is full: it keeps at most %1 contacts of %2 KB in all"),
};
} // namespace

// The name passed here must stay equal to the context string in the array above; if the class were
// renamed, staticMetaObject.className() would follow but the marked strings would not, and the
// page's texts would lose their translations.
Fenzic_PhonebookWidget::Fenzic_PhonebookWidget(QWidget* parent)
    : PhonebookPage(staticMetaObject.className(), parent)
{
}
