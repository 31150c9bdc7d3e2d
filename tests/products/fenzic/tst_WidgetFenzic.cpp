// The Fenzic product page: its nine tabs, the named Config Setting boxes and
// the flags byte (the rows run in the table over the products), the wiring
// between the pages, and the menu page's save and open.
#include "AppGlobals.h"
#include "FenzicFormerFiles.h"
#include "Fenzic_ConfigFlags.h"
#include "Fenzic_ConfigToolMenuButton.h"
#include "Fenzic_ConfigWidget.h"
#include "Fenzic_LayoutSetting.h"
#include "Fenzic_Menu.h"
#include "Fenzic_MenuSetting.h"
#include "Fenzic_OtherSetting.h"
#include "Fenzic_ScreenSetting.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WidgetFenzic.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTabWidget>

namespace {


// Builds and initialises a product page per test. The helpers pick the config widget from tab 0
// and the menu and layout settings from positions 0 and 2 of the settings list, which has one
// fewer entry than there are tabs.
struct Page
{
    WidgetFenzic page;
    Page() { page.init(); }
    QTabWidget* tabs() { return page.tabWidget; }
    Fenzic::Fenzic_ConfigWidget* config() { return qobject_cast<Fenzic::Fenzic_ConfigWidget*>(tabs()->widget(0)); }
    Fenzic::Fenzic_MenuSetting* menu() { return static_cast<Fenzic::Fenzic_MenuSetting*>(page.settings.at(0)); }
    Fenzic::Fenzic_LayoutSetting* layout() { return static_cast<Fenzic::Fenzic_LayoutSetting*>(page.settings.at(2)); }
};

} // namespace

class TestWidgetFenzic : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    // Creates the folders a package holds and empties the former-file globals and the prompt, so
    // that each page starts from the same empty package.
    void init()
    {
        QDir(QStringLiteral("tmp")).removeRecursively();
        for (const char* sub : {"wallpaper", "icon", "webfile", "apk", "input_method"})
            QVERIFY(QDir().mkpath(QStringLiteral("tmp/") + QLatin1String(sub)));
        Fenzic_settingsConfigFile.clear();
        Fenzic_phonebookConfigFile.clear();
        m_prompt.clear();
    }

    void pageOpensWithNineEnabledTabs()
    {
        Fenzic::flagConfig = 0x80; // whatever an earlier page left
        Page p;
        QCOMPARE(p.tabs()->count(), 9);
        QVERIFY(p.config());
        // Building the page sets all eight flag bits, so every tab is enabled whatever value was
        // there before.
        QCOMPARE(int(Fenzic::flagConfig), 0xFF);
        const QStringList titles = {"Config Setting",      "App Setting",       "Contacts Setting",
                                    "Layout Setting",      "Screen Setting",    "Screensaver Setting",
                                    "Language&&keybord",   "TaskBar Setting",   "Widget Setting"};
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(p.tabs()->tabText(i), titles.at(i));
            QVERIFY(p.tabs()->isTabEnabled(i));
        }
        QCOMPARE(p.page.settings.size(), 8);
        QCOMPARE(p.menu()->filePath, QStringLiteral("./tmp/menu.xml"));
        QCOMPARE(p.page.settings.at(7)->filePath, QStringLiteral("./tmp/fivewidgetorder_config.xml"));
        // Tab 1 is the menu setting's own widget, so tab indexes are offset by one from the
        // settings list, for example tab 4 (screen) is settings.at(3).
        QCOMPARE(p.tabs()->widget(1), p.menu()->widget());
        QVERIFY(p.menu()->isSaved());

        QEvent change(QEvent::LanguageChange);
        // In the tab titles "&&" is a literal ampersand, not a shortcut marker, and the titles
        // come back unchanged after retranslation.
        QApplication::sendEvent(&p.page, &change);
        QCOMPARE(p.tabs()->tabText(6), QStringLiteral("Language&&keybord"));
        QCOMPARE(p.tabs()->tabText(7), QStringLiteral("TaskBar Setting"));
        QCOMPARE(p.tabs()->tabText(0), QStringLiteral("Config Setting"));
    }

    // The rows themselves run in the table over the products.
    void namedBoxesFollowTheByte()
    {
        Page p;
        Fenzic::Fenzic_ConfigWidget* c = p.config();
        // The named members are the same objects as the indexed ones: the other box and button are
        // index 6, and the language box is index 5.
        QCOMPARE(c->otherCheckBox, c->box(6));
        QCOMPARE(c->otherButton, c->button(6));
        QCOMPARE(c->languageCheckBox, c->box(5));

        // A re-sync that finds the boxes as they are announces nothing.
        QSignalSpy spy(c, &ConfigTabWidget::flagConfigChanged);
        c->on_flagConfigChanged();
        QCOMPARE(spy.count(), 0);
        // 0xE7 clears bits 0x08 and 0x10 of 0xFF. Two boxes change, so flagConfigChanged is
        // emitted twice, and the screen and screensaver tabs 4 and 5 are disabled.
        Fenzic::flagConfig = 0xE7;
        c->on_flagConfigChanged();
        QCOMPARE(spy.count(), 2);
        QVERIFY(!c->screenCheckBox->isChecked());
        QVERIFY(!c->screenSaverCheckBox->isChecked());
        QVERIFY(!p.tabs()->isTabEnabled(4));
        QVERIFY(!p.tabs()->isTabEnabled(5));
        QCOMPARE(int(Fenzic::flagConfig), 0xE7);
    }

    // The menu lists Settings pointing at settings_config.xml and Contacts with an empty
    // config-file. After opening, 0xFF & ~0x10 & ~0x40 = 0xAF, which turns off the screen and
    // contacts boxes and tabs 4 and 2, while layout stays on and the menu stays saved.
    void openedPackageSetsBoxesAndTabs()
    {
        writeFile(QStringLiteral("tmp/menu.xml"),
                  "<menu version=\"4\"><item func-name=\"Settings\" hide=\"0\"><config-file>settings_config.xml"
                  "</config-file></item><item func-name=\"Contacts\" hide=\"0\"><config-file/></item></menu>");
        writeFile(QStringLiteral("tmp/settings_config.xml"),
                  "<settings><background-settings/><disHomeButton>1</disHomeButton></settings>");
        Page p;
        p.page.openAll();
        QCOMPARE(int(Fenzic::flagConfig), 0xFF & ~0x10 & ~0x40);
        QVERIFY(!p.config()->screenCheckBox->isChecked());
        QVERIFY(!p.config()->contactsCheckBox->isChecked());
        QVERIFY(p.config()->layoutCheckBox->isChecked());
        QVERIFY(!p.tabs()->isTabEnabled(4));
        QVERIFY(!p.tabs()->isTabEnabled(2));
        QVERIFY(p.tabs()->isTabEnabled(3));
        QVERIFY(p.menu()->isSaved());

        // Saving writes the page's choices back, the contacts entry without
        // its file while that page is off.
        QVERIFY(p.menu()->saveResult());
        const QByteArray menu = readFile(QStringLiteral("tmp/menu.xml"));
        QVERIFY(menu.contains("<item func-name=\"Contacts\" hide=\"0\"/>"));
        QVERIFY(readFile(QStringLiteral("tmp/settings_config.xml")).contains("<background-settings/>"));
        QVERIFY(readFile(QStringLiteral("tmp/settings_config.xml")).contains("<disHomeButton>1</disHomeButton>"));
    }

    void pagesAreWiredToEachOther()
    {
        Page p;
        // Unchecking Email in the menu tree and clicking it is reported to the layout with the
        // function name "Email". In the other direction, the layout's appletChanged with true
        // checks the row again.
        QSignalSpy checks(p.layout(), &Fenzic::Fenzic_LayoutSetting::menuIconCheckStateChanged);
        Fenzic_Menu* menu = p.menu()->menuWidget();
        QTreeWidgetItem* email = nullptr;
        for (QTreeWidgetItem* row : MenuRow::preorder(menu->treeWidget()->invisibleRootItem())) {
            if (MenuRow::funcName(row) == QLatin1String("Email"))
                email = row;
        }
        email->setCheckState(0, Qt::Unchecked);
        emit menu->treeWidget()->itemClicked(email, 0);
        QCOMPARE(checks.count(), 1);
        QCOMPARE(checks.at(0).at(0).toString(), QStringLiteral("Email"));

        emit p.layout()->appletChanged(QStringLiteral("Email"), true);
        QVERIFY(MenuRow::isChecked(email));

        // A further application deleted in the menu leaves the layout's catalogue.
        Fenzic_DropWidget* grid = p.layout()->screenLayout->dropWidget;
        const int records = grid->catalogue().size();
        // Adding an application through the menu adds one record to the layout grid's catalogue,
        // and deleting it removes exactly that one record.
        emit menu->addFinished(QStringLiteral("Game"), QStringLiteral("p.game"),
                               QStringLiteral("p.game.Main"), QSize(1, 1));
        QCOMPARE(grid->catalogue().size(), records + 1);
        emit menu->signalDelThirdApp(QStringLiteral("Game"), QStringLiteral("p.game"),
                                     QStringLiteral("p.game.Main"));
        QCOMPARE(grid->catalogue().size(), records);

        auto* screen = static_cast<Fenzic::Fenzic_ScreenSetting*>(p.page.settings.at(3));
        QSignalSpy count(screen, &Fenzic::Fenzic_ScreenSetting::changeScreenCount);
        QSignalSpy home(screen, &Fenzic::Fenzic_ScreenSetting::changeHomeScreen);
        // The layout's screen count and home screen reports reach the screen setting, which
        // re-emits them once each with the same value, for example home screen 4. The other
        // setting's signalMenuType reaches the layout in the same way.
        emit p.layout()->screenCountConfig(5);
        emit p.layout()->homeScreenConfig(4);
        QCOMPARE(count.count(), 1);
        QCOMPARE(home.count(), 1);
        QCOMPARE(home.at(0).at(0).toInt(), 4);
        QSignalSpy menuType(p.layout(), &Fenzic::Fenzic_LayoutSetting::signalMenuType);
        emit static_cast<Fenzic::Fenzic_OtherSetting*>(p.page.settings.at(7))->signalMenuType(2);
        QCOMPARE(menuType.count(), 1);
    }

    void menuPageSaveAndUndo()
    {
        Page p;
        // Repeated calls to widget() return the same object. A save with no edits still writes
        // both menu.xml and settings_config.xml.
        QVERIFY(p.menu()->widget() == p.menu()->widget());
        QVERIFY(p.menu()->saveResult());
        QVERIFY(QFile::exists(QStringLiteral("tmp/menu.xml")));
        QVERIFY(QFile::exists(QStringLiteral("tmp/settings_config.xml")));

        // Undo takes back an unsaved hiding.
        Fenzic_Menu* menu = p.menu()->menuWidget();
        QTreeWidgetItem* row = menu->treeWidget()->topLevelItem(5);
        row->setCheckState(0, Qt::Unchecked);
        emit menu->treeWidget()->itemClicked(row, 0);
        QVERIFY(!p.page.allSaved());
        // restoreCurrent acts on the setting of the current tab, so tab 1 is selected first so
        // that the menu's hiding of row 5 is the change taken back.
        p.tabs()->setCurrentIndex(1);
        p.page.restoreCurrent();
        QVERIFY(MenuRow::isChecked(menu->treeWidget()->topLevelItem(5)));
        QVERIFY(p.menu()->isSaved());
    }

    void failedSaveKeepsParkedFiles()
    {
        Page p;
        QVERIFY(QDir().mkpath(QStringLiteral("tmp/apkTmp")));
        writeFile(QStringLiteral("tmp/apkTmp/parked.apk"), "apk");
        writeFile(QStringLiteral("tmp/menuTemp.xml"), "old");
        // A folder named menu.xml makes the menu write fail. Toggling row 0 gives the page an edit
        // to save.
        QVERIFY(QDir().mkpath(QStringLiteral("tmp/menu.xml")));
        Fenzic_Menu* menu = p.menu()->menuWidget();
        QTreeWidgetItem* row = menu->treeWidget()->topLevelItem(0);
        row->setCheckState(0, row->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        emit menu->treeWidget()->itemClicked(row, 0);
        QVERIFY(!p.menu()->saveResult());
        QVERIFY(!p.menu()->isSaved());
        // After a failed save the parked apk and menuTemp.xml are still there. Once a save
        // succeeds, both the apkTmp folder and menuTemp.xml are removed.
        QVERIFY(QFile::exists(QStringLiteral("tmp/apkTmp/parked.apk")));
        QVERIFY(QFile::exists(QStringLiteral("tmp/menuTemp.xml")));

        QDir(QStringLiteral("tmp/menu.xml")).removeRecursively();
        QVERIFY(p.menu()->saveResult());
        QVERIFY(p.menu()->isSaved());
        QVERIFY(!QFile::exists(QStringLiteral("tmp/apkTmp")));
        QVERIFY(!QFile::exists(QStringLiteral("tmp/menuTemp.xml")));
    }
};

VC_TEST_MAIN(TestWidgetFenzic)
#include "tst_WidgetFenzic.moc"
