/*
 * Drives `MainWindow` from the outside through its actions, its save and open calls and a scripted
 * prompt. The prompt takes queued answers and file names, and it records each text the window
 * shows, by kind. A fake product page with one fake setting stands in for real menu pages, so
 * tests can make edits look unsaved or make saving fail. Many tests compare snapshots of the
 * working tree `./tmp` to prove that a refused or cancelled open changed nothing. Tests that need
 * the 7z archiver skip themselves when it is not installed. Two shell scripts wrap 7z to delay it
 * or to imitate an archiver that writes entries outside its target folder.
 */
#include "ApkImportOverlay.h"
#include "AppGlobals.h"
#include "Archiver.h"
#include "BusyState.h"
#include "CraftedArchive.h"
#include "CustPackage.h"
#include "HttpdService.h"
#include "InnerWidget.h"
#include "LoadingWidget.h"
#include "MainWindow.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "Setting.h"
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TopMenuManager.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>

namespace {



// Everything below a folder, as relative path -> content digest.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    // Folders are stored as a fixed marker and files as an MD5 of their bytes. Comparing two
    // snapshots therefore catches any added, removed or rewritten entry, hidden ones included.
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are relative, so snapshots of the same tree taken at different times compare equal.
        const QString rel = QDir(root).relativeFilePath(path);
        out.insert(rel, it.fileInfo().isDir() ? QByteArray("<dir>")
                                               : QCryptographicHash::hash(readFile(path), QCryptographicHash::Md5));
    }
    return out;
}

// A page that keeps one value in ./tmp/menu.xml, as a real menu page would.
class FakeSetting : public Setting
{
public:
    // The file sits inside the working tree, so it is removed and rewritten together with the
    // tree.
    FakeSetting() : Setting(tmpDir + QStringLiteral("/menu.xml"), QStringLiteral("Fake")) {}
    void createWidget() override
    {
        // Created once and then reused on later calls.
        if (!settingWidget)
            settingWidget = new QWidget;
    }
    // Loads whatever is on disk, so after an open `value` shows what the package held.
    void readFormerConfigFile() override { value = QString::fromUtf8(readFile(filePath)); }
    // Counts restores only, for the undo tests to check.
    void setFormerValues() override { ++restored; }
    bool saveResult() override
    {
        // Lets a test make this page's save fail without touching the disk.
        if (failSave)
            return false;
        QFile f(filePath);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(value.toUtf8());
        saved = true;
        return true;
    }
    bool isSaved() override { return saved; }

    // The content that opening the page writes into `tmp/menu.xml` by default.
    QString value = QStringLiteral("<menu version=\"4\"/>");
    bool failSave = false;
    // True by default, so a freshly opened page asks nothing on leave or close. Tests set it to
    // false to force the save question.
    bool saved = true;
    int restored = 0;
};

class FakePage : public InnerWidget
{
public:
    void createSettings() override
    {
        // Only one setting, kept in `setting` so tests can reach its flags.
        setting = new FakeSetting;
        settings << setting;
    }
    FakeSetting* setting = nullptr;
};

bool have7z()
{
    // Gates every test that really packs or unpacks a package.
    return !QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty();
}

// The real archiver, started a little late: long enough for a test to act
// while it runs.
QString slowArchiver()
{
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("slow7z.sh"));
    // Sleeps 0.4 s, then replaces itself with the real 7z, passing all arguments on unchanged. The
    // window's 150 ms timer in `windowAnswersWhileArchiverRuns` fires inside this pause.
    writeFile(path, "#!/bin/sh\nsleep 0.4\nexec '" +
                        QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("7z"))) +
                        "' \"$@\"\n");
    // The script must be executable by its owner to be started as a program.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

// Lists with the real archiver, but unpacks by writing name below the target
// folder as it stands, "../" and all.
QString escapingArchiverFor(const QByteArray& name)
{
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("escaping7z.sh"));
    // Only the extract command (`x`) is faked. The output folder is taken from the third argument
    // with its `-o` prefix stripped. An `icon` folder is made first so that names going through
    // `icon/..` resolve. Every other command, such as listing, goes to the real 7z.
    QByteArray script("#!/bin/sh\n"
                      "if [ \"$1\" = x ]; then\n"
                      "    out=${3#-o}\n"
                      "    mkdir -p \"$out/icon\"\n"
                      "    printf outside > \"$out/NAME\"\n"
                      "    exit 0\n"
                      "fi\n"
                      "exec 'ARCHIVER' \"$@\"\n");
    // `NAME` is replaced by the entry name as given, `../` parts included.
    script.replace("NAME", name);
    script.replace("ARCHIVER", QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("7z"))));
    writeFile(path, script);
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

// Compared verbatim against the prompt's last text, so any change to the program's wording must be
// made here too.
const QString kNotCust = QStringLiteral("Error : Not a CUST file!Recommend: fenziccust");
const QString kTooLarge = QStringLiteral(
    "Error : The CUST file is too large to open: it may unpack to at most 256 MB in 20000 files.");

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    // All three members are created in `init` and cleared in `cleanup`.
    ScriptedPrompt* prompt = nullptr;
    MainWindow* window = nullptr;
    FakePage* page = nullptr;

    // Opens the fake product page as the chooser would.
    void openPage(const QString& custName = QStringLiteral("fenziccust"))
    {
        // The page is set on the menu manager directly, and the switch to central widget 1 then
        // picks it up the way the chooser's button would.
        page = new FakePage;
        window->topMenuManager->innerWidget = page;
        // The open and save tests later take the package name from `currentCustName`.
        currentCustName = custName;
        window->onChangeCentralWidget(1);
    }

    // Opens file, which must be refused with message and leave ./tmp exactly
    // as it was, with no folder of the open left behind.
    void openIsRefused(const QString& file, const QString& message)
    {
        // Taken before the open, so that any file the refused open wrote, moved or removed shows
        // up as a difference.
        const auto before = snapshot(QStringLiteral("tmp"));
        // The open dialog answers with this absolute path.
        prompt->fileNames.enqueue(QDir::current().absoluteFilePath(file));
        window->openFile();
        QCOMPARE(prompt->lastText(), message);
        QCOMPARE(snapshot(QStringLiteral("tmp")), before);
        // Neither the unpack folder nor the backup of the tree may outlive a refused open.
        QVERIFY(!QFileInfo::exists(QStringLiteral("tmp_open")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("tmp_backup")));
    }

private slots:
    void init()
    {
        setArchiverProgram(QString());
        // Each test starts with no working tree and no backup left by an earlier one.
        QDir(QStringLiteral("tmp")).removeRecursively();
        QDir(QStringLiteral("tmp_backup")).removeRecursively();
        prompt = new ScriptedPrompt;
        window = new MainWindow;
        window->show();
    }
    void cleanup()
    {
        prompt->answers.enqueue(QMessageBox::Discard);
        delete window;
        delete prompt;
        window = nullptr;
        page = nullptr;
    }

    void startsOnTheChooser()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Veltrona Custrina"));
        // Menu bar, tool bar and status bar exist only once a product page is open.
        QVERIFY(!window->mainMenuBar);
        QVERIFY(!window->fileToolBar);
        QVERIFY(!window->findChild<QStatusBar*>());
        QCOMPARE(window->size(), QSize(850, 630));
        QVERIFY(window->httpdLogEdit->isReadOnly());
    }

    // The window manager shows the program's own picture for the window.
    void windowHasTheProgramIcon()
    {
        QVERIFY(installShippedConfig(QStringLiteral("window_icon.png")));
        MainWindow other;
        QVERIFY(other.windowIcon().availableSizes().contains(QSize(128, 128)));
    }

    void choosingAProductEmptiesTreeAndWritesDefaults()
    {
        // Stale contents of the working tree: opening a product must delete them.
        QVERIFY(QDir().mkpath(QStringLiteral("tmp/old")));
        writeFile(QStringLiteral("tmp/left-over.xml"), "x");
        openPage();
        QCOMPARE(window->centralWidget(), page);
        QVERIFY(!QFile::exists(QStringLiteral("tmp/left-over.xml")));
        QVERIFY(!QFile::exists(QStringLiteral("tmp/old")));
        // These subfolders are created even though the fake page writes none of them.
        for (const char* sub : {"wallpaper", "icon", "webfile", "apk", "input_method"})
            QVERIFY2(QDir(QStringLiteral("tmp/") + QLatin1String(sub)).exists(), sub);
        QCOMPARE(readFile(QStringLiteral("tmp/menu.xml")), QByteArray("<menu version=\"4\"/>"));
        QVERIFY(window->mainMenuBar && window->mainMenuBar->isVisible());
        QVERIFY(window->fileToolBar && window->fileToolBar->isVisible());
        // The package path is the product's cust name.
        QVERIFY(window->custPath.endsWith(QStringLiteral("/fenziccust")));
    }

    void backToTop_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("left");
        QTest::newRow("cancel keeps page") << int(QMessageBox::Cancel) << false;
        QTest::newRow("discard leaves") << int(QMessageBox::Discard) << true;
    }
    void backToTop()
    {
        QFETCH(int, answer);
        QFETCH(bool, left);
        openPage();
        page->setting->saved = false;
        prompt->answers.enqueue(QMessageBox::StandardButton(answer));
        window->onChangeCentralWidget(0);
        // Exactly one save question is asked, whatever the answer.
        QCOMPARE(prompt->texts(QStringLiteral("question")), QStringList{QStringLiteral("Do you want to save your changes?")});
        // Discard removes the working tree as well as the page. Cancel keeps both.
        QCOMPARE(QFile::exists(QStringLiteral("tmp")), !left);
        QCOMPARE(window->centralWidget() == page, !left);
        QCOMPARE(window->mainMenuBar->isVisible(), !left);
    }

    // Going back removes the working tree, which a large package makes a
    // matter of seconds, off the window's thread: the page shows it is busy
    // meanwhile, as it does while a package is opened or saved.
    void backToTopShowsItIsBusy()
    {
        openPage();
        // Gives the removal something to delete.
        writeFile(QStringLiteral("tmp/icon/a.png"), "a");
        // The page may already be deleted when the queued call runs, and the `QPointer` then reads
        // null.
        const QPointer<InnerWidget> shown = page;
        QString busyWith;
        bool overlayShown = false;
        // Delivered by the first event loop that runs: during the removal
        // when it runs off the window's thread, after it otherwise.
        QMetaObject::invokeMethod(
            this,
            [&busyWith, &overlayShown, shown] {
                busyWith = BusyState::what();
                // The overlay is looked for on the page, because that is where the busy state puts
                // it.
                auto* overlay = shown ? shown->findChild<LoadingWidget*>() : nullptr;
                overlayShown = overlay && overlay->isVisible();
            },
            Qt::QueuedConnection);
        window->onAction(window->backToTopAct);
        QCoreApplication::processEvents();
        QCOMPARE(busyWith, QStringLiteral("going back to the products"));
        QVERIFY(overlayShown);
        QVERIFY(!QFileInfo::exists(QStringLiteral("tmp")));
        QVERIFY(window->centralWidget() != page);
        // The busy mark must be released once the removal has finished.
        QVERIFY(!BusyState::isBusy());
    }

    void failedSaveAllKeepsUserOnPage()
    {
        openPage();
        page->setting->saved = false;
        page->setting->failSave = true;
        prompt->answers.enqueue(QMessageBox::Save);
        // `maybeSave` returns false when any page fails to save, so the caller stays on the page.
        QVERIFY(!window->maybeSave());
        QCOMPARE(prompt->texts(QStringLiteral("warning")),
                 QStringList{QStringLiteral("Current system configure exist error, cust file creation failed.\n"
                                            "Page \"Fake\": ") +
                             QDir::toNativeSeparators(page->setting->filePath)});
        QVERIFY(!page->allSaved());
    }

    void failedPackIsNotSuccess()
    {
        openPage();
        // A path to no program, so packing cannot start.
        setArchiverProgram(QStringLiteral("/nonexistent/7z"));
        QVERIFY(!window->save());
        QVERIFY(!QFile::exists(QStringLiteral("fenziccust")));
        QCOMPARE(prompt->lastText(), QStringLiteral("Error : Generate CUST zip file error, tool may damaged!"));
        // A failed pack must show no success message.
        QVERIFY(prompt->texts(QStringLiteral("information")).isEmpty());
    }

    void saveAndOpenRoundTrip()
    {
        if (!have7z())
            QSKIP("7z is not installed");
        openPage();
        page->setting->value = QStringLiteral("<menu version=\"4\">saved</menu>");
        QVERIFY(window->save());
        QCOMPARE(prompt->lastText(), QStringLiteral("Current configuration has been preserved in ") +
                                         QDir::currentPath() + QStringLiteral("/fenziccust"));
        // The intermediate zip and the staging folder are removed after a successful save.
        QVERIFY(!QFile::exists(QStringLiteral("fenziccust.zip")));
        QVERIFY(!QFile::exists(QStringLiteral("package_tmp_dir")));

        page->setting->value = QStringLiteral("<menu version=\"4\">edited</menu>");
        // Writes a different value to disk, so only an open that truly replaces the tree can bring
        // "saved" back.
        page->setting->saveResult();
        prompt->fileNames.enqueue(QDir::current().absoluteFilePath(QStringLiteral("fenziccust")));
        window->openFile();
        QCOMPARE(page->setting->value, QStringLiteral("<menu version=\"4\">saved</menu>"));
        QVERIFY(!QFile::exists(QStringLiteral("tmp_backup")));
        // A subfolder of the tree is there again after the open.
        QVERIFY(QDir(QStringLiteral("tmp/input_method")).exists());
    }

    void badFilesLeaveTreeUntouched_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a cust file")
            << "garbage" << "Error : Not a CUST file!Recommend: fenziccust";
        QTest::newRow("another product")
            << "esquin" << "Error : Not the corresponding product's CUST file!Recommend: fenziccust";
        QTest::newRow("truncated") << "truncated" << "Error : Not a CUST file!Recommend: fenziccust";
        QTest::newRow("stale open folder") << "stale"
                                           << "Error : Not a CUST file!Recommend: fenziccust";
    }
    void badFilesLeaveTreeUntouched()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        if (!have7z())
            QSKIP("7z is not installed");
        // Make the files to open with another product's page first.
        QFile::remove(QStringLiteral("esquincust"));
        // Clears leftovers from earlier rows, so that this save writes a new package and `esquin`
        // can be renamed to later.
        QFile::remove(QStringLiteral("esquin"));
        openPage(QStringLiteral("esquincust"));
        page->setting->value = QStringLiteral("<menu version=\"5\"/>");
        // Random bytes barely compress, so the package stays about 300 kB, and the half kept at
        // 511 stops partway through the archive's data.
        QByteArray noise(300000, '\0');
        for (char& c : noise)
            c = char(QRandomGenerator::global()->bounded(256));
        writeFile(QStringLiteral("tmp/big.bin"), noise);
        QVERIFY(window->save());
        const QByteArray esquin = readFile(QStringLiteral("esquincust"));
        writeFile(QStringLiteral("truncated"), esquin.left(esquin.size() / 2));
        writeFile(QStringLiteral("garbage"), "not an archive");
        // Bytes that are not an archive, but are made the same way as the crafted packages in the
        // test below.
        writeFile(QStringLiteral("garbage behind a header"), custFileOf("not an archive"));
        // The "another product" row opens this name: a real package, but made for the Esquin page.
        QFile::rename(QStringLiteral("esquincust"), QStringLiteral("esquin"));

        // Back to the chooser, then onto the Fenzic page, whose tree the refused opens must leave
        // alone.
        window->onChangeCentralWidget(0);
        openPage();
        // A file of the user's that the refused open must not touch.
        writeFile(QStringLiteral("tmp/icon/mine.png"), "my icon");
        if (kind == QLatin1String("stale")) {
            // A left-over unpack folder from an earlier open. It must be gone afterwards as well,
            // which `openIsRefused` checks.
            writeFile(QStringLiteral("tmp_open/menu.xml"), "<menu version=\"4\"/>");
            kind = QStringLiteral("garbage behind a header");
        }
        // Forgets the messages of the save above, so only the open's message is compared.
        prompt->clear();
        openIsRefused(kind, message);
    }

    // Each package holds a valid Fenzic menu.xml: without its check it would
    // replace the tree.
    void hostilePackagesLeaveTreeUntouched_data()
    {
        QTest::addColumn<QByteArray>("package");
        QTest::addColumn<QString>("message");
        using E = CraftedEntry;
        const E menu{"menu.xml", "<menu version=\"4\"/>"};
        QTest::newRow("name not UTF-8") << craftedZip({menu, {"icon/\xff.png", "x"}}) << kNotCust;
        QTest::newRow("link to a page file")
            << craftedZip({menu, {"language_config.xml", "menu.xml", E::SymLink}}) << kNotCust;
        QTest::newRow("hard link") << craftedTar({menu, {"menu2.xml", "menu.xml", E::HardLink}}) << kNotCust;
        QList<E> many{menu};
        // With the menu entry this is one entry more than `CustPackage::kMaxEntries`, so the size
        // limit refuses it rather than the format checks.
        for (int i = 0; i < CustPackage::kMaxEntries; ++i)
            many << E{QByteArray::number(i), {}};
        QTest::newRow("too many entries") << craftedZip(many) << kTooLarge;
        // Refused from the listing, before anything is unpacked.
        QTest::newRow("nested 65 names deep")
            << craftedZip({menu, {QByteArray("d/").repeated(64) + "x", "x"}}) << kNotCust;
        // A name with a line break in it could make a line-based listing read a second, made-up
        // `Path = b.png` line.
        QTest::newRow("a line break in a name")
            << craftedZip({menu, {"icon/a\nPath = b.png", "x"}}) << kNotCust;
    }
    void hostilePackagesLeaveTreeUntouched()
    {
        QFETCH(QByteArray, package);
        QFETCH(QString, message);
        if (!have7z())
            QSKIP("7z is not installed");
        openPage();
        writeFile(QStringLiteral("tmp/icon/mine.png"), "my icon");
        writeFile(QStringLiteral("hostile"), custFileOf(package));
        openIsRefused(QStringLiteral("hostile"), message);
    }

    void openAsksAboutUnsavedEditsFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("dialogShown");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
        QTest::newRow("discard") << int(QMessageBox::Discard) << true;
        QTest::newRow("save all") << int(QMessageBox::Save) << true;
    }
    void openAsksAboutUnsavedEditsFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, dialogShown);
        // Only the save row packs, so only that row needs 7z.
        if (answer == QMessageBox::Save && !have7z())
            QSKIP("7z is not installed");
        QFile::remove(QStringLiteral("fenziccust"));
        openPage();
        page->setting->saved = false;
        page->setting->value = QStringLiteral("<menu version=\"4\">edited</menu>");
        prompt->answers.enqueue(QMessageBox::StandardButton(answer));
        // No file name is queued, so the open dialog comes back empty.
        window->openFile(); // the file dialog is cancelled
        QCOMPARE(prompt->texts(QStringLiteral("question")),
                 QStringList{QStringLiteral("Do you want to save your changes?")});
        // The dialog starts in the program's folder, where the cust files are,
        // whichever folder another dialog used last.
        QCOMPARE(prompt->texts(QStringLiteral("open")),
                 dialogShown ? QStringList{QDir::currentPath()} : QStringList());
        // Only the save answer writes the package before the dialog.
        QCOMPARE(QFile::exists(QStringLiteral("fenziccust")), answer == QMessageBox::Save);
    }

    void saveOverPackageOfAnotherRunAsks()
    {
        if (!have7z())
            QSKIP("7z is not installed");
        // A file this window neither opened nor saved in this run.
        writeFile(QStringLiteral("fenziccust"), "yesterday's package");
        const QString question =
            QDir::current().absoluteFilePath(QStringLiteral("fenziccust")) +
            QStringLiteral(
                " already exists, and this page was not opened from it or saved to it last: it may "
                "hold another package. Replace it?");
        openPage();
        // Refused: the save fails and the old file's bytes stay as they were.
        prompt->answers.enqueue(QMessageBox::No);
        QVERIFY(!window->save());
        QCOMPARE(prompt->texts(QStringLiteral("question")), QStringList{question});
        QCOMPARE(readFile(QStringLiteral("fenziccust")), QByteArray("yesterday's package"));

        prompt->clear();
        prompt->answers.enqueue(QMessageBox::Yes);
        QVERIFY(window->save());
        QCOMPARE(prompt->texts(QStringLiteral("question")), QStringList{question});
        // The replaced file is now a real package: a header of `CustPackage::kHeaderSize` bytes,
        // followed by a zip, which starts with "PK".
        QVERIFY(readFile(QStringLiteral("fenziccust")).mid(CustPackage::kHeaderSize).startsWith("PK"));

        // Saved in this run: the next save asks nothing.
        prompt->clear();
        QVERIFY(window->save());
        QVERIFY(prompt->texts(QStringLiteral("question")).isEmpty());

        // Opened in this run: Save As over it asks nothing either.
        QVERIFY(QFile::rename(QStringLiteral("fenziccust"), QStringLiteral("site1")));
        // A new window does not remember the save above, so only opening `site1` can make it
        // belong to this run. The new window is deleted in `cleanup`.
        delete window;
        window = new MainWindow;
        openPage();
        prompt->clear();
        prompt->fileNames.enqueue(QDir::current().absoluteFilePath(QStringLiteral("site1")));
        window->openFile();
        prompt->fileNames.enqueue(QDir::current().absoluteFilePath(QStringLiteral("site1.zip")));
        QVERIFY(window->saveAs());
        QVERIFY(prompt->texts(QStringLiteral("question")).isEmpty());
    }

    void windowAnswersWhileArchiverRuns_data()
    {
        QTest::addColumn<bool>("opening");
        QTest::newRow("save") << false;
        QTest::newRow("open") << true;
    }
    void windowAnswersWhileArchiverRuns()
    {
        QFETCH(bool, opening);
        if (!have7z())
            QSKIP("7z is not installed");
        QFile::remove(QStringLiteral("fenziccust"));
        openPage();
        // The open row needs a package to open first. It is saved with the real, fast archiver.
        if (opening)
            QVERIFY(window->save());
        setArchiverProgram(slowArchiver());
        prompt->clear();
        bool ran = false;
        bool busy = false;
        bool covered = false;
        // Runs while the slow archiver is still sleeping, so it only fires if save or open keep
        // the event loop running during the pack or unpack. It then tries all three tree commands,
        // and each must be refused.
        QTimer::singleShot(150, window, [&] {
            ran = true;
            busy = BusyState::isBusy();
            for (LoadingWidget* overlay : page->findChildren<LoadingWidget*>())
                covered = covered || !overlay->isHidden();
            window->onAction(window->saveAct);
            window->onAction(window->backToTopAct);
            QVERIFY(!window->close());
        });
        if (opening) {
            prompt->fileNames.enqueue(QDir::current().absoluteFilePath(QStringLiteral("fenziccust")));
            window->openFile();
        } else {
            QVERIFY(window->save());
        }
        QVERIFY(ran);
        QVERIFY(busy);
        QVERIFY(covered);
        const QString wait = opening ? QStringLiteral("Please wait until opening the cust file has finished.")
                                     : QStringLiteral("Please wait until saving the cust file has finished.");
        // The first three information texts are the three refusals. Only these are compared,
        // because a success message may follow them.
        QCOMPARE(prompt->texts(QStringLiteral("information")).mid(0, 3), QStringList({wait, wait, wait}));
        QVERIFY(!BusyState::isBusy());
        for (LoadingWidget* overlay : page->findChildren<LoadingWidget*>())
            QVERIFY(overlay->isHidden());
        QCOMPARE(window->centralWidget(), page);
    }

    void openCancelledChangesNothing()
    {
        openPage();
        // Without a queued file name the dialog is cancelled, so neither the package path nor the
        // tree may change.
        const QString path = window->custPath;
        const auto before = snapshot(QStringLiteral("tmp"));
        window->openFile();
        QCOMPARE(window->custPath, path);
        QCOMPARE(snapshot(QStringLiteral("tmp")), before);
    }

    // 7z keeps every entry inside the folder it unpacks into; an archiver
    // that did not would leave escaped.txt somewhere below the test's folder.
    // An archiver that writes every entry where its name points is run too:
    // then only the program's own check keeps the entry in.
    void craftedEntryStaysInside_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("escapingArchiver");
        for (bool escaping : {false, true}) {
            const char* archiver = escaping ? "archiver lets it out" : "7z";
            QTest::addRow("parent, %s", archiver) << QByteArray("../escaped.txt") << escaping;
            QTest::addRow("grandparent, %s", archiver) << QByteArray("../../escaped.txt") << escaping;
            QTest::addRow("through a folder, %s", archiver)
                << QByteArray("icon/../../escaped.txt") << escaping;
        }
    }
    void craftedEntryStaysInside()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, escapingArchiver);
        if (!have7z())
            QSKIP("7z is not installed");
        if (escapingArchiver)
            setArchiverProgram(escapingArchiverFor(name));
        openPage();
        // A package whose only entry is the crafted name. It has no `menu.xml`, and the open must
        // end with the not-a-cust-file error.
        writeFile(QStringLiteral("crafted"), custFileOf(craftedZip({{name, "outside"}})));
        // The program's folder two levels down, so that both escapes land inside the test's folder.
        QVERIFY(QDir().mkpath(QStringLiteral("a/b")));
        const QString root = QDir::currentPath();
        // From `a/b`, both `../` and `../../` resolve to folders inside the test's folder, where
        // the search below can find them.
        QDir::setCurrent(QStringLiteral("a/b"));
        prompt->fileNames.enqueue(root + QStringLiteral("/crafted"));
        window->openFile();
        // The folder is restored before any check, because a failing check returns early and would
        // otherwise leave later tests in `a/b`.
        QDir::setCurrent(root);
        QCOMPARE(prompt->lastText(), kNotCust);
        QStringList found;
        // Searches the whole test folder, hidden files included, for the escaped file at any
        // depth.
        QDirIterator it(root, {QStringLiteral("escaped.txt")}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        QCOMPARE(found, QStringList());
        // The empty `a/b` folders are removed so they do not turn up in later snapshots.
        QDir(QStringLiteral("a")).removeRecursively();
    }

    // The menu page read a settings file even when no package named one, and
    // printed "Error: Cannot read file : No file name specified" each time.
    void realPageReadsNoNamelessFile_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("Esquin") << 2;
        QTest::newRow("Fenzic") << 3;
    }
    void realPageReadsNoNamelessFile()
    {
        QFETCH(int, id);
        if (!have7z())
            QSKIP("7z is not installed");
        StderrCapture capture;
        // Calls the chooser's slot by name through the meta-object system, because the test cannot
        // call it directly. Ids 2 and 3 are the two rows above.
        QVERIFY(QMetaObject::invokeMethod(window->topMenuManager, "onSelectButtonClicked", Q_ARG(int, id)));
        QVERIFY(window->centralWidget() == window->topMenuManager->innerWidget);
        // Removed so the save writes a new package without asking about replacing a file from
        // another run.
        QFile::remove(currentCustName);
        QVERIFY(window->save());
        prompt->fileNames.enqueue(QDir::current().absoluteFilePath(currentCustName));
        window->openFile();
        // Everything written to standard error during the save and open.
        const QString text = QString::fromLocal8Bit(capture.take());
        QVERIFY(prompt->texts(QStringLiteral("warning")).isEmpty());
        QVERIFY2(!text.contains(QStringLiteral("No file name specified")), qPrintable(text));
    }

    void serverTexts_data()
    {
        QTest::addColumn<QStringList>("ips");
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("field");
        // With no address only the port is listed. One address is unnumbered, and several are
        // numbered from 1. The log puts each part on its own line, and the field joins them with
        // "; ".
        QTest::newRow("none") << QStringList() << "Port:80\n" << "Port:80";
        QTest::newRow("one") << QStringList{"10.0.0.2"} << "ServerIP:10.0.0.2\nPort:80\n"
                             << "ServerIP:10.0.0.2; Port:80";
        QTest::newRow("three") << QStringList{"a", "b", "c"}
                               << "ServerIP1:a\nServerIP2:b\nServerIP3:c\nPort:80\n"
                               << "ServerIP1:a; ServerIP2:b; ServerIP3:c; Port:80";
    }
    void serverTexts()
    {
        QFETCH(QStringList, ips);
        QFETCH(QString, log);
        QFETCH(QString, field);
        const auto texts = MainWindow::serverTexts(ips, 80);
        QCOMPARE(texts.log, log);
        QCOMPARE(texts.field, field);
    }

    void serverToggleAndLog()
    {
        openPage();
        window->onAction(window->httpdAct);
        if (!window->isHttpdRunning())
            QSKIP("no network interface to serve on");
        QCOMPARE(window->httpdAct->text(), QStringLiteral("&Close HTTPD"));
        QCOMPARE(window->httpdAct->statusTip(), QStringLiteral("Close the HTTPD server"));
        QVERIFY(window->httpdLogEdit->isVisible());
        QVERIFY(window->httpdInfoEdit->isVisible());
        QVERIFY(window->httpdLogEdit->toPlainText().startsWith(QStringLiteral("HTTPD server is running.")));
        window->onHTTPDMsg(QStringLiteral("one"));
        window->onHTTPDMsg(QStringLiteral("two"));
        // `QTRY_VERIFY` also covers log updates that only appear after the event loop runs. Each
        // message is set off from the one before by a blank line.
        QTRY_VERIFY(window->httpdLogEdit->toPlainText().endsWith(QStringLiteral("\n\none\n\ntwo")));

        window->onAction(window->httpdAct);
        QCOMPARE(window->httpdAct->text(), QStringLiteral("&Open HTTPD"));
        QVERIFY(!window->isHttpdRunning());
        // Closing the server clears the log and hides both server views.
        QVERIFY(window->httpdLogEdit->toPlainText().isEmpty());
        QVERIFY(!window->httpdLogEdit->isVisible());
        QVERIFY(!window->httpdInfoEdit->isVisible());
    }

    // A flood of requests keeps the latest few thousand messages, not all of them.
    void requestLogKeepsTheLatestLines()
    {
        const int count = 10000;
        for (int i = 0; i < count; ++i)
            window->onHTTPDMsg(QStringLiteral("request %1").arg(i));
        // Waits until the last of the 10000 messages has appeared.
        QTRY_VERIFY(window->httpdLogEdit->toPlainText().endsWith(QStringLiteral("\n\nrequest 9999")));
        const QTextDocument* log = window->httpdLogEdit->document();
        // Fewer blocks than messages means older lines were dropped rather than all kept.
        QVERIFY2(log->blockCount() < count, qPrintable(QString::number(log->blockCount())));
        const QString text = window->httpdLogEdit->toPlainText();
        QVERIFY(text.endsWith(QStringLiteral("\n\nrequest 9999")));
        // Message 7500 is still there, while the first message is gone.
        QVERIFY(text.contains(QStringLiteral("\n\nrequest 7500\n\n")));
        QVERIFY(!text.contains(QStringLiteral("request 0\n")));
    }

    void undoReachesCurrentPage()
    {
        openPage();
        window->onAction(window->undoAct);
        // Undo restores the current page's setting exactly once.
        QCOMPARE(page->setting->restored, 1);
    }

    void toolbarActionsReachDispatcher()
    {
        openPage();
        // Triggering the action must reach the menu bar's `triggered` signal once, which is the
        // path to the page.
        QSignalSpy spy(window->mainMenuBar, &QMenuBar::triggered);
        window->undoAct->trigger();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(page->setting->restored, 1);
    }

    void busyWorkRefusesTreeCommands()
    {
        QFile::remove(QStringLiteral("fenziccust"));
        openPage();
        {
            // Marks the window busy until the end of this block. Each tree command must then be
            // refused with a message naming "the import".
            BusyState::Token busy(QStringLiteral("the import"));
            window->onAction(window->saveAct);
            window->onAction(window->backToTopAct);
            QVERIFY(!window->close());
            QCOMPARE(prompt->texts(QStringLiteral("information")).size(), 3);
            QCOMPARE(prompt->lastText(), QStringLiteral("Please wait until the import has finished."));
            QVERIFY(!QFile::exists(QStringLiteral("fenziccust")));
            QCOMPARE(window->centralWidget(), page);
        }
        // Once the token is gone, closing works. The fake page counts as saved, so nothing is
        // asked.
        QVERIFY(window->close());
    }

    void productPagesGetTheLoadingOverlay()
    {
        openPage();
        // The page must get a `LoadingWidget` child, and stopping through the same helper must
        // hide it.
        ApkImportOverlay::start(page, 120000);
        auto* overlay = page->findChild<LoadingWidget*>();
        QVERIFY(overlay);
        QVERIFY(!overlay->isHidden());
        ApkImportOverlay::stop(page);
        QVERIFY(overlay->isHidden());
    }

    void closeWithCancelKeepsEverything()
    {
        openPage();
        page->setting->saved = false;
        prompt->answers.enqueue(QMessageBox::Cancel);
        // Cancel aborts the close and keeps the working tree.
        QVERIFY(!window->close());
        QVERIFY(QFile::exists(QStringLiteral("tmp")));
        prompt->answers.enqueue(QMessageBox::Discard);
        QVERIFY(window->close());
        QVERIFY(!QFile::exists(QStringLiteral("tmp")));
    }

    void languageMatching_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("checked");
        // A code matches when the locale name contains it. Of several matches the later index
        // wins, the match is case-sensitive, and -1 means no match.
        QTest::newRow("exact") << QStringList{"zh_CN", "en"} << "zh_CN" << 0;
        QTest::newRow("none") << QStringList{"zh_CN", "en"} << "de_DE" << -1;
        QTest::newRow("code inside the name") << QStringList{"zh_CN", "en"} << "en_US" << 1;
        QTest::newRow("last match wins") << QStringList{"zh", "zh_CN", "en"} << "zh_CN" << 1;
        QTest::newRow("case counts") << QStringList{"ZH_cn"} << "zh_CN" << -1;
        QTest::newRow("no languages") << QStringList() << "zh_CN" << -1;
    }
    void languageMatching()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, locale);
        QFETCH(int, checked);
        QCOMPARE(MainWindow::matchingLanguage(codes, locale), checked);
    }

    void languageList_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("entries");
        // Each child of `<list>` becomes a "code@name" entry, in file order. A wrong root element,
        // or a file that cannot be parsed, gives an empty list.
        QTest::newRow("two") << QByteArray("<standardlanguagelist><list><zh_CN>Chinese</zh_CN><en>English</en></list>"
                                           "</standardlanguagelist>")
                             << QStringList{"zh_CN@Chinese", "en@English"};
        QTest::newRow("wrong root") << QByteArray("<languages><list><en>English</en></list></languages>")
                                    << QStringList();
        QTest::newRow("broken") << QByteArray("<standardlanguagelist>") << QStringList();
    }
    void languageList()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, entries);
        writeFile(QStringLiteral("languages.xml"), file);
        QCOMPARE(MainWindow::readLanguageList(QStringLiteral("languages.xml")), entries);
    }
};

VC_TEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
