// What the Delmor product page has of its own: seven tabs, the menu first and
// no Config Setting tab, the account page built beside them, the file name a
// package gives its contacts page, the menu's reports reaching the layout
// page, and the two files a new package carries.
#include "AppGlobals.h"
#include "DelmorModuleReset.h"
#include "Delmor_Menu.h"
#include "Delmor_MenuSetting.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "ScriptedPrompt.h"
#include "TestMain.h"
#include "WidgetDelmor.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <memory>

using namespace Delmor;

namespace {

// Builds the product page and runs init, which every test here needs before it reads the tabs, the
// settings list or the menu editor; the unique_ptr lets a test destroy the page at a chosen moment
// and check what died with it.
std::unique_ptr<WidgetDelmor> openPage()
{
    auto page = std::make_unique<WidgetDelmor>();
    page->init();
    return page;
}

Delmor_Menu* editorOf(WidgetDelmor& page)
{
    // Entry 0 of settings is taken to be the menu page, the "App Setting" tab on menu.xml, whose
    // editor the tests drive directly.
    return qobject_cast<Delmor_MenuSetting*>(page.settings.value(0))->menuWidget();
}

} // namespace

class TestWidgetDelmor : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    void init()
    {
        // Each test starts from a fresh working tree with no page file names left over from an
        // opened package, and with no scripted prompt answers from the previous test.
        QVERIFY(resetDelmorModule());
        m_prompt.clear();
    }

    void tabsAndPages()
    {
        auto page = openPage();
        QStringList shown;
        for (int i = 0; i < page->tabWidget->count(); ++i)
            shown << page->tabWidget->tabText(i);
        // The doubled ampersand is how Qt shows one literal "&" in a tab title without making it a
        // mnemonic.
        QCOMPARE(shown, QStringList({"App Setting", "Contacts Setting", "Layout Setting", "Screen Setting",
                                     "Screensaver Setting", "Language&&keybord", "Other Setting"}));
        const QStringList files = {"menu.xml",           "phonebook_config.xml",   "layout_config.xml",
                                   "background_config.xml", "screensaver_config.xml", "maintenance_config.xml",
                                   "fivewidgetorder_config.xml"};
        // Entry i of settings is tab i: same count, each page's file under ./tmp/ and each tab
        // showing that page's widget.
        QCOMPARE(page->settings.size(), files.size());
        for (int i = 0; i < files.size(); ++i) {
            QCOMPARE(page->settings.at(i)->filePath, QStringLiteral("./tmp/") + files.at(i));
            QCOMPARE(page->tabWidget->widget(i), page->settings.at(i)->widget());
        }
        // The account page: built, owned by the page, never listed.
        const QList<Setting*> unlisted = page->findChildren<Setting*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(unlisted.size(), 1);
        QCOMPARE(unlisted.first()->filePath, QStringLiteral("./tmp/account_config.xml"));
        QPointer<Setting> account = unlisted.first();

        // The menu offers its folder command under its own name, and no boot choice.
        Delmor_Menu* menu = editorOf(*page);
        // With no row under the cursor, the menu offers exactly these two commands.
        QCOMPARE(menu->contextActionsFor(nullptr), QStringList({"addSubmenu", "add3rdApp"}));
        QVERIFY(!menu->panel().comboBoxBootUp->isVisibleTo(menu));
        QVERIFY(menu->panel().lineEditArg->isVisibleTo(menu));

        QEvent change(QEvent::LanguageChange);
        // After retranslation the titles are the same strings as before.
        QApplication::sendEvent(page.get(), &change);
        QCOMPARE(page->tabWidget->tabText(5), QStringLiteral("Language&&keybord"));
        QCOMPARE(page->tabWidget->tabText(0), QStringLiteral("App Setting"));

        page.reset();
        // The QPointer is null once the page is destroyed, so the account page died with its
        // owner.
        QVERIFY(!account);
    }

    void newPackageCarriesMenuAndSettings()
    {
        auto page = openPage();
        // A new page with nothing edited still writes menu.xml at version 3 and
        // settings_config.xml with an empty account config-file; the second check includes the
        // exact indentation.
        QVERIFY(page->saveAll());
        QVERIFY(readFile(QStringLiteral("tmp/menu.xml")).contains("<menu version=\"3\">"));
        QVERIFY(readFile(QStringLiteral("tmp/settings_config.xml"))
                    .contains("<account-settings>\n        <config-file></config-file>\n    </account-settings>"));
        QVERIFY(page->allSaved());
    }

    void contactsFileFromThePackage_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("path");
        // A plain name from the package becomes the contacts page's file under ./tmp/; one that
        // climbs out with ".." is refused and the default name is kept.
        QTest::newRow("own name") << "pb.xml"
                                  << "./tmp/pb.xml";
        QTest::newRow("outside the tree") << "../x.xml"
                                          << "./tmp/phonebook_config.xml";
    }
    void contactsFileFromThePackage()
    {
        QFETCH(QString, named);
        QFETCH(QString, path);
        // The menu file must exist before the page is built, because openAll reads it to learn the
        // contacts file name.
        writeFile(QStringLiteral("tmp/menu.xml"),
                  "<menu version=\"3\"><item func-name=\"phonebook\" hide=\"0\"><config-file>" + named.toUtf8() +
                      "</config-file></item></menu>");
        auto page = openPage();
        page->openAll();
        QCOMPARE(page->settings.at(1)->filePath, path);
        // The global former name is left empty in both cases.
        QVERIFY(Delmor_phonebookConfigFile.isEmpty());
        QVERIFY(page->allSaved());
    }

    void menuAndLayoutReportToEachOther()
    {
        auto page = openPage();
        Setting* layout = page->settings.at(2);
        // The string-based SIGNAL form has to match the declared signature exactly, or the spy
        // connects to nothing.
        QSignalSpy toLayout(layout, SIGNAL(menuIconCheckStateChanged(QString, bool)));
        Delmor_Menu* menu = editorOf(*page);
        QTreeWidgetItem* music =
            MenuRow::findByKey(menu->treeWidget()->invisibleRootItem(), MenuKind::Item, QStringLiteral("Music"));
        MenuRow::setChecked(music, false);
        // Unchecking Music sends two reports, the applet first and then the application.
        QCOMPARE(toLayout.count(), 2);
        QCOMPARE(toLayout.at(0), QVariantList({"Music_applet", false}));
        QCOMPARE(toLayout.at(1), QVariantList({"Music", false}));
        // A widget placed on a home screen shows its application again.
        QVERIFY(QMetaObject::invokeMethod(layout, "appletChanged", Q_ARG(QString, "Music_applet"), Q_ARG(bool, true)));
        QVERIFY(MenuRow::isChecked(music));
    }
};

VC_TEST_MAIN(TestWidgetDelmor)
#include "tst_WidgetDelmor.moc"
