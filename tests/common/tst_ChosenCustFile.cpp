// A file chosen to be opened as a cust file is judged before a byte of it is
// copied: what is no regular file is refused without anything waiting on it,
// a file whose header cannot describe it is no package however large, and
// the copy is made through the descriptor that was judged, with the length
// and MD5 of the bytes as they were copied.
#include "ChosenCustFile.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A file of size bytes that takes no room: a header, then a hole.
bool writeSparse(const QString& path, const QByteArray& header, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(header) == header.size() &&
           file.resize(size);
}

} // namespace

class TestChosenCustFile : public QObject
{
    Q_OBJECT

private slots:
    void verdicts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("error");
        const int package = int(ChosenCustFile::Verdict::Package);
        const int notPackage = int(ChosenCustFile::Verdict::NotAPackage);
        const int notFile = int(ChosenCustFile::Verdict::NotAFile);
        QTest::newRow("package") << "package" << package << QString();
        QTest::newRow("a link to a package") << "link" << package << QString();
        QTest::newRow("a package of an empty zip") << "headerOnly" << package << QString();
        QTest::newRow("empty") << "empty" << notPackage << QString();
        QTest::newRow("shorter than its header") << "short" << notPackage << QString();
        QTest::newRow("a zip without a header") << "zip" << notPackage << QString();
        QTest::newRow("a package with a byte more") << "longer" << notPackage << QString();
        QTest::newRow("2 GB that are no package") << "large" << notPackage << QString();
        QTest::newRow("a header past what Open takes") << "beyond" << notPackage << QString();
        QTest::newRow("named pipe") << "fifo" << notFile << "a named pipe";
        QTest::newRow("folder") << "folder" << notFile << "a folder";
        QTest::newRow("device") << "device" << notFile << "a device";
        QTest::newRow("socket") << "socket" << notFile << "a socket";
        QTest::newRow("missing") << "missing" << int(ChosenCustFile::Verdict::Unreadable)
                                 << "No such file or directory";
    }
    void verdicts()
    {
        QFETCH(QString, kind);
        QFETCH(int, verdict);
        QFETCH(QString, error);
        const QByteArray zip("PK\x03\x04 a zip's bytes");
        QString path = QStringLiteral("chosen-") + kind;
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (kind == QLatin1String("package")) {
            writeFile(path, custFileOf(zip));
        } else if (kind == QLatin1String("link")) {
            writeFile(QStringLiteral("linked"), custFileOf(zip));
            QVERIFY(QFile::link(QDir::current().absoluteFilePath(QStringLiteral("linked")), path));
        } else if (kind == QLatin1String("headerOnly")) {
            writeFile(path, custFileOf(QByteArray()));
        } else if (kind == QLatin1String("empty")) {
            writeFile(path, QByteArray());
        } else if (kind == QLatin1String("short")) {
            writeFile(path, custFileOf(zip).left(ChosenCustFile::kHeaderSize - 1));
        } else if (kind == QLatin1String("zip")) {
            writeFile(path, zip + QByteArray(ChosenCustFile::kHeaderSize, 'z'));
        } else if (kind == QLatin1String("longer")) {
            writeFile(path, custFileOf(zip) + 'x');
        } else if (kind == QLatin1String("large")) {
            QVERIFY(writeSparse(path, QByteArray(ChosenCustFile::kHeaderSize, '\0'), qint64(2) << 30));
        } else if (kind == QLatin1String("beyond")) {
            const qint64 size = ChosenCustFile::kMaxZipBytes + 1 + ChosenCustFile::kHeaderSize;
            QByteArray header(ChosenCustFile::kHeaderSize, '\0');
            qToLittleEndian<quint32>(quint32(size - ChosenCustFile::kHeaderSize), header.data());
            QVERIFY(writeSparse(path, header, size));
        } else if (kind == QLatin1String("fifo")) {
            // Opened to be read, a pipe waits for a writer: none ever comes.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        } else if (kind == QLatin1String("device")) {
            path = QStringLiteral("/dev/zero");
        } else if (kind == QLatin1String("socket")) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            QVERIFY(fd >= 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray name = QFile::encodeName(path);
            std::copy(name.cbegin(), name.cend(), address.sun_path);
            QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            ::close(fd);
        }
        const ChosenCustFile chosen(path);
        QCOMPARE(int(chosen.verdict()), verdict);
        QCOMPARE(chosen.error(), error);
        QCOMPARE(chosen.canCopy(), verdict == int(ChosenCustFile::Verdict::Package) ||
                                       verdict == int(ChosenCustFile::Verdict::NotAPackage));
    }

    // The copy is of the file that was judged, through its descriptor,
    // whatever takes its name meanwhile; its length and MD5 are those of
    // the bytes copied.
    void theCopyIsOfWhatWasJudged()
    {
        QByteArray zip(600 * 1024, '\0');
        for (int i = 0; i < zip.size(); ++i)
            zip[i] = char(i * 7 + i / 1024);
        const QByteArray judged = custFileOf(zip);
        writeFile(QStringLiteral("judged"), judged);
        QFile::remove(QStringLiteral("copy"));
        const ChosenCustFile chosen(QStringLiteral("judged"));
        QCOMPARE(chosen.verdict(), ChosenCustFile::Verdict::Package);
        QCOMPARE(chosen.size(), qint64(judged.size()));
        // Another program saves another package under the name.
        writeFile(QStringLiteral("other"), custFileOf("another zip"));
        QVERIFY(QFile::remove(QStringLiteral("judged")));
        QVERIFY(QFile::rename(QStringLiteral("other"), QStringLiteral("judged")));

        const ChosenCustFile::Copy copy = chosen.copyTo(QStringLiteral("copy"));
        QVERIFY2(copy.ok(), qPrintable(copy.error));
        QCOMPARE(readFile(QStringLiteral("copy")), judged);
        QCOMPARE(copy.digest.size, qint64(judged.size()));
        QCOMPARE(copy.digest.md5, QCryptographicHash::hash(judged, QCryptographicHash::Md5));
    }

    // Which side failed, and why, in the user's words: a full disk is
    // called so.
    void aFailedCopyNamesItsSide()
    {
        writeFile(QStringLiteral("judged"), custFileOf("a zip"));
        const ChosenCustFile chosen(QStringLiteral("judged"));
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (full < 0)
            QSKIP("this system has no /dev/full");
        const ChosenCustFile::Copy onFullDisk = chosen.copyTo(full);
        ::close(full);
        QCOMPARE(int(onFullDisk.fault), int(ChosenCustFile::Copy::Fault::Target));
        QCOMPARE(onFullDisk.error, QStringLiteral("the disk is full"));

        writeFile(QStringLiteral("copy"), "already there");
        const ChosenCustFile::Copy onExisting = chosen.copyTo(QStringLiteral("copy"));
        QCOMPARE(int(onExisting.fault), int(ChosenCustFile::Copy::Fault::Target));
        QCOMPARE(readFile(QStringLiteral("copy")), QByteArray("already there"));

        // The file becomes shorter after it was judged: nothing is left of the copy.
        QVERIFY(QFile::remove(QStringLiteral("copy")));
        QVERIFY(QFile::resize(QStringLiteral("judged"), 10));
        const ChosenCustFile::Copy shortened = chosen.copyTo(QStringLiteral("copy"));
        QCOMPARE(int(shortened.fault), int(ChosenCustFile::Copy::Fault::Source));
        QCOMPARE(shortened.error, QStringLiteral("the file became shorter while it was read"));
        QVERIFY(!QFileInfo::exists(QStringLiteral("copy")));
    }
};

VC_TEST_MAIN(TestChosenCustFile)
#include "tst_ChosenCustFile.moc"
