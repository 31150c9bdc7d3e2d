/*
 * Tests CustPackage through its static calls. pack turns a working folder into a cust file: a
 * header holding the zip's length and MD5, then the zip. unpack brings it back through the
 * archiver, and its listing checks refuse names, links, entry counts and sizes that are not
 * allowed. Tests also cover keeping the previous cust file when a pack fails, swapping trees, and
 * checkMenu's verdicts on menu.xml. Tests that need the real 7z skip when it is absent; others
 * hand setArchiverProgram a generated shell script whose output size comes from STUB_SIZE. init
 * empties the whole current folder before each test, so every test builds its own files with
 * makeTree and writeFile.
 */
#include "Archiver.h"
#include "CraftedArchive.h"
#include "CustPackage.h"
#include "FileSizeLimit.h"
#include "FolderOps.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "XmlReport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {


// A stand-in archiver that writes a zip of the size given in STUB_SIZE.
QString makeStubArchiver()
{
    // The script shifts away every argument up to "--" and takes the next one as the output path.
    // It writes STUB_SIZE zero bytes there, which is no zip, so tests using it check only sizes
    // and statuses. The file lies in the current folder, which init deletes, so each test writes
    // it again; an empty string comes back if it cannot be opened.
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("stub7z.sh"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write("#!/bin/sh\n"
            "while [ \"$1\" != \"--\" ]; do shift; done\n"
            "shift\n"
            "head -c \"$STUB_SIZE\" /dev/zero > \"$1\"\n");
    f.close();
    // Without the owner's execute bit, the script could not be run as the archiver program.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

bool have7z()
{
    return !QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty();
}

// A package the program would accept: a Fenzic menu and one icon.
QList<CraftedEntry> acceptedEntries()
{
    // A version 4 menu, which checkMenu accepts for fenziccust, one icon folder, and a.png whose
    // content "png" hostilePackagesAreRefused checks after unpacking.
    return {
        {"menu.xml", "<menu version=\"4\"/>"}, {"icon/", {}, CraftedEntry::Folder}, {"icon/a.png", "png"}};
}

// Every name below folder as the file system holds it, byte for byte,
// sorted; a folder's ends in "/".
QByteArrayList rawTree(const QByteArray& folder)
{
    // POSIX calls keep names as raw bytes, so names that are no UTF-8 can be compared too. lstat
    // lists a link to a folder as a plain name instead of following it. A missing folder gives
    // "(no folder)", so comparing it with a real listing fails instead of two empty lists
    // matching. For example, a folder holding a/ with b inside gives "a/" and "a/b".
    QByteArrayList names;
    DIR* listing = ::opendir(folder.constData());
    if (!listing)
        return {"(no folder)"};
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat info;
        const QByteArray path = folder + '/' + name;
        if (::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode)) {
            names << name + '/';
            for (const QByteArray& inner : rawTree(path))
                names << name + '/' + inner;
        } else {
            names << name;
        }
    }
    ::closedir(listing);
    // readdir's order depends on the file system; sorting the bytes makes two listings comparable.
    std::sort(names.begin(), names.end());
    return names;
}

// The tree that pack tests start from. It holds a 3000-byte icon whose size is checked after
// unpacking, an empty webfile folder that must survive as a folder, and a file named "-sdel" that
// must be passed to the archiver as a name, not a switch.
void makeTree()
{
    QVERIFY(QDir().mkpath(QStringLiteral("tmp/icon")));
    QVERIFY(QDir().mkpath(QStringLiteral("tmp/webfile")));
    writeFile(QStringLiteral("tmp/menu.xml"), "<?xml version=\"1.0\"?>\n<menu version=\"4\"/>\n");
    writeFile(QStringLiteral("tmp/icon/a.png"), QByteArray(3000, 'x'));
    writeFile(QStringLiteral("tmp/-sdel"), "a name that looks like a switch");
}
} // namespace

class TestCustPackage : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        setArchiverProgram(QString());
        // Hidden entries are included. A link to a folder falls to QFile::remove, which removes
        // the link and leaves its target alone.
        for (const QString& d : QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            QFileInfo info(d);
            if (info.isDir() && !info.isSymLink())
                QVERIFY(removeDir(d)); // by raw names: some are no UTF-8
            else
                QFile::remove(d);
        }
    }

    // zipPathFor followed by custFilePathFor must give the expected cust path: ".zip" is dropped
    // only as the lower-case last suffix, and ".ZIP" or a ".zip" inside a folder name stays.
    void paths_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("custFile");
        QTest::newRow("plain") << "/pkg/site1" << "/pkg/site1";
        QTest::newRow("zip") << "/pkg/site1.zip" << "/pkg/site1";
        QTest::newRow("zip in folder name") << "/a.zip.d/site1" << "/a.zip.d/site1";
        QTest::newRow("upper case kept") << "/pkg/site1.ZIP" << "/pkg/site1.ZIP";
    }
    void paths()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, custFile);
        QCOMPARE(CustPackage::custFilePathFor(CustPackage::zipPathFor(chosen)), custFile);
    }

    // Checks the header layout: the first 4 bytes hold the zip's length as little-endian, the next
    // 16 hold the zip's MD5, and the zip starts with "PK".
    void packWritesHeaderAndZipThatUnpacks()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        makeTree();
        // Links and hidden files never travel in a package.
        QVERIFY(QDir().mkpath(QStringLiteral("outside")));
        writeFile(QStringLiteral("outside/secret.txt"), "secret");
        // One link points to a folder outside the tree and one poses as a png inside icon; neither
        // may appear in out, and the secret they point to must be left intact.
        QVERIFY(QFile::link(QDir::current().absoluteFilePath(QStringLiteral("outside")), QStringLiteral("tmp/link")));
        QVERIFY(QFile::link(QDir::current().absoluteFilePath(QStringLiteral("outside/secret.txt")),
                            QStringLiteral("tmp/icon/secret.png")));
        writeFile(QStringLiteral("tmp/.hidden"), "hidden");
        const auto result = CustPackage::pack(QStringLiteral("./tmp"), QStringLiteral("./package_tmp_dir"),
                                              QStringLiteral("fenziccust"), false);
        QCOMPARE(int(result.status), int(CustPackage::PackStatus::Ok));
        // The staging folder must be removed once pack succeeds.
        QVERIFY(!QFile::exists(QStringLiteral("package_tmp_dir")));
        QCOMPARE(readFile(QStringLiteral("outside/secret.txt")), QByteArray("secret"));

        const QByteArray cust = readFile(QStringLiteral("fenziccust"));
        QVERIFY(cust.size() > CustPackage::kHeaderSize);
        const QByteArray zip = cust.mid(CustPackage::kHeaderSize);
        QCOMPARE(qFromLittleEndian<quint32>(cust.constData()), quint32(zip.size()));
        QCOMPARE(cust.mid(4, 16), QCryptographicHash::hash(zip, QCryptographicHash::Md5));
        QVERIFY(zip.startsWith("PK"));

        // The archiver finds the zip behind the header.
        const auto unpacked = CustPackage::unpack(QStringLiteral("fenziccust"), QStringLiteral("out"));
        QVERIFY2(unpacked.status == CustPackage::UnpackStatus::Ok, qPrintable(unpacked.error));
        QCOMPARE(readFile(QStringLiteral("out/menu.xml")), readFile(QStringLiteral("tmp/menu.xml")));
        QCOMPARE(readFile(QStringLiteral("out/icon/a.png")).size(), 3000);
        QVERIFY(QDir(QStringLiteral("out/webfile")).exists());
        QVERIFY(QFile::exists(QStringLiteral("out/-sdel")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("out/link")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("out/icon/secret.png")));
        // A leading dot hides nothing from a phone.
        QCOMPARE(readFile(QStringLiteral("out/.hidden")), readFile(QStringLiteral("tmp/.hidden")));
        // The file with the switch-like name is still in the source tree after packing.
        QVERIFY(QFile::exists(QStringLiteral("tmp/-sdel")));
    }

    // What pack takes, Open reads back name for name, through the real
    // archiver; what Open would refuse, pack refuses. A name is a file below
    // webfile/ unless it ends in "/" (a folder holding one file).
    void whatPackTakesOpenReadsBack_data()
    {
        // Paths below the working tree: in webfile/, or at the root.
        QTest::addColumn<QByteArrayList>("names");
        QTest::addColumn<bool>("packed");
        // atRoot uses names as given below tmp; row puts each name under webfile/.
        const auto atRoot = [](const char* tag, QByteArrayList names, bool packed) {
            QTest::newRow(tag) << names << packed;
        };
        const auto row = [](const char* tag, QByteArrayList names, bool packed) {
            for (QByteArray& name : names)
                name.prepend("webfile/");
            QTest::newRow(tag) << names << packed;
        };
        // Rows expected true are names pack must take and unpack must give back byte for byte:
        // spaces, dots, decomposed accents, names differing only in case, and the longest names.
        // Rows expected false are names pack must refuse with BeyondOpen.
        row("one space", {" "}, true);
        row("a folder of spaces", {"   /"}, true);
        row("leading spaces", {"  lead.png"}, true);
        row("trailing spaces", {"tail.png  "}, true);
        row("a folder with trailing spaces", {"pics /"}, true);
        row("trailing dots", {"tail.."}, true);
        row("a space then dots", {" .."}, true);
        row("dots inside", {"a..b"}, true);
        row("NFD", {"e\xcc\x81t\xc3\xa9.png"}, true);
        row("both cases of one name", {"Case.png", "case.png", "CASE/"}, true);
        row("the longest name", {QByteArray(255, 'n')}, true);
        // 85 three-byte letters make 255 bytes, the same length as the 255 'n' above.
        row("the longest name in three-byte letters", {QByteArray("\xe4\xb8\xad").repeated(85)}, true);
        // Names shaped like "key = value" lines.
        row("what looks like a listing's key", {"Path = x", "a = b"}, true);
        row("a leading dot", {".nomedia", ".hidden.apk"}, true);
        row("a folder with a leading dot", {".keep/"}, true);
        row("dots alone", {"..."}, true);
        atRoot("a leading dot at the root", {".nomedia"}, true);
        atRoot("folders with a leading dot at the root", {".pics/", ".../"}, true);
        atRoot("a name of a space at the root", {" /"}, true);
        row("a backslash", {"a\\b"}, false);
        row("a line break", {"a\nb"}, false);
        row("a tab", {"a\tb"}, false);
        row("not UTF-8", {"caf\xe9"}, false);
    }
    void whatPackTakesOpenReadsBack()
    {
        QFETCH(QByteArrayList, names);
        QFETCH(bool, packed);
        if (!have7z())
            QSKIP("7z is not installed");
        makeTree();
        // Encoded to bytes once, so every path below is built without going through QString.
        const QByteArray tree = QFile::encodeName(QDir::current().absoluteFilePath(QStringLiteral("tmp")));
        for (const QByteArray& name : names) {
            const bool folder = name.endsWith('/');
            // A folder name gets an inside.txt file. Every file holds its own name, so after
            // unpacking its content shows which file it is.
            const QByteArray path = tree + '/' + name + (folder ? "inside.txt" : "");
            if (folder)
                QCOMPARE(::mkdir((tree + '/' + name).constData(), 0755), 0);
            // By its bytes: a name that is no UTF-8 would not survive a QString.
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY2(fd >= 0, path.constData());
            QCOMPARE(::write(fd, name.constData(), size_t(name.size())), ssize_t(name.size()));
            ::close(fd);
        }
        const auto result = CustPackage::pack(QStringLiteral("./tmp"), QStringLiteral("./package_tmp_dir"),
                                              QStringLiteral("fenziccust"), false);
        if (!packed) {
            // A refused pack must leave no cust file behind.
            QCOMPARE(int(result.status), int(CustPackage::PackStatus::BeyondOpen));
            QVERIFY(!QFileInfo::exists(QStringLiteral("fenziccust")));
            return;
        }
        QCOMPARE(int(result.status), int(CustPackage::PackStatus::Ok));
        const auto unpacked = CustPackage::unpack(QStringLiteral("fenziccust"), QStringLiteral("out"));
        QVERIFY2(unpacked.status == CustPackage::UnpackStatus::Ok, qPrintable(unpacked.error));
        // The whole unpacked tree, makeTree's files included, must match the source name for name.
        QCOMPARE(rawTree("out"), rawTree("tmp"));
        for (const QByteArray& name : names) {
            const QByteArray path = "out/" + name + (name.endsWith('/') ? "inside.txt" : "");
            QFile file;
            const int fd = ::open(path.constData(), O_RDONLY);
            QVERIFY2(fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle),
                     path.constData());
            QCOMPARE(file.readAll(), name);
        }
    }

    // A file at the chosen name plus ".zip" belongs to the user and must come through pack
    // unchanged.
    void existingZipAtChosenPathIsLeftAlone()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        makeTree();
        writeFile(QStringLiteral("site1.zip"), "the user's own zip");
        const auto result = CustPackage::pack(QStringLiteral("./tmp"), QStringLiteral("./package_tmp_dir"),
                                              QStringLiteral("site1"), false);
        QCOMPARE(int(result.status), int(CustPackage::PackStatus::Ok));
        QCOMPARE(readFile(QStringLiteral("site1.zip")), QByteArray("the user's own zip"));
    }

    // The script writes a zip of exactly size bytes. brenitv2cust takes 5242879 and refuses
    // 5242880, askelcust and imbrelcust refuse 5242880, and fenziccust takes it because
    // hasSizeLimit is expected to be false for it.
    void sizeLimit_data()
    {
        QTest::addColumn<QString>("custName");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("brenitv2 at limit") << "brenitv2cust" << 5242879 << true;
        QTest::newRow("brenitv2 over") << "brenitv2cust" << 5242880 << false;
        QTest::newRow("askel over") << "askelcust" << 5242880 << false;
        QTest::newRow("imbrel over") << "imbrelcust" << 5242880 << false;
        QTest::newRow("fenzic no limit") << "fenziccust" << 5242880 << true;
    }
    void sizeLimit()
    {
        QFETCH(QString, custName);
        QFETCH(int, size);
        QFETCH(bool, accepted);
        makeTree();
        setArchiverProgram(makeStubArchiver());
        qputenv("STUB_SIZE", QByteArray::number(size));
        const auto result = CustPackage::pack(QStringLiteral("./tmp"), QStringLiteral("./package_tmp_dir"), custName,
                                              CustPackage::hasSizeLimit(custName));
        QCOMPARE(result.status == CustPackage::PackStatus::Ok, accepted);
        QCOMPARE(QFile::exists(custName), accepted);
        if (!accepted)
            QCOMPARE(int(result.status), int(CustPackage::PackStatus::TooLarge));
        else
            QCOMPARE(QFileInfo(custName).size(), qint64(size) + CustPackage::kHeaderSize);
    }

    // One program that cannot be found and one that exits with failure; both must give PackFailed.
    void failedPackKeepsPreviousCustFile_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("missing archiver") << "/nonexistent/7z";
        QTest::newRow("archiver fails") << "/bin/false";
    }
    void failedPackKeepsPreviousCustFile()
    {
        QFETCH(QString, program);
        makeTree();
        writeFile(QStringLiteral("fenziccust"), "previous");
        setArchiverProgram(program);
        const auto result = CustPackage::pack(QStringLiteral("./tmp"), QStringLiteral("./package_tmp_dir"),
                                              QStringLiteral("fenziccust"), false);
        QCOMPARE(int(result.status), int(CustPackage::PackStatus::PackFailed));
        // The old cust file is untouched, and the staging folder is removed even though the pack
        // failed.
        QCOMPARE(readFile(QStringLiteral("fenziccust")), QByteArray("previous"));
        QVERIFY(!QFile::exists(QStringLiteral("package_tmp_dir")));
    }

    // The zip is made; writing the cust file then fails part way (the file
    // size limit stops it). A file opened for writing in place would be left
    // truncated and half written.
    void failedWriteAfterPackKeepsPreviousCustFile()
    {
        makeTree();
        const QByteArray previous(1000, 'p');
        writeFile(QStringLiteral("fenziccust"), previous);
        setArchiverProgram(makeStubArchiver());
        qputenv("STUB_SIZE", "199990");
        CustPackage::PackResult result;
        {
            const FileSizeLimit limit(200000); // the zip fits, the zip and its header do not
            QVERIFY(limit.ok());
            result = CustPackage::pack(QStringLiteral("./tmp"), QStringLiteral("./package_tmp_dir"),
                                       QStringLiteral("fenziccust"), false);
        }
        // zipSize shows that the zip was made before the write failed.
        QCOMPARE(result.zipSize, qint64(199990));
        QCOMPARE(int(result.status), int(CustPackage::PackStatus::WriteFailed));
        QCOMPARE(readFile(QStringLiteral("fenziccust")), previous);
        // No temporary file starting with the cust name may be left beside it.
        QCOMPARE(QDir::current().entryList({QStringLiteral("fenziccust*")}, QDir::Files),
                 QStringList{QStringLiteral("fenziccust")});
    }

    // The target's folder does not exist, so pack must fail at writing and explain why.
    void unwritableTargetIsReported()
    {
        makeTree();
        setArchiverProgram(makeStubArchiver());
        qputenv("STUB_SIZE", "100");
        const auto result = CustPackage::pack(QStringLiteral("./tmp"), QStringLiteral("./package_tmp_dir"),
                                              QStringLiteral("no/such/folder/fenziccust"), false);
        QCOMPARE(int(result.status), int(CustPackage::PackStatus::WriteFailed));
        QVERIFY(!result.error.isEmpty());
    }

    // Plain text, a missing file, and the first half of a real package must all give Failed.
    void unpackFailures()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        const auto failed = [](const char* file) {
            return CustPackage::unpack(QLatin1String(file), QStringLiteral("out")).status ==
                   CustPackage::UnpackStatus::Failed;
        };
        writeFile(QStringLiteral("notcust"), "this is not an archive at all");
        QVERIFY(failed("notcust"));
        QVERIFY(failed("missing"));

        makeTree();
        // Random bytes do not compress, so the package stays near 200000 bytes, and cutting it in
        // half removes part of the zip's data and its central directory at the end.
        QByteArray noise(200000, '\0');
        for (char& c : noise)
            c = char(QRandomGenerator::global()->bounded(256));
        writeFile(QStringLiteral("tmp/big.bin"), noise);
        QCOMPARE(int(CustPackage::pack(QStringLiteral("./tmp"), QStringLiteral("./p"), QStringLiteral("good"), false)
                         .status),
                 int(CustPackage::PackStatus::Ok));
        const QByteArray good = readFile(QStringLiteral("good"));
        writeFile(QStringLiteral("truncated"), good.left(good.size() / 2));
        QVERIFY(failed("truncated"));
    }

    // Packages built by hand with what the program never writes. Each holds a
    // valid Fenzic menu, so only the check in question keeps it out.
    void hostilePackagesAreRefused_data()
    {
        // package holds the bytes written to disk; status holds the expected UnpackStatus as an
        // int.
        QTest::addColumn<QByteArray>("package");
        QTest::addColumn<int>("status");
        using E = CraftedEntry;
        // Every package also holds acceptedEntries, so it would pass were it not for the extra
        // entries.
        const auto zip = [](QList<E> extra) { return craftedZip(acceptedEntries() + extra); };
        const auto tar = [](QList<E> extra) { return craftedTar(acceptedEntries() + extra); };
        const int ok = int(CustPackage::UnpackStatus::Ok);
        const int notPlain = int(CustPackage::UnpackStatus::NotPlain);
        const int tooLarge = int(CustPackage::UnpackStatus::TooLarge);

        // Twenty zero bytes sit where a cust file's length and MD5 would; the row expects Ok, so
        // unpack must find the zip behind them without those fields matching it.
        QTest::newRow("accepted zip") << QByteArray(20, '\0') + zip({}) << ok;
        // A cust file is a zip: no other format reaches the unpacking.
        const int failed = int(CustPackage::UnpackStatus::Failed);
        QTest::newRow("tar") << tar({}) << failed;
        // 4 MiB of zeros compressed through stdin. If a compressor is missing, its row's package
        // is empty, which must fail as well.
        for (const char* compressor : {"bzip2", "gzip"}) {
            QProcess pack;
            pack.start(QLatin1String(compressor), {QStringLiteral("-c")});
            pack.waitForStarted();
            pack.write(QByteArray(4 * 1024 * 1024, '\0'));
            pack.closeWriteChannel();
            pack.waitForFinished();
            QTest::newRow(compressor) << pack.readAllStandardOutput() << failed;
        }
        // Names that are no UTF-8 and links, whether they point inside the tree or nowhere, give
        // NotPlain.
        QTest::newRow("name not UTF-8") << zip({{"icon/\xff\xfe.png", "x"}}) << notPlain;
        QTest::newRow("link inside the tree")
            << zip({{"language_config.xml", "menu.xml", E::SymLink}}) << notPlain;
        QTest::newRow("dangling link") << zip({{"icon/b.png", "nowhere", E::SymLink}}) << notPlain;
        // The hard link travels in a tar, and any tar is refused as Failed.
        QTest::newRow("hard link, in a tar") << tar({{"icon/b.png", "icon/a.png", E::HardLink}}) << failed;
        // Refused from the listing, whatever the archiver would make of them.
        QTest::newRow("name leading out") << zip({{"icon/../../out.txt", "x"}}) << notPlain;
        QTest::newRow("absolute name") << zip({{"/abs.txt", "x"}}) << notPlain;
        // The path has 5 + 5 × 201 + 30 = 1040 bytes; each part stays under 255 bytes, so only the
        // total length can be the reason for refusal.
        QTest::newRow("path too long") << zip({{"icon/" + QByteArray(200, 'a') + '/' + QByteArray(200, 'b') +
                                                    '/' + QByteArray(200, 'c') + '/' + QByteArray(200, 'd') +
                                                    '/' + QByteArray(200, 'e') + '/' + QByteArray(30, 'f'),
                                                "x"}})
                                       << notPlain;
        // kMaxEntries - 2 extra entries plus the three accepted ones make kMaxEntries + 1, one
        // over the bound.
        QList<E> many;
        for (int i = 0; i < CustPackage::kMaxEntries - 2; ++i)
            many << E{"icon/" + QByteArray::number(i), {}};
        QTest::newRow("entries over the bound") << zip(many) << tooLarge;
        // The file holds one byte, but its entry states kMaxUnpackedBytes, which with the other
        // entries passes the bound, so the refusal must rest on the stated size.
        QTest::newRow("stated size over the bound")
            << zip({{"wallpaper.jpg", "x", E::File, CustPackage::kMaxUnpackedBytes}}) << tooLarge;
    }
    void hostilePackagesAreRefused()
    {
        QFETCH(QByteArray, package);
        QFETCH(int, status);
        if (!have7z())
            QSKIP("7z is not installed");
        writeFile(QStringLiteral("package"), package);
        const auto result = CustPackage::unpack(QStringLiteral("package"), QStringLiteral("out"));
        QVERIFY2(int(result.status) == status, qPrintable(result.error));
        // A refused package must leave no out folder at all, not even an empty one.
        if (status == int(CustPackage::UnpackStatus::Ok))
            QCOMPARE(readFile(QStringLiteral("out/icon/a.png")), QByteArray("png"));
        else
            QVERIFY(!QFileInfo::exists(QStringLiteral("out")));
    }

    void unpackEmptiesItsFolderFirst()
    {
        if (!have7z())
            QSKIP("7z is not installed");
        // The stale file must be gone after a successful unpack into the same folder.
        writeFile(QStringLiteral("out/stale.txt"), "left by an interrupted open");
        writeFile(QStringLiteral("package"), craftedZip(acceptedEntries()));
        QCOMPARE(int(CustPackage::unpack(QStringLiteral("package"), QStringLiteral("out")).status),
                 int(CustPackage::UnpackStatus::Ok));
        QVERIFY(!QFile::exists(QStringLiteral("out/stale.txt")));
        QVERIFY(QFile::exists(QStringLiteral("out/menu.xml")));
    }

    void replaceTree_data()
    {
        // start names the folders that exist before the call; each holds a marker file named after
        // itself.
        QTest::addColumn<QString>("start"); // which of fresh, tree and backup exist
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("treeHolds"); // the marker file found in tree afterwards
        QTest::addColumn<bool>("backupLeft");
        // In every row, fresh is gone afterwards and no backup is left. When fresh is missing, the
        // call fails with an error, and tree holds either the old tree or the former backup.
        QTest::newRow("swap") << "fresh tree" << true << "fresh" << false;
        QTest::newRow("no tree yet") << "fresh" << true << "fresh" << false;
        QTest::newRow("stale backup") << "fresh tree backup" << true << "fresh" << false;
        QTest::newRow("fresh missing: tree stays") << "tree" << false << "tree" << false;
        QTest::newRow("fresh missing after an interrupted swap: backup is the tree")
            << "backup" << false << "backup" << false;
    }
    void replaceTree()
    {
        QFETCH(QString, start);
        QFETCH(bool, ok);
        QFETCH(QString, treeHolds);
        QFETCH(bool, backupLeft);
        // For example, "fresh tree" writes fresh/fresh.txt and tree/tree.txt.
        for (const QString& name : start.split(QLatin1Char(' ')))
            writeFile(name + QStringLiteral("/") + name + QStringLiteral(".txt"), name.toUtf8());
        QString error;
        QCOMPARE(CustPackage::replaceTree(QStringLiteral("fresh"), QStringLiteral("tree"),
                                          QStringLiteral("backup"), &error),
                 ok);
        QCOMPARE(error.isEmpty(), ok);
        QCOMPARE(QDir(QStringLiteral("tree")).entryList(QDir::Files),
                 QStringList{treeHolds + QStringLiteral(".txt")});
        QCOMPARE(QFileInfo::exists(QStringLiteral("backup")), backupLeft);
        QVERIFY(!QFileInfo::exists(QStringLiteral("fresh")));
    }

    // Expected results: 0 accepted, 1 no file, 2 a root or version not meant for the cust name, 3
    // unreadable (broken XML, nesting too deep, or a folder).
    void checkMenu_data()
    {
        QTest::addColumn<QByteArray>("menu");
        QTest::addColumn<QString>("custName");
        QTest::addColumn<int>("result");
        QTest::newRow("fenzic") << QByteArray("<menu version=\"4\"/>") << "fenziccust" << 0;
        QTest::newRow("esquin file on fenzic") << QByteArray("<menu version=\"5\"/>") << "fenziccust" << 2;
        QTest::newRow("no version is askel") << QByteArray("<menu/>") << "askelcust" << 0;
        QTest::newRow("empty version is askel") << QByteArray("<menu version=\"\"/>") << "askelcust" << 0;
        QTest::newRow("every version") << QByteArray("<menu version=\"7\"/>") << "halviccust" << 0;
        QTest::newRow("unknown version") << QByteArray("<menu version=\"9\"/>") << "fenziccust" << 2;
        QTest::newRow("other root") << QByteArray("<settings version=\"4\"/>") << "fenziccust" << 2;
        QTest::newRow("broken") << QByteArray("<<<") << "fenziccust" << 3;
        QTest::newRow("no file") << QByteArray() << "fenziccust" << 1;
        // Nesting depth counts menu itself: nested(3) is a menu holding a submenu that holds a
        // submenu.
        const auto nested = [](int depth) {
            return "<menu version=\"4\">" + QByteArray("<submenu>").repeated(depth - 1) +
                   QByteArray("</submenu>").repeated(depth - 1) + "</menu>";
        };
        QTest::newRow("nested as deep as a page reads") << nested(MaxXmlDepth) << "fenziccust" << 0;
        QTest::newRow("nested deeper than any page reads") << nested(MaxXmlDepth + 1) << "fenziccust" << 3;
        QTest::newRow("nested 50,000 deep") << nested(50000) << "fenziccust" << 3;
        QTest::newRow("a folder") << QByteArray() << "fenziccust" << 3;
    }
    void checkMenu()
    {
        QFETCH(QByteArray, menu);
        QFETCH(QString, custName);
        QFETCH(int, result);
        // Both removals are needed because the previous row may have left menu.xml as a file or as
        // a folder.
        QFile::remove(QStringLiteral("menu.xml"));
        QDir(QStringLiteral("menu.xml")).removeRecursively();
        if (!menu.isNull())
            writeFile(QStringLiteral("menu.xml"), menu);
        else if (result == 3)
            QDir().mkdir(QStringLiteral("menu.xml"));
        QCOMPARE(CustPackage::checkMenu(QStringLiteral("menu.xml"), custName), result);
    }
};

VC_TEST_MAIN(TestCustPackage)
#include "tst_CustPackage.moc"
