// Opening a package through the main window with the real products and the
// real archiver: page files that keep more nodes than a document may, of
// whatever kind, are refused before a DOM is built, and the package opened
// before stays.
#include "AppGlobals.h"
#include "CustPackage.h"
#include "FolderOps.h"
#include "MainWindow.h"
#include "OpenPackageFixture.h"
#include "OutsideXml.h"
#include "ProductWindow.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WindowUnderTest.h"

#include <QDirIterator>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace {
// The working tree with inside put just within the root element of every
// XML file, packed as "changed.cust"; the files changed, or none on failure.
QStringList packEveryXmlFilled(const QByteArray& inside)
{
    removeDir(QStringLiteral("changed"));
    copyFolder(tmpDir, QStringLiteral("changed"));
    QStringList changed;
    QDirIterator it(QStringLiteral("changed"), {QStringLiteral("*.xml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray bytes = readFile(path);
        QXmlStreamReader reader(bytes);
        while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
        }
        if (!reader.isStartElement())
            continue;
        // The files are ASCII up to there: characters are bytes.
        QByteArray head = bytes.left(int(reader.characterOffset()));
        QByteArray tail = bytes.mid(head.size());
        if (head.endsWith("/>")) {
            head.chop(2);
            head += '>';
            tail.prepend("</" + reader.name().toUtf8() + '>');
        }
        writeFile(path, head + inside + tail);
        changed << path;
    }
    const bool packed = CustPackage::pack(QStringLiteral("changed"), QStringLiteral("staging"),
                                          QStringLiteral("changed.cust"), false)
                            .status == CustPackage::PackStatus::Ok;
    return packed ? changed : QStringList();
}
} // namespace

class TestOpenPackageNodes : public QObject, private WindowUnderTest
{
    Q_OBJECT
private:
    void choose(int product) { QVERIFY(chooseAndSave(window, product)); }
    void open(const QString& file) { openCust(window, prompt, file); }

private slots:
    // The program's own pictures (the catalogues' icons) lie in config/.
    void initTestCase() { QVERIFY(installShippedConfig(QStringLiteral("*.png"))); }
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

    // Every page file of the package keeps one node more than a document
    // may, ahead of its own content: each is refused before a DOM is built,
    // and the package opened before stays.
    void pagesFullOfNodesRefuseTheOpen_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<QByteArray>("unit");
        for (int product = 0; product < kProductCount; ++product)
            QTest::addRow("%s, instructions", kChooserProducts[product]) << product << QByteArray("<?a?>");
        QTest::newRow("Fenzic, comments") << 3 << QByteArray("<!---->");
        QTest::newRow("Corvad, empty CDATA") << 5 << QByteArray("<![CDATA[]]>");
    }
    void pagesFullOfNodesRefuseTheOpen()
    {
        QFETCH(int, product);
        QFETCH(QByteArray, unit);
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        choose(product);
        open(currentCustName);
        QVERIFY(window->save());
        const Snapshot before = snapshot(tmpDir);
        const QStringList pages = packEveryXmlFilled(unit.repeated(MaxXmlNodes + 1));
        QVERIFY(!pages.isEmpty());

        open(QStringLiteral("changed.cust"));
        const QString message = prompt->lastText();
        QVERIFY2(message.contains(QStringLiteral(" cannot be read; nothing was opened.")),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("More than %1 nodes.").arg(MaxXmlNodes)),
                 qPrintable(message));
        Snapshot after = snapshot(tmpDir);
        QVERIFY2(after == before, qPrintable(differences(before, after)));
        QVERIFY(window->save());
        after = snapshot(tmpDir);
        QVERIFY2(after == before, qPrintable(differences(before, after)));
    }
};

VC_TEST_MAIN(TestOpenPackageNodes)
#include "tst_OpenPackageNodes.moc"
