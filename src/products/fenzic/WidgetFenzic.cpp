/*
 * Builds the Fenzic product page: the Config Setting tab comes first, then eight settings pages,
 * each over its own file in tmpDir. Seven of the pages are tied to bits of flagConfig through the
 * page switches. Signals then wire the pages together: the menu and layout pages talk both ways,
 * the layout page passes screen count and home screen to the screen page, and the other page
 * passes its menu type to the layout page. A change of the config boxes, or a reread of the menu
 * file, reshows the page switches.
 */
#include "WidgetFenzic.h"

#include "AppGlobals.h"
#include "Fenzic_ConfigFlags.h"
#include "Fenzic_ConfigWidget.h"
#include "Fenzic_LayoutSetting.h"
#include "Fenzic_MaintenanceSetting.h"
#include "Fenzic_MenuSetting.h"
#include "Fenzic_OtherSetting.h"
#include "Fenzic_PhonebookSetting.h"
#include "Fenzic_ScreenSetting.h"
#include "Fenzic_ScreensaverSetting.h"
#include "Fenzic_TaskBarSetting.h"
#include "Log.h"

#include <QTabWidget>

using namespace Fenzic;

WidgetFenzic::WidgetFenzic(QWidget* parent, Qt::WindowFlags f) : InnerWidget(parent, f) {}

void WidgetFenzic::createSettings()
{
    // Created and added before any page, so the config tab is the first tab.
    auto* config = new Fenzic_ConfigWidget(this);
    addTitledTab(config, QT_TR_NOOP("Config Setting"));

    // Joins tmpDir and a file name; each name below carries its own leading slash, e.g.
    // "/menu.xml".
    auto path = [](const char* file) { return tmpDir + QLatin1String(file); };
    auto* menu = new Fenzic_MenuSetting(path("/menu.xml"), tabTitle(QT_TR_NOOP("App Setting")));
    auto* phonebook = new Fenzic_PhonebookSetting(path("/phonebook_config.xml"), tabTitle(QT_TR_NOOP("Contacts Setting")));
    auto* layout = new Fenzic_LayoutSetting(path("/layout_config.xml"), tabTitle(QT_TR_NOOP("Layout Setting")));
    auto* screen = new Fenzic_ScreenSetting(path("/background_config.xml"), tabTitle(QT_TR_NOOP("Screen Setting")));
    auto* screensaver = new Fenzic_ScreensaverSetting(path("/screensaver_config.xml"), tabTitle(QT_TR_NOOP("Screensaver Setting")));
    auto* maintenance = new Fenzic_MaintenanceSetting(path("/maintenance_config.xml"), tabTitle(QT_TR_NOOP("Language&&keybord")));
    auto* taskbar = new Fenzic_TaskBarSetting(path("/taskbar_config.xml"), tabTitle(QT_TR_NOOP("TaskBar Setting")));
    auto* other = new Fenzic_OtherSetting(path("/fivewidgetorder_config.xml"), tabTitle(QT_TR_NOOP("Widget Setting")));
    // settings holds all eight pages, the menu page first and the other page last.
    settings << menu << phonebook << layout << screen << screensaver << maintenance << taskbar << other;
    // Every page but the menu goes with its box on tab 0.
    addPageSwitches(&flagConfig, {{phonebook, ContactsFlag},
                                  {layout, LayoutFlag},
                                  {screen, ScreenFlag},
                                  {screensaver, ScreenSaverFlag},
                                  {maintenance, LanguageFlag},
                                  {taskbar, TaskbarFlag},
                                  {other, OtherFlag}});

    // Menu-to-layout signals: deleted and added third-party apps, a reread of the menu and
    // check-state changes of menu items all reach the layout page.
    connect(menu, &Fenzic_MenuSetting::signalDelThirdApp, layout, &Fenzic_LayoutSetting::delThirdPartyAppFinished);
    connect(menu, &Fenzic_MenuSetting::menuAddFinished, layout, &Fenzic_LayoutSetting::addThirdPartyAppFinished);
    connect(menu, &Fenzic_MenuSetting::menuReread, layout, &Fenzic_LayoutSetting::menuUndone);
    connect(menu, &Fenzic_MenuSetting::menuItemCheckStateChanged, layout,
            &Fenzic_LayoutSetting::menuIconCheckStateChanged);
    // Layout-to-others signals: an applet change goes back to the menu page, and the screen count
    // and home screen go on to the screen page.
    connect(layout, &Fenzic_LayoutSetting::appletChanged, menu, &Fenzic_MenuSetting::appletChanged);
    connect(layout, &Fenzic_LayoutSetting::screenCountConfig, screen, &Fenzic_ScreenSetting::changeScreenCount);
    connect(layout, &Fenzic_LayoutSetting::homeScreenConfig, screen, &Fenzic_ScreenSetting::changeHomeScreen);
    // A box of tab 0 is an edit of the menu page too: it writes the choice
    // into settings_config.xml.
    connect(config, &Fenzic_ConfigWidget::flagConfigChanged, this, &WidgetFenzic::on_flagConfigChanged);
    connect(config, &Fenzic_ConfigWidget::flagConfigChanged, menu, &Fenzic_MenuSetting::pageChoiceChanged);
    // On a parse of the menu's config, Qt runs these two slots in connection order: the config tab
    // refreshes its boxes first, then the page switches are reshown from the flags just read.
    connect(menu, &Fenzic_MenuSetting::signalParseConfig, config, &Fenzic_ConfigWidget::on_flagConfigChanged);
    connect(menu, &Fenzic_MenuSetting::signalParseConfig, this, &WidgetFenzic::on_flagConfigChanged);
    // Connects a signal to a signal: the other page's menu type is re-emitted by the layout page.
    connect(other, &Fenzic_OtherSetting::signalMenuType, layout, &Fenzic_LayoutSetting::signalMenuType);
}

// Serves both the config tab's own changes and the menu page's parse; it only logs the call and
// reshows the page switches.
void WidgetFenzic::on_flagConfigChanged()
{
    qCDebug(lcProducts) << "this on_flagConfigChanged";
    showPageSwitches();
}
