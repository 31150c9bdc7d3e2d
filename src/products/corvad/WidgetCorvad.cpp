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

#include <QEvent>
#include <QFileInfo>
#include <QTabWidget>

#include <iterator>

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
    tabWidget->addTab(config, tr("Config Setting"));

    const auto file = [](const char* name) { return tmpDir + QLatin1String(name); };
    auto* menu = new MenuSetting(file("/menu.xml"), tr("App Setting"));
    settings << menu;
    auto* system = new SystemSetting(file("/settings_config.xml"), tr("System Setting"));
    settings << system;
    settings << new PhonebookSetting(file("/phonebook_config.xml"), tr("Phonebook Setting"));
    auto* call = new CallSetting(file("/call_config.xml"), tr("Call Setting"));
    settings << call;
    auto* layout = new LayoutSetting(file("/layout_config.xml"), tr("Layout Setting"));
    settings << layout;
    auto* screen = new ScreenSetting(file("/background_config.xml"), tr("Screen Setting"));
    settings << screen;
    // Built like the others but without a tab: never shown, read or written.
    // The page owns it, as the list owns the listed ones.
    auto* account = new AccountSetting(file("/account_config.xml"), tr("Account Setting"));
    account->setParent(this);
    auto* screensaver = new ScreensaverSetting(file("/screensaver_config.xml"), tr("Screensaver Setting"));
    settings << screensaver;
    auto* maintenance = new MaintenanceSetting(file("/maintenance_config.xml"), tr("Maintenance Setting"));
    settings << maintenance;

    // settings_config.xml names the files the pages really write.
    const auto nameOf = [](Setting* page) { return [page] { return QFileInfo(page->filePath).fileName(); }; };
    system->systemWidget()->setPageFile("layout-settings", nameOf(layout));
    system->systemWidget()->setPageFile("background-settings", nameOf(screen));
    system->systemWidget()->setPageFile("call-settings", nameOf(call));
    system->systemWidget()->setPageFile("screen-saver-settings", nameOf(screensaver));
    system->systemWidget()->setPageFile("maintenance-settings", nameOf(maintenance));
    system->systemWidget()->setPageFile("language-settings",
                                        [] { return QFileInfo(MaintenanceWidget::languageFile()).fileName(); });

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
    if (!tabWidget)
        return;
    static const struct
    {
        int tab;
        unsigned char group;
    } kTabs[] = {{3, Group::Contacts}, {4, Group::Call},        {5, Group::Layout},
                 {6, Group::Screen},   {7, Group::Screensaver}, {8, Group::Maintenance}};
    for (const auto& t : kTabs)
        tabWidget->setTabEnabled(t.tab, (flagConfig & t.group) != 0);
}

void WidgetCorvad::retranslateUi()
{
    if (!tabWidget)
        return;
    const QString titles[] = {tr("Config Setting"),    tr("App Setting"),    tr("System Setting"),
                              tr("Phonebook Setting"), tr("Call Setting"),   tr("Layout Setting"),
                              tr("Screen Setting"),    tr("Screensaver Setting"), tr("Maintenance Setting")};
    const int last = qMin(settings.size(), tabWidget->count() - 1);
    for (int i = 0; i <= last && i < int(std::size(titles)); ++i)
        tabWidget->setTabText(i, titles[i]);
}

void WidgetCorvad::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
