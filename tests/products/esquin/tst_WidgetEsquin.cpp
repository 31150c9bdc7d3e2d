// The Esquin product page: its tabs and the pages behind them, the Config
// Setting boxes against Esquin::flagConfig, the signals between the pages,
// and a package saved and opened again.
#include "AppGlobals.h"
#include "EnabledTabs.h"
#include "EsquinModuleReset.h"
#include "Esquin_AccountSetting.h"
#include "Esquin_ConfigWidget.h"
#include "Esquin_LayoutSetting.h"
#include "Esquin_Menu.h"
#include "Esquin_MenuSetting.h"
#include "Esquin_OtherSetting.h"
#include "Esquin_ScreenSetting.h"
#include "MenuPanel.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "ScriptedPrompt.h"
#include "TestMain.h"
#include "WidgetEsquin.h"

#include <QCheckBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

using namespace Esquin;

namespace {

std::unique_ptr<WidgetEsquin> openPage()
{
    // init builds the tabs and pages; reading an existing package is a separate step through
    // openAll.
    auto page = std::make_unique<WidgetEsquin>();
    page->init();
    return page;
}

Esquin_ConfigWidget* configTab(WidgetEsquin& page)
{
    // Tab 0 holds the Config Setting widget; the cast gives null if another widget is there.
    return qobject_cast<Esquin_ConfigWidget*>(page.tabWidget->widget(0));
}

template <class T> T* listed(WidgetEsquin& page, int index)
{
    // settings starts at the menu page, so settings[i] is shown in tab i + 1; value gives null for
    // an index out of range, and qobject_cast passes null on.
    return qobject_cast<T*>(page.settings.value(index));
}

Esquin_Menu* editorOf(WidgetEsquin& page)
{
    return listed<Esquin_MenuSetting>(page, 0)->menuWidget();
}

QTreeWidgetItem* entry(Esquin_Menu* menu, const char* funcName)
{
    // The tree is walked in preorder, and the first row whose funcName matches is returned, or
    // null if there is none.
    for (QTreeWidgetItem* row : MenuRow::preorder(menu->treeWidget()->invisibleRootItem())) {
        if (MenuRow::funcName(row) == QLatin1String(funcName))
            return row;
    }
    return nullptr;
}

// Lists the nine tab indexes minus those in off; for example, allTabsBut({2, 6}) gives 0, 1, 3, 4,
// 5, 7, 8.
QList<int> allTabsBut(std::initializer_list<int> off)
{
    QList<int> out;
    for (int i = 0; i < 9; ++i) {
        if (std::find(off.begin(), off.end(), i) == off.end())
            out << i;
    }
    return out;
}

void putFile(const char* path, const QByteArray& content)
{
    QFile f{QLatin1String(path)};
    // A failed QVERIFY here returns only from this helper; QTest records the failure and the
    // calling case goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray fileText(const char* path)
{
    QFile f{QLatin1String(path)};
    // An unreadable file gives an empty array, so the contains checks that use it fail instead of
    // reading a closed file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestWidgetEsquin : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    void init()
    {
        // The module reset must succeed before each case, and the prompt is cleared so its records
        // belong to this case only.
        QVERIFY(resetEsquinModule());
        m_prompt.clear();
    }

    void tabsAndPages()
    {
        flagConfig = 0x80; // left so by an earlier page
        auto page = openPage();
        // Building a page sets all eight bits, whatever an earlier page left.
        QCOMPARE(int(flagConfig), 0xFF);
        const char* const titles[] = {"Config Setting",    "App Setting",     "Contacts Setting",
                                      "Layout Setting",    "Screen Setting",  "Screensaver Setting",
                                      "Language&&keybord", "TaskBar Setting", "Widget Setting"};
        // Nine tabs: Config Setting followed by the eight listed pages.
        QCOMPARE(page->tabWidget->count(), 9);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(page->tabWidget->tabText(i), QLatin1String(titles[i]));
        QCOMPARE(enabledTabs(*page), allTabsBut({}));
        QVERIFY(configTab(*page));

        // Eight listed pages in tab order, each tab showing its page; the
        // account page is built beside them and goes with the page.
        const char* const files[] = {"menu.xml",
                                     "phonebook_config.xml",
                                     "layout_config.xml",
                                     "background_config.xml",
                                     "screensaver_config.xml",
                                     "maintenance_config.xml",
                                     "taskbar_config.xml",
                                     "fivewidgetorder_config.xml"};
        QCOMPARE(page->settings.size(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(page->settings.at(i)->filePath, QStringLiteral("./tmp/") + QLatin1String(files[i]));
            QCOMPARE(page->tabWidget->widget(i + 1), page->settings.at(i)->widget());
            QVERIFY(!qobject_cast<Esquin_AccountSetting*>(page->settings.at(i)));
        }
        QPointer<Esquin_AccountSetting> account = page->findChild<Esquin_AccountSetting*>();
        QVERIFY(account);
        QCOMPARE(account->filePath, QStringLiteral("./tmp/account_config.xml"));
        QCOMPARE(account->title, QStringLiteral("Account Setting"));
        QVERIFY(page->allSaved());
        // The QPointer becomes null once its object is destroyed, so resetting the page shows the
        // account page went with it.
        page.reset();
        QVERIFY(!account);
    }

    void flagsEnableTabs_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QList<int>>("enabled");
        // Bits 0 to 6 each guard one of tabs 2 to 8, while tabs 0 and 1 stay enabled with no bits
        // set and bit 7 enables nothing; for example, 0xBF clears bit 6 (0x40) and disables only
        // tab 2.
        QTest::newRow("none") << 0x00 << QList<int>({0, 1});
        QTest::newRow("bits 0 to 6") << 0x7F << allTabsBut({});
        QTest::newRow("all") << 0xFF << allTabsBut({});
        QTest::newRow("bit 7 alone") << 0x80 << QList<int>({0, 1});
        QTest::newRow("no contacts") << 0xBF << allTabsBut({2});
        QTest::newRow("no layout") << 0xDF << allTabsBut({3});
        QTest::newRow("no wallpaper") << 0xEF << allTabsBut({4});
        QTest::newRow("no screen saver") << 0xF7 << allTabsBut({5});
        QTest::newRow("no language") << 0xFD << allTabsBut({6});
        QTest::newRow("no task bar") << 0xFB << allTabsBut({7});
        QTest::newRow("no widgets") << 0xFE << allTabsBut({8});
    }
    void flagsEnableTabs()
    {
        QFETCH(int, flags);
        QFETCH(QList<int>, enabled);
        auto page = openPage();
        // Writing the global emits nothing, so the slot is called directly to apply the new flags.
        flagConfig = static_cast<unsigned char>(flags);
        page->on_flagConfigChanged();
        QCOMPARE(enabledTabs(*page), enabled);
    }

    void resyncAnnouncesOnlyChangedBoxes()
    {
        auto page = openPage();
        Esquin_ConfigWidget* config = configTab(*page);
        QSignalSpy changed(config, &ConfigTabWidget::flagConfigChanged);
        // With flags unchanged no box moves and nothing is announced; after bit 6 is cleared
        // exactly one change is announced, box 0 unticks, and tab 2 is disabled.
        config->on_flagConfigChanged();
        QCOMPARE(changed.count(), 0);
        flagConfig = 0xBF;
        config->on_flagConfigChanged();
        QCOMPARE(changed.count(), 1);
        QVERIFY(!config->box(0)->isChecked());
        QCOMPARE(enabledTabs(*page), allTabsBut({2}));
    }

    void newPageStartsWithEverythingOn()
    {
        {
            auto first = openPage();
            // Clicking box 2 clears 0x10 and clicking box 6 clears 0x01 in the global, and the
            // global outlives the page.
            configTab(*first)->box(2)->click();
            configTab(*first)->box(6)->click();
            QCOMPARE(int(flagConfig), 0xFF & ~0x10 & ~0x01);
        }
        // The first page is gone, and the new one sets the flags back to 0xFF with all seven boxes
        // ticked.
        auto second = openPage();
        QCOMPARE(int(flagConfig), 0xFF);
        for (int i = 0; i < 7; ++i)
            QVERIFY(configTab(*second)->box(i)->isChecked());
        QCOMPARE(enabledTabs(*second), allTabsBut({}));
    }

    void languageChangeRetitles()
    {
        auto page = openPage();
        QEvent change(QEvent::LanguageChange);
        // Retitling after a language change must give the same tab titles and button labels and
        // leave flagConfig untouched.
        QApplication::sendEvent(page.get(), &change);
        QCOMPARE(page->tabWidget->tabText(0), QStringLiteral("Config Setting"));
        QCOMPARE(page->tabWidget->tabText(6), QStringLiteral("Language&&keybord"));
        QCOMPARE(page->tabWidget->tabText(7), QStringLiteral("TaskBar Setting"));
        QCOMPARE(page->tabWidget->tabText(8), QStringLiteral("Widget Setting"));
        QApplication::sendEvent(configTab(*page), &change);
        QCOMPARE(configTab(*page)->button(6)->text(), QStringLiteral("widgetSetting:"));
        QCOMPARE(int(flagConfig), 0xFF);
    }

    void pagesTalkToEachOther()
    {
        auto page = openPage();
        auto* menu = listed<Esquin_MenuSetting>(*page, 0);
        auto* layout = listed<Esquin_LayoutSetting>(*page, 2);
        auto* screen = listed<Esquin_ScreenSetting>(*page, 3);
        auto* widgets = listed<Esquin_OtherSetting>(*page, 7);
        Esquin_Menu* editor = menu->menuWidget();

        QSignalSpy shown(layout, &Esquin_LayoutSetting::menuIconCheckStateChanged);
        QTreeWidgetItem* clock = entry(editor, "Clock");
        // Unticking Clock and reporting a click on its row sends three check-state reports, the
        // first being Clock with false.
        MenuRow::setChecked(clock, false);
        emit editor->treeWidget()->itemClicked(clock, 0);
        QCOMPARE(shown.count(), 3); // Clock, then its two applets
        QCOMPARE(shown.first(), QVariantList({QStringLiteral("Clock"), false}));

        // A placed applet ticks its entry, without taking its application along.
        emit layout->appletChanged(QStringLiteral("DigitalClock applet"), true);
        QVERIFY(MenuRow::isChecked(entry(editor, "DigitalClock applet")));
        QVERIFY(!MenuRow::isChecked(clock));

        // A further application comes into the layout's catalogue with its
        // import and leaves it when the menu deletes it.
        Esquin_DropWidget* grid = layout->screenLayout->dropWidget;
        const int records = grid->catalogue().size();
        // The name, package and class given with the import add one record to the layout's
        // catalogue, and deleting with the same three strings removes it again.
        emit editor->addFinished(QStringLiteral("Game"), QStringLiteral("p"), QStringLiteral("p.Main"),
                                 QSize(1, 1));
        QCOMPARE(grid->catalogue().size(), records + 1);
        emit editor->signalDelThirdApp(QStringLiteral("Game"), QStringLiteral("p"), QStringLiteral("p.Main"));
        QCOMPARE(grid->catalogue().size(), records);

        QSignalSpy count(screen, &Esquin_ScreenSetting::changeScreenCount);
        QSignalSpy home(screen, &Esquin_ScreenSetting::changeHomeScreen);
        // The layout page's screen count and home screen are passed on as the screen page's
        // signals, and the widget page's soft-key type is passed on as the layout page's signal.
        emit layout->screenCountConfig(6);
        emit layout->homeScreenConfig(3);
        QCOMPARE(count.takeFirst().at(0).toInt(), 6);
        QCOMPARE(home.takeFirst().at(0).toInt(), 3);
        QSignalSpy softKeys(layout, &Esquin_LayoutSetting::signalMenuType);
        emit widgets->signalMenuType(2);
        QCOMPARE(softKeys.takeFirst().at(0).toInt(), 2);
    }

    void openedPackageSwitchesBoxesAndTabs()
    {
        // The package holds a menu with Settings and Contacts entries, and a settings file with
        // language and layout sections and disHomeButton 1.
        putFile("tmp/menu.xml",
                "<menu version=\"5\"><item func-name=\"Settings\" hide=\"0\"><config-file>settings_config.xml"
                "</config-file></item><item func-name=\"Contacts\" hide=\"0\"/></menu>");
        putFile(
            "tmp/settings_config.xml",
            "<settings><language-settings/><layout-settings><config-file>x</config-file></layout-settings>"
            "<disHomeButton>1</disHomeButton></settings>");
        auto page = openPage();
        page->openAll();
        // Opening this package clears 0x02 and 0x40, which unticks boxes 5 and 0 and disables tabs
        // 6 and 2, and the disHomeButton value ticks the menu panel's box.
        QCOMPARE(int(flagConfig), 0xFF & ~0x02 & ~0x40);
        Esquin_ConfigWidget* config = configTab(*page);
        QVERIFY(!config->box(0)->isChecked());
        QVERIFY(!config->box(5)->isChecked());
        QVERIFY(config->box(1)->isChecked());
        QCOMPARE(enabledTabs(*page), allTabsBut({2, 6}));
        QVERIFY(editorOf(*page)->panel().checkBoxDisableHomeButton->isChecked());
        // Reading is no edit, although the boxes moved.
        QVERIFY(page->allSaved());
    }

    void savedPackageOpensAgain()
    {
        {
            auto page = openPage();
            // Saving a new page writes menu.xml with version 5 and settings_config.xml with
            // disHomeButton 0.
            QVERIFY(page->saveAll());
            QVERIFY(fileText("tmp/menu.xml").contains("<menu version=\"5\">"));
            QVERIFY(fileText("tmp/settings_config.xml").contains("<disHomeButton>0</disHomeButton>"));

            Esquin_Menu* editor = editorOf(*page);
            editor->panel().checkBoxDisableHomeButton->click();
            QTreeWidgetItem* email = entry(editor, "Email");
            MenuRow::setChecked(email, false);
            emit editor->treeWidget()->itemClicked(email, 0);
            configTab(*page)->box(3)->click(); // task bar off
            QVERIFY(!page->allSaved());
            // The edits above leave the page unsaved until both saveAll and packageWritten have
            // run.
            QVERIFY(page->saveAll());
            page->packageWritten(); // as the shell does once the cust file is written
            QVERIFY(page->allSaved());
        }
        // The flags are set back to 0xFF so that only reading the package can clear bit 0x04.
        flagConfig = 0xFF;
        auto again = openPage();
        again->openAll();
        Esquin_Menu* editor = editorOf(*again);
        QVERIFY(!MenuRow::isChecked(entry(editor, "Email")));
        QVERIFY(MenuRow::isChecked(entry(editor, "Clock")));
        QVERIFY(editor->panel().checkBoxDisableHomeButton->isChecked());
        // The reopened package brings back each edit: Email unticked, Clock still ticked, the home
        // button box ticked, and the task-bar box's bit 0x04 cleared, which disables tab 7.
        QCOMPARE(int(flagConfig), 0xFF & ~0x04);
        QCOMPARE(enabledTabs(*again), allTabsBut({7}));
        QVERIFY(again->allSaved());
    }
};

VC_TEST_MAIN(TestWidgetEsquin)
#include "tst_WidgetEsquin.moc"
