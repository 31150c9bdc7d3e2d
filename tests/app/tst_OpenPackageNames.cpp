// Opening a package through the main window with the real products and the
// real archiver: whatever names a package gives its pages' files, every page
// keeps a file of its own, so a save writes each file once and menu.xml stays
// the menu.
#include "AppGlobals.h"
#include "CustPackage.h"
#include "MainWindow.h"
#include "OpenPackageFixture.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WindowUnderTest.h"

#include <QRegularExpression>
#include <QStandardPaths>

class TestOpenPackageNames : public QObject, private WindowUnderTest
{
    Q_OBJECT
private:

    void choose(int product) { QVERIFY(chooseAndSave(window, product)); }
    void open(const QString& file) { openCust(window, prompt, file); }

private slots:
    // The program's own pictures (the catalogues' icons) lie in config/.
    void initTestCase() { QVERIFY(installShippedConfig(QStringLiteral("*.png"))); }
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

    // Each package names, for one page, a file that is another page's, a
    // folder, or a name another page claims too. Every page keeps a file of
    // its own, so saving it writes each file once and the package opens again.
    void namesInThePackageKeepEveryPageItsFile_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("notNamed"); // a pattern the saved file may no longer match
        const QString language = QStringLiteral("(<language-settings[^>]*>).*?(</language-settings>|(?=<[a-z-]+-settings))");
        for (const char* name : {"menu.xml", "call_config.xml", "settings_config.xml"}) {
            QTest::newRow(qPrintable(QStringLiteral("Corvad language file named %1").arg(QLatin1String(name))))
                << 5 << "settings_config.xml" << language
                << QStringLiteral("\\1<config-file>%1</config-file></language-settings>").arg(QLatin1String(name))
                << QStringLiteral("<language-settings[^>]*>\\s*<config-file>%1<").arg(QLatin1String(name));
        }
        QTest::newRow("Corvad background and screensaver both shared.xml")
            << 5 << "settings_config.xml"
            << QStringLiteral("(<(background|screen-saver)-settings[^>]*>)(<config-file>[^<]*</config-file>)?")
            << QStringLiteral("\\1<config-file>shared.xml</config-file>")
            << QStringLiteral("(?s)>shared\\.xml<.*>shared\\.xml<");
        QTest::newRow("Gorvid contacts entry names system_config.xml")
            << 1 << "menu.xml" << QStringLiteral(">phonebook_config.xml<") << QStringLiteral(">system_config.xml<")
            << QStringLiteral(">system_config.xml<");
        QTest::newRow("Fenzic settings entry names the wallpaper folder")
            << 3 << "menu.xml" << QStringLiteral(">settings_config.xml<") << QStringLiteral(">wallpaper<")
            << QStringLiteral(">wallpaper<");
    }
    void namesInThePackageKeepEveryPageItsFile()
    {
        QFETCH(int, product);
        QFETCH(QString, file);
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(QString, notNamed);
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        choose(product);
        QString text = QString::fromUtf8(readFile(tmpDir + QLatin1Char('/') + file));
        const QString original = text;
        text.replace(QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption), replacement);
        QVERIFY2(text != original, qPrintable(original));
        if (text.contains(QStringLiteral("shared.xml")))
            writeFile(tmpDir + QStringLiteral("/shared.xml"), "<shared/>");
        QVERIFY(packChanged(file, Change::Write, text.toUtf8()));

        open(QStringLiteral("changed.cust"));
        QVERIFY2(prompt->texts(QStringLiteral("warning")).isEmpty(), qPrintable(prompt->lastText()));
        QFile::remove(currentCustName);
        QVERIFY2(window->save(), qPrintable(prompt->lastText()));

        // menu.xml is still this product's menu, and the saved package opens.
        QCOMPARE(CustPackage::checkMenu(tmpDir + QStringLiteral("/menu.xml"), currentCustName), 0);
        if (!notNamed.isEmpty()) {
            const QString saved = QString::fromUtf8(readFile(tmpDir + QLatin1Char('/') + file));
            QVERIFY2(!saved.contains(QRegularExpression(notNamed)), qPrintable(saved.right(800)));
        }
        open(currentCustName);
        QVERIFY2(!prompt->lastText().contains(QStringLiteral("Error")), qPrintable(prompt->lastText()));
    }
};

VC_TEST_MAIN(TestOpenPackageNames)
#include "tst_OpenPackageNames.moc"
