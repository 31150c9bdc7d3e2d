// APK inspection with real APK files and the real archiver: package, launcher
// class and widget, the refusals with their error lines, and that nothing is
// unpacked beside the APK.
#include "ApkProbe.h"
#include "Archiver.h"
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {
// VC_TESTDATA_DIR is a string macro, joined at compile time with the "/" literal.
QString fixture(const char* name)
{
    return QStringLiteral(VC_TESTDATA_DIR "/") + QLatin1String(name);
}
} // namespace

class TestApkProbe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // inspect runs the 7z archiver, so the whole class is skipped when no 7z is on the search
        // path.
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
    }

    void realApks_data()
    {
        QTest::addColumn<QString>("apk");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("className");
        QTest::addColumn<bool>("widget");
        // className is the full class: a relative name gets the package put in front, so ".main"
        // under "a2dp.Vol" gives "a2dp.Vol.main".
        QTest::newRow("launcher and widget") << fixture("apk_launcher_widget.apk") << "a2dp.Vol"
                                             << "a2dp.Vol.main" << true;
        // A name with no dot at all is also put under the package, giving "…TC.TCActivity".
        QTest::newRow("name without any dot") << fixture("apk_bare_name.apk") << "org.t0t0.androguard.TC"
                                              << "org.t0t0.androguard.TC.TCActivity" << false;
        QTest::newRow("leading dot") << fixture("apk_leading_dot.apk") << "com.politedroid"
                                     << "com.politedroid.Preferences" << false;
        // A launcher alias gives the alias's class, as ApkManifest reports it.
        QTest::newRow("launcher alias") << fixture("apk_alias.apk") << "org.example.alias"
                                        << "org.example.alias.Shortcut" << false;
    }
    void realApks()
    {
        QFETCH(QString, apk);
        QFETCH(QString, package);
        QFETCH(QString, className);
        QFETCH(bool, widget);
        const ApkProbe r = ApkProbe::inspect(apk);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.packageName, package);
        QCOMPARE(r.className, className);
        QCOMPARE(r.hasAppWidget, widget);
    }

    void widgetReceiverClass()
    {
        const ApkProbe r = ApkProbe::inspect(fixture("apk_launcher_widget.apk"));
        // The widget receiver's name is made full in the same way as className.
        QCOMPARE(r.appWidgetClass, QStringLiteral("a2dp.Vol.Widget"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("apk");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << QStringLiteral("nowhere/none.apk") << "Error: apk to parse not exist.";
        // A file that is not an archive, a damaged archive and a text manifest all end in the same
        // error line.
        QTest::newRow("not an apk") << fixture("apk_not_an_apk.apk") << "Error: the manifest cannot be read.";
        QTest::newRow("damaged zip") << fixture("apk_damaged.apk") << "Error: the manifest cannot be read.";
        QTest::newRow("plain text manifest")
            << fixture("apk_text_manifest.apk") << "Error: the manifest cannot be read.";
        // A widget alone is not enough: without a launcher the APK is refused.
        QTest::newRow("widget but no launcher")
            << fixture("apk_no_launcher.apk") << "Error: class Name is not right.";
    }
    void refusals()
    {
        QFETCH(QString, apk);
        QFETCH(QString, error);
        const ApkProbe r = ApkProbe::inspect(apk);
        QVERIFY(!r.ok);
        QCOMPARE(r.error, error);
        // A refused APK leaves className empty.
        QVERIFY(r.className.isEmpty());
    }

    void manifestRefusals_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("error");
        QTest::newRow("no package") << "<manifest><application/></manifest>"
                                    << "Error: m_thirdAppPackageName is not right.";
        QTest::newRow("other root") << "<application package=\"a\"/>"
                                    << "Error: It is not Android Manifest file.";
        QTest::newRow("launcher without a name")
            << "<manifest package=\"a\"><application><activity><intent-filter>"
               "<action android:name=\"android.intent.action.MAIN\"/>"
               "<category android:name=\"android.intent.category.LAUNCHER\"/></intent-filter></activity>"
               "</application></manifest>"
            << "Error: class Name is not right.";
    }
    void manifestRefusals()
    {
        QFETCH(QString, xml);
        QFETCH(QString, error);
        // fromManifest takes the manifest text directly, with no archive involved.
        const ApkProbe r = ApkProbe::fromManifest(xml);
        QVERIFY(!r.ok);
        QCOMPARE(r.error, error);
    }

    // The listed size decides before anything is unpacked: a stand-in
    // archiver lists a manifest of 5 GB and notes any extraction.
    void oversizedManifestIsNotUnpacked()
    {
        // The stub is a shell script: "l" prints a listing that gives AndroidManifest.xml
        // 5000000000 bytes, and any other command creates the mark file.
        const QString stub = QDir::current().absoluteFilePath(QStringLiteral("stub7z.sh"));
        const QString mark = stub + QStringLiteral(".extracted");
        writeFile(stub, "#!/bin/sh\n"
                        "if [ \"$1\" = l ]; then\n"
                        "  printf -- '--\\nPath = forged.apk\\n\\n----------\\n"
                        "Path = AndroidManifest.xml\\nFolder = -\\nSize = 5000000000\\n\\n'\n"
                        "  exit 0\n"
                        "fi\n"
                        "touch \"$0.extracted\"\n");
        QFile::setPermissions(stub, QFile::permissions(stub) | QFileDevice::ExeOwner);
        // A two-byte file, so the check that the APK exists passes.
        writeFile(QStringLiteral("forged.apk"), "PK");
        setArchiverProgram(stub);
        StderrCapture capture;
        const ApkProbe r = ApkProbe::inspect(QStringLiteral("forged.apk"));
        const QByteArray printed = capture.take();
        // The real archiver is put back before any check, because a failing QCOMPARE returns from
        // the slot and would leave the stub in place for later tests.
        setArchiverProgram(QString());
        QCOMPARE(r.error, QStringLiteral("Error: the manifest cannot be read."));
        // The refusal prints exactly one line to stderr, which StderrCapture collected.
        QCOMPARE(printed, QByteArray("Error: init file buffer.\n"));
        // No mark file shows that the stub was never asked to extract.
        QVERIFY(!QFile::exists(mark));
    }

    // Only the manifest comes out, and not beside the APK: the folder holding
    // it stays as it was.
    void nothingIsUnpackedBesideTheApk()
    {
        // apkdir is made under the working directory, holding only the copied APK.
        QVERIFY(QDir().mkpath(QStringLiteral("apkdir")));
        QVERIFY(QFile::copy(fixture("apk_bare_name.apk"), QStringLiteral("apkdir/app.apk")));
        const ApkProbe r = ApkProbe::inspect(QStringLiteral("apkdir/app.apk"));
        QVERIFY(r.ok);
        // Hidden entries are listed too, so no leftover of any kind is missed.
        QCOMPARE(
            QDir(QStringLiteral("apkdir")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("app.apk")});
    }
};

VC_TEST_MAIN(TestApkProbe)
#include "tst_ApkProbe.moc"
