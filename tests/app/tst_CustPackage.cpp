#include "Archiver.h"
#include "CustPackage.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtEndian>

namespace {


// A stand-in archiver that writes a zip of the size given in STUB_SIZE.
QString makeStubArchiver()
{
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("stub7z.sh"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write("#!/bin/sh\n"
            "while [ \"$1\" != \"--\" ]; do shift; done\n"
            "shift\n"
            "head -c \"$STUB_SIZE\" /dev/zero > \"$1\"\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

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
        for (const QString& d : QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            QFileInfo info(d);
            if (info.isDir() && !info.isSymLink())
                QDir(d).removeRecursively();
            else
                QFile::remove(d);
        }
    }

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

    void packWritesHeaderAndZipThatUnpacks()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        makeTree();
        // Links and hidden files never travel in a package.
        QVERIFY(QDir().mkpath(QStringLiteral("outside")));
        writeFile(QStringLiteral("outside/secret.txt"), "secret");
        QVERIFY(QFile::link(QDir::current().absoluteFilePath(QStringLiteral("outside")), QStringLiteral("tmp/link")));
        QVERIFY(QFile::link(QDir::current().absoluteFilePath(QStringLiteral("outside/secret.txt")),
                            QStringLiteral("tmp/icon/secret.png")));
        writeFile(QStringLiteral("tmp/.hidden"), "hidden");
        const auto result = CustPackage::pack(QStringLiteral("./tmp"), QStringLiteral("./package_tmp_dir"),
                                              QStringLiteral("fenziccust"), false);
        QCOMPARE(int(result.status), int(CustPackage::PackStatus::Ok));
        QVERIFY(!QFile::exists(QStringLiteral("package_tmp_dir")));
        QCOMPARE(readFile(QStringLiteral("outside/secret.txt")), QByteArray("secret"));

        const QByteArray cust = readFile(QStringLiteral("fenziccust"));
        QVERIFY(cust.size() > CustPackage::kHeaderSize);
        const QByteArray zip = cust.mid(CustPackage::kHeaderSize);
        QCOMPARE(qFromLittleEndian<quint32>(cust.constData()), quint32(zip.size()));
        QCOMPARE(cust.mid(4, 16), QCryptographicHash::hash(zip, QCryptographicHash::Md5));
        QVERIFY(zip.startsWith("PK"));

        // The archiver finds the zip behind the header.
        QVERIFY(QDir().mkdir(QStringLiteral("out")));
        QString error;
        QVERIFY2(CustPackage::unpack(QStringLiteral("fenziccust"), QStringLiteral("out"), &error), qPrintable(error));
        QCOMPARE(readFile(QStringLiteral("out/menu.xml")), readFile(QStringLiteral("tmp/menu.xml")));
        QCOMPARE(readFile(QStringLiteral("out/icon/a.png")).size(), 3000);
        QVERIFY(QDir(QStringLiteral("out/webfile")).exists());
        QVERIFY(QFile::exists(QStringLiteral("out/-sdel")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("out/link")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("out/icon/secret.png")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("out/.hidden")));
        QVERIFY(QFile::exists(QStringLiteral("tmp/-sdel")));
    }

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
        QCOMPARE(readFile(QStringLiteral("fenziccust")), QByteArray("previous"));
        QVERIFY(!QFile::exists(QStringLiteral("package_tmp_dir")));
    }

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

    void unpackFailures()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        QVERIFY(QDir().mkdir(QStringLiteral("out")));
        writeFile(QStringLiteral("notcust"), "this is not an archive at all");
        QVERIFY(!CustPackage::unpack(QStringLiteral("notcust"), QStringLiteral("out")));
        QVERIFY(!CustPackage::unpack(QStringLiteral("missing"), QStringLiteral("out")));

        makeTree();
        QByteArray noise(200000, '\0');
        for (char& c : noise)
            c = char(QRandomGenerator::global()->bounded(256));
        writeFile(QStringLiteral("tmp/big.bin"), noise);
        QCOMPARE(int(CustPackage::pack(QStringLiteral("./tmp"), QStringLiteral("./p"), QStringLiteral("good"), false)
                         .status),
                 int(CustPackage::PackStatus::Ok));
        const QByteArray good = readFile(QStringLiteral("good"));
        writeFile(QStringLiteral("truncated"), good.left(good.size() / 2));
        QVERIFY(!CustPackage::unpack(QStringLiteral("truncated"), QStringLiteral("out")));
    }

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
        QTest::newRow("broken") << QByteArray("<<<") << "fenziccust" << 2;
        QTest::newRow("no file") << QByteArray() << "fenziccust" << 1;
    }
    void checkMenu()
    {
        QFETCH(QByteArray, menu);
        QFETCH(QString, custName);
        QFETCH(int, result);
        QFile::remove(QStringLiteral("menu.xml"));
        if (!menu.isNull())
            writeFile(QStringLiteral("menu.xml"), menu);
        QCOMPARE(CustPackage::checkMenu(QStringLiteral("menu.xml"), custName), result);
    }
};

VC_TEST_MAIN(TestCustPackage)
#include "tst_CustPackage.moc"
