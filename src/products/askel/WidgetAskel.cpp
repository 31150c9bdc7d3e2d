/*
 * Creates the Askel product's settings pages, each bound to its own XML file in tmpDir, and links
 * the menu page's flag to tab enabling. Every listed page is appended to settings; the account
 * page is built but kept out of that list.
 */
#include "WidgetAskel.h"

#include "AppGlobals.h"
#include "Askel_AccountSetting.h"
#include "Askel_LayoutSetting.h"
#include "Askel_MaintenanceSetting.h"
#include "Askel_MenuSetting.h"
#include "Askel_PhonebookSetting.h"
#include "Askel_ScreenDisplaySetting.h"
#include "Log.h"

#include <QTabWidget>

#include <iterator>

using namespace Askel;

WidgetAskel::WidgetAskel(QWidget* parent, Qt::WindowFlags f) : InnerWidget(parent, f) {}

WidgetAskel::~WidgetAskel()
{
    qCDebug(lcProducts) << "delete WidgetAskel";
}

void WidgetAskel::createSettings()
{
    // For example, "/menu.xml" gives tmpDir followed by "/menu.xml".
    const auto file = [](const char* name) { return tmpDir + QLatin1String(name); };
    auto* menu = new Askel_MenuSetting(file("/menu.xml"), tabTitle(QT_TR_NOOP("App Setting")));
    settings << menu;
    settings << new Askel_LayoutSetting(file("/screen_layout.xml"), tabTitle(QT_TR_NOOP("Layout Setting")));
    settings << new Askel_PhonebookSetting(file("/phonebook_config.xml"), tabTitle(QT_TR_NOOP("Phonebook Setting")));
    // Built like the others but without a tab: never shown, read or written.
    // The page owns it, as the list owns the listed ones.
    auto* account = new Askel_AccountSetting(file("/acct.xml"), tabTitle(QT_TR_NOOP("Account Setting")));
    // Outside settings, the page is owned by this widget through its parent.
    account->setParent(this);
    settings << new Askel_ScreenDisplaySetting(file("/screen_display.xml"), tabTitle(QT_TR_NOOP("Screen Display Setting")));
    settings << new Askel_MaintenanceSetting(file("/maintenance.xml"), tabTitle(QT_TR_NOOP("Maintenance Setting")));

    connect(menu, &Askel_MenuSetting::configFlagChanged, this, &WidgetAskel::on_configFlagChanged);
}

void WidgetAskel::on_configFlagChanged(unsigned char configFlag)
{
    // A flag that arrives while tabWidget is null is dropped, and nothing here applies it later.
    if (!tabWidget)
        return;
    static const struct
    {
        int tab;
        unsigned char bit;
    } kTabs[] = {{1, 0x01}, {2, 0x02}, {3, 0x08}, {4, 0x10}};
    for (const auto& t : kTabs)
        tabWidget->setTabEnabled(t.tab, (configFlag & t.bit) != 0);
}
