// The Corvad system page and settings_config.xml: the fourteen sections as
// the page writes them, which page files they name under which bits, what a
// package's file sets and clears, and that no name from a package reaches a
// page unless it is a bare file name.
#include "AppGlobals.h"
#include "CorvadModule.h"
#include "StderrCapture.h"
#include "SystemWidget.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QDir>

namespace {

// Wraps the given sections in an XML declaration and a root element, "settings" unless another is
// passed; the "other root" row passes "Settings" and expects the read to fail, so the root name is
// matched case and all.
QByteArray settingsFile(const QByteArray& sections, const QByteArray& root = "settings")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">" + sections + "</" + root + ">\n";
}

} // namespace

class TestCorvadSystemPage : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every case: the tmp folder is removed and the working tree rebuilt, so no file
    // from an earlier case is read, then Corvad::startPackageOpen runs before any page is built.
    void init()
    {
        QDir(QStringLiteral("tmp")).removeRecursively();
        QVERIFY(freshWorkingTree());
        Corvad::startPackageOpen();
    }

    void goldenFile()
    {
        // A fresh page counts as saved; one lock box ticked and one show box cleared make it
        // unsaved, and a successful writeFile makes it saved again.
        SystemWidget page;
        QVERIFY(page.isSaved());
        page.lockBox(1)->setChecked(true);
        page.showBox(11)->setChecked(false);
        QVERIFY(!page.isSaved());
        QVERIFY(page.writeFile("tmp/settings_config.xml"));
        QVERIFY(page.isSaved());
        // Both files are split into lines so a mismatch is reported by its first differing line
        // rather than as one long string.
        QCOMPARE(QString::fromUtf8(readFile("tmp/settings_config.xml")).split('\n'),
                 QString::fromUtf8(readFile(QStringLiteral(VC_TESTDATA_DIR) + "/settings_golden.xml")).split('\n'));
    }

    void filesFollowTheBits_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("files");
        // The rows fix which names hang on which bits: clearing bit 0 (0xFE) drops both
        // maintenance_config.xml and language_config.xml, clearing bits 3 to 5 (0xC7 is 0xFF less
        // 0x38) drops background, layout and call, and 0x00 leaves only the section whose
        // config-file is empty in every row.
        QTest::newRow("all") << 0xFF
                             << QStringList{"", "maintenance_config.xml", "language_config.xml", "screensaver_config.xml",
                                            "background_config.xml", "layout_config.xml", "call_config.xml"};
        QTest::newRow("maintenance off") << 0xFE
                                         << QStringList{"", "screensaver_config.xml", "background_config.xml",
                                                        "layout_config.xml", "call_config.xml"};
        QTest::newRow("call, layout, wallpaper off")
            << 0xC7 << QStringList{"", "maintenance_config.xml", "language_config.xml", "screensaver_config.xml"};
        QTest::newRow("none") << 0x00 << QStringList{""};
    }

    void filesFollowTheBits()
    {
        QFETCH(int, flags);
        SystemWidget page;
        // The byte is set after the page is built and the file still follows it, so writeFile
        // reads the shared value when it writes.
        Corvad::flagConfig = static_cast<unsigned char>(flags);
        QVERIFY(page.writeFile("tmp/settings_config.xml"));
        const QString text = QString::fromUtf8(readFile("tmp/settings_config.xml"));
        QStringList files;
        // Takes the text between the tags: "<config-file>" has 13 characters and "</config-file>"
        // 14, so "<config-file>call_config.xml</config-file>" (42) gives mid(13, 15),
        // "call_config.xml"; the self-closing form counts as an empty name.
        for (const QString& line : text.split('\n')) {
            const QString t = line.trimmed();
            if (t.startsWith("<config-file>"))
                files << t.mid(13, t.size() - 13 - 14);
            else if (t == "<config-file></config-file>" || t == "<config-file/>")
                files << QString();
        }
        QTEST(files, "files");
        // Fourteen hide attributes whatever the bits: the bits choose which names are written, not
        // which sections.
        QCOMPARE(text.count("hide="), 14);
    }

    void namesWhatThePagesWrite()
    {
        SystemWidget page;
        Corvad::layoutConfigFile = QStringLiteral("stale.xml");
        // The written layout section carries what this callback returns, not the global name set
        // just before.
        page.setPageFile("layout-settings", [] { return QStringLiteral("mylayout.xml"); });
        // A name leading out of the folder is not written; that section falls back to
        // background_config.xml.
        page.setPageFile("background-settings", [] { return QStringLiteral("../evil.xml"); });
        QVERIFY(page.writeFile("tmp/settings_config.xml"));
        const QByteArray text = readFile("tmp/settings_config.xml");
        QVERIFY(text.contains("<config-file>mylayout.xml</config-file>"));
        QVERIFY(text.contains("<config-file>background_config.xml</config-file>"));
    }

    void reader_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("layoutFile");
        QTest::addColumn<bool>("networkShown");
        QTest::addColumn<bool>("networkLocked");
        // Network hidden and locked leaves the byte whole but shows as an unticked show box and a
        // ticked lock box; call-settings hidden clears 0x20 (0xDF); my.xml becomes
        // layoutConfigFile and an empty config-file is taken without failing.
        QTest::newRow("names and bits")
            << settingsFile("<network-settings hide=\"1\" lock=\"1\"/>"
                            "<layout-settings hide=\"0\" lock=\"0\"><config-file>my.xml</config-file></layout-settings>"
                            "<call-settings hide=\"1\" lock=\"1\"/><account-settings hide=\"0\" lock=\"0\">"
                            "<config-file></config-file></account-settings>"
                            "<language-settings hide=\"0\" lock=\"0\"/>")
            << true << 0xDF << "my.xml" << false << true;
        // A config-file after another child is still found, lock="yes" is not read as locked, and
        // with no layout section layoutConfigFile stays empty.
        QTest::newRow("config-file not first")
            << settingsFile("<screen-saver-settings hide=\"0\" lock=\"0\"><x/><config-file>s.xml</config-file>"
                            "</screen-saver-settings><network-settings hide=\"0\" lock=\"yes\"/>")
            << true << 0xFD << "" << true << false;
        // A name with "../" is refused and the layout file falls back to layout_config.xml.
        QTest::newRow("a name leading out")
            << settingsFile("<layout-settings hide=\"0\" lock=\"0\"><config-file>../v.xml</config-file>"
                            "</layout-settings>")
            << true << 0xFF << "layout_config.xml" << true << false;
        // A differently cased root and an empty file both make readFile return false and leave
        // flags 0xFF, no layout name, network shown and unlocked.
        QTest::newRow("other root") << settingsFile("<layout-settings/>", "Settings") << false << 0xFF << "" << true
                                    << false;
        QTest::newRow("empty file") << QByteArray() << false << 0xFF << "" << true << false;
    }

    void reader()
    {
        QFETCH(QByteArray, content);
        writeFile("tmp/settings_config.xml", content);
        SystemWidget page;
        StderrCapture err;
        QTEST(page.readFile("tmp/settings_config.xml"), "ok");
        QTEST(int(Corvad::flagConfig), "flags");
        QTEST(Corvad::layoutConfigFile, "layoutFile");
        QTEST(page.showBox(1)->isChecked(), "networkShown");
        QTEST(page.lockBox(1)->isChecked(), "networkLocked");
        // Whether the read succeeds or fails, the page counts as saved afterwards.
        QVERIFY(page.isSaved());
    }
};

VC_TEST_MAIN(TestCorvadSystemPage)
#include "tst_CorvadSystemPage.moc"
