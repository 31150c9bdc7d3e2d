/*
 * Builds the Corvad account page from the shared three-account page, giving it a profile in the
 * "AccountWidget" translation context; the array exists only so that the shared page's texts are
 * extracted for this context's translators.
 */
#include "AccountWidget.h"

#include <QCoreApplication>

namespace {
// The texts of the shared page, for the translators of this context.
[[maybe_unused]] const char* const kAccountTexts[] = {
    QT_TRANSLATE_NOOP("AccountWidget", "account-config"),
    QT_TRANSLATE_NOOP("AccountWidget", "Account"),
    QT_TRANSLATE_NOOP("AccountWidget", "Account 1"),
    QT_TRANSLATE_NOOP("AccountWidget", "Account 2"),
    QT_TRANSLATE_NOOP("AccountWidget", "Account 3"),
    QT_TRANSLATE_NOOP("AccountWidget", "Locked :"),
    QT_TRANSLATE_NOOP("AccountWidget", "Account Active :"),
    QT_TRANSLATE_NOOP("AccountWidget", "Index(1~3) :"),
    QT_TRANSLATE_NOOP("AccountWidget", "Pos(1~3) :"),
    QT_TRANSLATE_NOOP("AccountWidget", "Account Name :"),
    QT_TRANSLATE_NOOP("AccountWidget", "SIP Server :"),
    QT_TRANSLATE_NOOP("AccountWidget", "Outbound-proxy :"),
    QT_TRANSLATE_NOOP("AccountWidget", "Authenticate ID :"),
    QT_TRANSLATE_NOOP("AccountWidget", "Authenticate Id :"),
    QT_TRANSLATE_NOOP("AccountWidget", "Authenticate Pwd :"),
    QT_TRANSLATE_NOOP("AccountWidget", "User-ID :"),
    QT_TRANSLATE_NOOP("AccountWidget", "Name :"),
    QT_TRANSLATE_NOOP("AccountWidget", "yes")};

// The profile holds the context, the icon prefix, the row labels, the labels used after a language
// switch, and two flags passed to the shared page as given; the two label lists differ only in
// "Authenticate ID :" against "Authenticate Id :", and both spellings are marked above.
const ThreeAccountProfile kProfile{
    "AccountWidget",
    QStringLiteral(":/menuicon/"),
    {"Locked :", "Account Active :", "Index(1~3) :", "Pos(1~3) :", "Account Name :", "SIP Server :",
     "Outbound-proxy :", "Authenticate ID :", "Authenticate Pwd :", "User-ID :", "Name :"},
    // After a language switch the authentication row reads as it always has.
    {"Locked :", "Account Active :", "Index(1~3) :", "Pos(1~3) :", "Account Name :", "SIP Server :",
     "Outbound-proxy :", "Authenticate Id :", "Authenticate Pwd :", "User-ID :", "Name :"},
    true,
    false};
} // namespace

// The subclass adds nothing beyond the profile.
AccountWidget::AccountWidget(QWidget* parent) : ThreeAccountPage(kProfile, parent) {}
