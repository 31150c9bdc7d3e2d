/*
 * Checks ApkManifest in two parts: componentId, which joins a package and a service name into a
 * "package/class" id, and parse, which reads manifest XML into ok, packageName, inputMethodService
 * and error. The data-driven rows feed componentIds and refusals through QFETCH. The two single
 * tests give literal manifests to parse and check which input-method service it picks.
 */
#include "ApkManifest.h"
#include "TestMain.h"

class TestApkManifest : public QObject
{
    Q_OBJECT
private slots:
    // Every expected id starts with the package and a slash. A class inside the package is written
    // relative, with a leading dot, as the "full" row shows:
    // com.android.inputmethod.latin.LatinIME becomes /.LatinIME.
    void componentIds_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        const QString latin = QStringLiteral("com.android.inputmethod.latin");
        QTest::newRow("leading dot") << latin << ".LatinIME"
                                     << "com.android.inputmethod.latin/.LatinIME";
        QTest::newRow("no dot") << latin << "LatinIME"
                                << "com.android.inputmethod.latin/.LatinIME";
        QTest::newRow("full") << latin << "com.android.inputmethod.latin.LatinIME"
                              << "com.android.inputmethod.latin/.LatinIME";
        QTest::newRow("relative with dots") << latin << ".ime.LatinIME"
                                            << "com.android.inputmethod.latin/.ime.LatinIME";
        // A class in another package stays whole after the slash.
        QTest::newRow("other package") << latin << "org.other.Ime"
                                       << "com.android.inputmethod.latin/org.other.Ime";
        // com.a is a string prefix of com.ab.Ime but is not followed by a dot there, so the
        // expected id keeps the name whole and does not cut it to /b.Ime.
        QTest::newRow("prefix without dot") << "com.a"
                                            << "com.ab.Ime"
                                            << "com.a/com.ab.Ime";
    }
    void componentIds()
    {
        QFETCH(QString, package);
        QFETCH(QString, name);
        QFETCH(QString, id);
        QCOMPARE(ApkManifest::componentId(package, name), id);
    }

    // Two services carry BIND_INPUT_METHOD, with one of another permission between them. The
    // expected .Second shows that the later match wins, and that the name is kept as written
    // rather than in componentId form.
    void findsTheLastInputMethodService()
    {
        const QString xml = QStringLiteral(
            "<?xml version=\"1.0\"?><manifest xmlns:android=\"http://schemas.android.com/apk/res/android\" "
            "package=\"org.ime\"><application>"
            "<service android:name=\".First\" android:permission=\"android.permission.BIND_INPUT_METHOD\"/>"
            "<service android:name=\".Other\" android:permission=\"android.permission.BIND_WALLPAPER\"/>"
            "<service android:name=\".Second\" android:permission=\"android.permission.BIND_INPUT_METHOD\"/>"
            "</application></manifest>");
        const ApkManifest m = ApkManifest::parse(xml);
        QVERIFY(m.ok);
        QCOMPARE(m.packageName, QStringLiteral("org.ime"));
        QCOMPARE(m.inputMethodService, QStringLiteral(".Second"));
    }

    // The second matching service has no android:name. The expected empty result shows that it
    // still replaces the earlier .A instead of being skipped.
    void serviceWithoutNameLeavesNone()
    {
        const ApkManifest m = ApkManifest::parse(QStringLiteral(
            "<manifest package=\"p\"><application><service android:name=\".A\" "
            "android:permission=\"android.permission.BIND_INPUT_METHOD\"/><service "
            "android:permission=\"android.permission.BIND_INPUT_METHOD\"/></application></manifest>"));
        QVERIFY(m.ok);
        QVERIFY(m.inputMethodService.isEmpty());
    }

    // Each row pairs an input with the start of the expected error message. A parse error goes on
    // past the line number, so the check is by prefix.
    void refusals_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("error");
        QTest::newRow("not xml") << "<manifest"
                                 << "Error: Parse error at line 1";
        QTest::newRow("other root") << "<apk package=\"p\"/>"
                                    << "Error: It is not Android Manifest file.";
        QTest::newRow("no package") << "<manifest/>"
                                    << "Error: packageName is not right.";
    }
    void refusals()
    {
        QFETCH(QString, xml);
        QFETCH(QString, error);
        const ApkManifest m = ApkManifest::parse(xml);
        QVERIFY(!m.ok);
        // On mismatch, QVERIFY2 prints the actual message.
        QVERIFY2(m.error.startsWith(error), qPrintable(m.error));
    }
};

VC_TEST_MAIN(TestApkManifest)
#include "tst_ApkManifest.moc"
