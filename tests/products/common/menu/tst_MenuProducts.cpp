// The launcher menu machinery run over each product's menu data: catalogue
// order and labels, menu.xml version, settings_config.xml sections, the
// linked-entry rules and the boot choices. A row of each table is one product.
//
// The products' data sets are plain data with their module globals; this
// test compiles them in, so that it needs no product library and every
// product is checked by the same code.
#include "EsquinFormerFiles.h"
#include "EsquinMenuData.h"
#include "Esquin_ConfigFlags.h"
#include "FenzicFormerFiles.h"
#include "FenzicMenuData.h"
#include "Fenzic_ConfigFlags.h"
#include "ProductMenuData.h"
#include "SettingsConfigFile.h"

#include "AppGlobals.h"
#include "MenuEditor.h"
#include "MenuNames.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "MenuXmlReader.h"
#include "MenuXmlWriter.h"
#include "ScriptedPrompt.h"
#include "TestMain.h"

#include <QBuffer>
#include <QComboBox>
#include <QDomDocument>
#include <QSignalSpy>

namespace {

struct Product
{
    const char* name;
    const ProductMenuData& (*data)();
    QString* phonebookFile;
    QString* settingsFile;
};

const Product kProducts[] = {
    {"fenzic", &fenzicMenuData, &Fenzic_phonebookConfigFile, &Fenzic_settingsConfigFile},
    {"esquin", &esquinMenuData, &Esquin_phonebookConfigFile, &Esquin_settingsConfigFile},
};

const Product& product(const QString& name)
{
    for (const Product& p : kProducts) {
        if (name == QLatin1String(p.name))
            return p;
    }
    qFatal("no product %s", qPrintable(name));
}

// Resets the module state a product keeps between pages.
void resetModule(const Product& p)
{
    *p.data().flags = 0xFF;
    p.phonebookFile->clear();
    p.settingsFile->clear();
}

// The shared editor with a product's data and no dialogs of its own.
class ProductMenu : public MenuEditor
{
public:
    explicit ProductMenu(const ProductMenuData& d) : MenuEditor(d, new MenuTreeWidget) {}

protected:
    void addThirdParty_Slot() override {}
    bool askNewFolder(QString*, QString*) override { return false; }
};

void buildCatalogue(const ProductMenuData& d, QTreeWidgetItem* root)
{
    QDomDocument doc;
    QVERIFY(MenuXmlReader::load(d.catalogueResource, &doc));
    MenuXmlReader(d, root).readCatalogue(doc.documentElement());
}

QByteArray written(const ProductMenuData& d, const QTreeWidgetItem* root, unsigned char flags)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    MenuXmlWriter writer(d, flags);
    return writer.write(&out, root) ? out.data() : QByteArray();
}

QTreeWidgetItem* rowOf(const QTreeWidgetItem* root, const QString& funcName)
{
    for (QTreeWidgetItem* row : MenuRow::preorder(root)) {
        if (MenuRow::funcName(row) == funcName)
            return row;
    }
    return nullptr;
}

QStringList split(const char* list)
{
    return QString::fromLatin1(list).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

} // namespace

class TestMenuProducts : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

    static void productColumn() { QTest::addColumn<QString>("productName"); }

private slots:
    void init()
    {
        QDir(QStringLiteral("tmp")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("tmp/icon")));
        for (const Product& p : kProducts)
            resetModule(p);
        m_prompt.clear();
    }

    void catalogueRows_data()
    {
        productColumn();
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("fenzic")
            << "fenzic"
            << split("Account(2X2) applet|Account(4X2) applet|Account(4X3) applet|"
                     "Account(Fixed) applet|FileManager|Browser|Downloads|Gallery|BlackList|SMS|"
                     "Phone|Call History|Contacts|Settings|VT Market|PNP|BS-IM&P|Music|Email|"
                     "Diagnosis|IP Location|Lync Setup|Calendar|Calculator|Clock|Backup|Camera|"
                     "Conf|FTPServer|MPK|Recorder|Voice Mail|MPK(4X4) applet|MPK(3X4) applet|"
                     "MPK(2X4) applet|Bookmarks(2X2) applet|DigitalClock applet|"
                     "AnalogClock applet|Calendar applet|Music applet|RSSNews applet|"
                     "PhoneWidget applet|WeatherForecast applet|SystemSettings(5X1) applet|"
                     "SystemSettings(3X1) applet");
        QTest::newRow("esquin")
            << "esquin"
            << split("Account(3X2) applet|Account(5X2) applet|Account(5X3) applet|FileManager|"
                     "Browser|Downloads|Gallery|BlackList|SMS|Phone|Call History|Contacts|"
                     "Settings|VT Market|PNP|BS-IM&P|Music|Email|Diagnosis|IP Location|"
                     "Lync Setup|Calendar|Calculator|Clock|Backup|Camera|FTPServer|MPK|"
                     "Recorder|MPK(5X3) applet|MPK(4X3) applet|MPK(2X3) applet|"
                     "DigitalClock applet|AnalogClock applet|Calendar applet|Music applet|"
                     "RSSNews applet|Bookmarks(3X2) applet|WeatherForecast applet|"
                     "SystemSettings(5X1) applet|SystemSettings(3X1) applet");
    }
    void catalogueRows()
    {
        QFETCH(QString, productName);
        QFETCH(QStringList, labels);
        const ProductMenuData& d = product(productName).data();
        QTreeWidgetItem root;
        buildCatalogue(d, &root);
        QStringList shown;
        for (int i = 0; i < root.childCount(); ++i)
            shown << root.child(i)->text(LabelColumn);
        QCOMPARE(shown, labels);
        for (QTreeWidgetItem* row : MenuRow::preorder(&root)) {
            const QString func = MenuRow::funcName(row);
            QVERIFY2(MenuRow::isChecked(row), qPrintable(func));
            QVERIFY2(!row->icon(LabelColumn).pixmap(32, 32).isNull(), qPrintable(func));
            QCOMPARE(row->flags(), Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable |
                                       Qt::ItemIsEnabled);
            QVERIFY2(!MenuRow::text(row, PackageNameColumn).isEmpty(), qPrintable(func));
            QVERIFY2(!MenuRow::isSet(row, AppletWidthColumn), qPrintable(func));
        }
        QCOMPARE(MenuRow::text(rowOf(&root, QStringLiteral("Settings")), ConfigFileColumn),
                 QStringLiteral("settings_config.xml"));
        QCOMPARE(MenuRow::text(rowOf(&root, QStringLiteral("Contacts")), ConfigFileColumn),
                 QStringLiteral("phonebook_config.xml"));
        QVERIFY(!MenuRow::isSet(rowOf(&root, QStringLiteral("Phone")), ConfigFileColumn));
    }

    void labels_data()
    {
        productColumn();
        QTest::addColumn<QString>("funcName");
        QTest::addColumn<QString>("label");
        QTest::newRow("fenzic MPK 6") << "fenzic"
                                      << "MPK(6X1) applet"
                                      << "MPK(4X4) applet";
        QTest::newRow("fenzic Account 2") << "fenzic"
                                          << "Account(2X1) applet"
                                          << "Account(2X2) applet";
        QTest::newRow("esquin MPK 6") << "esquin"
                                      << "MPK(6X1) applet"
                                      << "MPK(5X3) applet";
        QTest::newRow("esquin MPK 4") << "esquin"
                                      << "MPK(4X1) applet"
                                      << "MPK(4X3) applet";
        QTest::newRow("esquin MPK 2") << "esquin"
                                      << "MPK(2X1) applet"
                                      << "MPK(2X3) applet";
        QTest::newRow("esquin Account 6") << "esquin"
                                          << "Account(6X1) applet"
                                          << "Account(5X3) applet";
        QTest::newRow("esquin Account 4") << "esquin"
                                          << "Account(4X1) applet"
                                          << "Account(5X2) applet";
        QTest::newRow("esquin Account 2") << "esquin"
                                          << "Account(2X1) applet"
                                          << "Account(3X2) applet";
        QTest::newRow("esquin SMS") << "esquin"
                                    << "VtMessage"
                                    << "SMS";
        QTest::newRow("esquin BS") << "esquin"
                                   << "BroadsoftXmpp"
                                   << "BS-IM&P";
        QTest::newRow("esquin same name") << "esquin"
                                          << "Clock"
                                          << "Clock";
        QTest::newRow("esquin not in catalogue") << "esquin"
                                                 << "Voice Mail"
                                                 << "Voice Mail";
        QTest::newRow("esquin fixed account") << "esquin"
                                              << "Account(Fixed) applet"
                                              << "Account(Fixed) applet";
        // A name the tables do not hold stands for itself.
        QTest::newRow("esquin other case") << "esquin"
                                           << "mpk"
                                           << "mpk";
        QTest::newRow("esquin a link's name") << "esquin"
                                              << "Portal"
                                              << "Portal";
        QTest::newRow("esquin empty") << "esquin"
                                      << ""
                                      << "";
    }
    void labels()
    {
        QFETCH(QString, productName);
        QFETCH(QString, funcName);
        QFETCH(QString, label);
        QCOMPARE(MenuNames(product(productName).data()).displayNameOf(funcName), label);
    }

    void menuVersionRoundTrip_data()
    {
        productColumn();
        QTest::addColumn<QString>("version");
        QTest::newRow("fenzic") << "fenzic"
                                << "4";
        QTest::newRow("esquin") << "esquin"
                                << "5";
    }
    void menuVersionRoundTrip()
    {
        QFETCH(QString, productName);
        QFETCH(QString, version);
        const ProductMenuData& d = product(productName).data();
        QTreeWidgetItem root;
        buildCatalogue(d, &root);
        MenuRow::setChecked(rowOf(&root, QStringLiteral("Email")), false);
        MenuRow::setText(rowOf(&root, QStringLiteral("Clock")), ArgColumn, QStringLiteral("-x"));
        const QByteArray first = written(d, &root, 0xFF);
        QDomDocument doc;
        QVERIFY(doc.setContent(first));
        QCOMPARE(doc.documentElement().attributes().count(), 1);
        QCOMPARE(doc.documentElement().attribute(QStringLiteral("version")), version);
        QVERIFY(first.contains("<item func-name=\"Email\" hide=\"1\"/>"));
        QVERIFY(first.contains("<item func-name=\"Clock\" hide=\"0\" arg=\"-x\"/>"));

        QFile file(QStringLiteral("tmp/menu.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(first);
        file.close();
        QDomDocument cat;
        QDomDocument menu;
        QVERIFY(MenuXmlReader::load(d.catalogueResource, &cat));
        QVERIFY(MenuXmlReader::load(file.fileName(), &menu));
        QTreeWidgetItem again;
        MenuXmlReader reader(d, &again);
        reader.readCatalogue(cat.documentElement());
        reader.readEntries(menu.documentElement());
        QCOMPARE(written(d, &again, 0xFF), first);
    }

    void contactsFileFollowsItsBit_data()
    {
        productColumn();
        QTest::newRow("fenzic") << "fenzic";
        QTest::newRow("esquin") << "esquin";
    }
    void contactsFileFollowsItsBit()
    {
        QFETCH(QString, productName);
        const ProductMenuData& d = product(productName).data();
        QTreeWidgetItem root;
        buildCatalogue(d, &root);
        const unsigned char off = static_cast<unsigned char>(0xFF & ~d.contactsMask);
        QVERIFY(written(d, &root, 0xFF).contains("<config-file>phonebook_config.xml</config-file>"));
        const QByteArray without = written(d, &root, off);
        QVERIFY(without.contains("<item func-name=\"Contacts\" hide=\"0\"/>"));
        QVERIFY(without.contains("<config-file>settings_config.xml</config-file>"));
    }

    void settingsSections_data()
    {
        productColumn();
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("emptySections");
        for (const char* name : {"fenzic", "esquin"}) {
            const QByteArray n(name);
            QTest::newRow((n + " all").constData()) << name << 0xFF << QStringList();
            QTest::newRow((n + " widget").constData())
                << name << 0xFE << split("fivewidgetorder-settings|actconfig|dtmfconfig");
            QTest::newRow((n + " layout").constData())
                << name << 0xDF << split("layout-settings|desktop-settings");
            QTest::newRow((n + " language").constData()) << name << 0xFD << split("language-settings");
            QTest::newRow((n + " contacts").constData()) << name << 0xBF << QStringList();
        }
    }
    void settingsSections()
    {
        QFETCH(QString, productName);
        QFETCH(int, flags);
        QFETCH(QStringList, emptySections);
        const ProductMenuData& d = product(productName).data();
        QVERIFY(d.writesDisHomeButton);
        QVERIFY(SettingsConfigFile::write(QStringLiteral("s.xml"), d.settingsSections, flags, true));
        QFile file(QStringLiteral("s.xml"));
        QDomDocument doc;
        QVERIFY(file.open(QIODevice::ReadOnly) && doc.setContent(&file));
        const QStringList order =
            split("account-settings|language-settings|taskbar-settings|screen-saver-settings|"
                  "background-settings|layout-settings|desktop-settings|"
                  "fivewidgetorder-settings|actconfig|dtmfconfig|disHomeButton");
        QStringList elements;
        for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull();
             e = e.nextSiblingElement()) {
            elements << e.tagName();
            const bool empty = e.firstChildElement(QStringLiteral("config-file")).isNull();
            if (e.tagName() != QLatin1String("disHomeButton"))
                QCOMPARE(empty, emptySections.contains(e.tagName()));
        }
        QCOMPARE(elements, order);
        QCOMPARE(doc.documentElement().firstChildElement(QStringLiteral("account-settings")).text(),
                 QString());
        QCOMPARE(doc.documentElement().firstChildElement(QStringLiteral("dtmfconfig")).text(),
                 emptySections.contains(QStringLiteral("dtmfconfig")) ? QString()
                                                                      : QStringLiteral("dtmf_config.xml"));
        QCOMPARE(doc.documentElement().lastChildElement().text(), QStringLiteral("1"));

        // Read back from all bits but contacts, as after a menu.xml whose
        // contacts entry named no file: the byte comes back.
        SettingsConfigRead r;
        QVERIFY(SettingsConfigFile::read(QStringLiteral("s.xml"), d.settingsSections, 0xBF, &r));
        QCOMPARE(int(r.flags), flags & 0xBF);
        QCOMPARE(r.disHomeButton, std::optional<bool>(true));
    }

    void linkedEntries_data()
    {
        productColumn();
        QTest::addColumn<QString>("hiddenFirst"); // func-names, "|" between
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("show");
        QTest::addColumn<QStringList>("reported");
        QTest::addColumn<int>("warnings");
        QTest::newRow("esquin hide MPK")
            << "esquin"
            << ""
            << "MPK" << false << split("MPK:0|MPK(6X1) applet:0|MPK(4X1) applet:0|MPK(2X1) applet:0") << 0;
        QTest::newRow("esquin show MPK 4")
            << "esquin"
            << "MPK"
            << "MPK(4X1) applet" << true << split("MPK(4X1) applet:1|MPK:1") << 0;
        QTest::newRow("esquin show MPK again") << "esquin"
                                               << "MPK|MPK(6X1) applet"
                                               << "MPK" << true << split("MPK:1") << 0;
        QTest::newRow("esquin hide Browser")
            << "esquin"
            << ""
            << "Browser" << false << split("Browser:0|Bookmarks(3X2) applet:0") << 0;
        QTest::newRow("esquin show Bookmarks")
            << "esquin"
            << "Browser|Bookmarks(3X2) applet"
            << "Bookmarks(3X2) applet" << true << split("Bookmarks(3X2) applet:1|Browser:1") << 0;
        QTest::newRow("esquin hide Settings")
            << "esquin"
            << ""
            << "Settings" << false
            << split("Settings:0|SystemSettings(5X1) applet:0|SystemSettings(3X1) applet:0") << 0;
        QTest::newRow("esquin show a clock applet")
            << "esquin"
            << "Clock|AnalogClock applet"
            << "AnalogClock applet" << true << split("AnalogClock applet:1|Clock:1") << 0;
        QTest::newRow("esquin hide Calendar")
            << "esquin"
            << ""
            << "Calendar" << false << split("Calendar:0|Calendar applet:0") << 0;
        QTest::newRow("esquin hide Music") << "esquin"
                                           << ""
                                           << "Music" << false << split("Music:0|Music applet:0") << 0;
        // Esquin has no Conf and no Voice Mail entry: Phone goes alone, with the warning.
        QTest::newRow("esquin hide Phone") << "esquin"
                                           << ""
                                           << "Phone" << false << split("Phone:0") << 1;
        QTest::newRow("esquin show Phone") << "esquin"
                                           << "Phone"
                                           << "Phone" << true << split("Phone:1") << 0;
        QTest::newRow("esquin hide Camera") << "esquin"
                                            << ""
                                            << "Camera" << false << split("Camera:0|Gallery:0") << 0;
        QTest::newRow("esquin show Gallery") << "esquin"
                                             << "Gallery|Camera"
                                             << "Gallery" << true << split("Gallery:1|Camera:1") << 0;
        QTest::newRow("esquin no rule") << "esquin"
                                        << ""
                                        << "Email" << false << split("Email:0") << 0;
        QTest::newRow("fenzic hide Phone") << "fenzic"
                                           << ""
                                           << "Phone" << false << split("Phone:0|Conf:0|Voice Mail:0") << 1;
        QTest::newRow("fenzic hide Browser")
            << "fenzic"
            << ""
            << "Browser" << false << split("Browser:0|Bookmarks(2X2) applet:0") << 0;
    }
    void linkedEntries()
    {
        QFETCH(QString, productName);
        QFETCH(QString, hiddenFirst);
        QFETCH(QString, clicked);
        QFETCH(bool, show);
        QFETCH(QStringList, reported);
        QFETCH(int, warnings);
        ProductMenu menu(product(productName).data());
        QTreeWidgetItem* root = menu.treeWidget()->invisibleRootItem();
        for (const QString& func : hiddenFirst.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            MenuRow::setChecked(rowOf(root, func), false);
        QSignalSpy spy(&menu, &MenuEditor::menuCheckStateChanged);
        QTreeWidgetItem* row = rowOf(root, clicked);
        QVERIFY(row);
        MenuRow::setChecked(row, show);
        emit menu.treeWidget()->itemClicked(row, 0);
        QStringList got;
        for (const QList<QVariant>& args : spy) {
            got << args.at(0).toString() + QLatin1Char(':') + QLatin1Char(args.at(1).toBool() ? '1' : '0');
            QCOMPARE(MenuRow::isChecked(rowOf(root, args.at(0).toString())), args.at(1).toBool());
        }
        QCOMPARE(got, reported);
        QCOMPARE(m_prompt.texts(QStringLiteral("warning")).size(), warnings);
        QVERIFY(!menu.isSaved());
    }

    void savedOnlyWhenBothFilesAreWritten_data()
    {
        productColumn();
        QTest::addColumn<QString>("blocked"); // made a folder, so that it cannot be written
        QTest::addColumn<bool>("saved");
        for (const char* name : {"fenzic", "esquin"}) {
            const QByteArray n(name);
            QTest::newRow((n + " both written").constData()) << name << QString() << true;
            QTest::newRow((n + " no menu.xml").constData()) << name << "tmp/menu.xml" << false;
            QTest::newRow((n + " no settings_config.xml").constData())
                << name << "tmp/settings_config.xml" << false;
        }
    }
    void savedOnlyWhenBothFilesAreWritten()
    {
        QFETCH(QString, productName);
        QFETCH(QString, blocked);
        QFETCH(bool, saved);
        ProductMenu menu(product(productName).data());
        QTreeWidgetItem* email = rowOf(menu.treeWidget()->invisibleRootItem(), QStringLiteral("Email"));
        MenuRow::setChecked(email, false);
        emit menu.treeWidget()->itemClicked(email, 0);
        QVERIFY(!menu.isSaved());
        if (!blocked.isNull())
            QVERIFY(QDir().mkpath(blocked));
        QCOMPARE(menu.writeFile(QStringLiteral("tmp/menu.xml")), saved);
        QCOMPARE(menu.isSaved(), saved);
    }

    void bootChoices_data()
    {
        productColumn();
        QTest::newRow("fenzic") << "fenzic";
        QTest::newRow("esquin") << "esquin";
    }
    void bootChoices()
    {
        // Index i of the boot box stands for the boot value "i": 0 "Not boot",
        // 1 "Boot", 2 "Boot after network connection"; a hidden entry does not boot.
        QFETCH(QString, productName);
        QFile file(QStringLiteral("tmp/menu.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<menu><thirdApp func-name=\"a\" display-name=\"A\" hide=\"0\" boot=\"2\"/>"
                   "<thirdApp func-name=\"b\" display-name=\"B\" hide=\"0\"/></menu>");
        file.close();
        ProductMenu menu(product(productName).data());
        QVERIFY(menu.readFile(file.fileName()));
        QComboBox* boot = menu.panel().comboBoxBootUp;
        QCOMPARE(boot->count(), 3);
        QCOMPARE(boot->itemText(0), QStringLiteral("Not boot"));
        QCOMPARE(boot->itemText(1), QStringLiteral("Boot"));
        QCOMPARE(boot->itemText(2), QStringLiteral("Boot after network connection"));
        QTreeWidgetItem* root = menu.treeWidget()->invisibleRootItem();
        QTreeWidgetItem* a = rowOf(root, QStringLiteral("a"));
        QTreeWidgetItem* b = rowOf(root, QStringLiteral("b"));

        menu.treeWidget()->setCurrentItem(a);
        emit menu.treeWidget()->itemClicked(a, 0);
        QCOMPARE(boot->currentIndex(), 2);
        boot->setCurrentIndex(1);
        QCOMPARE(MenuRow::text(a, BootColumn), QStringLiteral("1"));

        menu.treeWidget()->setCurrentItem(b);
        emit menu.treeWidget()->itemClicked(b, 0);
        QCOMPARE(boot->currentIndex(), 0);
        QVERIFY(!MenuRow::isSet(b, BootColumn));

        MenuRow::setChecked(a, false);
        emit menu.treeWidget()->itemClicked(a, 0);
        QCOMPARE(MenuRow::text(a, BootColumn), QStringLiteral("0"));
        QVERIFY(written(product(productName).data(), root, 0xFF)
                    .contains("<thirdApp func-name=\"a\" hide=\"1\" display-name=\"A\" "
                              "boot=\"0\"/>"));
    }
};

VC_TEST_MAIN(TestMenuProducts)
#include "tst_MenuProducts.moc"
