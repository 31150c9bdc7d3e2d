// What the Esquin launcher menu editor has of its own: its catalogue file,
// the tree it opens with, its folder dialog and the reverse name lookup.
#include "AppGlobals.h"
#include "EsquinModuleReset.h"
#include "Esquin_AddLinkDialog.h"
#include "Esquin_Menu.h"
#include "Esquin_MenuSetting.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTimer>

namespace {

// Makes addSubmenu_Slot public, so folderDialog can call it directly.
class Editor : public Esquin_Menu
{
public:
    using Esquin_Menu::addSubmenu_Slot;
};

// Answers the next modal folder dialog: a name and Add, or Close.
void answerFolderDialog(const QString& name, QString* title)
{
    // The zero-delay timer fires only once addSubmenu_Slot has opened the modal dialog and its
    // event loop runs. It must therefore be queued before that call, which returns only after the
    // dialog closes.
    QTimer::singleShot(0, [name, title] {
        auto* dialog = qobject_cast<Esquin_AddLinkDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        *title = dialog->windowTitle();
        // An empty name closes the dialog instead of adding a folder.
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        // The dialog is expected to open with the folder picture installed by initTestCase, and
        // with Add disabled until a name is entered.
        QCOMPARE(dialog->iconPath(), QStringLiteral("./config/file.png"));
        QVERIFY(!dialog->addButton()->isEnabled());
        dialog->setDisplayName(name);
        dialog->addButton()->click();
    });
}

// Parses the resource catalogue into doc, which the caller keeps alive. If opening or parsing
// fails it returns a null element, whose loops find no children, so the count checks or QFAIL fail
// the test.
QDomElement catalogue(QDomDocument& doc)
{
    QFile file(QStringLiteral(":/Esquin_menuAll.xml"));
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return QDomElement();
    return doc.documentElement();
}

} // namespace

// m_prompt lives as long as the test object; init clears its record, so opensOnItsFirstEntry sees
// only prompts raised while the menu opened.
class TestEsquinMenu : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    // Imported applications and new folders take their pictures from config/.
    void initTestCase() { QVERIFY(installShippedConfig(QStringLiteral("*.png"))); }
    void init()
    {
        // Resets the module before each test, so no state left by one editor reaches the next.
        QVERIFY(resetEsquinModule());
        m_prompt.clear();
    }

    void catalogueFile()
    {
        QDomDocument doc;
        const QDomElement root = catalogue(doc);
        QCOMPARE(root.tagName(), QStringLiteral("menu"));
        // The adjacent literals join into VT Market and Lync Setup. Splitting on | gives 26 items,
        // and the applets string gives 15 more.
        const QString items = QStringLiteral("Settings|Contacts|Call History|Phone|VtMessage|BlackList|VT "
                                             "Market|PNP|BroadsoftXmpp|Gallery|Music|"
                                             "Email|Diagnosis|Downloads|Browser|IP Location|Lync "
                                             "Setup|FileManager|Calendar|Calculator|Clock|Backup|"
                                             "Camera|FTPServer|MPK|Recorder");
        const QString applets = QStringLiteral(
            "MPK(6X1) applet|MPK(4X1) applet|MPK(2X1) applet|DigitalClock applet|AnalogClock applet|"
            "Calendar applet|Music applet|RSSNews applet|Bookmarks(3X2) applet|WeatherForecast applet|"
            "Account(6X1) applet|Account(4X1) applet|Account(2X1) applet|SystemSettings(5X1) applet|"
            "SystemSettings(3X1) applet");
        QStringList kinds;
        QStringList names;
        QSet<QString> classes;
        // Collects tag, func-name and className of each child in document order, so the compares
        // below check order as well as content.
        for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            kinds << e.tagName();
            names << e.attribute(QStringLiteral("func-name"));
            classes << e.attribute(QStringLiteral("className"));
            // Every entry, item or applet, must carry a non-empty packageName.
            QVERIFY(!e.attribute(QStringLiteral("packageName")).isEmpty());
            if (e.tagName() == QLatin1String("applet")) {
                // Sizes in home-screen cells, within the 5 by 3 grid.
                const int w = e.attribute(QStringLiteral("applet-width")).toInt();
                const int h = e.attribute(QStringLiteral("applet-height")).toInt();
                QVERIFY(w >= 1 && w <= 5 && h >= 1 && h <= 3);
            }
        }
        // The expected list is the 26 items followed by the 15 applets, 41 names in catalogue
        // order.
        QCOMPARE(names, (items + QLatin1Char('|') + applets).split(QLatin1Char('|')));
        // 26 items, with the last at index 25, means all items come before every applet.
        QCOMPARE(kinds.count(QStringLiteral("item")), 26);
        QCOMPARE(kinds.lastIndexOf(QStringLiteral("item")), 25);
        // The set drops duplicates, so 41 distinct values across 41 entries means no two entries
        // share a className.
        QCOMPARE(classes.size(), 41);
    }

    void sizedAppletsTakeTheCellsTheirLabelsShow_data()
    {
        QTest::addColumn<QString>("funcName");
        QTest::addColumn<QSize>("cells");
        // The size in a func-name need not match the cells: MPK(6X1) takes 5 by 3, and the row
        // names give the real sizes.
        QTest::newRow("MPK 5X3") << "MPK(6X1) applet" << QSize(5, 3);
        QTest::newRow("MPK 4X3") << "MPK(4X1) applet" << QSize(4, 3);
        QTest::newRow("MPK 2X3") << "MPK(2X1) applet" << QSize(2, 3);
        QTest::newRow("Account 5X3") << "Account(6X1) applet" << QSize(5, 3);
        QTest::newRow("Account 5X2") << "Account(4X1) applet" << QSize(5, 2);
        QTest::newRow("Account 3X2") << "Account(2X1) applet" << QSize(3, 2);
        QTest::newRow("Bookmarks 3X2") << "Bookmarks(3X2) applet" << QSize(3, 2);
        QTest::newRow("settings 5X1") << "SystemSettings(5X1) applet" << QSize(5, 1);
        QTest::newRow("settings 3X1") << "SystemSettings(3X1) applet" << QSize(3, 1);
    }
    void sizedAppletsTakeTheCellsTheirLabelsShow()
    {
        QFETCH(QString, funcName);
        QFETCH(QSize, cells);
        QDomDocument doc;
        // Only the first entry with this func-name is checked; if none matches, the loop ends and
        // QFAIL fires.
        for (QDomElement e = catalogue(doc).firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.attribute(QStringLiteral("func-name")) != funcName)
                continue;
            QCOMPARE(QSize(e.attribute(QStringLiteral("applet-width")).toInt(),
                           e.attribute(QStringLiteral("applet-height")).toInt()),
                     cells);
            return;
        }
        QFAIL("not in the catalogue");
    }

    void dockApplicationsCarryTheLauncherDefaults_data()
    {
        QTest::addColumn<QString>("funcName");
        QTest::addColumn<QString>("packageName");
        QTest::addColumn<QString>("className");
        QTest::newRow("Phone") << "Phone"
                               << "com.ruzevi.module.phone"
                               << "com.ruzevi.module.phone.ui.VectorActivity";
        QTest::newRow("Call History") << "Call History"
                                      << "com.ruzevi.module.callhistory"
                                      << "com.ruzevi.module.callhistory.CallLogEnterChoiceActivity";
        QTest::newRow("Contacts") << "Contacts"
                                  << "com.android.contacts"
                                  << "com.android.contacts.activities.EnterChoiceActivity";
        QTest::newRow("Browser") << "Browser"
                                 << "com.android.browser"
                                 << "com.android.browser.BrowserActivity";
    }
    void dockApplicationsCarryTheLauncherDefaults()
    {
        QFETCH(QString, funcName);
        QFETCH(QString, packageName);
        QFETCH(QString, className);
        Esquin_Menu menu;
        // Walks every row of the editor's starting tree in preorder and checks the package and
        // class columns of the first row with this funcName.
        for (QTreeWidgetItem* row : MenuRow::preorder(menu.treeWidget()->invisibleRootItem())) {
            if (MenuRow::funcName(row) != funcName)
                continue;
            QCOMPARE(MenuRow::text(row, PackageNameColumn), packageName);
            QCOMPARE(MenuRow::text(row, ClassNameColumn), className);
            return;
        }
        QFAIL("no such entry");
    }

    void opensOnItsFirstEntry()
    {
        Esquin_Menu menu;
        MenuTreeWidget* tree = menu.treeWidget();
        // The editor opens with one top-level row for each of the 41 catalogue entries.
        QCOMPARE(tree->topLevelItemCount(), 41);
        QTreeWidgetItem* first = tree->topLevelItem(0);
        // The shown text and the func-name differ here: the row shows Account(3X2) applet but
        // stores Account(2X1) applet.
        QCOMPARE(first->text(0), QStringLiteral("Account(3X2) applet"));
        QCOMPARE(MenuRow::funcName(first), QStringLiteral("Account(2X1) applet"));
        QCOMPARE(MenuRow::kind(first), QStringLiteral("applet"));
        QCOMPARE(tree->currentItem(), first);
        QCOMPARE(menu.size(), QSize(800, 480));
        // A freshly opened menu counts as saved, has select-all checked and has shown no prompt.
        QVERIFY(menu.isSaved());
        QVERIFY(menu.selectAllCheckBox()->isChecked());
        QVERIFY(m_prompt.shown.isEmpty());
    }

    void reverseNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("funcName");
        // Text without a mapping comes back unchanged, as Clock, Voice Mail, DigitalClock,
        // Account(Fixed) and Calendar applet show. Mapped labels turn into their func-name, for
        // example SMS into VtMessage.
        QTest::newRow("same name") << "Clock"
                                   << "Clock";
        QTest::newRow("not in the catalogue") << "Voice Mail"
                                              << "Voice Mail";
        QTest::newRow("SMS") << "SMS"
                             << "VtMessage";
        QTest::newRow("BS") << "BS-IM&P"
                            << "BroadsoftXmpp";
        QTest::newRow("MPK 5X3") << "MPK(5X3)"
                                 << "MPK(6X1)";
        QTest::newRow("MPK 2X3") << "MPK(2X3)"
                                 << "MPK(2X1)";
        QTest::newRow("Account 5X2") << "Account(5X2)"
                                     << "Account(4X1)";
        QTest::newRow("Account 3X2") << "Account(3X2)"
                                     << "Account(2X1)";
        QTest::newRow("clock applet") << "DigitalClock"
                                      << "DigitalClock";
        QTest::newRow("fixed account") << "Account(Fixed)"
                                       << "Account(Fixed)";
        QTest::newRow("calendar applet") << "Calendar applet"
                                         << "Calendar applet";
        // The lookup needs an exact match: the full applet label, lower-case sms, the func-name
        // VtMessage itself and empty text all give an empty string.
        QTest::newRow("full applet label") << "MPK(5X3) applet"
                                           << "";
        QTest::newRow("other case") << "sms"
                                    << "";
        QTest::newRow("func-name") << "VtMessage"
                                   << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void reverseNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, funcName);
        Esquin_Menu menu;
        QCOMPARE(menu.displayNameToFuncName(text), funcName);
    }

    void folderDialog()
    {
        Editor menu;
        QString title;
        // Closing the dialog still shows its title AddFolder but leaves the tree at 41 rows.
        answerFolderDialog(QString(), &title);
        menu.addSubmenu_Slot();
        QCOMPARE(title, QStringLiteral("AddFolder"));
        QCOMPARE(menu.treeWidget()->topLevelItemCount(), 41);

        answerFolderDialog(QStringLiteral("Tools"), &title);
        menu.addSubmenu_Slot();
        // The new folder goes in at the top and becomes the current row.
        QTreeWidgetItem* folder = menu.treeWidget()->topLevelItem(0);
        QCOMPARE(folder->text(0), QStringLiteral("Tools"));
        QCOMPARE(MenuRow::kind(folder), QStringLiteral("submenu"));
        QCOMPARE(MenuRow::text(folder, IconColumn), QStringLiteral("./config/file.png"));
        // The flags are compared as one raw integer, so any change to the new folder's flags fails
        // this check.
        QCOMPARE(int(folder->flags()), 0x39);
        QCOMPARE(folder->checkState(0), Qt::Checked);
        QCOMPARE(menu.treeWidget()->currentItem(), folder);
    }

    void menuPageWritesVersionFive()
    {
        // widget() builds the page before saveResult writes menu.xml; the result is read back
        // through the relative tmp/ path.
        Esquin::Esquin_MenuSetting page(tmpDir + QStringLiteral("/menu.xml"), QStringLiteral("App Setting"));
        page.widget();
        QVERIFY(page.menuWidget());
        QVERIFY(page.saveResult());
        QFile menu(QStringLiteral("tmp/menu.xml"));
        QVERIFY(menu.open(QIODevice::ReadOnly));
        QDomDocument doc;
        QVERIFY(doc.setContent(&menu));
        // The saved root carries version 5 and one child for each of the 41 entries, and the same
        // save also writes settings_config.xml.
        QCOMPARE(doc.documentElement().attribute(QStringLiteral("version")), QStringLiteral("5"));
        QCOMPARE(doc.documentElement().childNodes().count(), 41);
        QVERIFY(QFile::exists(QStringLiteral("tmp/settings_config.xml")));
    }
};

VC_TEST_MAIN(TestEsquinMenu)
#include "tst_EsquinMenu.moc"
