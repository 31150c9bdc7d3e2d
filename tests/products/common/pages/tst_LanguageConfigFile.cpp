/*
 * Checks LanguageConfigFile's write and read of the language XML through a LanguageConfig. write
 * must match the default fixture byte for byte. read fills the language flag, text, type, file and
 * input-method list. Failures show as read's ok flag or as write's false result.
 */
#include "LanguageConfigFile.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QFile>

class TestLanguageConfigFile : public QObject
{
    Q_OBJECT
private slots:
    void writesTheDefaultFile()
    {
        LanguageConfig c;
        c.hasLanguage = true;
        c.languageText = QStringLiteral("en");
        c.languageType = QStringLiteral("US");
        // The two entries the default file lists, with empty package fields and the first marked
        // current.
        c.inputMethods = {{QString(), QStringLiteral("Android Keyboard(AOSP)"), QStringLiteral("1"),
                           QStringLiteral("com.android.inputmethod.latin/.LatinIME")},
                          {QString(), QStringLiteral("Google Pinyin IME"), QStringLiteral("0"),
                           QStringLiteral("com.android.inputmethod.pinyin/.PinyinIME")}};
        QVERIFY(LanguageConfigFile::write(QStringLiteral("l.xml"), c));
        const QByteArray expected = readFile(QStringLiteral(VC_TESTDATA_DIR "/page_language_default.xml"));
        // Guards against a missing fixture, which would read as empty.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(readFile(QStringLiteral("l.xml")), expected);
    }

    void userDefinedWritesTheFileName()
    {
        LanguageConfig c;
        c.hasLanguage = true;
        c.languageText = QStringLiteral("language");
        // hasLanguageFile with no file name still writes an empty language-file element, indented
        // on the line after the code with its empty type.
        c.hasLanguageFile = true;
        QVERIFY(LanguageConfigFile::write(QStringLiteral("l.xml"), c));
        const QByteArray xml = readFile(QStringLiteral("l.xml"));
        QVERIFY(xml.contains(
            "<language-code type=\"\">language</language-code>\n    <language-file></language-file>"));
    }

    // read takes the root's children in order and stops at the first one that is not an element.
    // The comment therefore ends the list: A, with its pkg and id, is read, and B never is.
    void readStopsAtTheFirstNonElement()
    {
        writeFile(QStringLiteral("r.xml"),
                  "<any><language-code type=\"FR\">fr</language-code><language-file>x.txt</language-file>"
                  "<language-inputmethod pkg=\"a.apk\" name=\"A\" current=\"1\">a/.A</language-inputmethod>"
                  "<!-- stop --><language-inputmethod name=\"B\">b/.B</language-inputmethod></any>");
        const LanguageConfigRead r = LanguageConfigFile::read(QStringLiteral("r.xml"));
        QVERIFY(r.ok);
        QVERIFY(r.config.hasLanguage);
        QCOMPARE(r.config.languageText, QStringLiteral("fr"));
        QCOMPARE(r.config.languageType, QStringLiteral("FR"));
        QCOMPARE(r.config.languageFile, QStringLiteral("x.txt"));
        QCOMPARE(r.config.inputMethods.size(), 1);
        QCOMPARE(r.config.inputMethods.at(0).pkg, QStringLiteral("a.apk"));
        QCOMPARE(r.config.inputMethods.at(0).id, QStringLiteral("a/.A"));
    }

    void badFilesFail()
    {
        // A missing file and an unclosed root both give ok false.
        QVERIFY(!LanguageConfigFile::read(QStringLiteral("missing.xml")).ok);
        writeFile(QStringLiteral("bad.xml"), "<language-config>");
        QVERIFY(!LanguageConfigFile::read(QStringLiteral("bad.xml")).ok);
        // Nested far beyond the format: refused with the pages' usual trace.
        writeFile(QStringLiteral("deep.xml"),
                  "<language-config>" + QByteArray("<language-code>").repeated(50000) +
                      QByteArray("</language-code>").repeated(50000) + "</language-config>");
        // The parser rejects 50000 nested elements. ignoreMessage requires that exact debug line
        // to be printed and keeps it out of the log.
        QTest::ignoreMessage(QtDebugMsg, "doc.setContent() error!");
        QVERIFY(!LanguageConfigFile::read(QStringLiteral("deep.xml")).ok);
        // A path whose folder does not exist makes write fail, even for an empty config.
        QVERIFY(!LanguageConfigFile::write(QStringLiteral("no/dir/l.xml"), {}));
    }
};

VC_TEST_MAIN(TestLanguageConfigFile)
#include "tst_LanguageConfigFile.moc"
