// The Corvad maintenance page: maintenance_config.xml and the language file
// as written, the language file left out while disabled, language codes read
// back, and no file outside the working tree written or deleted whatever
// name a package gives.
#include "AppGlobals.h"
#include "CorvadModule.h"
#include "MaintenanceWidget.h"
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>

class TestCorvadMaintenancePage : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before every test function: tmp is deleted and rebuilt, and
        // Corvad::startPackageOpen is called before any page is built.
        QDir(QStringLiteral("tmp")).removeRecursively();
        QVERIFY(freshWorkingTree());
        Corvad::startPackageOpen();
    }

    void goldenFiles()
    {
        MaintenanceWidget page;
        // writeConfig also writes the language file next to the maintenance file. While the
        // language box is ticked, that file carries the code en.
        QVERIFY(page.writeConfig("tmp/maintenance_config.xml"));
        QCOMPARE(readFile("tmp/maintenance_config.xml"),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<maintenance>\n"
                            "    <use-own-server>0</use-own-server>\n    <server></server>\n"
                            "    <auto-upload-period>0</auto-upload-period>\n</maintenance>\n"));
        QCOMPARE(readFile("tmp/language_config.xml"),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<language-config>\n"
                            "    <language-code>en</language-code>\n</language-config>\n"));
        // Unticking marks the page unsaved. The next write deletes the language file written above
        // and leaves the page saved again.
        page.enableCheckBox->setChecked(false);
        QVERIFY(!page.isSaved());
        QVERIFY(page.writeConfig("tmp/maintenance_config.xml"));
        QVERIFY(!QFile::exists("tmp/language_config.xml"));
        QVERIFY(page.isSaved());
    }

    void languageCodes_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("index");
        // Only an exact lower-case code picks its entry: zh gives index 13, while ZH and zh_tw do
        // not.
        QTest::newRow("zh") << QByteArray("<x><language-code>zh</language-code></x>") << 13;
        QTest::newRow("upper case") << QByteArray("<x><language-code>ZH</language-code></x>") << 3;
        QTest::newRow("underscore") << QByteArray("<x><language-code>zh_tw</language-code></x>") << 3;
        // A comment before the element is skipped, and of two elements the later one decides.
        QTest::newRow("comment first") << QByteArray("<x><!-- c --><language-code>fr</language-code></x>") << 3;
        QTest::newRow("later wins")
            << QByteArray("<x><language-code>fr</language-code><language-code>de</language-code></x>") << 1;
    }

    void languageCodes()
    {
        QFETCH(QByteArray, content);
        writeFile("tmp/language_config.xml", content);
        // use-own-server 1 selects the customised server. An upload period of 7 leaves the upload
        // combo at -1, with no current item.
        writeFile("tmp/maintenance_config.xml", "<maintenance><use-own-server>1</use-own-server>"
                                                "<auto-upload-period>7</auto-upload-period></maintenance>");
        MaintenanceWidget page;
        QVERIFY(page.readConfig("tmp/maintenance_config.xml"));
        QTEST(page.languageComboBox->currentIndex(), "index");
        // A readable language file ticks the enable box, and the whole read counts as saved.
        QVERIFY(page.enableCheckBox->isChecked());
        QVERIFY(page.customizedServerRadioButton->isChecked());
        QCOMPARE(page.uploadCycleComboBox->currentIndex(), -1);
        QVERIFY(page.isSaved());
    }

    void missingLanguageFileDisablesTheLanguage()
    {
        writeFile("tmp/maintenance_config.xml", "<maintenance/>");
        MaintenanceWidget page;
        QVERIFY(page.readConfig("tmp/maintenance_config.xml"));
        // Without a language file the box ends unticked and the combo disabled, and the next write
        // creates no language file.
        QVERIFY(!page.enableCheckBox->isChecked());
        QVERIFY(!page.languageComboBox->isEnabled());
        QVERIFY(page.writeConfig("tmp/maintenance_config.xml"));
        QVERIFY(!QFile::exists("tmp/language_config.xml"));
    }

    void languageNameFromAPackageStaysInside()
    {
        // v.xml sits in the working directory, one level above tmp, so ../v.xml taken from beside
        // the maintenance file would name it.
        writeFile("v.xml", "outside");
        Corvad::languageConfigFile = QStringLiteral("../v.xml");
        MaintenanceWidget page;
        page.enableCheckBox->setChecked(false);
        QVERIFY(page.writeConfig("tmp/maintenance_config.xml"));
        QCOMPARE(readFile("v.xml"), QByteArray("outside"));
        // Ticked or not, v.xml keeps its text. With the box ticked, the language file goes to tmp
        // under its default name instead.
        page.enableCheckBox->setChecked(true);
        QVERIFY(page.writeConfig("tmp/maintenance_config.xml"));
        QCOMPARE(readFile("v.xml"), QByteArray("outside"));
        QVERIFY(QFile::exists("tmp/language_config.xml"));
        // The name is taken at write time. Changed after the page was built, it still decides
        // where the next write goes, and a plain name lands beside the maintenance file.
        Corvad::languageConfigFile = QStringLiteral("lang2.xml");
        QVERIFY(page.writeConfig("tmp/maintenance_config.xml"));
        QVERIFY(QFile::exists("tmp/lang2.xml"));
    }
};

VC_TEST_MAIN(TestCorvadMaintenancePage)
#include "tst_CorvadMaintenancePage.moc"
