#include "WidgetCorvad.h"

#include "AppGlobals.h"
#include "CorvadModule.h"
#include "Corvad_AccountSetting.h"
#include "Corvad_CallSetting.h"
#include "Corvad_ConfigWidget.h"
#include "Corvad_LayoutSetting.h"
#include "Corvad_MaintenanceSetting.h"
#include "Corvad_MenuSetting.h"
#include "Corvad_PhonebookSetting.h"
#include "Corvad_ScreenSetting.h"
#include "Corvad_ScreensaverSetting.h"
#include "Corvad_SystemSetting.h"
#include "Log.h"

#include <QFileInfo>
#include <QTabWidget>

using namespace Corvad;

WidgetCorvad::WidgetCorvad(QWidget* parent, Qt::WindowFlags f) : InnerWidget(parent, f) {}

WidgetCorvad::~WidgetCorvad()
{
    qCDebug(lcProducts) << "delete WidgetCorvad";
}

void WidgetCorvad::createSettings()
{
    Corvad::flagConfig = 0xFF;
    auto* config = new ConfigWidget(this);
    addTitledTab(config, QT_TR_NOOP("Config Setting"));

    const auto file = [](const char* name) { return tmpDir + QLatin1String(name); };
    auto* menu = new MenuSetting(file("/menu.xml"), tabTitle(QT_TR_NOOP("App Setting")));
    settings << menu;
    auto* system = new SystemSetting(file("/settings_config.xml"), tabTitle(QT_TR_NOOP("System Setting")));
    settings << system;
    auto* phonebook =
        new PhonebookSetting(file("/phonebook_config.xml"), tabTitle(QT_TR_NOOP("Phonebook Setting")));
    settings << phonebook;
    auto* call = new CallSetting(file("/call_config.xml"), tabTitle(QT_TR_NOOP("Call Setting")));
    settings << call;
    auto* layout = new LayoutSetting(file("/layout_config.xml"), tabTitle(QT_TR_NOOP("Layout Setting")));
    settings << layout;
    auto* screen = new ScreenSetting(file("/background_config.xml"), tabTitle(QT_TR_NOOP("Screen Setting")));
    settings << screen;
    // Built like the others but without a tab: never shown, read or written.
    // The page owns it, as the list owns the listed ones.
    auto* account = new AccountSetting(file("/account_config.xml"), tabTitle(QT_TR_NOOP("Account Setting")));
    account->setParent(this);
    auto* screensaver = new ScreensaverSetting(file("/screensaver_config.xml"), tabTitle(QT_TR_NOOP("Screensaver Setting")));
    settings << screensaver;
    auto* maintenance = new MaintenanceSetting(file("/maintenance_config.xml"), tabTitle(QT_TR_NOOP("Maintenance Setting")));
    settings << maintenance;
    // The pages tab 0 switches go with their boxes; the menu and system
    // pages are always on.
    addPageSwitches(&flagConfig, {{phonebook, Group::Contacts},
                                  {call, Group::Call},
                                  {layout, Group::Layout},
                                  {screen, Group::Screen},
                                  {screensaver, Group::Screensaver},
                                  {maintenance, Group::Maintenance}});

    // settings_config.xml names the files the pages really write.
    const auto nameOf = [](Setting* page) { return [page] { return QFileInfo(page->filePath).fileName(); }; };
    system->systemWidget()->setPageFile("layout-settings", nameOf(layout));
    system->systemWidget()->setPageFile("background-settings", nameOf(screen));
    system->systemWidget()->setPageFile("call-settings", nameOf(call));
    system->systemWidget()->setPageFile("screen-saver-settings", nameOf(screensaver));
    system->systemWidget()->setPageFile("maintenance-settings", nameOf(maintenance));
    system->systemWidget()->setPageFile("language-settings", [maintenance] {
        return maintenance->maintenanceWidget()->shipsLanguage()
                   ? QFileInfo(MaintenanceWidget::languageFile()).fileName()
                   : QString();
    });

    // An applet placed on a home screen and a picture source chosen for the
    // screen saver tick their entries in the menu; unticked applets leave
    // the home screens.
    connect(layout, &LayoutSetting::appletChanged, menu, &MenuSetting::appletChanged);
    connect(screensaver, &ScreensaverSetting::screensaverChanged, menu, &MenuSetting::screensaverChanged);
    // An opened package's settings_config.xml sets the boxes, each changed box its tab.
    connect(system, &SystemSetting::flagConfigChanged, config, &ConfigWidget::on_flagConfigChanged);
    connect(config, &ConfigWidget::flagConfigChanged, this, &WidgetCorvad::on_flagConfigChanged);
    // A box of tab 0 is an edit of the system page: it decides which files
    // settings_config.xml names.
    connect(config, &ConfigWidget::flagConfigChanged, system, &SystemSetting::pageChoiceChanged);
    connect(menu, &MenuSetting::appletStateChangedFromMenu, layout, &LayoutSetting::changeAppletExistState);
}

void WidgetCorvad::on_flagConfigChanged()
{
    showPageSwitches();
}
