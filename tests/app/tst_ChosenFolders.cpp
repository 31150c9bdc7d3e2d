// Folders of pictures chosen on a screen saver page, and the working tree a
// save packs, judged as File > Open judges a package: through the main
// window with the real archiver. A folder that would make a package Open
// refuses (too deep, too many entries, a path too long) or that holds what
// the phone cannot show is refused at Browse with a box saying why, and
// nothing changes; a folder beside a package too full for it is refused and
// named, at Browse or at Save; a link to a folder leads to it; a folder
// changed after Browse is judged again at Save; a working tree that breaks a
// rule of Open makes Save refuse with the reason and keeps the previous cust
// file; whatever a save writes, a restarted program opens. A row is a
// product (and a shape).
#include "AppGlobals.h"
#include "Askel_ScreenDisplayWidget.h"
#include "CustPackage.h"
#include "FolderOps.h"
#include "FolderPages.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "OpenPackageFixture.h"
#include "PackageRules.h"
#include "PlainTree.h"
#include "PngChunks.h"
#include "ScreensaverPage.h"
#include "ScreensaverWidget.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TopMenuManager.h"
#include "WindowUnderTest.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtEndian>

#include <iterator>

#include <unistd.h>

namespace {

const char* const kProducts[] = {"Halvic", "Gorvid", "Esquin", "Fenzic", "Delmor", "Corvad", "Askel"};

// A PNG of a few dozen bytes whose header announces 20000 x 20000 pixels.
QByteArray hugePngHeader()
{
    QByteArray ihdr(13, '\0');
    qToBigEndian(quint32(20000), ihdr.data());
    qToBigEndian(quint32(20000), ihdr.data() + 4);
    ihdr[8] = 8;
    ihdr[9] = 6;
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) +
           pngChunk("IDAT", QByteArray(1, '\0')) + pngChunk("IEND", QByteArray());
}

// count nested folders named "d" below folder; the deepest one's path.
QString nested(const QString& folder, int count)
{
    QString path = folder;
    for (int i = 0; i < count; ++i)
        path += QStringLiteral("/d");
    return path;
}

// A relative path of exactly bytes bytes: folders of 200-byte names, then a
// file name that makes up the rest.
QString pathOfLength(int bytes)
{
    QString path;
    while (bytes - path.size() > 200 + 1 + 20)
        path += QString(200, QLatin1Char('f')) + QLatin1Char('/');
    return path + QString(bytes - path.size(), QLatin1Char('n'));
}

const QString kRefusedFolder = QStringLiteral("The folder \"%1\" cannot be used for the pictures: ");
const QString kWouldNotOpen = QStringLiteral("Error : The CUST file would not open again: ");

} // namespace

class TestChosenFolders : public QObject, private WindowUnderTest
{
    Q_OBJECT

    InnerWidget* page() const { return window->topMenuManager->innerWidget; }
    QString chosen(const QString& name) const
    {
        return QDir::current().absoluteFilePath(QStringLiteral("chosen/") + name);
    }

    // The product chosen as its button does; with fresh, no package of it yet.
    void choose(int id, bool fresh = true)
    {
        QVERIFY(QMetaObject::invokeMethod(window->topMenuManager, "onSelectButtonClicked", Q_ARG(int, id)));
        QVERIFY(page());
        if (fresh)
            QFile::remove(currentCustName);
    }
    // The program closed and started again, the product chosen and its
    // package opened: true when it opened without a word.
    bool restartAndOpen(int id)
    {
        stopWindow();
        startWindow();
        choose(id, false);
        openCust(window, prompt, currentCustName);
        const QStringList boxes =
            prompt->texts(QStringLiteral("warning")) + prompt->texts(QStringLiteral("question"));
        if (!boxes.isEmpty())
            qWarning().noquote() << boxes.join(QLatin1Char('\n'));
        return boxes.isEmpty() && prompt->texts(QStringLiteral("open")).size() == 1;
    }

private slots:
    void initTestCase()
    {
        needArchiverAndShippedConfig();
        // The folders a user may choose, each of pictures the phone shows
        // but for what the row is about.
        writePicture(nested(QStringLiteral("chosen/deep"), 70) + QStringLiteral("/p.png"));
        // With the copy's own name, 64 names in the package.
        writePicture(nested(QStringLiteral("chosen/atlimit"), 62) + QStringLiteral("/p.png"));
        QVERIFY(QDir().mkpath(QStringLiteral("chosen/many")));
        for (int i = 0; i <= PackageRules::kMaxEntries; ++i)
            QVERIFY(QFile(QStringLiteral("chosen/many/%1.png").arg(i)).open(QIODevice::WriteOnly));
        // Past the bound with either copy name ("long/" or "self_define_folder/").
        writePicture(QStringLiteral("chosen/long/") + pathOfLength(PackageRules::kMaxPathBytes - 2) +
                     QStringLiteral(".png"));
        writePicture(QStringLiteral("chosen/drawing/good.png"));
        writeFile(QStringLiteral("chosen/drawing/sub/drawing.svg"),
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>");
        writePicture(QStringLiteral("chosen/text/good.png"));
        writeFile(QStringLiteral("chosen/text/notes.txt"), "my holiday");
        writePicture(QStringLiteral("chosen/huge/good.png"));
        writeFile(QStringLiteral("chosen/huge/huge.png"), hugePngHeader());
        // Hidden entries and links are not copied, so they are not judged.
        writePicture(QStringLiteral("chosen/fine/a.png"));
        writePicture(QStringLiteral("chosen/fine/summer/b.jpg"), Qt::red);
        writeFile(QStringLiteral("chosen/fine/.thumbnails/index"), "not a picture");
        // Exactly as many pictures as a package may hold entries: within the
        // bound alone, over it beside anything else of the package. One
        // picture, hard-linked under every name.
        writePicture(QStringLiteral("chosen/fills/0.png"));
        for (int i = 1; i < PackageRules::kMaxEntries; ++i)
            QCOMPARE(
                ::link("chosen/fills/0.png", QByteArray("chosen/fills/" + QByteArray::number(i) + ".png")),
                0);
        // Three hundred pictures, taken while the package is small.
        for (int i = 0; i < 300; ++i)
            writePicture(QStringLiteral("chosen/some/%1.png").arg(i));
        // Names of spaces, leading and trailing ones: kept as they are.
        writePicture(QStringLiteral("chosen/spaces/a.png"));
        QVERIFY(QFile::rename(QStringLiteral("chosen/spaces/a.png"), QStringLiteral("chosen/spaces/ ")));
        writePicture(QStringLiteral("chosen/spaces/   /b.png"), Qt::red);
        QVERIFY(QFile::rename(QStringLiteral("chosen/spaces/   /b.png"),
                              QStringLiteral("chosen/spaces/   / b.png ")));
        // Folders whose own names are the point: Askel's copy takes them.
        for (const char* name : {" ", ".pics", "...", "tab\tdir"})
            writePicture(QStringLiteral("chosen/%1/p.png").arg(QLatin1String(name)));
        writeFile(QStringLiteral("outside.txt"), "not a picture");
        QVERIFY(QFile::link(QDir::current().absoluteFilePath(QStringLiteral("outside.txt")),
                            QStringLiteral("chosen/fine/link.png")));
    }
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

    // Browse judges the folder as Open will judge the package that holds
    // it; a refused folder leaves the page and the next package as they were,
    // an accepted one travels in a package that a new run opens.
    void browseJudgesAsOpenWill_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("why"); // empty: taken
        for (const FolderPage& p : folderPages()) {
            QTest::addRow("%s, nested 70 deep", p.name) << p.id << "deep"
                                                        << "lies more than 63 folders deep";
            QTest::addRow("%s, 20,001 files", p.name) << p.id << "many"
                                                      << "more than 20000 files and folders";
            QTest::addRow("%s, a path too long", p.name) << p.id << "long"
                                                         << "is longer than 1024 bytes";
            QTest::addRow("%s, a drawing", p.name) << p.id << "drawing"
                                                   << "drawing.svg is no picture that the phone can show";
            QTest::addRow("%s, a text", p.name) << p.id << "text"
                                                << "notes.txt is no picture that the phone can show";
            QTest::addRow("%s, 20000 x 20000", p.name) << p.id << "huge"
                                                       << "huge.png is 20000 x 20000 pixels";
            QTest::addRow("%s, as deep as a package holds", p.name) << p.id << "atlimit"
                                                                    << "";
            QTest::addRow("%s, hidden entries and a link", p.name) << p.id << "fine"
                                                                   << "";
            QTest::addRow("%s, names of spaces", p.name) << p.id << "spaces"
                                                         << "";
            QTest::addRow("%s, 20,000 pictures beside the package", p.name)
                << p.id << "fills"
                << "more than 20000 files and folders together with the";
        }
        // The folder's own name, which only Askel's copy keeps.
        QTest::newRow("Askel, a folder named \" \"") << 6 << " "
                                                     << "";
        QTest::newRow("Askel, a folder named .pics") << 6 << ".pics"
                                                     << "";
        QTest::newRow("Askel, a folder named ...") << 6 << "..."
                                                   << "";
        QTest::newRow("Askel, a folder named tab<TAB>dir") << 6 << "tab\tdir"
                                                           << "cannot be kept in a package";
    }
    void browseJudgesAsOpenWill()
    {
        QFETCH(int, id);
        QFETCH(QString, folder);
        QFETCH(QString, why);
        const FolderPage& p = folderPage(id);
        choose(id);
        QLineEdit* field = p.field(page());
        const QString before = field->text();
        prompt->clear();
        p.browse(page(), *prompt, chosen(folder));
        const QString copy = tmpDir + QLatin1Char('/') +
                             (p.copyNamedAfterFolder ? folder : QStringLiteral("self_define_folder"));
        if (!why.isEmpty()) {
            const QStringList boxes = prompt->texts(QStringLiteral("warning"));
            QCOMPARE(boxes.size(), 1);
            // A tab in the name is shown, as the user could not find it otherwise.
            const QString shown = chosen(folder).replace(QLatin1Char('\t'), QStringLiteral("\\x09"));
            QVERIFY2(boxes.first().startsWith(kRefusedFolder.arg(shown)), qPrintable(boxes.first()));
            QVERIFY2(boxes.first().contains(why), qPrintable(boxes.first()));
            QCOMPARE(field->text(), before);
            // What the pages write for the next package holds no copy of it.
            prompt->clear();
            QVERIFY(page()->saveAll());
            QVERIFY(prompt->shown.isEmpty());
            QVERIFY(!QFileInfo::exists(copy));
            return;
        }
        QVERIFY2(prompt->texts(QStringLiteral("warning")).isEmpty(), qPrintable(prompt->lastText()));
        QCOMPARE(field->text(), chosen(folder));
        QVERIFY(window->save());
        const Snapshot saved = snapshot(copy);
        QVERIFY(!saved.isEmpty());
        QVERIFY(!saved.contains(QStringLiteral(".thumbnails")));
        QVERIFY(!saved.contains(QStringLiteral("link.png")));
        QVERIFY(restartAndOpen(id));
        QCOMPARE(snapshot(copy), saved);
        // The page reads back the name it wrote, and ships the copy again.
        if (p.copyNamedAfterFolder)
            QCOMPARE(p.field(page())->text(), folder);
    }

    // A folder that grew past a rule after Browse took it is judged again
    // when the package is saved: the save is refused, saying why, and the
    // previous cust file stays.
    void folderChangedAfterBrowseIsJudgedAtSave_data() { addFolderPageRows(); }
    void folderChangedAfterBrowseIsJudgedAtSave()
    {
        QFETCH(int, id);
        const FolderPage& p = folderPage(id);
        QVERIFY(chooseAndSave(window, id));
        const QByteArray saved = readFile(currentCustName);
        removeDir(QStringLiteral("chosen/grows"));
        writePicture(QStringLiteral("chosen/grows/a.png"));
        prompt->clear();
        p.browse(page(), *prompt, chosen(QStringLiteral("grows")));
        QCOMPARE(p.field(page())->text(), chosen(QStringLiteral("grows")));
        writePicture(nested(QStringLiteral("chosen/grows"), 70) + QStringLiteral("/p.png"));

        prompt->clear();
        QVERIFY(!window->save());
        const QStringList boxes = prompt->texts(QStringLiteral("warning"));
        QVERIFY2(!boxes.isEmpty() && boxes.first().contains(QStringLiteral("lies more than 63 folders deep")),
                 qPrintable(boxes.join(QLatin1Char('\n'))));
        QCOMPARE(readFile(currentCustName), saved);
        QVERIFY(!page()->allSaved());
    }

    // A link to a folder, a common way to reach one, leads Browse to the
    // folder itself, which is taken and travels in the package; a link
    // inside it is still passed over.
    void aLinkToAFolderLeadsToIt_data() { addFolderPageRows(); }
    void aLinkToAFolderLeadsToIt()
    {
        QFETCH(int, id);
        const FolderPage& p = folderPage(id);
        QFile::remove(chosen(QStringLiteral("to-fine")));
        QVERIFY(QFile::link(chosen(QStringLiteral("fine")), chosen(QStringLiteral("to-fine"))));
        choose(id);
        prompt->clear();
        p.browse(page(), *prompt, chosen(QStringLiteral("to-fine")));
        QVERIFY2(prompt->texts(QStringLiteral("warning")).isEmpty(), qPrintable(prompt->lastText()));
        const QString real = QFileInfo(chosen(QStringLiteral("fine"))).canonicalFilePath();
        QCOMPARE(p.field(page())->text(), real);
        QVERIFY(window->save());
        const QString copy =
            tmpDir + QLatin1Char('/') +
            (p.copyNamedAfterFolder ? QStringLiteral("fine") : QStringLiteral("self_define_folder"));
        const Snapshot saved = snapshot(copy);
        QVERIFY(saved.contains(QStringLiteral("a.png")));
        QVERIFY(!saved.contains(QStringLiteral("link.png")));
        QVERIFY(restartAndOpen(id));
        QCOMPARE(snapshot(copy), saved);
    }

    // A folder taken while the package was small is judged again beside
    // what the package holds at Save: the save is refused in its one
    // message, which names the folder, before anything is copied, and the
    // previous cust file stays.
    void folderBesideAGrownPackageIsNamedAtSave_data() { addFolderPageRows(); }
    void folderBesideAGrownPackageIsNamedAtSave()
    {
        QFETCH(int, id);
        const FolderPage& p = folderPage(id);
        QVERIFY(chooseAndSave(window, id));
        const QByteArray saved = readFile(currentCustName);
        prompt->clear();
        p.browse(page(), *prompt, chosen(QStringLiteral("some")));
        QCOMPARE(p.field(page())->text(), chosen(QStringLiteral("some")));
        // The package grows by what another page keeps.
        const int room = int(PackageRules::kMaxEntries) - int(countPacked(tmpDir).entries);
        for (int i = 0; i < room - 100; ++i)
            QVERIFY(QFile(tmpDir + QStringLiteral("/webfile/%1.txt").arg(i)).open(QIODevice::WriteOnly));

        prompt->clear();
        QVERIFY(!window->save());
        const QStringList boxes = prompt->texts(QStringLiteral("warning"));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(kRefusedFolder.arg(chosen(QStringLiteral("some")))) &&
                     boxes.first().contains(QStringLiteral("together with the")),
                 qPrintable(boxes.first()));
        QCOMPARE(readFile(currentCustName), saved);
        const QString copy =
            tmpDir + QLatin1Char('/') +
            (p.copyNamedAfterFolder ? QStringLiteral("some") : QStringLiteral("self_define_folder"));
        QVERIFY(countPacked(copy).entries < 300);
    }

    // Whatever a save writes, a new run opens; what it would not open, the
    // save refuses with the reason, and the previous cust file stays. The
    // shapes lie in the working tree as a page could leave them.
    void whatSaveWritesOpens_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("path"); // below tmp/webfile
        QTest::addColumn<QString>("why");  // empty: saved
        // With "webfile", 65 names: 63 folders and the file.
        const QString oneTooDeep = nested(QStringLiteral("x"), 63).mid(2) + QStringLiteral("/t.txt");
        for (int id = 0; id < int(std::size(kProducts)); ++id)
            QTest::addRow("%s, 65 names deep", kProducts[id])
                << id << oneTooDeep << "lies more than 63 folders deep";
        const int fenzic = 3;
        QTest::newRow("Fenzic, 64 names deep") << fenzic << oneTooDeep.mid(2) << "";
        // "webfile/" is 8 bytes of the path.
        QTest::newRow("Fenzic, a path of 1024 bytes")
            << fenzic << pathOfLength(PackageRules::kMaxPathBytes - 8) << "";
        QTest::newRow("Fenzic, a path of 1025 bytes")
            << fenzic << pathOfLength(PackageRules::kMaxPathBytes - 7) << "is longer than 1024 bytes";
        QTest::newRow("Fenzic, names with spaces and signs")
            << fenzic << QStringLiteral("my pics #1/-a b;c,d'e&f [\u00e9\u4e2d].txt") << "";
        QTest::newRow("Fenzic, a backslash")
            << fenzic << QStringLiteral("a\\b.txt") << "cannot be kept in a package";
        QTest::newRow("Fenzic, a drive")
            << fenzic << QStringLiteral("c:x.txt") << "cannot be kept in a package";
        QTest::newRow("Fenzic, a line break")
            << fenzic << QStringLiteral("a\nb.txt") << "cannot be kept in a package";
    }
    void whatSaveWritesOpens()
    {
        QFETCH(int, id);
        QFETCH(QString, path);
        QFETCH(QString, why);
        QVERIFY(chooseAndSave(window, id));
        const QByteArray saved = readFile(currentCustName);
        const QString planted = tmpDir + QStringLiteral("/webfile/") + path;
        writeFile(planted, "kept");
        QVERIFY(QFile::exists(planted));

        prompt->clear();
        const bool written = window->save();
        if (!why.isEmpty()) {
            QVERIFY(!written);
            QVERIFY2(prompt->lastText().startsWith(kWouldNotOpen) && prompt->lastText().contains(why),
                     qPrintable(prompt->lastText()));
            QCOMPARE(readFile(currentCustName), saved);
            QVERIFY(!QFileInfo::exists(packageTmpDir));
            return;
        }
        QVERIFY2(written, qPrintable(prompt->lastText()));
        QVERIFY(restartAndOpen(id));
        QCOMPARE(readFile(planted), QByteArray("kept"));
    }
};

VC_TEST_MAIN(TestChosenFolders)
#include "tst_ChosenFolders.moc"
