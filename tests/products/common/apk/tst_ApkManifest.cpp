/*
 * Checks ApkManifest in two parts. componentId joins a package and a class name into a
 * "package/name" id. parse reads manifest XML into ok, failure, error and the package, service,
 * launcher and widget fields. Each data-driven check is a _data slot that fills a table and a slot
 * of the same name that QFETCHes one row per run, as QTest pairs them. The rows cover which of
 * several matching elements wins, which markup counts as a launcher, and the refusals with their
 * failure code and error text.
 */
#include "ApkManifest.h"
#include "TestMain.h"

class TestApkManifest : public QObject
{
    Q_OBJECT
private slots:
    void componentIds_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        const QString latin = QStringLiteral("com.android.inputmethod.latin");
        // A bare or leading-dot name gives the short form, so "LatinIME" and ".LatinIME" both
        // become ".LatinIME" after the slash.
        QTest::newRow("leading dot") << latin << ".LatinIME"
                                     << "com.android.inputmethod.latin/.LatinIME";
        QTest::newRow("no dot") << latin << "LatinIME"
                                << "com.android.inputmethod.latin/.LatinIME";
        // A name that starts with the package followed by a dot is cut back to the relative form:
        // "com.android.inputmethod.latin.LatinIME" becomes ".LatinIME".
        QTest::newRow("full") << latin << "com.android.inputmethod.latin.LatinIME"
                              << "com.android.inputmethod.latin/.LatinIME";
        QTest::newRow("relative with dots") << latin << ".ime.LatinIME"
                                            << "com.android.inputmethod.latin/.ime.LatinIME";
        // A class outside the package keeps its full name after the slash.
        QTest::newRow("other package") << latin << "org.other.Ime"
                                       << "com.android.inputmethod.latin/org.other.Ime";
        // "com.ab.Ime" starts with the text "com.a", but the next character is 'b', not a dot, so
        // the name is kept whole.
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

    // Of the three services, the one whose permission is BIND_WALLPAPER is skipped, and the later
    // of the two BIND_INPUT_METHOD services is kept.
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

    // The second matching service has no name, yet it still replaces ".A", so the result is empty
    // rather than the earlier name.
    void serviceWithoutNameLeavesNone()
    {
        const ApkManifest m = ApkManifest::parse(QStringLiteral(
            "<manifest package=\"p\"><application><service android:name=\".A\" "
            "android:permission=\"android.permission.BIND_INPUT_METHOD\"/><service "
            "android:permission=\"android.permission.BIND_INPUT_METHOD\"/></application></manifest>"));
        QVERIFY(m.ok);
        QVERIFY(m.inputMethodService.isEmpty());
    }

    void launcherActivity_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<bool>("hasLauncher");
        QTest::addColumn<QString>("launcher");
        const QString launcherFilter =
            QStringLiteral("<intent-filter><action android:name=\"android.intent.action.MAIN\"/>"
                           "<category android:name=\"android.intent.category.LAUNCHER\"/></intent-filter>");
        QTest::newRow("leading dot") << "<activity android:name=\".Main\">" + launcherFilter + "</activity>"
                                     << true << ".Main";
        // Two launcher activities with a plain one between them: the last launcher is the one
        // kept.
        QTest::newRow("later launcher wins") << "<activity android:name=\".First\">" + launcherFilter +
                                                    "</activity><activity android:name=\".Plain\"/>"
                                                    "<activity android:name=\"x.y.Second\">" +
                                                    launcherFilter + "</activity>"
                                             << true << "x.y.Second";
        // The alias's own name is reported, not its targetActivity.
        QTest::newRow("alias after activity")
            << "<activity android:name=\".Main\">" + launcherFilter +
                   "</activity><activity-alias android:name=\".Alias\" android:targetActivity=\".Main\">" +
                   launcherFilter + "</activity-alias>"
            << true << ".Alias";
        // MAIN and LAUNCHER count only when they sit in the same intent-filter.
        QTest::newRow("main and launcher in separate filters")
            << "<activity android:name=\".Main\"><intent-filter><action "
               "android:name=\"android.intent.action.MAIN\"/>"
               "</intent-filter><intent-filter><category android:name=\"android.intent.category.LAUNCHER\"/>"
               "</intent-filter></activity>"
            << false << "";
        // The intent-filter must be a direct child of the activity; one inside meta-data is not
        // seen.
        QTest::newRow("filter nested deeper does not count")
            << "<activity android:name=\".Main\"><meta-data>" + launcherFilter + "</meta-data></activity>"
            << false << "";
        // A launcher with no name still sets hasLauncher, and launcherActivity stays empty.
        QTest::newRow("launcher without a name")
            << "<activity>" + launcherFilter + "</activity>" << true << "";
        // The "a" prefix is bound to the same namespace URI as "android", yet the row expects no
        // launcher, so the attributes are matched by their "android:" prefix.
        QTest::newRow("other namespace prefix")
            << "<activity a:name=\".Main\"><intent-filter><action a:name=\"android.intent.action.MAIN\"/>"
               "<category a:name=\"android.intent.category.LAUNCHER\"/></intent-filter></activity>"
            << false << "";
    }
    void launcherActivity()
    {
        QFETCH(QString, application);
        QFETCH(bool, hasLauncher);
        QFETCH(QString, launcher);
        // Both prefixes are declared for the Android namespace, and the package is "a.b".
        const ApkManifest m = ApkManifest::parse(
            "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\" "
            "xmlns:a=\"http://schemas.android.com/apk/res/android\" package=\"a.b\"><application>" +
            application + "</application></manifest>");
        QVERIFY(m.ok);
        QCOMPARE(m.hasLauncher, hasLauncher);
        QCOMPARE(m.launcherActivity, launcher);
        // No row declares a receiver, so no widget may be reported.
        QVERIFY(!m.hasAppWidget);
    }

    void widgetReceiverIsNoted()
    {
        // Only a receiver with meta-data named android.appwidget.provider counts, so ".Boot" is
        // passed over and ".Widget" is kept.
        const ApkManifest m = ApkManifest::parse(QStringLiteral(
            "<manifest package=\"a.b\"><application>"
            "<receiver android:name=\".Boot\"><meta-data android:name=\"other\"/></receiver>"
            "<receiver android:name=\".Widget\"><meta-data android:name=\"android.appwidget.provider\" "
            "android:resource=\"@0x7f040000\"/></receiver></application></manifest>"));
        QVERIFY(m.ok);
        QVERIFY(m.hasAppWidget);
        QCOMPARE(m.appWidgetReceiver, QStringLiteral(".Widget"));
        QVERIFY(!m.hasLauncher);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("failure");
        QTest::newRow("not xml") << "<manifest"
                                 << "Error: Parse error at line 1" << int(ApkManifest::NotXml);
        QTest::newRow("other root") << "<apk package=\"p\"/>"
                                    << "Error: It is not Android Manifest file."
                                    << int(ApkManifest::NotManifest);
        QTest::newRow("no package") << "<manifest/>"
                                    << "Error: packageName is not right." << int(ApkManifest::NoPackage);
        // The stray quote breaks the attribute, so this is a parse error, not a missing package.
        QTest::newRow("quote in a value") << "<manifest package=\"a\"b\"/>"
                                          << "Error: Parse error at line 1" << int(ApkManifest::NotXml);
        // 50,000 nested application elements are refused as NotXml with the same parse-error
        // start.
        QTest::newRow("nested 50,000 deep")
            << "<manifest package=\"a\">" + QString("<application>").repeated(50000) +
                   QString("</application>").repeated(50000) + "</manifest>"
            << "Error: Parse error at line 1" << int(ApkManifest::NotXml);
    }
    void refusals()
    {
        QFETCH(QString, xml);
        QFETCH(QString, error);
        const ApkManifest m = ApkManifest::parse(xml);
        QFETCH(int, failure);
        QVERIFY(!m.ok);
        QCOMPARE(int(m.failure), failure);
        // On a mismatch, the full error text is printed with the failure.
        QVERIFY2(m.error.startsWith(error), qPrintable(m.error));
    }
};

VC_TEST_MAIN(TestApkManifest)
#include "tst_ApkManifest.moc"
