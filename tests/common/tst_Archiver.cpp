/*
 * Tests the archiver runner against small shell scripts put in place of the real program. It
 * checks how each way a run can end is reported: success, a non-zero exit, a crash, an ignored
 * prompt, a time-out and a program that cannot start. It also checks that a timed-out program is
 * killed, that arguments pass through no shell and that kept output is capped. parseListing gets
 * hand-written listings, a real zip is listed when 7z is installed, and extraction of compressed
 * streams that understate their size must stop on what was written. Each test sets the program
 * through setArchiverProgram, and cleanup sets it again with an empty string after every test
 * function.
 */
#include "Archiver.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace {

// A stand-in archiver: a shell script with the given body.
QString fakeArchiver(const QByteArray& body)
{
    // The counter makes each script path distinct (fake7z-1.sh, fake7z-2.sh, and so on), so no
    // data row reuses a file another row wrote.
    static int count = 0;
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("fake7z-%1.sh").arg(++count));
    writeFile(path, "#!/bin/sh\n" + body + "\n");
    // Without the owner-execute bit the script could not be started as a program; OR-ing with the
    // current permissions keeps the other bits.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

} // namespace

class TestArchiver : public QObject
{
    Q_OBJECT
private slots:
    // Qt calls this after every test function, so a fake script set by one test never carries into
    // the next.
    void cleanup() { setArchiverProgram(QString()); }

    void outcome_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<QString>("error");
        QTest::newRow("success") << QByteArray("exit 0") << 10000 << true << 0 << false << "";
        QTest::newRow("exit code") << QByteArray("echo broken; exit 2") << 10000 << false << 2 << false
                                   << "exited with code 2";
        // kill -9 $$ sends SIGKILL to the shell itself, so there is no exit code to report: the
        // runner must give -1 and say it crashed.
        QTest::newRow("crash") << QByteArray("kill -9 $$") << 10000 << false << -1 << false << "crashed";
        // Without standard input closed, read waits for ever on the open pipe.
        QTest::newRow("prompt gets no input")
            << QByteArray("read answer; exit 0") << 10000 << true << 0 << false << "";
        // exec replaces the shell with sleep, so the process the runner started is the one
        // sleeping; 300 ms is far below sleep's 30 s, so only the limit can end it.
        QTest::newRow("time-out") << QByteArray("exec sleep 30") << 300 << false << -1 << true
                                  << "did not finish within 300 ms";
        // An empty script selects a path that does not exist instead of a fake script, so the
        // program cannot be started.
        QTest::newRow("missing program") << QByteArray() << 10000 << false << -1 << false << "cannot start";
    }
    void outcome()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, timeoutMs);
        QFETCH(bool, ok);
        QFETCH(int, exitCode);
        QFETCH(bool, timedOut);
        QFETCH(QString, error);
        setArchiverProgram(script.isEmpty() ? QStringLiteral("/nonexistent/7z") : fakeArchiver(script));
        QElapsedTimer clock;
        clock.start();
        const ArchiverResult r = runArchiver({QStringLiteral("x")}, QString(), timeoutMs);
        QCOMPARE(r.ok, ok);
        QCOMPARE(r.exitCode, exitCode);
        QCOMPARE(r.timedOut, timedOut);
        QVERIFY2(r.error.contains(error), qPrintable(r.error));
        // The 8000 ms bound shows no row waited out its 10000 ms limit, so the prompt row must end
        // because its input was closed, not by the time-out.
        QVERIFY(clock.elapsed() < 8000);
    }

    void timedOutProgramIsKilled()
    {
        // The script writes its own PID to the file pid before exec, and exec keeps that PID for
        // sleep, so the recorded PID is the process that must be killed.
        setArchiverProgram(fakeArchiver("echo $$ > pid\nexec sleep 30"));
        const ArchiverResult r = runArchiver({}, QString(), 500);
        QVERIFY(r.timedOut);
        bool ok = false;
        const pid_t pid = pid_t(readFile(QStringLiteral("pid")).trimmed().toInt(&ok));
        QVERIFY(ok && pid > 0);
        // Signal 0 only tests whether the process exists; -1 with ESRCH means no such process is
        // left.
        QCOMPARE(::kill(pid, 0), -1);
        QCOMPARE(errno, ESRCH);
    }

    void argumentsReachProgramUnchanged()
    {
        // Each argument is printed followed by '|', so the empty last argument shows as the final
        // "||".
        setArchiverProgram(fakeArchiver("for a in \"$@\"; do printf '%s|' \"$a\"; done"));
        // A shell would split, expand or run each of these; the absence of the file pwned
        // afterwards shows $(touch pwned) was never executed.
        const QStringList args{QStringLiteral("a b"), QStringLiteral("$(touch pwned)"), QStringLiteral(";ls"),
                               QStringLiteral("*"), QString()};
        const ArchiverResult r = runArchiver(args);
        QVERIFY(r.ok);
        QCOMPARE(r.output, QByteArray("a b|$(touch pwned)|;ls|*||"));
        QVERIFY(!QFile::exists(QStringLiteral("pwned")));
    }

    void endlessOutputIsCut()
    {
        setArchiverProgram(fakeArchiver("exec yes"));
        // yes writes without end; the fourth argument caps kept output at 4096 bytes, and the run
        // must end as an overflow rather than at the 10000 ms limit.
        const ArchiverResult r = runArchiver({}, QString(), 10000, 4096);
        QVERIFY(!r.ok);
        QVERIFY(r.outputOverflow);
        QVERIFY(!r.timedOut);
        QCOMPARE(r.output.size(), 4096);
    }

    void parseListing_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("entries");
        QTest::addColumn<qint64>("bytes");
        // head is the part before the ---------- rule; it describes the archive itself and must
        // not be counted as an entry.
        const QByteArray head("Listing archive: cust\n--\nPath = cust\nType = zip\nPhysical Size = 999\n\n"
                              "----------\n");
        // Three entries: the folder icon (0), icon/a.png (3) and menu.xml (20), giving 0 + 3 + 20
        // = 23 bytes.
        QTest::newRow("files and a folder")
            << head + "Path = icon\nFolder = +\nSize = 0\nPacked Size = 0\n\n"
                      "Path = icon/a.png\nSize = 3\nPacked Size = 3\n\nPath = menu.xml\nSize = 20\n"
            << true << qint64(3) << qint64(23);
        QTest::newRow("empty size") << head + "Path = d\nSize = \n" << true << qint64(1) << qint64(0);
        QTest::newRow("no entries") << head << true << qint64(0) << qint64(0);
        QTest::newRow("crlf") << QByteArray("--\r\nPath = c\r\n----------\r\nPath = a\r\nSize = 5\r\n")
                              << true << qint64(1) << qint64(5);
        QTest::newRow("over 4 GiB") << head + "Path = a\nSize = 5000000000\nPath = b\nSize = 5000000000\n"
                                    << true << qint64(2) << qint64(10000000000);
        // A size too large for qint64 makes the total stay at the qint64 maximum instead of being
        // skipped, so adding b's 1 byte does not wrap.
        QTest::newRow("unreadable size counts as huge")
            << head + "Path = a\nSize = 99999999999999999999999\nPath = b\nSize = 1\n"
            << true << qint64(2) << std::numeric_limits<qint64>::max();
        // Without the ---------- rule the listing is refused and nothing is counted.
        QTest::newRow("no rule") << QByteArray("Path = a\nSize = 1\n") << false << qint64(0) << qint64(0);
    }
    void parseListing()
    {
        QFETCH(QByteArray, output);
        QFETCH(bool, ok);
        QFETCH(qint64, entries);
        QFETCH(qint64, bytes);
        const ArchiveListing l = ::parseListing(output);
        QCOMPARE(l.ok, ok);
        QCOMPARE(qint64(l.entries.size()), entries);
        QCOMPARE(l.unpackedBytes, bytes);
    }

    void listsRealArchive()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        writeFile(QStringLiteral("tree/menu.xml"), "<menu/>");
        writeFile(QStringLiteral("tree/icon/a.png"), QByteArray(3000, 'x'));
        QVERIFY(packZip(QStringLiteral("t.zip"), {QStringLiteral("menu.xml"), QStringLiteral("icon")},
                        QDir::current().absoluteFilePath(QStringLiteral("tree")))
                    .ok);
        const ArchiveListing l = listArchive(QStringLiteral("t.zip"));
        QVERIFY2(l.ok, qPrintable(l.error));
        QCOMPARE(l.entries.size(), 3);
        const auto picture = std::find_if(l.entries.cbegin(), l.entries.cend(), [](const ArchiveEntry& e) {
            return e.path == QStringLiteral("icon/a.png");
        });
        QVERIFY(picture != l.entries.cend());
        QCOMPARE(picture->size, qint64(3000));
        QVERIFY(!picture->isFolder);
        // 3000 bytes of the picture plus the 7 bytes of "<menu/>" give 3007.
        QCOMPARE(l.unpackedBytes, qint64(3007));

        writeFile(QStringLiteral("garbage"), "not an archive");
        QVERIFY(!listArchive(QStringLiteral("garbage")).ok);
    }

    // A compressed stream that states no size, or a false one, unpacks to far
    // more than it lists: the archiver is stopped by what it wrote.
    void extractionStopsAtWhatItWrote_data()
    {
        QTest::addColumn<QString>("compressor");
        QTest::addColumn<QString>("type"); // as the listing names it
        QTest::newRow("bzip2, no size listed") << "bzip2" << "bzip2";
        QTest::newRow("gzip, size field lies") << "gzip" << "gzip";
    }
    void extractionStopsAtWhatItWrote()
    {
        QFETCH(QString, compressor);
        QFETCH(QString, type);
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty() ||
            QStandardPaths::findExecutable(compressor).isEmpty())
            QSKIP("7z or the compressor is not installed");
        QProcess zip;
        zip.setStandardOutputFile(QDir::current().absoluteFilePath(QStringLiteral("bomb")));
        zip.start(compressor, {QStringLiteral("-c")});
        QVERIFY(zip.waitForStarted());
        // 64 chunks of 1 MiB of zeros compress to under 400 KiB, so the stream unpacks to far more
        // than it takes on disk.
        const QByteArray zeros(1024 * 1024, '\0');
        for (int i = 0; i < 64; ++i) {
            zip.write(zeros);
            // Waiting after each chunk keeps at most one chunk pending in the process's write
            // buffer.
            zip.waitForBytesWritten(-1);
        }
        zip.closeWriteChannel();
        QVERIFY(zip.waitForFinished(60000));
        QVERIFY(QFileInfo(QStringLiteral("bomb")).size() < 400 * 1024);
        if (compressor == QLatin1String("gzip")) {
            // The trailer's size field says 5 bytes.
            QFile bomb(QStringLiteral("bomb"));
            QVERIFY(bomb.open(QIODevice::ReadWrite));
            // In the gzip format the last four bytes hold the uncompressed size modulo 2^32,
            // little-endian, so writing 5 there makes the stream claim 5 bytes.
            QVERIFY(bomb.seek(bomb.size() - 4));
            bomb.write(QByteArray("\x05\x00\x00\x00", 4));
        }
        const ArchiveListing listing = listArchive(QStringLiteral("bomb"));
        QCOMPARE(listing.type, type);
        QVERIFY(listing.unpackedBytes < 64 * 1024 * 1024); // what it claims is not what it holds

        QDir().mkpath(QStringLiteral("out"));
        const ArchiverResult run =
            extractArchive(QStringLiteral("bomb"), QStringLiteral("out"), {}, 60000, QString(), {8 * 1024 * 1024, 100});
        QVERIFY(!run.ok);
        QVERIFY(run.stopped);
        qint64 bytes = 0;
        qint64 entries = 0;
        countWritten(QStringLiteral("out"), &bytes, &entries);
        QVERIFY2(bytes < 48 * 1024 * 1024, qPrintable(QString::number(bytes)));

        // Given as a zip only, it is not opened at all.
        QVERIFY(listArchive(QStringLiteral("bomb"), {}, 60000, 1024 * 1024, QStringLiteral("zip")).type.isEmpty());
    }
};

VC_TEST_MAIN(TestArchiver)
#include "tst_Archiver.moc"
