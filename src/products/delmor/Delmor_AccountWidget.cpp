/*
 * Builds the Delmor account editor by giving the shared account page Delmor's account profile and
 * this class's name as translation context. The string table below is never read at run time; it
 * exists only so the translation tools collect the shared page's texts under the
 * Delmor_AccountWidget context, which the class name passed to the base must match.
 */
#include "Delmor_AccountWidget.h"

#include "DelmorPagesProfile.h"

namespace {
// Texts of the shared account page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Delmor_AccountWidget", "account-config"),
    QT_TRANSLATE_NOOP("Delmor_AccountWidget", "Account"),
    QT_TRANSLATE_NOOP("Delmor_AccountWidget", "Account 1"),
    QT_TRANSLATE_NOOP("Delmor_AccountWidget", "Account 2"),
    QT_TRANSLATE_NOOP("Delmor_AccountWidget", "Account 3"),
    QT_TRANSLATE_NOOP("Delmor_AccountWidget", "Account 4"),
    QT_TRANSLATE_NOOP("Delmor_AccountWidget", "Account 5"),
    QT_TRANSLATE_NOOP("Delmor_AccountWidget", "Account 6"),
    QT_TRANSLATE_NOOP("Delmor_AccountWidget", "Account Active :"),
    QT_TRANSLATE_NOOP("Delmor_AccountWidget", "Account Name :"),
    QT_TRANSLATE_NOOP("Delmor_AccountWidget", "SIP Server :"),
    QT_TRANSLATE_NOOP("Delmor_AccountWidget", "Secondary SIP Server :"),
    QT_TRANSLATE_NOOP("Delmor_AccountWidget", "SIP User ID :"),
    QT_TRANSLATE_NOOP("Delmor_AccountWidget", "SIP Auth ID :"),
    QT_TRANSLATE_NOOP("Delmor_AccountWidget", "SIP Auth Password :"),
    QT_TRANSLATE_NOOP("Delmor_AccountWidget", "Display Name :"),
    QT_TRANSLATE_NOOP("Delmor_AccountWidget", "yes"),
};
} // namespace

// staticMetaObject.className() yields "Delmor_AccountWidget", the same context the table uses.
Delmor_AccountWidget::Delmor_AccountWidget(QWidget* parent)
    : AccountPage(DelmorPages::account(), staticMetaObject.className(), parent)
{
}
