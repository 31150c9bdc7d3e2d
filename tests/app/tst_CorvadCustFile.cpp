// The Corvad page through the window, with the real archiver: every tab
// edited, saved into brenitv2cust and read back by "Open" on a new page; a
// package whose settings_config.xml renames page files reopened, saved and
// naming what it holds; and a package over 5 MiB refused.
#include "AppGlobals.h"
#include "AppTreeWidget.h"
#include "Archiver.h"
#include "CallConfig.h"
#include "CustPackage.h"
#include "Corvad_CallSetting.h"
#include "Corvad_LayoutSetting.h"
#include "Corvad_MaintenanceSetting.h"
#include "Corvad_MenuSetting.h"
#include "Corvad_PhonebookSetting.h"
#include "Corvad_ScreenSetting.h"
#include "Corvad_ScreensaverSetting.h"
#include "Corvad_SystemSetting.h"
#include "DragIcon.h"
#include "DragWidget.h"
#include "DropIcon.h"
#include "DropWidget.h"
#include "FolderOps.h"
#include "LayoutDragPayload.h"
#include "MainWindow.h"
#include "Menu.h"
#include "MenuRow.h"
#include "ScreenLayout.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TopMenuManager.h"
#include "WidgetCorvad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTabWidget>
#include <memory>

using namespace Corvad;

namespace {
// Compared whole with the prompt's last text, so any change to the wording breaks
// packageOverFiveMiBIsRefused.
const QString kTooLarge =
    QStringLiteral("Error : the total size of all files should be less than 5M, please check and try again !");

// Row texts in display order; an empty list gives an empty QStringList, which lets call lists be
// compared with QCOMPARE against an expected order.
QStringList items(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// An applet dragged from the palette onto the current home screen.
bool dropApplet(ScreenLayout& layout, const QString& name, const QPoint& pos)
{
    // Only the first palette button whose applet name matches is used. It builds the payload a
    // real drag would carry and hands it straight to handleDrop at pos, so no mouse events are
    // needed. Returns false when no button has that name; otherwise it returns whatever handleDrop
    // reports.
    for (DragIcon* source : layout.dragWidget->appletButtons()) {
        if (source->appletName() != name)
            continue;
        LayoutDragPayload payload;
        payload.pixmap = source->picture();
        payload.hotSpot = QPoint(10, 10);
        // For a 20x20 picture, rect().bottomRight() is (19,19), so the offset is (10,10) - (19,19)
        // = (-9,-9).
        payload.bottomRightOffset = payload.hotSpot - source->picture().rect().bottomRight();
        payload.displayText = source->text();
        payload.matchText = name;
        std::unique_ptr<QMimeData> mime(payload.toMimeData());
        // handleDrop receives this as an out parameter; the test never reads what it is set to.
        Qt::DropAction action = Qt::IgnoreAction;
        return layout.dropWidget->handleDrop(mime.get(), pos, source, &action);
    }
    return false;
}

// Resolved against the current folder, matching the absolute path that open() queues for the file
// dialog and the text the folder line edit is expected to hold.
QString absolute(const QString& path)
{
    return QDir(path).absolutePath();
}
} // namespace

class TestCorvadCustFile : public QObject
{
    Q_OBJECT
    ScriptedPrompt* prompt = nullptr;
    // Both are created in init and deleted in cleanup; they stay null when init skips, which is
    // how cleanup knows there is nothing to tear down.
    MainWindow* window = nullptr;

    // Null whenever the top menu manager shows something other than a Corvad page, such as the
    // chooser; chooseCorvad relies on that to tell whether a page is open.
    WidgetCorvad* page() const { return qobject_cast<WidgetCorvad*>(window->topMenuManager->innerWidget); }
    // One entry per tab, in the order the tests use: 0 menu, 1 system, 2 phonebook, 3 call, 4
    // layout, 5 screen, 6 screensaver, 7 maintenance. A wrong index or type gives null, and the
    // caller's next member access goes through it.
    template <typename T> T* pageAt(int index) const { return qobject_cast<T*>(page()->settings.value(index)); }

    // Back to the chooser and Corvad again: a new page on a new working tree.
    void chooseCorvad()
    {
        // Only when a page is shown; the first call, from init, starts from the chooser.
        if (page())
            window->onChangeCentralWidget(0);
        // Called by name through the meta-object system, as the chooser's button would call it;
        // the checks below confirm that 5 leads to the Corvad page and the brenitv2cust name.
        QMetaObject::invokeMethod(window->topMenuManager, "onSelectButtonClicked", Q_ARG(int, 5));
        QVERIFY(page());
        // A failing QVERIFY or QCOMPARE here returns only from this helper; the failure is
        // recorded, but the calling test keeps running.
        QCOMPARE(currentCustName, QStringLiteral("brenitv2cust"));
    }
    void open(const QString& file)
    {
        // The scripted prompt hands this path to openFile's file dialog, so it must be queued
        // before openFile is called.
        prompt->fileNames.enqueue(QDir::current().absoluteFilePath(file));
        window->openFile();
    }

private slots:
    void init()
    {
        // The skip comes before anything is created, leaving window null so cleanup returns at
        // once.
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        // Every init passes an empty name here, so an archiver program set by an earlier test does
        // not carry over.
        setArchiverProgram(QString());
        // Working folders and the cust file left by an earlier test would otherwise be read by the
        // new page or mistaken for this test's output.
        for (const char* folder : {"tmp", "tmp_backup", "user", "pkg"})
            QDir(QLatin1String(folder)).removeRecursively();
        QFile::remove(QStringLiteral("brenitv2cust"));
        QVERIFY(installShippedConfig(QStringLiteral("default*")));
        QVERIFY(installShippedConfig(QStringLiteral("Veltrona Network.png")));
        prompt = new ScriptedPrompt;
        window = new MainWindow;
        window->show();
        chooseCorvad();
    }
    void cleanup()
    {
        if (!window)
            return;
        // Answers the question about unsaved changes that deleting the window may ask; the window
        // is deleted before the prompt that it asks through.
        prompt->answers.enqueue(QMessageBox::Discard);
        delete window;
        delete prompt;
        window = nullptr;
        prompt = nullptr;
    }

    void everyPageTravelsInTheCustFile()
    {
        // Top-level row 4 is changed, but its function name is kept because after reopening the
        // row is looked up by that name, not by its position.
        QTreeWidgetItem* entry = pageAt<MenuSetting>(0)->menuWidget()->treeWidget->topLevelItem(4);
        const QString unticked = MenuRow::funcName(entry);
        entry->setCheckState(0, Qt::Unchecked);
        pageAt<SystemSetting>(1)->systemWidget()->showBox(2)->setChecked(false);
        pageAt<PhonebookSetting>(2)->phonebookWidget()->downloadUrlLineEdit->setText(QStringLiteral("http://pb"));
        CallConfig* call = pageAt<CallSetting>(3)->callConfig();
        // Moving selected row 0 out with the left button is checked after reopening as
        // availableList holding Flip then Contacts.
        call->selectedList->setCurrentRow(0);
        call->leftButton->click();
        QVERIFY(dropApplet(*pageAt<LayoutSetting>(4)->screenLayout(), QStringLiteral("Weather"), QPoint(100, 100)));
        ScreenConfig* screen = pageAt<ScreenSetting>(5)->screenConfig();
        // A left press on slot 3 of the second screen tab is what later shows up as wallpaper(1)
        // being default4.jpg.
        screen->tabWidget->setCurrentIndex(1);
        screen->pressSlot(3, Qt::LeftButton);
        ScreensaverWidget* saver = pageAt<ScreensaverSetting>(6)->screensaverWidget();
        saver->screenSaverComboBox->setCurrentIndex(3);
        // The bytes are kept to compare with the copy the package still carries after the second
        // save.
        const QByteArray picture = writePicture(QStringLiteral("user/pics/p.png"));
        // This folder answers the dialog that the browse button opens.
        prompt->fileNames.enqueue(absolute(QStringLiteral("user/pics")));
        saver->browseButton->click();
        pageAt<MaintenanceSetting>(7)->maintenanceWidget()->languageComboBox->setCurrentIndex(1);
        // The edits must mark the page unsaved, and a successful save must clear that for every
        // tab.
        QVERIFY(!page()->allSaved());
        QVERIFY(window->save());
        QVERIFY(page()->allSaved());
        QVERIFY(QFile::exists(QStringLiteral("brenitv2cust")));

        // Opened on a new page, on a machine without the user's pictures.
        chooseCorvad();
        // With the source pictures gone, any p.png found after the next save can only have come
        // out of the opened package.
        QVERIFY(QDir(QStringLiteral("user")).removeRecursively());
        // The new page must start without the picture folder, so anything found there later was
        // put there by open.
        QVERIFY(!QFileInfo::exists(QStringLiteral("tmp/self_define_folder")));
        open(QStringLiteral("brenitv2cust"));
        entry = nullptr;
        // The whole tree is walked in preorder because the reopened row need not sit at top-level
        // index 4.
        for (QTreeWidgetItem* item :
             MenuRow::preorder(pageAt<MenuSetting>(0)->menuWidget()->treeWidget->invisibleRootItem())) {
            if (MenuRow::funcName(item) == unticked)
                entry = item;
        }
        QVERIFY(entry);
        QCOMPARE(entry->checkState(0), Qt::Unchecked);
        QVERIFY(!pageAt<SystemSetting>(1)->systemWidget()->showBox(2)->isChecked());
        QCOMPARE(pageAt<PhonebookSetting>(2)->phonebookWidget()->downloadUrlLineEdit->text(),
                 QStringLiteral("http://pb"));
        QCOMPARE(items(pageAt<CallSetting>(3)->callConfig()->availableList), QStringList({"Flip", "Contacts"}));
        const QList<DropIcon*> placed = pageAt<LayoutSetting>(4)->screenLayout()->dropWidget->placedApplets();
        QCOMPARE(placed.size(), 1);
        QCOMPARE(placed.first()->name(), QStringLiteral("Weather"));
        QCOMPARE(pageAt<ScreenSetting>(5)->screenConfig()->wallpaper(1), QStringLiteral("wallpaper/default4.jpg"));
        saver = pageAt<ScreensaverSetting>(6)->screensaverWidget();
        QCOMPARE(saver->screenSaverComboBox->currentIndex(), 3);
        // The folder text comes back as it was saved, even though that folder has just been
        // deleted.
        QCOMPARE(saver->folderLineEdit->text(), absolute(QStringLiteral("user/pics")));
        QCOMPARE(pageAt<MaintenanceSetting>(7)->maintenanceWidget()->languageComboBox->currentIndex(), 1);
        QVERIFY(page()->allSaved());
        // Opening a package that this program saved must not ask the user any question.
        QVERIFY(prompt->texts(QStringLiteral("question")).isEmpty());

        // Saved again here, the package keeps the pictures it brought.
        QVERIFY(window->save());
        // The picture's bytes must come out unchanged from the package opened earlier into the
        // working tree.
        QCOMPARE(readFile(QStringLiteral("tmp/self_define_folder/p.png")), picture);
        const QByteArray index = readFile(QStringLiteral("tmp/settings_config.xml"));
        // Each page file name must be listed in the index as a config-file entry; the failing name
        // is printed.
        for (const char* file : {"call_config.xml", "screensaver_config.xml", "layout_config.xml",
                                 "background_config.xml", "maintenance_config.xml", "language_config.xml"})
            QVERIFY2(index.contains(QByteArray("<config-file>") + file + "</config-file>"), file);
    }

    // Renames the call and screensaver page files inside a package and repoints the index at them.
    // In each of two rounds it opens the package, checks both pages read the renamed files, and
    // saves. After the save, the index must still name the renamed files and the default names
    // must not return. The second round opens the package that the first round saved.
    void renamedPageFilesReopen()
    {
        QVERIFY(QDir().mkdir(QStringLiteral("pkg")));
        // Copies everything in tmpDir into pkg, so apart from the two swapped page files the
        // package is complete.
        copyDir(tmpDir, QStringLiteral("pkg"));
        QVERIFY(QFile::remove(QStringLiteral("pkg/call_config.xml")));
        QVERIFY(QFile::remove(QStringLiteral("pkg/screensaver_config.xml")));
        writeFile(QStringLiteral("pkg/mycall.xml"), "<call><funcload><function>Mine</function></funcload></call>");
        writeFile(QStringLiteral("pkg/myss.xml"), "<screensaver><type>5</type></screensaver>");
        QByteArray index = readFile(QStringLiteral("pkg/settings_config.xml"));
        // Without this guard, a missing entry would make replace a silent no-op, and the test
        // would go on checking a package it never changed.
        QVERIFY(index.contains("<config-file>call_config.xml</config-file>"));
        index.replace("<config-file>call_config.xml</config-file>", "<config-file>mycall.xml</config-file>");
        index.replace("<config-file>screensaver_config.xml</config-file>", "<config-file>myss.xml</config-file>");
        writeFile(QStringLiteral("pkg/settings_config.xml"), index);
        // pkg is packed through package_tmp_dir into brenitv2cust, with the size limit on.
        QCOMPARE(int(CustPackage::pack(QStringLiteral("pkg"), QStringLiteral("package_tmp_dir"),
                                       QStringLiteral("brenitv2cust"), true)
                         .status),
                 int(CustPackage::PackStatus::Ok));

        for (int round = 0; round < 2; ++round) {
            open(QStringLiteral("brenitv2cust"));
            QCOMPARE(items(pageAt<CallSetting>(3)->callConfig()->selectedList), QStringList{"Mine"});
            // Index 5 is the type number written into myss.xml above.
            QCOMPARE(pageAt<ScreensaverSetting>(6)->screensaverWidget()->screenSaverComboBox->currentIndex(), 5);
            QVERIFY(window->save());
            index = readFile(QStringLiteral("tmp/settings_config.xml"));
            QVERIFY(index.contains("<config-file>mycall.xml</config-file>"));
            QVERIFY(index.contains("<config-file>myss.xml</config-file>"));
            QVERIFY(readFile(QStringLiteral("tmp/mycall.xml")).contains("<function>Mine</function>"));
            QVERIFY(readFile(QStringLiteral("tmp/myss.xml")).contains("<type>5</type>"));
            // A save must not write the default names next to the renamed files.
            QVERIFY(!QFile::exists(QStringLiteral("tmp/call_config.xml")));
            QVERIFY(!QFile::exists(QStringLiteral("tmp/screensaver_config.xml")));
            chooseCorvad(); // the saved package is opened on a new page
        }
    }

    // Pictures within the page's limit can still make the package too large.
    void packageOverFiveMiBIsRefused()
    {
        // 5242880 bytes is 5 MiB, the size that sizeLimit shows brenitv2cust refusing. Random
        // content keeps the archiver from compressing it below that, and the fixed seed gives the
        // same bytes every run.
        QByteArray noise(5242880, '\0');
        QRandomGenerator generator(34);
        // fillRange counts quint32 words, so size / 4 = 1310720 words fill the array exactly.
        generator.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        // A picture the phone shows, the noise after its end.
        const QByteArray picture = writePicture(QStringLiteral("user/pics/noise.png"), QSize(2, 2));
        // The first bytes become a valid 2x2 PNG, so the screensaver page accepts the file; the
        // rest stays random.
        noise.replace(0, picture.size(), picture);
        writeFile(QStringLiteral("user/pics/noise.png"), noise);
        ScreensaverWidget* saver = pageAt<ScreensaverSetting>(6)->screensaverWidget();
        saver->screenSaverComboBox->setCurrentIndex(3);
        prompt->fileNames.enqueue(absolute(QStringLiteral("user/pics")));
        saver->browseButton->click();
        QCOMPARE(saver->folderLineEdit->text(), absolute(QStringLiteral("user/pics")));
        // The save fails with the size message as the last prompt and writes no cust file, yet the
        // picture has already been copied into the working tree.
        QVERIFY(!window->save());
        QCOMPARE(prompt->lastText(), kTooLarge);
        QVERIFY(!QFile::exists(QStringLiteral("brenitv2cust")));
        QVERIFY(QFile::exists(QStringLiteral("tmp/self_define_folder/noise.png")));
    }
};

VC_TEST_MAIN(TestCorvadCustFile)
#include "tst_CorvadCustFile.moc"
