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

#include <QEvent>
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
    const auto file = [](const char* name) { return tmpDir + QLatin1String(name); };
    auto* menu = new Delmor_MenuSetting(file("/menu.xml"), tr("App Setting"));
    settings << menu;
    auto* contacts = new PhonebookPage(file("/phonebook_config.xml"), tr("Contacts Setting"));
    settings << contacts;
    auto* layout = new LayoutPage(file("/layout_config.xml"), tr("Layout Setting"), &Delmor_layoutConfigFile);
    settings << layout;
    auto* screen = new ScreenPage(file("/background_config.xml"), tr("Screen Setting"));
    settings << screen;
    // Built like the others but without a tab: never shown, read or written.
    // The page owns it, as the list owns the listed ones.
    auto* account = new AccountPage(file("/account_config.xml"), tr("Account Setting"));
    account->setParent(this);
    auto* screensaver = new ScreensaverPage(file("/screensaver_config.xml"), tr("Screensaver Setting"));
    settings << screensaver;
    auto* language = new MaintenancePage(file("/maintenance_config.xml"), tr("Language&&keybord"));
    settings << language;
    auto* widgets = new OtherPage(file("/fivewidgetorder_config.xml"), tr("Other Setting"));
    settings << widgets;

    // The menu and the home screens report to each other; the home screens
    // give the wallpaper page its screens.
    connect(menu, &Delmor_MenuSetting::menuAddFinished, layout, &LayoutPage::addThirdPartyAppFinished);
    connect(menu, &Delmor_MenuSetting::menuReread, layout, &LayoutPage::dropImportsNotInMenu);
    connect(menu, &Delmor_MenuSetting::menuItemCheckStateChanged, layout, &LayoutPage::menuIconCheckStateChanged);
    connect(layout, &LayoutPage::appletChanged, menu, &Delmor_MenuSetting::appletChanged);
    connect(layout, &LayoutPage::screenCountConfig, screen, &ScreenPage::changeScreenCount);
    connect(layout, &LayoutPage::homeScreenConfig, screen, &ScreenPage::changeHomeScreen);
}

void WidgetDelmor::retranslateUi()
{
    if (!tabWidget)
        return;
    // The language tab's text differs from the one createSettings gave it.
    const QString titles[] = {tr("App Setting"),         tr("Contacts Setting"),   tr("Layout Setting"),
                              tr("Screen Setting"),      tr("Screensaver Setting"), tr("Language&&keyboard"),
                              tr("Other Setting")};
    const int count = qMin(settings.size(), tabWidget->count());
    for (int i = 0; i < count && i < int(std::size(titles)); ++i)
        tabWidget->setTabText(i, titles[i]);
}

void WidgetDelmor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
