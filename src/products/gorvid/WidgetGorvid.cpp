#include "WidgetGorvid.h"

#include "AppGlobals.h"
#include "Gorvid_ConfigFlags.h"
#include "Gorvid_ConfigWidget.h"
#include "Gorvid_AccountSetting.h"
#include "Gorvid_LayoutSetting.h"
#include "Gorvid_MenuSetting.h"
#include "Gorvid_PeripheralSetting.h"
#include "Gorvid_PhonebookSetting.h"
#include "Gorvid_ScreenSetting.h"
#include "Gorvid_ScreensaverSetting.h"
#include "Gorvid_SystemSetting.h"
#include "Log.h"

#include <QTabWidget>

using namespace Gorvid;

namespace {
// The page classes, one line each.
using PhonebookPage = Gorvid_PhonebookSetting;
using LayoutPage = Gorvid_LayoutSetting;
using ScreenPage = Gorvid_ScreenSetting;
using AccountPage = Gorvid_AccountSetting;
using ScreensaverPage = Gorvid_ScreensaverSetting;
using SystemPage = Gorvid_SystemSetting;
using PeripheralPage = Gorvid_PeripheralSetting;
} // namespace

WidgetGorvid::WidgetGorvid(QWidget* parent, Qt::WindowFlags f) : InnerWidget(parent, f) {}

void WidgetGorvid::createSettings()
{
    auto* config = new Gorvid_ConfigWidget(this);
    addTitledTab(config, QT_TR_NOOP("Config Setting"));

    const auto file = [](const char* name) { return tmpDir + QLatin1String(name); };
    auto* menu = new Gorvid_MenuSetting(file("/menu.xml"), tabTitle(QT_TR_NOOP("App Setting")));
    settings << menu;
    auto* contacts =
        new PhonebookPage(file("/phonebook_config.xml"), tabTitle(QT_TR_NOOP("Contacts Setting")));
    settings << contacts;
    // Built like the others but without a tab: they are never shown, read or
    // written. The page owns them, as the list owns the listed ones.
    auto* layout = new LayoutPage(file("/layout_config.xml"), tabTitle(QT_TR_NOOP("Layout Setting")));
    layout->setParent(this);
    auto* screen =
        new ScreenPage(file("/background_config.xml"), tabTitle(QT_TR_NOOP("Screen Setting")));
    screen->setParent(this);
    auto* account = new AccountPage(file("/account_config.xml"), tabTitle(QT_TR_NOOP("Account Setting")));
    account->setParent(this);
    auto* screensaver = new ScreensaverPage(file("/screensaver_config.xml"), tabTitle(QT_TR_NOOP("Screensaver Setting")));
    screensaver->setParent(this);
    auto* system = new SystemPage(file("/system_config.xml"), tabTitle(QT_TR_NOOP("System Setting")));
    settings << system;
    auto* peripheral =
        new PeripheralPage(file("/peripheral_config.xml"), tabTitle(QT_TR_NOOP("Peripheral Setting")));
    settings << peripheral;
    // Every listed page but the menu goes with its box on tab 0; the
    // audio/video and other pages have no tab in this product.
    addPageSwitches(
        &flagConfig,
        {{contacts, PageFlag::Contacts}, {system, PageFlag::System}, {peripheral, PageFlag::Peripheral}});

    // The menu and the home screens report to each other; the home screens
    // give the wallpaper page its screens.
    connect(menu, &Gorvid_MenuSetting::menuAddFinished, layout, &LayoutPage::addThirdPartyAppFinished);
    connect(menu, &Gorvid_MenuSetting::menuReread, layout, &LayoutPage::menuUndone);
    connect(menu, &Gorvid_MenuSetting::menuItemCheckStateChanged, layout, &LayoutPage::menuIconCheckStateChanged);
    connect(layout, &LayoutPage::appletChanged, menu, &Gorvid_MenuSetting::appletChanged);
    connect(layout, &LayoutPage::screenCountConfig, screen, &ScreenPage::changeScreenCount);
    connect(layout, &LayoutPage::homeScreenConfig, screen, &ScreenPage::changeHomeScreen);
    // A box of tab 0 switches its page's tab and is an edit of the menu page,
    // which writes the choice into settings_config.xml and menu.xml.
    connect(config, &Gorvid_ConfigWidget::flagConfigChanged, this, &WidgetGorvid::on_flagConfigChanged);
    connect(config, &Gorvid_ConfigWidget::flagConfigChanged, menu, &Gorvid_MenuSetting::pageChoiceChanged);
    // An opened package sets the boxes first, then the tabs.
    connect(menu, &Gorvid_MenuSetting::signalParseConfig, config, &Gorvid_ConfigWidget::on_flagConfigChanged);
    connect(menu, &Gorvid_MenuSetting::signalParseConfig, this, &WidgetGorvid::on_flagConfigChanged);
}

void WidgetGorvid::on_flagConfigChanged()
{
    qCDebug(lcProducts) << "this on_flagConfigChanged";
    showPageSwitches();
}
