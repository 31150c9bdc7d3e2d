/*
 * Builds the Halvic contacts editor as the shared contacts page in its Extended format. The kTexts
 * array is never read. It lists the shared page's labels, choice-list entries and messages under
 * the "Halvic_PhonebookWidget" context so that translation tools collect them. That context is the
 * class name the constructor passes. A translation is found by its exact source text, so each
 * entry must match the shared page's text character for character, including case and spacing. The
 * last entry carries the %1 and %2 markers, which translators must keep in their versions.
 */
#include "Halvic_PhonebookWidget.h"

namespace {
// Texts of the shared contacts page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Add"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Delete"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "yes"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Display LDAP Contacts:"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Display Local CallHistory:"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "BS CallLog Interval:"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "ICE Contacts:"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Download Mode:"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Download Server:"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Username:"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Password:"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Replace duplicate entries:"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Replace duplicate entries mode:"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Clear old history:"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Clear old history mode:"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Replace Duplicate Items:"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Clear The Old List:"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Replace by name"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Replace by number"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Clear all"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Reserved local contacts"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "File Encoding:"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Interval times(hour):"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "File Type:"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Import"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Export"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Download"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "LDAP and CallLog"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "TFTP"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "HTTP"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "HTTPS"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "off"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "None"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "2 hour"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "4 hour"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "6 hour"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "8 hour"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "12 hour"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "Add ice contact"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "The ice contacts can't be repeated"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget", "The ice contacts can't contain a comma"),
    QT_TRANSLATE_NOOP("Halvic_PhonebookWidget",
                      "The ice list is full: it keeps at most %1 contacts of %2 KB in all"),
};
} // namespace

// Unlike the other Halvic editors, this one takes no page profile. It gets only the class name as
// its context, the parent and PhonebookFormat::Extended, which selects the larger form of the
// shared page.
Halvic_PhonebookWidget::Halvic_PhonebookWidget(QWidget* parent)
    : PhonebookPage(staticMetaObject.className(), parent, PhonebookFormat::Extended)
{
}
