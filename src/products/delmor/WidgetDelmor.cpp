/*
 * Builds the Delmor product page's settings pages, each on its own file under tmpDir and with a
 * tab title marked for translation. Seven of them are appended to the inherited settings list in
 * the order built; the account page is kept out of the list. It then connects the menu, layout and
 * wallpaper pages so that changes in one reach the others.
 */
#include "WidgetDelmor.h"

#include "AppGlobals.h"
#include "DelmorFormerFiles.h"
#include "Delmor_AccountSetting.h"
#include "Delmor_LayoutSetting.h"
#include "Delmor_MaintenanceSetting.h"
#include "Delmor_MenuSetting.h"
#include "Delmor_OtherSetting.h"
#include "Delmor_PhonebookSetting.h"
#include "Delmor_ScreenSetting.h"
#include "Delmor_ScreensaverSetting.h"

#include <QTabWidget>

#include <iterator>

using namespace Delmor;

namespace {
// The page classes, one line each.
using PhonebookPage = Delmor_PhonebookSetting;
using LayoutPage = Delmor_LayoutSetting;
using ScreenPage = Delmor_ScreenSetting;
using AccountPage = Delmor_AccountSetting;
using ScreensaverPage = Delmor_ScreensaverSetting;
using MaintenancePage = Delmor_MaintenanceSetting;
using OtherPage = Delmor_OtherSetting;
} // namespace

WidgetDelmor::WidgetDelmor(QWidget* parent, Qt::WindowFlags f) : InnerWidget(parent, f) {}

void WidgetDelmor::createSettings()
{
    // The names start with a slash, which supplies the separator after tmpDir.
    const auto file = [](const char* name) { return tmpDir + QLatin1String(name); };
    // QT_TR_NOOP leaves the title untranslated and files it under this class's context.
    auto* menu = new Delmor_MenuSetting(file("/menu.xml"), tabTitle(QT_TR_NOOP("App Setting")));
    settings << menu;
    auto* contacts = new PhonebookPage(file("/phonebook_config.xml"), tabTitle(QT_TR_NOOP("Contacts Setting")));
    settings << contacts;
    // Unlike the other pages shown, the layout page takes the module's file-name string as an
    // argument.
    auto* layout = new LayoutPage(file("/layout_config.xml"), tabTitle(QT_TR_NOOP("Layout Setting")), &Delmor_layoutConfigFile);
    settings << layout;
    auto* screen = new ScreenPage(file("/background_config.xml"), tabTitle(QT_TR_NOOP("Screen Setting")));
    settings << screen;
    // Built like the others but without a tab: never shown, read or written.
    // The page owns it, as the list owns the listed ones.
    auto* account = new AccountPage(file("/account_config.xml"), tabTitle(QT_TR_NOOP("Account Setting")));
    account->setParent(this);
    auto* screensaver = new ScreensaverPage(file("/screensaver_config.xml"), tabTitle(QT_TR_NOOP("Screensaver Setting")));
    settings << screensaver;
    // "&&" shows as a single "&" in a Qt tab title instead of marking a shortcut key.
    auto* language = new MaintenancePage(file("/maintenance_config.xml"), tabTitle(QT_TR_NOOP("Language&&keybord")));
    settings << language;
    auto* widgets = new OtherPage(file("/fivewidgetorder_config.xml"), tabTitle(QT_TR_NOOP("Other Setting")));
    settings << widgets;

    // The menu and the home screens report to each other; the home screens
    // give the wallpaper page its screens.
    connect(menu, &Delmor_MenuSetting::menuAddFinished, layout, &LayoutPage::addThirdPartyAppFinished);
    connect(menu, &Delmor_MenuSetting::menuReread, layout, &LayoutPage::menuUndone);
    connect(menu, &Delmor_MenuSetting::menuItemCheckStateChanged, layout, &LayoutPage::menuIconCheckStateChanged);
    connect(layout, &LayoutPage::appletChanged, menu, &Delmor_MenuSetting::appletChanged);
    // The layout's screen count and home screen go to the wallpaper page, whose file carries both.
    connect(layout, &LayoutPage::screenCountConfig, screen, &ScreenPage::changeScreenCount);
    connect(layout, &LayoutPage::homeScreenConfig, screen, &ScreenPage::changeHomeScreen);
}
