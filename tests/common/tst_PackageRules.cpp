// The rules of a package, as Open, a save and a chosen folder apply them:
// the bounds hold exactly at their values, counted with the name a chosen
// folder takes in the package, and a name is refused where Open would take it
// for a way out of its folder or the archiver's listing would split it.
#include "PackageRules.h"
#include "TestMain.h"

using PackageRules::Breach;
using PackageRules::Tally;

namespace {
// count nested names "d" and a file name "f".
QByteArray nested(int count)
{
    return QByteArray("d/").repeated(count) + "f";
}
} // namespace

class TestPackageRules : public QObject
{
    Q_OBJECT
private slots:
    void onePath_data()
    {
        QTest::addColumn<QByteArray>("under");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("breach");
        const int none = int(Breach::None);
        QTest::newRow("plain") << QByteArray() << QByteArray("icon/a.png") << qint64(10) << none;
        QTest::newRow("spaces, signs, UTF-8")
            << QByteArray() << QByteArray("my pics/-a b;#&'[\xc3\xa9].png") << qint64(0) << none;
        QTest::newRow("64 names") << QByteArray() << nested(63) << qint64(0) << none;
        QTest::newRow("65 names") << QByteArray() << nested(64) << qint64(0) << int(Breach::Depth);
        QTest::newRow("64 names with the folder's")
            << QByteArray("self_define_folder") << nested(62) << qint64(0) << none;
        QTest::newRow("65 names with the folder's")
            << QByteArray("self_define_folder") << nested(63) << qint64(0) << int(Breach::Depth);
        const QByteArray long1024 = QByteArray(200, 'a') + '/' + QByteArray(823, 'b');
        QTest::newRow("1024 bytes") << QByteArray() << long1024 << qint64(0) << none;
        QTest::newRow("1025 bytes") << QByteArray() << long1024 + 'b' << qint64(0) << int(Breach::PathLength);
        QTest::newRow("1024 bytes with the folder's")
            << QByteArray("pics") << long1024.mid(5) << qint64(0) << none;
        QTest::newRow("1025 bytes with the folder's")
            << QByteArray("pics") << long1024.mid(4) << qint64(0) << int(Breach::PathLength);
        QTest::newRow("all the bytes") << QByteArray() << QByteArray("a") << PackageRules::kMaxBytes << none;
        QTest::newRow("a byte more") << QByteArray() << QByteArray("a") << PackageRules::kMaxBytes + 1
                                     << int(Breach::Bytes);
        QTest::newRow("size unknown") << QByteArray() << QByteArray("a") << qint64(-1) << int(Breach::Bytes);
        const int name = int(Breach::Name);
        QTest::newRow("..") << QByteArray() << QByteArray("icon/../a") << qint64(0) << name;
        QTest::newRow(".") << QByteArray() << QByteArray("./a") << qint64(0) << name;
        QTest::newRow("root") << QByteArray() << QByteArray("/etc/a") << qint64(0) << name;
        QTest::newRow("empty name") << QByteArray() << QByteArray("icon//a") << qint64(0) << name;
        QTest::newRow("backslash") << QByteArray() << QByteArray("icon\\a") << qint64(0) << name;
        QTest::newRow("drive") << QByteArray() << QByteArray("c:a") << qint64(0) << name;
        QTest::newRow("line break") << QByteArray() << QByteArray("a\nPath = b") << qint64(0) << name;
        QTest::newRow("not UTF-8") << QByteArray() << QByteArray("icon/\xff.png") << qint64(0) << name;
    }
    void onePath()
    {
        QFETCH(QByteArray, under);
        QFETCH(QByteArray, path);
        QFETCH(qint64, bytes);
        QFETCH(int, breach);
        Tally tally(under);
        QCOMPARE(tally.add(path, bytes), breach == int(Breach::None));
        QCOMPARE(int(tally.breach()), breach);
        QCOMPARE(tally.explain().isEmpty(), breach == int(Breach::None));
        if (breach != int(Breach::None))
            QVERIFY(!tally.add("b", 0)); // the verdict stays
    }

    void entriesAndBytesAddUp()
    {
        Tally tally;
        for (qint64 i = 0; i < PackageRules::kMaxEntries; ++i)
            QVERIFY(tally.add("f" + QByteArray::number(i), 1));
        QCOMPARE(tally.bytes(), PackageRules::kMaxEntries);
        QVERIFY(!tally.add("one more", 0));
        QCOMPARE(tally.breach(), Breach::Entries);

        // A smaller bound on the bytes, as a page puts on its folder.
        Tally folder("pics", 100);
        QVERIFY(folder.add("a", 60));
        QVERIFY(!folder.add("b", 41));
        QCOMPARE(folder.breach(), Breach::Bytes);
        QCOMPARE(folder.offender(), QByteArray("pics/b"));
        QVERIFY(folder.overOwnBytes());
    }

    // A chosen folder is counted together with what the rest of the package
    // holds: the package's bounds apply to both, the page's to the folder.
    void whatThePackageHoldsBesidesCounts()
    {
        Tally entries("pics", 100);
        entries.holdBesides(PackageRules::kMaxEntries - 2, 0);
        QVERIFY(entries.add("a", 1));
        QVERIFY(entries.add("b", 1));
        QVERIFY(!entries.add("c", 1));
        QCOMPARE(entries.breach(), Breach::Entries);
        QCOMPARE(entries.offender(), QByteArray("pics/c"));
        QVERIFY2(entries.explain().contains(QStringLiteral("together with the 19998 that the package holds")),
                 qPrintable(entries.explain()));

        Tally bytes("pics", 100);
        bytes.holdBesides(0, PackageRules::kMaxBytes - 50);
        QVERIFY(bytes.add("a", 50));
        QVERIFY(!bytes.add("b", 1));
        QCOMPARE(bytes.breach(), Breach::Bytes);
        QVERIFY(!bytes.overOwnBytes());
        QVERIFY2(bytes.explain().contains(QStringLiteral("together with")), qPrintable(bytes.explain()));

        // More than a package may hold besides refuses the first entry.
        Tally full("pics", 100);
        full.holdBesides(PackageRules::kMaxEntries + 5, 0);
        QVERIFY(!full.add("a", 0));
        QCOMPARE(full.breach(), Breach::Entries);
    }
};

VC_TEST_MAIN(TestPackageRules)
#include "tst_PackageRules.moc"
