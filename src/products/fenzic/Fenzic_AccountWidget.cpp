/*
 * Makes the Fenzic account editor from the shared AccountPage, given Fenzic's account profile and
 * its own class name. The text list exists only so the translation tools file the shared page's
 * texts under Fenzic_AccountWidget.
 */
#include "Fenzic_AccountWidget.h"

#include "FenzicPagesProfile.h"

namespace {
// Texts of the shared account page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Fenzic_AccountWidget", "account-config"),
    QT_TRANSLATE_NOOP("Fenzic_AccountWidget", "Account"),
    QT_TRANSLATE_NOOP("Fenzic_AccountWidget", "Account 1"),
    QT_TRANSLATE_NOOP("Fenzic_AccountWidget", "Account 2"),
    QT_TRANSLATE_NOOP("Fenzic_AccountWidget", "Account 3"),
    QT_TRANSLATE_NOOP("Fenzic_AccountWidget", "Account 4"),
    QT_TRANSLATE_NOOP("Fenzic_AccountWidget", "Account 5"),
    QT_TRANSLATE_NOOP("Fenzic_AccountWidget", "Account 6"),
    QT_TRANSLATE_NOOP("Fenzic_AccountWidget", "Account Active :"),
    QT_TRANSLATE_NOOP("Fenzic_AccountWidget", "Account Name :"),
    QT_TRANSLATE_NOOP("Fenzic_AccountWidget", "SIP Server :"),
    QT_TRANSLATE_NOOP("Fenzic_AccountWidget", "Secondary SIP Server :"),
    QT_TRANSLATE_NOOP("Fenzic_AccountWidget", "SIP User ID :"),
    QT_TRANSLATE_NOOP("Fenzic_AccountWidget", "User-ID :"),
    QT_TRANSLATE_NOOP("Fenzic_AccountWidget", "SIP Auth ID :"),
    QT_TRANSLATE_NOOP("Fenzic_AccountWidget", "SIP Auth Password :"),
    QT_TRANSLATE_NOOP("Fenzic_AccountWidget", "Voice Mail User ID :"),
    QT_TRANSLATE_NOOP("Fenzic_AccountWidget", "Display Name :"),
    QT_TRANSLATE_NOOP("Fenzic_AccountWidget", "yes"),
};
} // namespace

// staticMetaObject.className() yields Fenzic_AccountWidget, the same name the texts above are
// filed under, so renaming the class means updating those contexts too.
Fenzic_AccountWidget::Fenzic_AccountWidget(QWidget* parent)
    : AccountPage(FenzicPages::account(), staticMetaObject.className(), parent)
{
}
