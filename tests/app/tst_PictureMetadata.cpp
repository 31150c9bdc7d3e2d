// Wallpapers and Askel's background whose PNG carries compressed text that
// inflates past the bound, through the main window with the real archiver:
// chosen with Browse, the picture is refused in the words of every refused
// picture and nothing reaches the package; in an opened package, the page
// leaves it out with a line on standard error instead of inflating it, and
// the Open names it in its one box of left-out pictures. A row is a product
// with such a page.
#include "AppGlobals.h"
#include "CustPackage.h"
#include "FolderOps.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "OpenPackageFixture.h"
#include "OutsidePicture.h"
#include "PngChunks.h"
#include "ProductEdits.h"
#include "ProductWindow.h"
#include "ScriptedPrompt.h"
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDirIterator>
#include <QStandardPaths>
#include <QTabWidget>

#include <memory>

namespace {

constexpr int kAskel = 6;
const char* const kCustNames[] = {"halviccust", "gorvidcust",   "esquincust", "fenziccust",
                                  "delmorcust", "brenitv2cust", "askelcust",  "changed.cust"};
const char kTooMuch[] = "Error: Picture of too much metadata: ";

// Text that inflates to twice the bound, in a file of a few kilobytes.
QByteArray textHeavy()
{
    return textHeavyPng(8, int(MaxPictureMetadataBytes / 4));
}

void addPictureRows()
{
    QTest::addColumn<int>("id");
    for (int id : {0, 2, 3, 4, 5, kAskel})
        QTest::newRow(kChooserProducts[id]) << id;
}

// The files below folder, relative to it.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    const QDir top(QDir(folder).absolutePath());
    QDirIterator it(top.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << top.relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

class TestPictureMetadata : public QObject
{
    Q_OBJECT

    ScriptedPrompt* prompt = nullptr;
    std::unique_ptr<MainWindow> window;
    int product = -1;

    InnerWidget* page() const { return window->topMenuManager->innerWidget; }

    // The tab that takes the product's wallpapers or background, shown.
    QWidget* showPictureTab()
    {
        QWidget* tab = tabNamed(*page(), product == kAskel ? QStringLiteral("Screen Display Setting")
                                                           : QStringLiteral("Screen Setting"));
        if (tab) {
            page()->tabWidget->setCurrentWidget(tab);
            QCoreApplication::processEvents();
            window->grab(); // the page shows what it holds
        }
        return tab;
    }

    // Browse on the picture tab, answered with file.
    void browse(const QString& file)
    {
        QWidget* tab = showPictureTab();
        QVERIFY(tab);
        QAbstractButton* button = pictureBrowseButton(tab);
        QVERIFY(button);
        prompt->clear();
        prompt->fileNames.enqueue(QDir::current().absoluteFilePath(file));
        button->click();
        QVERIFY(prompt->fileNames.isEmpty());
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        QVERIFY(installProgramFiles());
    }
    void init()
    {
        for (const char* folder : {"tmp", "user", "changed"})
            QDir(QLatin1String(folder)).removeRecursively();
        for (const char* name : kCustNames)
            QFile::remove(QLatin1String(name));
        prompt = new ScriptedPrompt;
    }
    void cleanup()
    {
        if (window) {
            prompt->answers.enqueue(QMessageBox::Discard);
            window.reset();
        }
        delete prompt;
    }

    void chosenPictureIsRefused_data() { addPictureRows(); }
    void chosenPictureIsRefused()
    {
        QFETCH(int, id);
        product = id;
        writeFile(QStringLiteral("user/heavy.png"), textHeavy());
        window.reset(openProductWindow(id));
        QVERIFY(window);
        const QStringList before = filesBelow(tmpDir);
        StderrCapture capture;
        browse(QStringLiteral("user/heavy.png"));
        QCOMPARE(
            prompt->texts(QStringLiteral("warning")),
            QStringList{QStringLiteral("heavy.png is no picture that the phone can show (PNG, JPEG, BMP or "
                                       "GIF). Nothing was added.")});
        QVERIFY(capture.take().contains(kTooMuch));
        QVERIFY(window->save());
        QCOMPARE(filesBelow(tmpDir), before);
    }

    void openedPictureIsLeftOut_data() { addPictureRows(); }
    void openedPictureIsLeftOut()
    {
        QFETCH(int, id);
        product = id;
        window.reset(openProductWindow(id));
        QVERIFY(window);
        // Askel ships no background of its own: the user chooses one.
        if (id == kAskel) {
            writePicture(QStringLiteral("user/back.png"), QSize(64, 64));
            browse(QStringLiteral("user/back.png"));
            QVERIFY(prompt->texts(QStringLiteral("warning")).isEmpty());
        }
        QVERIFY(window->save());
        const QStringList saved = filesBelow(tmpDir);

        // Every picture the page holds carries the text.
        copyFolder(tmpDir, QStringLiteral("changed"));
        QStringList pictures;
        for (const QString& file : saved) {
            const bool wallpaper = file.startsWith(QLatin1String("wallpaper/"));
            const bool background =
                id == kAskel && !file.contains(QLatin1Char('/')) && file.endsWith(QLatin1String(".png"));
            if (wallpaper || background) {
                writeFile(QStringLiteral("changed/") + file, textHeavy());
                pictures << file;
            }
        }
        QVERIFY(!pictures.isEmpty());
        QCOMPARE(CustPackage::pack(QStringLiteral("changed"), QStringLiteral("staging"),
                                   QStringLiteral("changed.cust"), false)
                     .status,
                 CustPackage::PackStatus::Ok);

        StderrCapture capture;
        openCust(window.get(), prompt, QStringLiteral("changed.cust"));
        // Named in the one box of left-out pictures, each of them.
        const QStringList boxes = prompt->texts(QStringLiteral("warning"));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().startsWith(QStringLiteral("These pictures of the package are left out")),
                 qPrintable(boxes.first()));
        const QString listed = boxes.first() + QLatin1Char('\n') + prompt->shown.last().details;
        for (const QString& file : pictures) {
            QVERIFY2(listed.contains(file + QStringLiteral(" is no picture that the phone can show")),
                     qPrintable(file + QLatin1Char('\n') + listed));
        }
        QVERIFY(showPictureTab());
        // Left out, with a line that names it.
        const QList<QByteArray> lines = capture.take().split('\n');
        bool leftOut = false;
        for (const QByteArray& line : lines) {
            for (const QString& file : pictures)
                leftOut = leftOut || (line.startsWith(kTooMuch) && line.endsWith(file.toUtf8()));
        }
        QVERIFY2(leftOut, qPrintable(pictures.join(QLatin1Char(' '))));
    }
};

VC_TEST_MAIN(TestPictureMetadata)
#include "tst_PictureMetadata.moc"
