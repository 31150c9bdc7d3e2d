// Opening a package through the main window with the real products and the
// real archiver: a page file that cannot be read, whatever the reason and
// whichever page reads it (an XML page file, the ICE list), or a plain file
// where a page keeps a folder, refuses the whole package and leaves the
// working tree and the pages as they were.
#include "AppGlobals.h"
#include "ContactsIceFile.h"
#include "CustPackage.h"
#include "MainWindow.h"
#include "OpenPackageFixture.h"
#include "OutsideXml.h"
#include "ProductWindow.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WindowUnderTest.h"

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace {
// count attributes a0="" a1="" ...: about six bytes each.
QByteArray attributes(int count)
{
    QByteArray all;
    for (int i = 0; i < count; ++i)
        all += " a" + QByteArray::number(i) + "=\"\"";
    return all;
}

// A row of a table whose rows are added in the order of their products.
struct ProductRow
{
    QByteArray name;
    int product;
    QString file;
    int change;
    QByteArray content;
};
} // namespace

class TestOpenPackageRefused : public QObject, private WindowUnderTest
{
    Q_OBJECT

    // The product whose page the last row left open, holding the product's
    // own package as that row found it; -1 when no row left a window.
    int m_kept = -1;

    void open(const QString& file) { openCust(window, prompt, file); }
    // A new window whose page of product holds the product's own package as
    // its pages save it once they hold it: saved, opened and saved again.
    // The first package of each product is saved by its page and kept;
    // later rows open the kept copy in its place.
    void openOwnPackage(int product)
    {
        m_kept = -1;
        if (window)
            stopWindow();
        startWindow();
        const QString kept = QStringLiteral("kept-") + QLatin1String(kChooserProducts[product]);
        if (QFileInfo::exists(kept)) {
            QVERIFY(chooseProduct(window, product));
            QFile::remove(currentCustName);
            QVERIFY(QFile::copy(kept, currentCustName));
        } else {
            QVERIFY(chooseAndSave(window, product));
            QVERIFY(QFile::copy(currentCustName, kept));
        }
        open(currentCustName);
        QVERIFY(window->save());
    }

private slots:
    // The program's own pictures (the catalogues' icons) lie in config/.
    void initTestCase() { QVERIFY(installShippedConfig(QStringLiteral("*.png"))); }
    // A row that passed may leave its window to the next row of its product.
    void cleanup()
    {
        if (QTest::currentTestFailed())
            m_kept = -1;
        if (m_kept < 0 && window)
            stopWindow();
    }
    void cleanupTestCase()
    {
        if (window)
            stopWindow();
    }

    // The rows of a product follow each other, and each starts from the page
    // the one before left: it holds the product's own package still.
    void unreadablePageFileRefusesTheOpen_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("change");
        QTest::addColumn<QByteArray>("content");
        std::vector<ProductRow> rows;
        const auto add = [&rows](const QByteArray& name, int product, const char* file, Change change,
                                 const QByteArray& content) {
            rows.push_back({name, product, QString::fromLatin1(file), int(change), content});
        };
        const Change write = Change::Write;
        add("Gorvid site name nested 200,000 deep", 1, "system_config.xml", write,
            nestedIn("system", "siteName", 200000));
        add("Gorvid screen percent nested 200,000 deep", 1, "peripheral_config.xml", write,
            nestedIn("peripheral", "screenPercent", 200000));
        add("Fenzic 64 MB page file", 3, "background_config.xml", write,
            "<background>" + QByteArray("<x/>").repeated(16 * 1024 * 1024) + "</background>");
        add("Halvic 5 MB value", 0, "settings_config.xml", write,
            "<settings><name>" + QByteArray(5 * 1024 * 1024, 'n') + "</name></settings>");
        add("Fenzic menu.xml that does not parse", 3, "menu.xml", write, "<menu version=\"4\"><item></menu>");
        add("Esquin page file not well-formed", 2, "background_config.xml", write,
            "<background><a></background>");
        add("Corvad page file not well-formed", 5, "call_config.xml", write,
            "<call-config><a></call-config>");
        add("Askel page file not well-formed", 6, "screen_display.xml", write,
            "<screen-display><a></screen-display>");
        add("Delmor page file is a folder", 4, "background_config.xml", Change::Folder, QByteArray());
        // Within every other bound, but a reader checks each attribute of
        // an element against every earlier one.
        add("Fenzic menu root of 100,000 attributes", 3, "menu.xml", write,
            "<menu version=\"4\"" + attributes(100000) + "/>");
        add("Gorvid system root of 100,000 attributes", 1, "system_config.xml", write,
            "<system" + attributes(100000) + "/>");
        add("Corvad element of one attribute too many", 5, "call_config.xml", write,
            "<call-config><a" + attributes(MaxXmlElementAttributes + 1) + "/></call-config>");
        add("Askel element of one attribute too many", 6, "screen_display.xml", write,
            "<screen-display" + attributes(MaxXmlElementAttributes + 1) + "/>");
        add("Esquin attributes spread over elements, one too many", 2, "background_config.xml", write,
            "<background>" +
                ("<x" + attributes(MaxXmlElementAttributes) + "/>")
                    .repeated(MaxXmlAttributes / MaxXmlElementAttributes + 1) +
                "</background>");
        add("Gorvid file its owner may not read", 1, "system_config.xml", Change::Unreadable, "<system/>");
        // An ICE list past the bound is refused whole: a cut list would be
        // saved as final.
        QByteArray contacts = "112";
        for (int i = 1; i <= MaxIceContacts; ++i)
            contacts += "," + QByteArray::number(10000 + i);
        add("Halvic ICE list of one contact past the bound", 0, "ice", write, contacts);

        // A plain file where a page keeps a folder of pictures, copies or
        // imports: the phone would get the file for the folder.
        const struct
        {
            int product;
            const char* folder;
        } folders[] = {{0, "wallpaper"},
                       {2, "wallpaper"},
                       {3, "wallpaper"},
                       {4, "wallpaper"},
                       {5, "wallpaper"},
                       {6, "icon"},
                       {5, "icon"},
                       {1, "apk"},
                       {2, "input_method"},
                       {4, "language"},
                       {3, "self_define_folder"},
                       {5, "self_define_folder"}};
        for (const auto& f : folders)
            add(QByteArray(kChooserProducts[f.product]) + ' ' + f.folder + " is a plain file", f.product,
                f.folder, write, "not a folder");

        std::stable_sort(rows.begin(), rows.end(),
                         [](const ProductRow& a, const ProductRow& b) { return a.product < b.product; });
        for (const ProductRow& r : rows)
            QTest::newRow(r.name.constData()) << r.product << r.file << r.change << r.content;
    }
    void unreadablePageFileRefusesTheOpen()
    {
        QFETCH(int, product);
        QFETCH(QString, file);
        QFETCH(int, change);
        QFETCH(QByteArray, content);
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        if (m_kept != product) {
            openOwnPackage(product);
            if (QTest::currentTestFailed())
                return;
        }
        m_kept = -1;
        const Snapshot before = snapshot(tmpDir);
        QVERIFY(packChanged(file, Change(change), content));

        open(QStringLiteral("changed.cust"));
        const QString message = prompt->lastText();
        QVERIFY2(message.contains(QStringLiteral(" cannot be read; nothing was opened.")),
                 qPrintable(message));
        QVERIFY2(message.contains(file), qPrintable(message));
        Snapshot after = snapshot(tmpDir);
        QVERIFY2(after == before, qPrintable(differences(before, after)));
        QVERIFY(!QFileInfo::exists(tmpOpenDir));
        QVERIFY(!QFileInfo::exists(tmpBackupDir));

        // The pages hold the previous package: saving writes it again, not
        // anything of the refused one.
        QVERIFY(window->save());
        after = snapshot(tmpDir);
        QVERIFY2(after == before, qPrintable(differences(before, after)));
        m_kept = product;
    }

    // Reading a page writes nothing and removes nothing: neither when a
    // package opens nor when the pages read the tree again after a refused
    // one. A picture no entry names (an unticked entry's, say) stays.
    void readingLeavesTheTreeAsItIs_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("brokenFile"); // empty: the package opens
        const char* const pageFiles[] = {
            "settings_config.xml",   "system_config.xml", "background_config.xml", "background_config.xml",
            "background_config.xml", "call_config.xml",   "screen_display.xml"};
        for (int product = 0; product < kProductCount; ++product) {
            const char* name = kChooserProducts[product];
            QTest::addRow("%s, opened", name) << product << QString();
            QTest::addRow("%s, refused", name) << product << QString::fromLatin1(pageFiles[product]);
        }
    }
    void readingLeavesTheTreeAsItIs()
    {
        QFETCH(int, product);
        QFETCH(QString, brokenFile);
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        openOwnPackage(product);
        if (QTest::currentTestFailed())
            return;
        QImage spare(300, 300, QImage::Format_RGB32);
        spare.fill(Qt::darkCyan);
        QVERIFY(spare.save(tmpDir + QStringLiteral("/icon/spare.png")));
        const Snapshot before = snapshot(tmpDir);
        QVERIFY(packChanged(brokenFile.isEmpty() ? QStringLiteral("webfile/extra.txt") : brokenFile,
                            Change::Write,
                            brokenFile.isEmpty() ? QByteArray("extra") : QByteArray("<a><b></a>")));
        Snapshot expected = snapshot(QStringLiteral("changed"));

        open(QStringLiteral("changed.cust"));
        if (brokenFile.isEmpty()) {
            QVERIFY2(prompt->texts(QStringLiteral("question")).isEmpty(), qPrintable(prompt->lastText()));
            QVERIFY2(prompt->texts(QStringLiteral("warning")).isEmpty(), qPrintable(prompt->lastText()));
        } else {
            QVERIFY2(prompt->lastText().contains(brokenFile), qPrintable(prompt->lastText()));
            expected = before;
        }
        const Snapshot after = snapshot(tmpDir);
        QVERIFY2(after == expected, qPrintable(differences(expected, after)));
    }
};

VC_TEST_MAIN(TestOpenPackageRefused)
#include "tst_OpenPackageRefused.moc"
