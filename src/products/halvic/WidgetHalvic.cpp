#include "WidgetHalvic.h"

#include "AppGlobals.h"
#include "ConfigTabData.h"
#include "Halvic_AccountSetting.h"
#include "Halvic_ConfigFlags.h"
#include "Halvic_ConfigWidget.h"
#include "Halvic_LayoutSetting.h"
#include "Halvic_MaintenanceSetting.h"
#include "Halvic_MenuSetting.h"
#include "Halvic_OtherSetting.h"
#include "Halvic_PhonebookSetting.h"
#include "Halvic_ScreenSetting.h"
#include "Halvic_ScreensaverSetting.h"
#include "Halvic_TaskBarSetting.h"
#include "Log.h"

#include <QTabWidget>

using namespace Halvic;

WidgetHalvic::WidgetHalvic(QWidget* parent, Qt::WindowFlags f) : InnerWidget(parent, f) {}

void WidgetHalvic::createSettings()
{
    auto* config = new Halvic_ConfigWidget(this);
    addTitledTab(config, QT_TR_NOOP("Config Setting"));

    const auto file = [](const char* name) { return tmpDir + QLatin1String(name); };
    auto* menu = new Halvic_MenuSetting(file("/menu.xml"), tabTitle(QT_TR_NOOP("App Setting")));
    settings << menu;
    auto* contacts = new Halvic_PhonebookSetting(file("/phonebook_config.xml"), tabTitle(QT_TR_NOOP("Contacts Setting")));
    settings << contacts;
    auto* layout = new Halvic_LayoutSetting(file("/layout_config.xml"), tabTitle(QT_TR_NOOP("Layout Setting")));
    settings << layout;
    auto* screen = new Halvic_ScreenSetting(file("/background_config.xml"), tabTitle(QT_TR_NOOP("Screen Setting")));
    settings << screen;
    // Built like the others but without a tab: they are never shown, read or
    // written. The page owns them, as the list owns the listed ones.
    auto* account = new Halvic_AccountSetting(file("/account_config.xml"), tabTitle(QT_TR_NOOP("Account Setting")));
    account->setParent(this);
    auto* screensaver =
        new Halvic_ScreensaverSetting(file("/screensaver_config.xml"), tabTitle(QT_TR_NOOP("Screensaver Setting")));
    screensaver->setParent(this);
    auto* language = new Halvic_MaintenanceSetting(file("/maintenance_config.xml"), tabTitle(QT_TR_NOOP("Language&&keybord")));
    settings << language;
    auto* taskbar = new Halvic_TaskBarSetting(file("/taskbar_config.xml"), tabTitle(QT_TR_NOOP("TaskBar Setting")));
    taskbar->setParent(this);
    auto* widgets = new Halvic_OtherSetting(file("/fivewidgetorder_config.xml"), tabTitle(QT_TR_NOOP("Widget Setting")));
    settings << widgets;
    // Every listed page but the menu goes with its box on tab 0; the task
    // bar and screen saver groups have no tab in this product.
    addPageSwitches(&flagConfig, {{contacts, PageGroupFlag::Contacts},
                                  {layout, PageGroupFlag::Layout},
                                  {screen, PageGroupFlag::Screen},
                                  {language, PageGroupFlag::Language},
                                  {widgets, PageGroupFlag::Other}});

    // The menu and the home screens report to each other; the home screens
    // give the wallpaper page its screens.
    connect(menu, &Halvic_MenuSetting::signalDelThirdApp, layout,
            &Halvic_LayoutSetting::delThirdPartyAppFinished);
    connect(menu, &Halvic_MenuSetting::menuAddFinished, layout,
            &Halvic_LayoutSetting::addThirdPartyAppFinished);
    connect(menu, &Halvic_MenuSetting::menuReread, layout, &Halvic_LayoutSetting::menuUndone);
    connect(menu, &Halvic_MenuSetting::menuItemCheckStateChanged, layout,
            &Halvic_LayoutSetting::menuIconCheckStateChanged);
    connect(layout, &Halvic_LayoutSetting::appletChanged, menu, &Halvic_MenuSetting::appletChanged);
    connect(layout, &Halvic_LayoutSetting::screenCountConfig, screen,
            &Halvic_ScreenSetting::changeScreenCount);
    connect(layout, &Halvic_LayoutSetting::homeScreenConfig, screen, &Halvic_ScreenSetting::changeHomeScreen);
    // A box of tab 0 switches its page's tab and is an edit of the menu page,
    // which writes the choice into settings_config.xml and menu.xml.
    connect(config, &Halvic_ConfigWidget::flagConfigChanged, this, &WidgetHalvic::on_flagConfigChanged);
    connect(config, &Halvic_ConfigWidget::flagConfigChanged, menu, &Halvic_MenuSetting::pageChoiceChanged);
    // An opened package sets the boxes first, then the tabs.
    connect(menu, &Halvic_MenuSetting::signalParseConfig, config, &Halvic_ConfigWidget::on_flagConfigChanged);
    connect(menu, &Halvic_MenuSetting::signalParseConfig, this, &WidgetHalvic::on_flagConfigChanged);
}

void WidgetHalvic::on_flagConfigChanged()
{
    qCDebug(lcProducts) << "this on_flagConfigChanged";
    showPageSwitches();
}
