#include "WidgetEsquin.h"

#include "AppGlobals.h"
#include "ConfigTabData.h"
#include "Esquin_AccountSetting.h"
#include "Esquin_ConfigFlags.h"
#include "Esquin_ConfigWidget.h"
#include "Esquin_LayoutSetting.h"
#include "Esquin_MaintenanceSetting.h"
#include "Esquin_MenuSetting.h"
#include "Esquin_OtherSetting.h"
#include "Esquin_PhonebookSetting.h"
#include "Esquin_ScreenSetting.h"
#include "Esquin_ScreensaverSetting.h"
#include "Esquin_TaskBarSetting.h"
#include "Log.h"

#include <QTabWidget>

using namespace Esquin;

WidgetEsquin::WidgetEsquin(QWidget* parent, Qt::WindowFlags f) : InnerWidget(parent, f) {}

void WidgetEsquin::createSettings()
{
    auto* config = new Esquin_ConfigWidget(this);
    addTitledTab(config, QT_TR_NOOP("Config Setting"));

    const auto file = [](const char* name) { return tmpDir + QLatin1String(name); };
    auto* menu = new Esquin_MenuSetting(file("/menu.xml"), tabTitle(QT_TR_NOOP("App Setting")));
    auto* contacts = new Esquin_PhonebookSetting(file("/phonebook_config.xml"), tabTitle(QT_TR_NOOP("Contacts Setting")));
    auto* layout = new Esquin_LayoutSetting(file("/layout_config.xml"), tabTitle(QT_TR_NOOP("Layout Setting")));
    auto* screen = new Esquin_ScreenSetting(file("/background_config.xml"), tabTitle(QT_TR_NOOP("Screen Setting")));
    // Built like the others but no tab: the page never shows, reads or writes
    // account_config.xml. The page owns it, as the list owns the listed ones.
    auto* account = new Esquin_AccountSetting(file("/account_config.xml"), tabTitle(QT_TR_NOOP("Account Setting")));
    account->setParent(this);
    auto* screensaver =
        new Esquin_ScreensaverSetting(file("/screensaver_config.xml"), tabTitle(QT_TR_NOOP("Screensaver Setting")));
    auto* language = new Esquin_MaintenanceSetting(file("/maintenance_config.xml"), tabTitle(QT_TR_NOOP("Language&&keybord")));
    auto* taskbar = new Esquin_TaskBarSetting(file("/taskbar_config.xml"), tabTitle(QT_TR_NOOP("TaskBar Setting")));
    auto* widgets = new Esquin_OtherSetting(file("/fivewidgetorder_config.xml"), tabTitle(QT_TR_NOOP("Widget Setting")));
    settings << menu << contacts << layout << screen << screensaver << language << taskbar << widgets;
    // Every page but the menu goes with its box on tab 0.
    addPageSwitches(&flagConfig, {{contacts, PageGroupFlag::Contacts},
                                  {layout, PageGroupFlag::Layout},
                                  {screen, PageGroupFlag::Screen},
                                  {screensaver, PageGroupFlag::ScreenSaver},
                                  {language, PageGroupFlag::Language},
                                  {taskbar, PageGroupFlag::Taskbar},
                                  {widgets, PageGroupFlag::Other}});

    // The menu and the home screens report to each other; the home screens
    // give the wallpaper page its screens; the widget page gives the layout
    // its soft-key type.
    connect(menu, &Esquin_MenuSetting::signalDelThirdApp, layout,
            &Esquin_LayoutSetting::delThirdPartyAppFinished);
    connect(menu, &Esquin_MenuSetting::menuAddFinished, layout,
            &Esquin_LayoutSetting::addThirdPartyAppFinished);
    connect(menu, &Esquin_MenuSetting::menuReread, layout, &Esquin_LayoutSetting::menuUndone);
    connect(menu, &Esquin_MenuSetting::menuItemCheckStateChanged, layout,
            &Esquin_LayoutSetting::menuIconCheckStateChanged);
    connect(layout, &Esquin_LayoutSetting::appletChanged, menu, &Esquin_MenuSetting::appletChanged);
    connect(layout, &Esquin_LayoutSetting::screenCountConfig, screen,
            &Esquin_ScreenSetting::changeScreenCount);
    connect(layout, &Esquin_LayoutSetting::homeScreenConfig, screen, &Esquin_ScreenSetting::changeHomeScreen);
    // A box of tab 0 switches its page's tab and is an edit of the menu page,
    // which writes the choice into settings_config.xml.
    connect(config, &Esquin_ConfigWidget::flagConfigChanged, this, &WidgetEsquin::on_flagConfigChanged);
    connect(config, &Esquin_ConfigWidget::flagConfigChanged, menu, &Esquin_MenuSetting::pageChoiceChanged);
    // An opened package sets the boxes first, then the tabs.
    connect(menu, &Esquin_MenuSetting::signalParseConfig, config, &Esquin_ConfigWidget::on_flagConfigChanged);
    connect(menu, &Esquin_MenuSetting::signalParseConfig, this, &WidgetEsquin::on_flagConfigChanged);
    connect(widgets, &Esquin_OtherSetting::signalMenuType, layout, &Esquin_LayoutSetting::signalMenuType);
}

void WidgetEsquin::on_flagConfigChanged()
{
    qCDebug(lcProducts) << "this on_flagConfigChanged";
    showPageSwitches();
}
