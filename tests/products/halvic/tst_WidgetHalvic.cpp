// What the Halvic product has of its own: seven tabs over six listed pages,
// the flags byte its Config Setting boxes give (the rows themselves run in the
// table over the products), a menu editor whose context menu offers no folder,
// the settings_config.xml name its Settings entry gives, and an application
// imported from an APK, deleted and read back.
#include "ApkFixture.h"
#include "AppGlobals.h"
#include "BusyState.h"
#include "EnabledTabs.h"
#include "HalvicFormerFiles.h"
#include "Halvic_AccountSetting.h"
#include "Halvic_AddThirdPartyDialog.h"
#include "Halvic_ConfigFlags.h"
#include "Halvic_ConfigWidget.h"
#include "Halvic_Menu.h"
#include "Halvic_MenuSetting.h"
#include "Halvic_ScreensaverSetting.h"
#include "Halvic_TaskBarSetting.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "ModalAnswer.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WidgetHalvic.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <memory>

using namespace Halvic;

namespace {

std::unique_ptr<WidgetHalvic> openPage()
{
    auto page = std::make_unique<WidgetHalvic>();
    page->init();
    return page;
}

Halvic_ConfigWidget* configTab(WidgetHalvic& page)
{
    return qobject_cast<Halvic_ConfigWidget*>(page.tabWidget->widget(0));
}

Halvic_MenuSetting* menuPage(WidgetHalvic& page)
{
    return qobject_cast<Halvic_MenuSetting*>(page.settings.value(0));
}

Halvic_Menu* editorOf(WidgetHalvic& page)
{
    return menuPage(page)->menuWidget();
}

QTreeWidgetItem* entry(Halvic_Menu* menu, const QString& kind, const char* key)
{
    return MenuRow::findByKey(menu->treeWidget()->invisibleRootItem(), kind, QLatin1String(key));
}

// The Settings entry of a menu.xml, naming file (none when null).
QByteArray menuNaming(const QString& file)
{
    QByteArray settings = "<item func-name=\"Settings\" hide=\"0\"";
    settings += file.isNull() ? "/>" : "><config-file>" + file.toUtf8() + "</config-file></item>";
    return "<menu version=\"7\">" + settings +
           "<item func-name=\"Contacts\" "
           "hide=\"0\"><config-file>phonebook_config.xml</config-file></item></menu>";
}

} // namespace

class TestWidgetHalvic : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    // Imported applications and new folders take their pictures from config/.
    void initTestCase() { QVERIFY(installShippedConfig(QStringLiteral("*.png"))); }
    void init()
    {
        QVERIFY(freshWorkingTree());
        flagConfig = 0xFF;
        for (QString* name :
             {&Halvic_phonebookConfigFile, &Halvic_settingsConfigFile, &Halvic_accountConfigFile,
              &Halvic_languageConfigFile, &Halvic_screensaverConfigFile, &Halvic_backgroundConfigFile,
              &Halvic_layoutConfigFile, &Halvic_fivewidgetorderConfigFile, &Halvic_taskbarConfigFile})
            name->clear();
        m_prompt.clear();
    }

    void tabsAndPages()
    {
        flagConfig = 0x80; // left so by an earlier page
        auto page = openPage();
        QCOMPARE(int(flagConfig), 0xFF);
        const QStringList titles = {"Config Setting", "App Setting",    "Contacts Setting",
                                    "Layout Setting", "Screen Setting", "Language&&keybord",
                                    "Widget Setting"};
        QStringList shown;
        for (int i = 0; i < page->tabWidget->count(); ++i)
            shown << page->tabWidget->tabText(i);
        QCOMPARE(shown, titles);
        QCOMPARE(enabledTabs(*page), QList<int>({0, 1, 2, 3, 4, 5, 6}));

        const QStringList files = {"menu.xml",
                                   "phonebook_config.xml",
                                   "layout_config.xml",
                                   "background_config.xml",
                                   "maintenance_config.xml",
                                   "fivewidgetorder_config.xml"};
        QCOMPARE(page->settings.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(page->settings.at(i)->filePath, QStringLiteral("./tmp/") + files.at(i));
            QCOMPARE(page->tabWidget->widget(i + 1), page->settings.at(i)->widget());
        }
        // Built beside the listed ones, owned by the page.
        QPointer<Halvic_AccountSetting> account = page->findChild<Halvic_AccountSetting*>();
        QPointer<Halvic_ScreensaverSetting> screensaver = page->findChild<Halvic_ScreensaverSetting*>();
        QPointer<Halvic_TaskBarSetting> taskbar = page->findChild<Halvic_TaskBarSetting*>();
        QVERIFY(account && screensaver && taskbar);
        QCOMPARE(account->filePath, QStringLiteral("./tmp/account_config.xml"));
        QCOMPARE(screensaver->title, QStringLiteral("Screensaver Setting"));
        QCOMPARE(taskbar->filePath, QStringLiteral("./tmp/taskbar_config.xml"));
        for (Setting* listed : qAsConst(page->settings))
            QVERIFY(listed != account && listed != screensaver && listed != taskbar);

        // The menu editor keeps its size and offers no folder command.
        Halvic_Menu* menu = editorOf(*page);
        QCOMPARE(menu->minimumSize(), QSize(828, 440));
        QCOMPARE(menu->maximumSize(), QSize(828, 440));
        QCOMPARE(menu->contextActionsFor(nullptr), QStringList({"add3rdApp"}));
        QVERIFY(page->allSaved());

        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(page.get(), &change);
        QCOMPARE(page->tabWidget->tabText(5), QStringLiteral("Language&&keybord"));
        QCOMPARE(page->tabWidget->tabText(6), QStringLiteral("Widget Setting"));

        page.reset();
        QVERIFY(!account && !screensaver && !taskbar);
    }

    void boxesGiveTheByte()
    {
        auto page = openPage();
        Halvic_ConfigWidget* config = configTab(*page);
        config->contactsCheckBox->click();
        config->languageCheckBox->click();
        QCOMPARE(int(flagConfig), 0xBD);
        QCOMPARE(enabledTabs(*page), QList<int>({0, 1, 3, 4, 6}));

        // The boxes follow the byte; the hidden ones are left alone.
        QSignalSpy changed(config, &ConfigTabWidget::flagConfigChanged);
        flagConfig = 0x80 | 0x04 | 0x08 | 0x10;
        config->on_flagConfigChanged();
        QCOMPARE(changed.count(), 2); // layout and widget; the others already showed their bits
        QVERIFY(config->screenCheckBox->isChecked());
        QVERIFY(!config->layoutCheckBox->isChecked() && !config->otherCheckBox->isChecked());
        QVERIFY(config->taskbarCheckBox->isChecked() && config->screenSaverCheckBox->isChecked());
        QCOMPARE(enabledTabs(*page), QList<int>({0, 1, 4}));
    }

    void contactsNamingNoFileSwitchesContactsOff()
    {
        writeFile(
            QStringLiteral("tmp/menu.xml"),
            "<menu version=\"7\"><item func-name=\"Settings\" hide=\"0\"><config-file>settings_config.xml"
            "</config-file></item><item func-name=\"Contacts\" hide=\"0\"/></menu>");
        writeFile(
            QStringLiteral("tmp/settings_config.xml"),
            "<settings><language-settings><config-file>language_config.xml</config-file></language-settings>"
            "</settings>");
        auto page = openPage();
        page->openAll();
        QCOMPARE(int(flagConfig), 0xBF);
        QVERIFY(!configTab(*page)->contactsCheckBox->isChecked());
        QCOMPARE(enabledTabs(*page), QList<int>({0, 1, 3, 4, 5, 6}));
        QVERIFY(page->allSaved());
        // Saved so, the Contacts entry names no file and the next read agrees.
        QVERIFY(page->saveAll());
        page->packageWritten(); // as the shell does once the cust file is written
        QVERIFY(
            readFile(QStringLiteral("tmp/menu.xml")).contains("<item func-name=\"Contacts\" hide=\"0\"/>"));
        flagConfig = 0xFF;
        page->openAll();
        QCOMPARE(int(flagConfig), 0xBF);
    }

    void contextActionsPerKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("actions");
        const QStringList importOnly = {"add3rdApp"};
        const QStringList importAndDelete = {"add3rdApp", "delete"};
        QTest::newRow("application") << "item"
                                     << "Phone" << importOnly;
        QTest::newRow("applet") << "applet"
                                << "MPK (5x3) applet" << importOnly;
        QTest::newRow("market") << "marketApp"
                                << "Shop" << importOnly;
        QTest::newRow("link") << "link"
                              << "Portal" << importAndDelete;
        QTest::newRow("folder") << "submenu"
                                << "tools" << importAndDelete;
        QTest::newRow("imported") << "thirdApp"
                                  << "game" << importAndDelete;
    }
    void contextActionsPerKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        QFETCH(QStringList, actions);
        writeFile(
            QStringLiteral("tmp/menu.xml"),
            "<menu version=\"7\"><link display-name=\"Portal\" "
            "hide=\"0\"><link-url>http://p</link-url></link>"
            "<submenu func-name=\"tools\" display-name=\"tools\" hide=\"0\"/>"
            "<thirdApp func-name=\"game\" display-name=\"Game\" hide=\"0\"/>"
            "<marketApp display-name=\"Shop\" hide=\"0\"><link-url>market://s</link-url></marketApp></menu>");
        Halvic_Menu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        const QTreeWidgetItem* row = MenuRow::findByKey(menu.treeWidget()->invisibleRootItem(), kind, key);
        QVERIFY(row);
        QCOMPARE(menu.contextActionsFor(row), actions);
    }

    void settingsFileTheSettingsEntryNames_data()
    {
        QTest::addColumn<QString>("named"); // the Settings entry's config-file; null: none
        QTest::addColumn<QString>("file");  // the settings_config.xml read and written
        QTest::newRow("a name of its own") << "s.xml"
                                           << "s.xml";
        QTest::newRow("outside the tree") << "../x"
                                          << "settings_config.xml";
        QTest::newRow("none") << QString() << "settings_config.xml";
        QTest::newRow("empty") << ""
                               << "settings_config.xml";
    }
    void settingsFileTheSettingsEntryNames()
    {
        QFETCH(QString, named);
        QFETCH(QString, file);
        // The named file switches the layout off, any other the language.
        writeFile(QStringLiteral("tmp/menu.xml"), menuNaming(named));
        for (const char* name : {"tmp/settings_config.xml", "tmp/s.xml", "x"})
            writeFile(QLatin1String(name), "<settings><language-settings/></settings>");
        writeFile(QStringLiteral("tmp/") + file, "<settings><layout-settings/></settings>");
        const QByteArray outside = readFile(QStringLiteral("x"));

        auto page = openPage();
        flagConfig = 0xEF; // the package open before had no wallpapers
        page->openAll();
        QCOMPARE(int(flagConfig), 0xDF);
        QCOMPARE(enabledTabs(*page), QList<int>({0, 1, 2, 4, 5, 6}));

        // The file written is the one the Settings entry names.
        configTab(*page)->otherCheckBox->click();
        QVERIFY(page->saveAll());
        page->packageWritten(); // as the shell does once the cust file is written
        const QByteArray menu = readFile(QStringLiteral("tmp/menu.xml"));
        QVERIFY(menu.contains("<config-file>" + file.toUtf8() + "</config-file>"));
        const QByteArray settings = readFile(QStringLiteral("tmp/") + file);
        QVERIFY(settings.contains("<fivewidgetorder-settings/>"));
        QVERIFY(settings.contains("<layout-settings/>"));
        QVERIFY(settings.contains("<config-file>language_config.xml</config-file>"));
        QCOMPARE(readFile(QStringLiteral("x")), outside);
        QVERIFY(Halvic_settingsConfigFile.isEmpty());

        // Read back, the same flags come again.
        flagConfig = 0xFF;
        page->openAll();
        QCOMPARE(int(flagConfig), 0xDE);
    }

    // An application from an APK through the page's own dialog: announced
    // once (its widget is only noted), written without a boot value, parked
    // when deleted, back on Undo, gone after the next save.
    void importedApplicationDeletedAndReadBack()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("the archiver 7z is missing");
        auto page = openPage();
        QVERIFY(page->saveAll());
        page->packageWritten(); // as the shell does once the cust file is written
        Halvic_MenuSetting* menuSetting = menuPage(*page);
        Halvic_Menu* menu = editorOf(*page);
        QSignalSpy toLayout(menuSetting, &MenuSetting::menuAddFinished);
        QSignalSpy verdict(menu, &Halvic_Menu::signal_parse_result);
        answerNext<Halvic_AddThirdPartyDialog>([](Halvic_AddThirdPartyDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Add Third Party Application"));
            QCOMPARE(d->iconPath(), QStringLiteral("./config/third_party.png"));
            d->setDisplayName(QStringLiteral("Volume"));
            d->setApkPath(apkFixture("apk_launcher_widget.apk"));
            d->addButton()->click();
        });
        QMetaObject::invokeMethod(menu, "addThirdParty_Slot");
        QTRY_COMPARE_WITH_TIMEOUT(verdict.count(), 1, 20000);
        QVERIFY(verdict.first().at(0).toBool());
        QVERIFY(!BusyState::isBusy());
        QCOMPARE(toLayout.count(), 1);
        QCOMPARE(toLayout.first(), QVariantList({"Volume", "a2dp.Vol", "a2dp.Vol.main", QSize(1, 1)}));
        QTreeWidgetItem* row = menu->treeWidget()->topLevelItem(0);
        QCOMPARE(row->text(0), QStringLiteral("Volume"));
        QCOMPARE(MenuRow::kind(row), QStringLiteral("thirdApp"));
        QVERIFY(!MenuRow::isSet(row, BootColumn));
        QVERIFY(!page->allSaved());
        QVERIFY(page->saveAll());
        page->packageWritten(); // as the shell does once the cust file is written
        const QByteArray written = readFile(QStringLiteral("tmp/menu.xml"));
        const int at = written.indexOf("<thirdApp ");
        QVERIFY(at >= 0);
        const QByteArray element = written.mid(at, written.indexOf('>', at) - at);
        QVERIFY(element.startsWith("<thirdApp func-name=\"apk_launcher_widget\" packageName=\"a2dp.Vol\" "
                                   "className=\"a2dp.Vol.main\" hide=\"0\""));
        QVERIFY(element.contains("display-name=\"Volume\""));
        QVERIFY(!element.contains("boot"));
        QVERIFY(QFile::exists(QStringLiteral("tmp/apk/apk_launcher_widget.apk")));

        // Deleted through the context menu, which offers it on this row.
        QSignalSpy gone(menuSetting, &MenuSetting::signalDelThirdApp);
        QStringList offered;
        answerNext<QMenu>([&offered](QMenu* popup) {
            for (QAction* a : popup->actions())
                offered << a->text();
            popup->actions().last()->trigger();
            popup->close();
        });
        page->resize(850, 550);
        page->tabWidget->setCurrentIndex(1);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        menu->treeWidget()->scrollToItem(row);
        QMetaObject::invokeMethod(menu, "customContextMenuRequested_Slot",
                                  Q_ARG(QPoint, menu->treeWidget()->visualItemRect(row).center()));
        QCOMPARE(offered, QStringList({"add3rdApp", "delete"}));
        QCOMPARE(gone.count(), 1);
        QCOMPARE(gone.first().at(0).toString(), QStringLiteral("Volume"));
        QVERIFY(!entry(menu, MenuKind::ThirdApp, "apk_launcher_widget"));
        QVERIFY(QFile::exists(QStringLiteral("tmp/apkTmp/apk_launcher_widget.apk")));
        QVERIFY(!page->allSaved());

        // Undo reads the saved menu again: the application and its APK return.
        toLayout.clear();
        menuSetting->setFormerValues();
        QVERIFY(entry(menu, MenuKind::ThirdApp, "apk_launcher_widget"));
        QVERIFY(QFile::exists(QStringLiteral("tmp/apk/apk_launcher_widget.apk")));
        QCOMPARE(toLayout.count(), 1);
        QVERIFY(page->allSaved());

        // Deleted again and saved: nothing of it stays in the package.
        answerNext<QMenu>([](QMenu* popup) {
            popup->actions().last()->trigger();
            popup->close();
        });
        row = entry(menu, MenuKind::ThirdApp, "apk_launcher_widget");
        menu->treeWidget()->scrollToItem(row);
        QMetaObject::invokeMethod(menu, "customContextMenuRequested_Slot",
                                  Q_ARG(QPoint, menu->treeWidget()->visualItemRect(row).center()));
        QVERIFY(page->saveAll());
        page->packageWritten(); // as the shell does once the cust file is written
        QVERIFY(!readFile(QStringLiteral("tmp/menu.xml")).contains("thirdApp"));
        QVERIFY(QDir(QStringLiteral("tmp/apk")).isEmpty());
        QVERIFY(!QFileInfo::exists(QStringLiteral("tmp/apkTmp")));
    }
};

VC_TEST_MAIN(TestWidgetHalvic)
#include "tst_WidgetHalvic.moc"
