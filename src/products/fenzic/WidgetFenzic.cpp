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

#include <QEvent>
#include <QTabWidget>

using namespace Fenzic;

WidgetFenzic::WidgetFenzic(QWidget* parent, Qt::WindowFlags f) : InnerWidget(parent, f) {}

void WidgetFenzic::createSettings()
{
    auto* config = new Fenzic_ConfigWidget(this);
    tabWidget->addTab(config, tr("Config Setting"));

    auto path = [](const char* file) { return tmpDir + QLatin1String(file); };
    auto* menu = new Fenzic_MenuSetting(path("/menu.xml"), tr("App Setting"));
    auto* phonebook = new Fenzic_PhonebookSetting(path("/phonebook_config.xml"), tr("Contacts Setting"));
    auto* layout = new Fenzic_LayoutSetting(path("/layout_config.xml"), tr("Layout Setting"));
    auto* screen = new Fenzic_ScreenSetting(path("/background_config.xml"), tr("Screen Setting"));
    auto* screensaver = new Fenzic_ScreensaverSetting(path("/screensaver_config.xml"), tr("Screensaver Setting"));
    auto* maintenance = new Fenzic_MaintenanceSetting(path("/maintenance_config.xml"), tr("Language&&keybord"));
    auto* taskbar = new Fenzic_TaskBarSetting(path("/taskbar_config.xml"), tr("TaskBar Setting"));
    auto* other = new Fenzic_OtherSetting(path("/fivewidgetorder_config.xml"), tr("Widget Setting"));
    settings << menu << phonebook << layout << screen << screensaver << maintenance << taskbar << other;

    connect(menu, &Fenzic_MenuSetting::signalDelThirdApp, layout, &Fenzic_LayoutSetting::delThirdPartyAppFinished);
    connect(menu, &Fenzic_MenuSetting::menuAddFinished, layout, &Fenzic_LayoutSetting::addThirdPartyAppFinished);
    connect(menu, &Fenzic_MenuSetting::menuReread, layout, &Fenzic_LayoutSetting::dropImportsNotInMenu);
    connect(menu, &Fenzic_MenuSetting::menuItemCheckStateChanged, layout,
            &Fenzic_LayoutSetting::menuIconCheckStateChanged);
    connect(layout, &Fenzic_LayoutSetting::appletChanged, menu, &Fenzic_MenuSetting::appletChanged);
    connect(layout, &Fenzic_LayoutSetting::screenCountConfig, screen, &Fenzic_ScreenSetting::changeScreenCount);
    connect(layout, &Fenzic_LayoutSetting::homeScreenConfig, screen, &Fenzic_ScreenSetting::changeHomeScreen);
    // A box of tab 0 is an edit of the menu page too: it writes the choice
    // into settings_config.xml.
    connect(config, &Fenzic_ConfigWidget::flagConfigChanged, this, &WidgetFenzic::on_flagConfigChanged);
    connect(config, &Fenzic_ConfigWidget::flagConfigChanged, menu, &Fenzic_MenuSetting::pageChoiceChanged);
    connect(menu, &Fenzic_MenuSetting::signalParseConfig, config, &Fenzic_ConfigWidget::on_flagConfigChanged);
    connect(menu, &Fenzic_MenuSetting::signalParseConfig, this, &WidgetFenzic::on_flagConfigChanged);
    connect(other, &Fenzic_OtherSetting::signalMenuType, layout, &Fenzic_LayoutSetting::signalMenuType);
}

void WidgetFenzic::on_flagConfigChanged()
{
    qCDebug(lcProducts) << "this on_flagConfigChanged";
    if (!tabWidget)
        return;
    static const struct
    {
        int tab;
        unsigned char mask;
    } kTabs[] = {{2, ContactsFlag}, {3, LayoutFlag}, {4, ScreenFlag},  {5, ScreenSaverFlag},
                 {8, OtherFlag},    {6, LanguageFlag}, {7, TaskbarFlag}};
    for (const auto& t : kTabs)
        tabWidget->setTabEnabled(t.tab, flagConfig & t.mask);
}

void WidgetFenzic::retranslateUi()
{
    if (!tabWidget)
        return;
    const QStringList titles = {tr("Config Setting"),      tr("App Setting"),        tr("Contacts Setting"),
                                tr("Layout Setting"),      tr("Screen Setting"),     tr("Screensaver Setting"),
                                tr("Language&&keyboard"), tr("TaskBar Widget"),     tr("Widget Setting")};
    for (int i = 0; i <= settings.size() && i < titles.size() && i < tabWidget->count(); ++i)
        tabWidget->setTabText(i, titles.at(i));
}

void WidgetFenzic::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
