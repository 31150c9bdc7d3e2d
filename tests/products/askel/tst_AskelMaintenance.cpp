// The Askel maintenance page: its two default files, the language table
// both ways, what a read takes from odd files, which edits count, and a save
// that fails when either file cannot be written.
#include "AppGlobals.h"
#include "AskelMaintenanceFiles.h"
#include "Askel_MaintenanceSetting.h"
#include "Askel_MaintenanceWidget.h"
#include "StderrCapture.h"
#include "StubTranslator.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// writeMaintenanceFile takes this path and also writes kLanguage beside it, as roundTrip checks.
const QString kFile = QStringLiteral("tmp/maintenance.xml");
const QString kLanguage = QStringLiteral("tmp/language_config.xml");

// language row, mode, server | lock/hide of factory reset and firmware config.
QString shown(const Askel_MaintenanceWidget& page)
{
    // For example, row 8, mode 2, server "srv" and all four boxes checked give "8 2 srv|1111".
    const AskelLanguageValues l = page.languageValues();
    const AskelMaintenanceValues m = page.maintenanceValues();
    return QStringLiteral("%1 %2 %3|%4%5%6%7")
        .arg(l.languageRow)
        .arg(l.downloadMode)
        .arg(l.server)
        .arg(int(m.factoryResetLock))
        .arg(int(m.factoryResetHide))
        .arg(int(m.firmwareConfigLock))
        .arg(int(m.firmwareConfigHide));
}

} // namespace

// Tests of the maintenance page and its two files; each test starts from a new working tree.
class TestAskelMaintenance : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(freshWorkingTree()); }

    void defaults()
    {
        // tmpDir plus the file name is the same file as kFile.
        Askel::Askel_MaintenanceSetting setting(tmpDir + "/maintenance.xml", "Maintenance Setting");
        setting.widget();
        Askel_MaintenanceWidget* page = setting.maintenanceWidget();
        // Defaults: English, download mode off, and the server field and its label disabled.
        QCOMPARE(page->languageComboBox->currentText(), QString("English"));
        QVERIFY(page->offRadioButton->isChecked());
        QVERIFY(!page->serverLineEdit->isEnabled());
        QVERIFY(!page->serverLabel->isEnabled());
        QVERIFY(setting.isSaved());
        // One save writes both files: language_config.xml with code en, mode 0, an empty URL and
        // interval 30, and maintenance.xml with every lock and hide at 0.
        QVERIFY(setting.saveResult());
        QCOMPARE(readFile(kLanguage), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                 "<language-config>\n"
                                                 "    <language-code>en</language-code>\n"
                                                 "    <download-mode>0</download-mode>\n"
                                                 "    <download-url></download-url>\n"
                                                 "    <update-interval>30</update-interval>\n"
                                                 "</language-config>\n"));
        QCOMPARE(readFile(kFile), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                             "<maintenance>\n"
                                             "    <factory-reset lock=\"0\" hide=\"0\"/>\n"
                                             "    <firmware-config lock=\"0\" hide=\"0\"/>\n"
                                             "</maintenance>\n"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("server");
        // One row per language, rows 0 to 14. Mode cycles 0, 1, 2, so row 4 has mode 1 and server
        // "s&4", whose "&" must survive XML escaping.
        for (int row = 0; row < 15; ++row)
            QTest::addRow("row %d", row) << row << AskelMaintenanceFiles::languageCodes().at(row) << row % 3
                                         << QString("s&%1").arg(row);
    }
    void roundTrip()
    {
        QFETCH(int, row);
        QFETCH(QString, code);
        QFETCH(int, mode);
        QFETCH(QString, server);
        Askel_MaintenanceWidget page;
        page.setLanguageValues({row, mode, server});
        // Two of the boxes change with the row's parity, so both values of each are written and
        // read back.
        page.setMaintenanceValues({row % 2 == 0, true, false, row % 2 == 1});
        QVERIFY(page.writeMaintenanceFile(kFile));
        QVERIFY(readFile(kLanguage).contains("<language-code>" + code.toUtf8() + "</language-code>"));
        Askel_MaintenanceWidget other;
        QVERIFY(other.readMaintenanceFile(kFile));
        QCOMPARE(shown(other), shown(page));
        QVERIFY(other.isSaved());
        // After a read the server field is enabled exactly when the mode is not 0.
        QCOMPARE(other.serverLineEdit->isEnabled(), mode != 0);
    }

    // Read over a page showing Korean, HTTP, "srv" and every box checked.
    void oddFiles_data()
    {
        // language empty means no language file; an empty stderr prefix matches any output, so
        // such rows do not check it.
        QTest::addColumn<QByteArray>("language"); // empty: no file
        QTest::addColumn<QByteArray>("maintenance");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("readBack");
        QTest::addColumn<QByteArray>("stderr");
        // A maintenance file with no children reads fine and keeps all four boxes.
        const QByteArray ok = "<maintenance/>";
        // "EN" matches no code and 5 no mode, so row 8 and mode 2 stay; the language file's root
        // is not checked.
        QTest::newRow("unknown code and mode")
            << QByteArray("<x><language-code>EN</language-code><download-mode>5</download-mode></x>") << ok
            << true << "8 2 srv|1111" << QByteArray();
        // With the comment ahead of it, language-code is never reached, so row 8 stays.
        QTest::newRow("comment first stops the walk")
            << QByteArray("<language-config><!-- c --><language-code>en</language-code></language-config>")
            << ok << true << "8 2 srv|1111" << QByteArray();
        QTest::newRow("later element wins")
            << QByteArray("<language-config><download-url>a</download-url><download-url>b</download-url>"
                          "</language-config>")
            << ok << true << "8 2 b|1111" << QByteArray();
        // lock="2" and a missing hide leave factory reset's boxes checked, while firmware config's
        // zeros clear its boxes, giving "1100".
        QTest::newRow("lock 2 and missing hide keep the boxes")
            << QByteArray()
            << QByteArray("<maintenance><factory-reset lock=\"2\"/><firmware-config lock=\"0\" "
                          "hide=\"0\"/></maintenance>")
            << true << "8 2 srv|1100" << QByteArray();
        // The language file is read before the maintenance root is refused, so zh-tw's row 12 is
        // taken although the read returns false.
        QTest::newRow("wrong root, language read")
            << QByteArray("<language-config><language-code>zh-tw</language-code></language-config>")
            << QByteArray("<menu/>") << false << "12 2 srv|1111"
            << QByteArray("Error: Not a maintenance file\n");
        QTest::newRow("truncated") << QByteArray() << QByteArray("<maintenance><factory-reset") << false
                                   << "8 2 srv|1111" << QByteArray("Error: Parse error at line ");
    }
    void oddFiles()
    {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, maintenance);
        QFETCH(bool, result);
        QFETCH(QString, readBack);
        QFETCH(QByteArray, stderr);
        Askel_MaintenanceWidget page;
        // Values unlike the defaults, so what a read keeps and what it changes both show.
        page.setLanguageValues({8, 2, "srv"});
        page.setMaintenanceValues({true, true, true, true});
        if (!language.isEmpty())
            writeFile(kLanguage, language);
        writeFile(kFile, maintenance);
        StderrCapture err;
        QCOMPARE(page.readMaintenanceFile(kFile), result);
        QVERIFY(err.take().startsWith(stderr));
        QCOMPARE(shown(page), readBack);
    }

    void edits()
    {
        Askel_MaintenanceWidget page;
        // On a fresh page neither a language nor a server text set by program clears the saved
        // flag; the mode switch is the first edit counted.
        page.languageComboBox->setCurrentIndex(3);
        QVERIFY(page.isSaved());
        page.serverLineEdit->setText("by program");
        QVERIFY(page.isSaved());
        page.httpRadioButton->setChecked(true);
        QVERIFY(page.serverLineEdit->isEnabled());
        QVERIFY(!page.isSaved());
        QVERIFY(page.writeMaintenanceFile(kFile));
        QVERIFY(page.isSaved());
        // Checking hide leaves lock unchecked.
        page.factoryResetHideCheckBox->setChecked(true);
        QVERIFY(!page.factoryResetLockCheckBox->isChecked());
        QVERIFY(!page.isSaved());
        // Off disables the server field but keeps its text.
        page.offRadioButton->setChecked(true);
        QVERIFY(!page.serverLineEdit->isEnabled());
        QCOMPARE(page.serverLineEdit->text(), QString("by program"));

        QVERIFY(page.writeMaintenanceFile(kFile));
        // After a write the language change does count, and retranslation keeps index 5 under its
        // new name.
        page.languageComboBox->setCurrentIndex(5);
        StubTranslator translator({{"Askel_MaintenanceWidget|French", "Français"}});
        QCOMPARE(page.languageComboBox->currentIndex(), 5);
        QCOMPARE(page.languageComboBox->currentText(), QString("Français"));
        QVERIFY(!page.isSaved());
    }

    void failedWrites_data()
    {
        QTest::addColumn<bool>("languageBlocked");
        QTest::addColumn<bool>("ownBlocked");
        QTest::newRow("maintenance.xml") << false << true;
        QTest::newRow("language_config.xml") << true << false;
    }
    void failedWrites()
    {
        QFETCH(bool, languageBlocked);
        QFETCH(bool, ownBlocked);
        Askel_MaintenanceWidget page;
        // TFTP is written as download mode 1.
        page.tftpRadioButton->setChecked(true);
        // A folder made at a file's path makes that file impossible to write.
        if (languageBlocked)
            QVERIFY(QDir().mkpath(kLanguage));
        if (ownBlocked)
            QVERIFY(QDir().mkpath(kFile));
        StderrCapture err;
        // Either blocked file fails the save and leaves the page unsaved.
        QVERIFY(!page.writeMaintenanceFile(kFile));
        QVERIFY(!page.isSaved());
        // A blocked maintenance.xml still lets language_config.xml be written, and a blocked
        // language file prints no error for maintenance.xml.
        QCOMPARE(readFile(kLanguage).contains("<download-mode>1</download-mode>"), !languageBlocked);
        QCOMPARE(err.take().startsWith("Error: Cannot write file" + kFile.toUtf8() + ": "), ownBlocked);
    }
};

VC_TEST_MAIN(TestAskelMaintenance)
#include "tst_AskelMaintenance.moc"
