// File > Open judges the chosen file before a byte of it is copied, through
// the main window with the real products and archiver: a named pipe, a
// folder or a device is refused at once and leaves the window free for the
// next Save; a file whose header cannot describe it is no package, however
// large, and is never copied; and when a copy or a save fails, the box names
// the side that failed, the program's folder or the user's file, and says
// when the disk is full. A row is a product.
#include "AppGlobals.h"
#include "BusyState.h"
#include "FileSizeLimit.h"
#include "MainWindow.h"
#include "OpenPackageFixture.h"
#include "ProductWindow.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WindowUnderTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder of a small file system that the run in its own mount
// namespace was given, full to the last byte; empty in the ordinary run.
const QByteArray kFullDisk = "VC_FULL_DISK";

QString notCust()
{
    return QStringLiteral("Error : Not a CUST file!Recommend: ") + currentCustName;
}

} // namespace

class TestOpenJudgesFile : public QObject, private WindowUnderTest
{
    Q_OBJECT

private slots:
    void initTestCase() { needArchiverAndShippedConfig(); }
    void init() { startWindow(); }
    void cleanup()
    {
        stopWindow();
        tmpSavedDir = QStringLiteral("./tmp_saved");
    }

    // What is no file is refused before anything waits on it; the window is
    // free at once and the next Save writes the package.
    void whatIsNoFileIsRefusedAtOnce_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("kind");
        for (int id = 0; id < kProductCount; ++id)
            QTest::addRow("%s, a named pipe", kChooserProducts[id]) << id << "a named pipe";
        QTest::newRow("Fenzic, a folder") << 3 << "a folder";
        QTest::newRow("Fenzic, a device") << 3 << "a device";
    }
    void whatIsNoFileIsRefusedAtOnce()
    {
        QFETCH(int, id);
        QFETCH(QString, kind);
        QVERIFY(chooseAndSave(window, id));
        const qint64 saved = QFileInfo(currentCustName).size();
        QString path = QDir::current().absoluteFilePath(QStringLiteral("chosen"));
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (kind == QLatin1String("a named pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        else if (kind == QLatin1String("a folder"))
            QVERIFY(QDir().mkpath(path));
        else
            path = QStringLiteral("/dev/zero");
        // Should Open wait on the pipe, a writer comes after a while and
        // hands it something that is no package: the test then fails on
        // the box instead of waiting for good.
        QTimer writer;
        writer.setSingleShot(true);
        connect(&writer, &QTimer::timeout, this, [path] {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                (void)!::write(fd, "no package", 10);
                ::close(fd);
            }
        });
        if (kind == QLatin1String("a named pipe"))
            writer.start(10000);
        const Snapshot tree = snapshot(tmpDir);

        openCust(window, prompt, path);
        QCOMPARE(prompt->texts(QStringLiteral("warning")),
                 QStringList{QStringLiteral("%1 is %2, not a file: nothing was opened.").arg(path, kind)});
        QVERIFY(!BusyState::isBusy());
        QCOMPARE(differences(snapshot(tmpDir), tree), QString());
        prompt->clear();
        QFile::remove(currentCustName);
        QVERIFY(window->save());
        QCOMPARE(QFileInfo(currentCustName).size(), saved);
    }

    // A file whose header cannot describe it is no package: it is refused
    // before it is copied, which here could not have been made (no file of
    // the program may grow past a megabyte meanwhile).
    void aFileThatIsNoPackageIsNeverCopied_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("kind");
        for (int id = 0; id < kProductCount; ++id) {
            QTest::addRow("%s, 2 GB of no package", kChooserProducts[id]) << id << "large";
            QTest::addRow("%s, a package and a byte more", kChooserProducts[id]) << id << "longer";
        }
    }
    void aFileThatIsNoPackageIsNeverCopied()
    {
        QFETCH(int, id);
        QFETCH(QString, kind);
        QVERIFY(chooseAndSave(window, id));
        const QString path = QStringLiteral("chosen");
        QFile::remove(path);
        if (kind == QLatin1String("large")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("PK\x03\x04 no header of a cust file") > 0);
            QVERIFY(file.resize(qint64(2) << 30));
        } else {
            writeFile(path, readFile(currentCustName) + 'x');
        }
        const Snapshot tree = snapshot(tmpDir);
        {
            const FileSizeLimit limit(1024 * 1024);
            QVERIFY(limit.ok());
            openCust(window, prompt, path);
        }
        QCOMPARE(prompt->texts(QStringLiteral("warning")), QStringList());
        QCOMPARE(prompt->texts(QStringLiteral("question")), QStringList{notCust()});
        QCOMPARE(differences(snapshot(tmpDir), tree), QString());
        QVERIFY(!BusyState::isBusy());
        QFile::remove(path);
    }

    // When the program's own folder cannot take the copy, the box names
    // that folder, not the user's file, which was read well enough.
    void theProgramsFolderIsNamedWhenItFails_data() { addProductRows(); }
    void theProgramsFolderIsNamedWhenItFails()
    {
        QFETCH(int, id);
        QVERIFY(chooseAndSave(window, id));
        const qint64 size = QFileInfo(currentCustName).size();
        const Snapshot tree = snapshot(tmpDir);
        {
            const FileSizeLimit limit(size / 2);
            QVERIFY(limit.ok());
            openCust(window, prompt, currentCustName);
        }
        QCOMPARE(
            prompt->texts(QStringLiteral("warning")),
            QStringList{QStringLiteral("The program's folder %1 cannot take the package: File too large. "
                                       "Nothing was opened.")
                            .arg(QFileInfo(tmpSavedDir).absoluteFilePath())});
        QCOMPARE(differences(snapshot(tmpDir), tree), QString());
    }

    // A full disk is called so, at Open for the program's folder and at
    // Save for the user's file. A small file system is mounted for it in a
    // mount namespace of its own, where this test runs again.
    void aFullDiskIsSaidSo()
    {
        if (!qEnvironmentVariableIsEmpty(kFullDisk.constData()))
            QSKIP("this is the run on the full disk");
        if (QProcess::execute(QStringLiteral("unshare"),
                              {QStringLiteral("--mount"), QStringLiteral("--propagation"),
                               QStringLiteral("private"), QStringLiteral("true")}) != 0)
            QSKIP("this system cannot mount a file system of the test's own");
        const QString full = QDir::current().absoluteFilePath(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(full));
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kFullDisk), full);
        run.setProcessEnvironment(env);
        run.start(QStringLiteral("unshare"),
                  {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                   QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 77; shift; exec \"$@\""),
                   QStringLiteral("sh"), full, QCoreApplication::applicationFilePath(),
                   QStringLiteral("onAFullDisk")});
        QVERIFY(run.waitForFinished(600000));
        const QString output = QString::fromLocal8Bit(run.readAll());
        if (run.exitCode() == 77)
            QSKIP("this system cannot mount a file system of the test's own");
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, qPrintable(output));
        for (const char* row : {"Fenzic", "Askel"})
            QVERIFY2(
                output.contains(
                    QStringLiteral("PASS   : TestOpenJudgesFile::onAFullDisk(%1)").arg(QLatin1String(row))),
                qPrintable(output));
    }
    void onAFullDisk_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("Fenzic") << 3;
        QTest::newRow("Askel") << 6;
    }
    void onAFullDisk()
    {
        QFETCH(int, id);
        const QString full = qEnvironmentVariable(kFullDisk.constData());
        if (full.isEmpty())
            QSKIP("runs only on the full disk that aFullDiskIsSaidSo mounts");
        QVERIFY(chooseAndSave(window, id));
        // The page keeps its copies for Undo on the full disk, from now on.
        stopWindow();
        startWindow();
        tmpSavedDir = full + QStringLiteral("/saved");
        QVERIFY(chooseProduct(window, id));
        QFile filler(full + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::Append | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        filler.close();

        prompt->clear();
        openCust(window, prompt, currentCustName);
        QCOMPARE(
            prompt->texts(QStringLiteral("warning")),
            QStringList{QStringLiteral("The program's folder %1 cannot take the package: the disk is full. "
                                       "Nothing was opened.")
                            .arg(tmpSavedDir)});

        prompt->clear();
        const QString mine = full + QStringLiteral("/mine");
        prompt->fileNames << mine;
        QVERIFY(!window->saveAs());
        QCOMPARE(prompt->texts(QStringLiteral("warning")),
                 QStringList{QStringLiteral("Cannot write the cust file %1: the disk is full").arg(mine)});
        QVERIFY(!QFileInfo::exists(mine));
    }
};

VC_TEST_MAIN(TestOpenJudgesFile)
#include "tst_OpenJudgesFile.moc"
