// settings_config.xml with the Fenzic sections: the flags byte out and back.
#include "FenzicMenuData.h"
#include "Fenzic_ConfigFlags.h"
#include "ProductMenuData.h"
#include "SettingsConfigFile.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDomDocument>
#include <QFile>

namespace {

// Returns the Fenzic menu data's section list by reference; every write and read here uses it, so
// changing that list changes the expected XML below.
const QVector<SettingsConfigSection>& sections()
{
    return fenzicMenuData().settingsSections;
}


// Element name -> its config-file text (null when the section is empty).
QMap<QString, QString> sectionFiles(const QString& path)
{
    QDomDocument doc;
    QFile f(path);
    // A missing or unparsable file gives an empty map, which the size check of 11 then fails.
    if (!f.open(QIODevice::ReadOnly) || !doc.setContent(&f))
        return {};
    QMap<QString, QString> out;
    // Walks only the direct children of the root; a child without a config-file element, such as
    // disHomeButton or a section written empty, maps to a null string.
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QDomElement file = e.firstChildElement(QStringLiteral("config-file"));
        out.insert(e.tagName(), file.isNull() ? QString() : file.text());
    }
    return out;
}

} // namespace

class TestFenzicSettingsConfig : public QObject
{
    Q_OBJECT
private slots:
    void allEnabledNamesEveryFile()
    {
        // Flags 0xFF with the last argument true: every section names its file, account-settings
        // keeps an empty config-file, and disHomeButton is written as 1.
        QVERIFY(SettingsConfigFile::write(QStringLiteral("s.xml"), sections(), 0xFF, true));
        // Compared byte for byte, so element order, four-space indentation and the XML declaration
        // are all part of what is checked.
        const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<settings>\n"
                                    "    <account-settings>\n"
                                    "        <config-file></config-file>\n"
                                    "    </account-settings>\n"
                                    "    <language-settings>\n"
                                    "        <config-file>language_config.xml</config-file>\n"
                                    "    </language-settings>\n"
                                    "    <taskbar-settings>\n"
                                    "        <config-file>taskbar_config.xml</config-file>\n"
                                    "    </taskbar-settings>\n"
                                    "    <screen-saver-settings>\n"
                                    "        <config-file>screensaver_config.xml</config-file>\n"
                                    "    </screen-saver-settings>\n"
                                    "    <background-settings>\n"
                                    "        <config-file>background_config.xml</config-file>\n"
                                    "    </background-settings>\n"
                                    "    <layout-settings>\n"
                                    "        <config-file>layout_config.xml</config-file>\n"
                                    "    </layout-settings>\n"
                                    "    <desktop-settings>\n"
                                    "        <config-file>desktop_config.xml</config-file>\n"
                                    "    </desktop-settings>\n"
                                    "    <fivewidgetorder-settings>\n"
                                    "        <config-file>fivewidgetorder_config.xml</config-file>\n"
                                    "    </fivewidgetorder-settings>\n"
                                    "    <actconfig>\n"
                                    "        <config-file>act_config.xml</config-file>\n"
                                    "    </actconfig>\n"
                                    "    <dtmfconfig>\n"
                                    "        <config-file>dtmf_config.xml</config-file>\n"
                                    "    </dtmfconfig>\n"
                                    "    <disHomeButton>1</disHomeButton>\n"
                                    "</settings>\n";
        QCOMPARE(readFile(QStringLiteral("s.xml")), expected);
    }

    void clearedBitsEmptyTheirSections_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("empty");
        // Each row clears bits from 0xFF: 0xFD clears 0x02, 0xDF clears 0x20, 0xFE clears 0x01,
        // 0xE7 clears 0x18, 0xFB clears 0x04, and the contacts row clears 0x40 yet expects no
        // section to empty; one bit can empty several sections, such as 0x01 for the three
        // widget-related ones.
        QTest::newRow("language") << 0xFD << QStringList({"language-settings"});
        QTest::newRow("layout") << 0xDF << QStringList({"layout-settings", "desktop-settings"});
        QTest::newRow("widget") << 0xFE << QStringList({"fivewidgetorder-settings", "actconfig", "dtmfconfig"});
        QTest::newRow("screen and saver") << 0xE7 << QStringList({"screen-saver-settings", "background-settings"});
        QTest::newRow("contacts has no section") << 0xBF << QStringList();
        QTest::newRow("task bar") << 0xFB << QStringList({"taskbar-settings"});
    }
    void clearedBitsEmptyTheirSections()
    {
        QFETCH(int, flags);
        QFETCH(QStringList, empty);
        QVERIFY(SettingsConfigFile::write(QStringLiteral("s.xml"), sections(), flags, false));
        const QMap<QString, QString> files = sectionFiles(QStringLiteral("s.xml"));
        // Eleven root children, ten sections plus disHomeButton, whatever the flags.
        QCOMPARE(files.size(), 11);
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            // disHomeButton never holds a config-file and account-settings carries an empty one
            // even with every bit set, so both are left out of the null check.
            if (it.key() == QLatin1String("disHomeButton") || it.key() == QLatin1String("account-settings"))
                continue;
            // A section's text is null exactly when its name is in the row's empty list.
            QCOMPARE(it.value().isNull(), empty.contains(it.key()));
        }
        if (!empty.isEmpty())
            QVERIFY(readFile(QStringLiteral("s.xml")).contains("<" + empty.first().toLatin1() + "/>"));
        // The last write argument was false, so the home-button element holds 0.
        QVERIFY(readFile(QStringLiteral("s.xml")).contains("<disHomeButton>0</disHomeButton>"));

        // Reading back gives the byte again; the contacts bit comes from the
        // start value, not from the file.
        SettingsConfigRead r;
        QVERIFY(SettingsConfigFile::read(QStringLiteral("s.xml"), sections(), 0xFF, &r));
        QCOMPARE(int(r.flags), flags | Fenzic::ContactsFlag);
        QVERIFY(SettingsConfigFile::read(QStringLiteral("s.xml"), sections(), 0xBF, &r));
        QCOMPARE(int(r.flags), flags & ~Fenzic::ContactsFlag);
        // The home-button element written as 0 reads back as a present false, not as absent.
        QCOMPARE(r.disHomeButton, std::optional<bool>(false));
    }

    void readRules_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("disHome"); // -1 absent
        // disHome -1 means the element must be absent; a root with no children keeps all of 0xFF.
        QTest::newRow("root only") << QByteArray() << 0xFF << -1;
        // A section naming a different file still counts as set; only an empty section clears its
        // bit.
        QTest::newRow("other file name keeps bit")
            << QByteArray("<language-settings><config-file>mine.xml</config-file></language-settings>") << 0xFF << -1;
        // These four read empty leave 0xFF, although writes with cleared bits do empty
        // desktop-settings, actconfig and dtmfconfig.
        QTest::newRow("companion sections never clear")
            << QByteArray("<desktop-settings/><actconfig/><dtmfconfig/><account-settings/>") << 0xFF << -1;
        // The six clearing sections together remove 0x3F: 0xFF & ~0x3F = 0xC0, leaving the two
        // high bits, which no section here clears.
        QTest::newRow("every clearing section empty")
            << QByteArray("<language-settings/><taskbar-settings/><screen-saver-settings/><background-settings/>"
                          "<layout-settings/><fivewidgetorder-settings/>")
            << 0xC0 << -1;
        // Only the exact text 1 reads as true; other present text, including true and a leading
        // space, reads as false rather than absent.
        QTest::newRow("home button 1") << QByteArray("<disHomeButton>1</disHomeButton>") << 0xFF << 1;
        QTest::newRow("home button true") << QByteArray("<disHomeButton>true</disHomeButton>") << 0xFF << 0;
        QTest::newRow("home button spaced") << QByteArray("<disHomeButton> 1</disHomeButton>") << 0xFF << 0;
    }
    void readRules()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, flags);
        QFETCH(int, disHome);
        // No XML declaration is written; the settings root alone is enough for read.
        writeFile(QStringLiteral("s.xml"), "<settings>" + body + "</settings>");
        SettingsConfigRead r;
        QVERIFY(SettingsConfigFile::read(QStringLiteral("s.xml"), sections(), 0xFF, &r));
        QCOMPARE(int(r.flags), flags);
        QCOMPARE(r.disHomeButton.has_value(), disHome >= 0);
        if (disHome >= 0)
            QCOMPARE(*r.disHomeButton, disHome == 1);
    }

    void unreadableFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Null content means no file at all; the file is removed first so an earlier test's s.xml
        // cannot be read.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("wrong root") << QByteArray("<config><language-settings/></config>");
        QTest::newRow("broken") << QByteArray("<settings><language-settings>");
    }
    void unreadableFilesChangeNothing()
    {
        QFETCH(QByteArray, content);
        QFile::remove(QStringLiteral("s.xml"));
        if (!content.isNull())
            writeFile(QStringLiteral("s.xml"), content);
        SettingsConfigRead r;
        // 0x12 is a marker: a failed read must leave r.flags exactly as given, not replace it with
        // the start value 0xFF.
        r.flags = 0x12;
        QVERIFY(!SettingsConfigFile::read(QStringLiteral("s.xml"), sections(), 0xFF, &r));
        QCOMPARE(int(r.flags), 0x12);
    }

    void failedWriteIsReported()
    {
        // A directory named dir.xml stands where the file would go, and the missing folder does
        // not exist; write returns false for both.
        QVERIFY(QDir().mkpath(QStringLiteral("dir.xml")));
        QVERIFY(!SettingsConfigFile::write(QStringLiteral("dir.xml"), sections(), 0xFF, true));
        QVERIFY(!SettingsConfigFile::write(QStringLiteral("missing/s.xml"), sections(), 0xFF, true));
    }
};

VC_TEST_MAIN(TestFenzicSettingsConfig)
#include "tst_FenzicSettingsConfig.moc"
