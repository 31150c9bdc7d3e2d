/*
 * Sets up the shared three-account page for Askel through one constant profile: the translator
 * context, an icon prefix, two caption lists and two flags. The two lists hold eleven captions
 * each and are paired by position. The fourth caption, for example, is "Pos(1~3) :" in one list
 * and "Pos(1~3)" in the other. kAccountTexts is never read. It only lists every caption of both
 * lists, plus the page and account titles, under this class's context so that translation tools
 * extract them.
 */
#include "Askel_AccountWidget.h"

#include <QCoreApplication>

namespace {
// The texts of the shared page, for the translators of this context.
[[maybe_unused]] const char* const kAccountTexts[] = {
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "account-config"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "Account"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "Account 1"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "Account 2"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "Account 3"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "Locked :"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "Account Active :"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "Index(1~3) :"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "Pos(1~3) :"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "Pos(1~3)"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "Account Name :"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "SIP Server :"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "Outbound Proxy :"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "Outbound-proxy :"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "SIP Auth ID:"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "Authenticate Id :"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "SIP Auth PassWord:"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "Authenticate Pwd :"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "SIP User ID:"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "User-ID :"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "Display Name:"),
    QT_TRANSLATE_NOOP("Askel_AccountWidget", "Name :")};

// The rows are captioned one way when built and another after a language
// switch; the check boxes carry no text; a comment in acct.xml takes no
// account's place.
const ThreeAccountProfile kProfile{
    "Askel_AccountWidget",
    QStringLiteral(":/menuicon/"),
    {"Locked :", "Account Active :", "Index(1~3) :", "Pos(1~3) :", "Account Name :", "SIP Server :",
     "Outbound Proxy :", "SIP Auth ID:", "SIP Auth PassWord:", "SIP User ID:", "Display Name:"},
    {"Locked :", "Account Active :", "Index(1~3) :", "Pos(1~3)", "Account Name :", "SIP Server :",
     "Outbound-proxy :", "Authenticate Id :", "Authenticate Pwd :", "User-ID :", "Name :"},
    false,
    true};
} // namespace

// The profile is a file-level constant, so every instance is built from the same captions and
// flags.
Askel_AccountWidget::Askel_AccountWidget(QWidget* parent) : ThreeAccountPage(kProfile, parent) {}
