// What the Gorvid product has of its own: five tabs over four listed pages and
// the flags they open with, the page file names an opened package gives, and
// an application imported from an APK through the page's own dialog, chosen
// as the custom application, saved and read back. Its Config Setting rows run
// in the table over the products.
#include "ApkFixture.h"
#include "AppGlobals.h"
#include "BusyState.h"
#include "GorvidModuleReset.h"
#include "Gorvid_AddThirdPartyDialog.h"
#include "Gorvid_Menu.h"
#include "Gorvid_MenuSetting.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "ModalAnswer.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "TestMain.h"
#include "WidgetGorvid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <memory>

using namespace Gorvid;

namespace {

std::unique_ptr<WidgetGorvid> openPage()
{
    auto page = std::make_unique<WidgetGorvid>();
    page->init();
    return page;
}

Gorvid_MenuSetting* menuPage(WidgetGorvid& page)
{
    return qobject_cast<Gorvid_MenuSetting*>(page.settings.value(0));
}

} // namespace

class TestWidgetGorvid : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    // Imported applications and new folders take their pictures from config/.
    void initTestCase() { QVERIFY(installShippedConfig(QStringLiteral("*.png"))); }
    void init()
    {
        QVERIFY(resetGorvidModule());
        m_prompt.clear();
    }

    void tabsAndPages()
    {
        flagConfig = 0x80; // left so by an earlier page
        auto page = openPage();
        QCOMPARE(int(flagConfig), 0x80 | 0x40 | 0x20 | 0x10 | 0x08 | 0x01);
        QStringList shown;
        for (int i = 0; i < page->tabWidget->count(); ++i)
            shown << page->tabWidget->tabText(i);
        QCOMPARE(shown, QStringList({"Config Setting", "App Setting", "Contacts Setting", "System Setting",
                                     "Peripheral Setting"}));
        const QStringList files = {"menu.xml", "phonebook_config.xml", "system_config.xml",
                                   "peripheral_config.xml"};
        QCOMPARE(page->settings.size(), files.size());
        for (int i = 0; i < files.size(); ++i) {
            QCOMPARE(page->settings.at(i)->filePath, QStringLiteral("./tmp/") + files.at(i));
            QCOMPARE(page->tabWidget->widget(i + 1), page->settings.at(i)->widget());
        }
        // Built beside the listed ones, owned by the page.
        QStringList unlisted;
        QList<QPointer<Setting>> owned;
        for (Setting* s : page->findChildren<Setting*>(QString(), Qt::FindDirectChildrenOnly)) {
            QVERIFY(!page->settings.contains(s));
            unlisted << s->title;
            owned << s;
        }
        QCOMPARE(unlisted, QStringList({"Layout Setting", "Screen Setting", "Account Setting",
                                        "Screensaver Setting"}));

        // The editor shows only the custom application's choice beside the tree.
        Gorvid_Menu* menu = menuPage(*page)->menuWidget();
        QCOMPARE(menu->contextActionsFor(nullptr), QStringList({"add3rdApp"}));
        QVERIFY(menu->customAppBox()->isVisibleTo(menu));
        QVERIFY(!menu->panel().comboBoxBootUp->isVisibleTo(menu));
        QVERIFY(!menu->panel().lineEditArg->isVisibleTo(menu));
        QVERIFY(page->allSaved());

        page.reset();
        for (const QPointer<Setting>& s : owned)
            QVERIFY(!s);
    }

    void pageFileNamesFromThePackage_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("path");
        QTest::newRow("own name") << "contacts_a.xml"
                                  << "./tmp/contacts_a.xml";
        QTest::newRow("outside the tree") << "../x.xml"
                                          << "./tmp/phonebook_config.xml";
    }
    void pageFileNamesFromThePackage()
    {
        QFETCH(QString, named);
        QFETCH(QString, path);
        writeFile(QStringLiteral("tmp/menu.xml"),
                  "<menu version=\"6\"><item func-name=\"Contacts\" hide=\"0\"><config-file>" + named.toUtf8() +
                      "</config-file></item></menu>");
        auto page = openPage();
        page->openAll();
        QCOMPARE(page->settings.at(1)->filePath, path);
        QVERIFY(Gorvid_phonebookConfigFile.isEmpty());
        for (const QString* other : {&Gorvid_systemConfigFile, &Gorvid_peripheralConfigFile,
                                     &Gorvid_layoutConfigFile, &Gorvid_backgroundConfigFile})
            QVERIFY(other->isEmpty());
    }

    // An application from an APK through the page's own dialog: announced to
    // the layout by its APK's name, offered as the custom application, and
    // named with its package and class in custom_app_file.xml.
    void importedApplicationAsCustomApp()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("the archiver 7z is missing");
        const QByteArray picture = writePicture(QStringLiteral("chosen.png"));
        auto page = openPage();
        QVERIFY(page->saveAll());
        Gorvid_MenuSetting* menuSetting = menuPage(*page);
        Gorvid_Menu* menu = menuSetting->menuWidget();
        QSignalSpy toLayout(menuSetting, &MenuSetting::menuAddFinished);
        QSignalSpy verdict(menu, &Gorvid_Menu::signal_parse_result);
        answerNext<Gorvid_AddThirdPartyDialog>([](Gorvid_AddThirdPartyDialog* d) {
            QCOMPARE(d->iconPath(), QStringLiteral("./config/third_party.png"));
            QVERIFY(d->findChild<QLineEdit*>()->isVisibleTo(d));
            d->setIconPath(QStringLiteral("chosen.png"));
            d->setDisplayName(QStringLiteral("Volume"));
            d->setApkPath(apkFixture("apk_launcher_widget.apk"));
            d->addButton()->click();
        });
        QMetaObject::invokeMethod(menu, "addThirdParty_Slot");
        QTRY_COMPARE_WITH_TIMEOUT(verdict.count(), 1, 20000);
        QVERIFY(verdict.first().at(0).toBool());
        QVERIFY(!BusyState::isBusy());
        QCOMPARE(toLayout.count(), 1);
        QCOMPARE(toLayout.first(),
                 QVariantList({"apk_launcher_widget", "a2dp.Vol", "a2dp.Vol.main", QSize(1, 1)}));
        QTreeWidgetItem* row = menu->treeWidget()->topLevelItem(0);
        QCOMPARE(row->text(0), QStringLiteral("Volume"));
        QCOMPARE(MenuRow::text(row, IconColumn), QStringLiteral("chosen.png"));

        const int offered = menu->customAppBox()->findText(QStringLiteral("Volume"));
        QVERIFY(offered >= 0);
        menu->customAppBox()->setCurrentIndex(offered);
        QVERIFY(page->saveAll());
        const QByteArray written = readFile(QStringLiteral("tmp/menu.xml"));
        QVERIFY(written.contains("<thirdApp func-name=\"apk_launcher_widget\" hide=\"0\" icon=\"icon/chosen.png\" "
                                 "display-name=\"Volume\"/>"));
        QVERIFY(written.contains("<customApp customAppIndex=\"" + QByteArray::number(offered) + "\">Volume</customApp>"));
        QCOMPARE(readFile(QStringLiteral("tmp/icon/chosen.png")), picture);
        const QByteArray custom = readFile(QStringLiteral("tmp/custom_app_file.xml"));
        QVERIFY(custom.contains("<string name=\"package\">a2dp.Vol</string>"));
        QVERIFY(custom.contains("<string name=\"main_class_name\">a2dp.Vol.main</string>"));

        // Read back, without a word to the layout: the same choice.
        toLayout.clear();
        page->openAll();
        QCOMPARE(toLayout.count(), 0);
        QCOMPARE(menu->customAppBox()->currentText(), QStringLiteral("Volume"));
        QVERIFY(page->allSaved());
    }
};

VC_TEST_MAIN(TestWidgetGorvid)
#include "tst_WidgetGorvid.moc"
