/*
 * Runs the shared account page with Gorvid's account profile in Gorvid's own translation context.
 * The array below is never read: QT_TRANSLATE_NOOP only marks the shared page's texts, so the
 * translation tools collect them under that context.
 */
#include "Gorvid_AccountWidget.h"

#include "GorvidPagesProfile.h"

namespace {
// Texts of the shared account page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Gorvid_AccountWidget", "account-config"),
    QT_TRANSLATE_NOOP("Gorvid_AccountWidget", "Account"),
    QT_TRANSLATE_NOOP("Gorvid_AccountWidget", "Account 1"),
    QT_TRANSLATE_NOOP("Gorvid_AccountWidget", "Account 2"),
    QT_TRANSLATE_NOOP("Gorvid_AccountWidget", "Account 3"),
    QT_TRANSLATE_NOOP("Gorvid_AccountWidget", "Account 4"),
    QT_TRANSLATE_NOOP("Gorvid_AccountWidget", "Account 5"),
    QT_TRANSLATE_NOOP("Gorvid_AccountWidget", "Account 6"),
    QT_TRANSLATE_NOOP("Gorvid_AccountWidget", "Account Active :"),
    QT_TRANSLATE_NOOP("Gorvid_AccountWidget", "Account Name :"),
    QT_TRANSLATE_NOOP("Gorvid_AccountWidget", "SIP Server :"),
    QT_TRANSLATE_NOOP("Gorvid_AccountWidget", "Secondary SIP Server :"),
    QT_TRANSLATE_NOOP("Gorvid_AccountWidget", "SIP User ID :"),
    QT_TRANSLATE_NOOP("Gorvid_AccountWidget", "SIP Auth ID :"),
    QT_TRANSLATE_NOOP("Gorvid_AccountWidget", "SIP Auth Password :"),
    QT_TRANSLATE_NOOP("Gorvid_AccountWidget", "Display Name :"),
    QT_TRANSLATE_NOOP("Gorvid_AccountWidget", "yes"),
};
} // namespace

// staticMetaObject.className() yields "Gorvid_AccountWidget", the same context the texts above are
// listed under.
Gorvid_AccountWidget::Gorvid_AccountWidget(QWidget* parent)
    : AccountPage(GorvidPages::account(), staticMetaObject.className(), parent)
{
}
