// Opening a package through the main window with the real products and the
// real archiver: a page file that cannot be read, whatever the reason and
// whichever page reads it (an XML page file, the ICE list), or a plain file
// where a page keeps a folder, refuses the whole package and leaves the
// working tree and the pages as they were.
#include "AppGlobals.h"
#include "ContactsIceFile.h"
#include "CustPackage.h"
#include "MainWindow.h"
#include "OpenPackageFixture.h"
#include "OutsideXml.h"
#include "ProductWindow.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WindowUnderTest.h"

#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
// count attributes a0="" a1="" ...: about six bytes each.
QByteArray attributes(int count)
{
    QByteArray all;
    for (int i = 0; i < count; ++i)
        all += " a" + QByteArray::number(i) + "=\"\"";
    return all;
}
} // namespace

class TestOpenPackageRefused : public QObject, private WindowUnderTest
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

    void unreadablePageFileRefusesTheOpen_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("change");
        QTest::addColumn<QByteArray>("content");
        const int write = int(Change::Write);
        QTest::newRow("Gorvid site name nested 200,000 deep")
            << 1 << "system_config.xml" << write << nestedIn("system", "siteName", 200000);
        QTest::newRow("Gorvid screen percent nested 200,000 deep")
            << 1 << "peripheral_config.xml" << write << nestedIn("peripheral", "screenPercent", 200000);
        QTest::newRow("Fenzic 64 MB page file")
            << 3 << "background_config.xml" << write
            << "<background>" + QByteArray("<x/>").repeated(16 * 1024 * 1024) + "</background>";
        QTest::newRow("Halvic 5 MB value")
            << 0 << "settings_config.xml" << write
            << "<settings><name>" + QByteArray(5 * 1024 * 1024, 'n') + "</name></settings>";
        QTest::newRow("Fenzic menu.xml that does not parse")
            << 3 << "menu.xml" << write << QByteArray("<menu version=\"4\"><item></menu>");
        QTest::newRow("Esquin page file not well-formed")
            << 2 << "background_config.xml" << write << QByteArray("<background><a></background>");
        QTest::newRow("Corvad page file not well-formed")
            << 5 << "call_config.xml" << write << QByteArray("<call-config><a></call-config>");
        QTest::newRow("Askel page file not well-formed")
            << 6 << "screen_display.xml" << write << QByteArray("<screen-display><a></screen-display>");
        QTest::newRow("Delmor page file is a folder") << 4 << "background_config.xml" << int(Change::Folder)
                                                      << QByteArray();
        // Within every other bound, but a reader checks each attribute of
        // an element against every earlier one.
        QTest::newRow("Fenzic menu root of 100,000 attributes")
            << 3 << "menu.xml" << write << "<menu version=\"4\"" + attributes(100000) + "/>";
        QTest::newRow("Gorvid system root of 100,000 attributes")
            << 1 << "system_config.xml" << write << "<system" + attributes(100000) + "/>";
        QTest::newRow("Corvad element of one attribute too many")
            << 5 << "call_config.xml" << write
            << "<call-config><a" + attributes(MaxXmlElementAttributes + 1) + "/></call-config>";
        QTest::newRow("Askel element of one attribute too many")
            << 6 << "screen_display.xml" << write
            << "<screen-display" + attributes(MaxXmlElementAttributes + 1) + "/>";
        QTest::newRow("Esquin attributes spread over elements, one too many")
            << 2 << "background_config.xml" << write
            << "<background>" +
                   ("<x" + attributes(MaxXmlElementAttributes) + "/>")
                       .repeated(MaxXmlAttributes / MaxXmlElementAttributes + 1) +
                   "</background>";
        QTest::newRow("Gorvid file its owner may not read")
            << 1 << "system_config.xml" << int(Change::Unreadable) << QByteArray("<system/>");
        // An ICE list past the bound is refused whole: a cut list would be
        // saved as final.
        QByteArray contacts = "112";
        for (int i = 1; i <= MaxIceContacts; ++i)
            contacts += "," + QByteArray::number(10000 + i);
        QTest::newRow("Halvic ICE list of one contact past the bound") << 0 << "ice" << write << contacts;

        // A plain file where a page keeps a folder of pictures, copies or
        // imports: the phone would get the file for the folder.
        const struct
        {
            int product;
            const char* folder;
        } folders[] = {{0, "wallpaper"},
                       {2, "wallpaper"},
                       {3, "wallpaper"},
                       {4, "wallpaper"},
                       {5, "wallpaper"},
                       {6, "icon"},
                       {5, "icon"},
                       {1, "apk"},
                       {2, "input_method"},
                       {4, "language"},
                       {3, "self_define_folder"},
                       {5, "self_define_folder"}};
        for (const auto& f : folders)
            QTest::addRow("%s %s is a plain file", kChooserProducts[f.product], f.folder)
                << f.product << QString::fromLatin1(f.folder) << write << QByteArray("not a folder");
    }
    void unreadablePageFileRefusesTheOpen()
    {
        QFETCH(int, product);
        QFETCH(QString, file);
        QFETCH(int, change);
        QFETCH(QByteArray, content);
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        choose(product);
        // What the pages save once they hold the saved package.
        open(currentCustName);
        QVERIFY(window->save());
        const Snapshot before = snapshot(tmpDir);
        QVERIFY(packChanged(file, Change(change), content));

        open(QStringLiteral("changed.cust"));
        const QString message = prompt->lastText();
        QVERIFY2(message.contains(QStringLiteral(" cannot be read; nothing was opened.")), qPrintable(message));
        QVERIFY2(message.contains(file), qPrintable(message));
        Snapshot after = snapshot(tmpDir);
        QVERIFY2(after == before, qPrintable(differences(before, after)));
        QVERIFY(!QFileInfo::exists(tmpOpenDir));
        QVERIFY(!QFileInfo::exists(tmpBackupDir));

        // The pages hold the previous package: saving writes it again, not
        // anything of the refused one.
        QVERIFY(window->save());
        after = snapshot(tmpDir);
        QVERIFY2(after == before, qPrintable(differences(before, after)));
    }

    // Reading a page writes nothing and removes nothing: neither when a
    // package opens nor when the pages read the tree again after a refused
    // one. A picture no entry names (an unticked entry's, say) stays.
    void readingLeavesTheTreeAsItIs_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("brokenFile"); // empty: the package opens
        const char* const pageFiles[] = {
            "settings_config.xml",   "system_config.xml", "background_config.xml", "background_config.xml",
            "background_config.xml", "call_config.xml",   "screen_display.xml"};
        for (int product = 0; product < kProductCount; ++product) {
            const char* name = kChooserProducts[product];
            QTest::addRow("%s, opened", name) << product << QString();
            QTest::addRow("%s, refused", name) << product << QString::fromLatin1(pageFiles[product]);
        }
    }
    void readingLeavesTheTreeAsItIs()
    {
        QFETCH(int, product);
        QFETCH(QString, brokenFile);
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        choose(product);
        open(currentCustName);
        QVERIFY(window->save());
        QImage spare(300, 300, QImage::Format_RGB32);
        spare.fill(Qt::darkCyan);
        QVERIFY(spare.save(tmpDir + QStringLiteral("/icon/spare.png")));
        const Snapshot before = snapshot(tmpDir);
        QVERIFY(packChanged(brokenFile.isEmpty() ? QStringLiteral("webfile/extra.txt") : brokenFile,
                            Change::Write,
                            brokenFile.isEmpty() ? QByteArray("extra") : QByteArray("<a><b></a>")));
        Snapshot expected = snapshot(QStringLiteral("changed"));

        open(QStringLiteral("changed.cust"));
        if (brokenFile.isEmpty()) {
            QVERIFY2(prompt->texts(QStringLiteral("question")).isEmpty(), qPrintable(prompt->lastText()));
            QVERIFY2(prompt->texts(QStringLiteral("warning")).isEmpty(), qPrintable(prompt->lastText()));
        } else {
            QVERIFY2(prompt->lastText().contains(brokenFile), qPrintable(prompt->lastText()));
            expected = before;
        }
        const Snapshot after = snapshot(tmpDir);
        QVERIFY2(after == expected, qPrintable(differences(expected, after)));
    }
};

VC_TEST_MAIN(TestOpenPackageRefused)
#include "tst_OpenPackageRefused.moc"
