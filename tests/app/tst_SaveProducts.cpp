// Saving each product through the window with the real archiver, as a user
// does: a refused or failed save leaves every edited page unsaved; pictures
// no choice uses leave the package, so that a package over the limit can be
// saved again; a Config Setting box counts as an edit; the second save after
// choosing the product again asks before it replaces the package; a picture
// folder moved away after it was copied ships as copied; a language file that
// does not exist stops the save with a message naming the page and the file.
// A row is a product (and a way of failing).
#include "AppGlobals.h"
#include "Archiver.h"
#include "Askel_ScreenDisplayWidget.h"
#include "ConfigTabWidget.h"
#include "CustPackage.h"
#include "FolderOps.h"
#include "HomeScreenGrid.h"
#include "HomeScreenIcon.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "MaintenanceWidget.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "ProductEdits.h"
#include "ScreensaverPage.h"
#include "ScreensaverWidget.h"
#include "ScriptedPrompt.h"
#include "Setting.h"
#include "ShippedConfig.h"
#include "ShownValues.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TopMenuManager.h"
#include "TreeClicks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTabWidget>

#include <functional>

namespace {

const QString kSaveError = QStringLiteral("Current system configure exist error, cust file creation failed.");
const QString kTooLarge =
    QStringLiteral("Error : the total size of all files should be less than 5M, please check and try again !");
const QString kAskToSave = QStringLiteral("Do you want to save your changes?");

template <typename T> T* child(QWidget* page, const char* name = nullptr)
{
    return name ? page->findChild<T*>(QLatin1String(name)) : page->findChild<T*>();
}

// Where a product keeps the screen saver's picture folder, and how a user
// chooses one there.
struct PictureFolder
{
    // Selects the folder source and browses folder (the prompt answers).
    std::function<void(InnerWidget*, ScriptedPrompt&, const QString& folder)> choose;
    // Stops using it: another source (none) or an emptied field (emptied).
    std::function<void(InnerWidget*, bool emptied)> drop;
    // The copy in the working tree once saved.
    QString copy;
};

struct Product
{
    const char* name;
    int id; // the chooser's number
    const char* custName;
    // One edit a user makes on a page that writes no picture.
    std::function<void(InnerWidget*)> edit;
    bool configTab;
    PictureFolder pictures; // no choose: the product lists no such page
};

void chooseIn(QComboBox* box, int index)
{
    QVERIFY(box);
    QVERIFY(index < box->count());
    box->setCurrentIndex(index == box->currentIndex() ? index + 1 : index);
}

PictureFolder sharedScreensaver()
{
    return {[](InnerWidget* page, ScriptedPrompt& prompt, const QString& folder) {
                auto* saver = child<ScreensaverPage>(page);
                child<QComboBox>(saver, "screensaverComboBox")->setCurrentIndex(1);
                prompt.fileNames << folder;
                child<QPushButton>(saver, "browseButton")->click();
            },
            [](InnerWidget* page, bool) {
                QLineEdit* field = child<QLineEdit>(child<ScreensaverPage>(page), "localPicturesLineEdit");
                field->selectAll();
                QTest::keyClick(field, Qt::Key_Delete);
            },
            QStringLiteral("tmp/self_define_folder")};
}

const QList<Product>& products()
{
    const auto box = [](const char* name, int index) {
        return [name, index](InnerWidget* page) { chooseIn(child<QComboBox>(page, name), index); };
    };
    static const QList<Product> list{
        {"Halvic", 0, "halviccust", box("languageComboBox", 5), true, {}},
        {"Gorvid", 1, "gorvidcust", box("sleepModeComboBox", 1), true, {}},
        {"Esquin", 2, "esquincust", box("timeoutComboBox", 2), true, sharedScreensaver()},
        {"Fenzic", 3, "fenziccust", box("timeoutComboBox", 2), true, sharedScreensaver()},
        {"Delmor", 4, "delmorcust", box("timeoutComboBox", 2), false, sharedScreensaver()},
        {"Corvad", 5, "brenitv2cust",
         [](InnerWidget* page) {
             QLineEdit* field = child<ScreensaverWidget>(page)->timeOutLineEdit;
             field->selectAll();
             QTest::keyClicks(field, QStringLiteral("30"));
         },
         true,
         {[](InnerWidget* page, ScriptedPrompt& prompt, const QString& folder) {
              auto* saver = child<ScreensaverWidget>(page);
              saver->screenSaverComboBox->setCurrentIndex(3);
              prompt.fileNames << folder;
              saver->browseButton->click();
          },
          [](InnerWidget* page, bool emptied) {
              auto* saver = child<ScreensaverWidget>(page);
              if (emptied) {
                  saver->folderLineEdit->selectAll();
                  QTest::keyClick(saver->folderLineEdit, Qt::Key_Delete);
              } else {
                  saver->screenSaverComboBox->setCurrentIndex(0);
              }
          },
          QStringLiteral("tmp/self_define_folder")}},
        {"Askel", 6, "askelcust",
         [](InnerWidget* page) {
             QLineEdit* field = child<Askel_ScreenDisplayWidget>(page)->timeOutLineEdit;
             field->selectAll();
             QTest::keyClicks(field, QStringLiteral("30"));
         },
         false,
         {[](InnerWidget* page, ScriptedPrompt& prompt, const QString& folder) {
              auto* display = child<Askel_ScreenDisplayWidget>(page);
              display->screenSaverComboBox->setCurrentIndex(Askel_ScreenDisplayWidget::CustomizedFolder);
              prompt.fileNames << folder;
              display->pictureFolderPushButton->click();
          },
          [](InnerWidget* page, bool emptied) {
              auto* display = child<Askel_ScreenDisplayWidget>(page);
              if (emptied) {
                  display->pictureFolderLineEdit->selectAll();
                  QTest::keyClick(display->pictureFolderLineEdit, Qt::Key_Delete);
              } else {
                  display->screenSaverComboBox->setCurrentIndex(0);
              }
          },
          QStringLiteral("tmp/pics")}},
    };
    return list;
}

const Product& product(int id)
{
    return products().at(id);
}

// A folder of a picture that does not compress, of about bytes in all: a
// small picture the phone shows, noise after its end.
void makeNoiseFolder(const QString& folder, qint64 bytes)
{
    const QString path = folder + QStringLiteral("/noise.png");
    const QByteArray picture = writePicture(path, QSize(2, 2));
    QByteArray noise(int(qMax<qint64>(bytes, picture.size())), '\0');
    QRandomGenerator generator(45);
    generator.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    noise.replace(0, picture.size(), picture);
    writeFile(path, noise);
}

// An archiver that writes no zip but unpacks as the real one does: a save
// fails, and what a later Undo unpacks is still there to read.
QString archiverThatCannotPack()
{
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("cannot-pack.sh"));
    writeFile(path, "#!/bin/sh\n[ \"$1\" = a ] && exit 2\nexec 7z \"$@\"\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// A row per product whose archiver fails, and a row per product whose
// package may be too large.
void addFailureRows()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("failure");
    for (const Product& p : products())
        QTest::addRow("%s, archiver fails", p.name) << p.id << QStringLiteral("archiver");
    QTest::addRow("Corvad, package too large") << 5 << QStringLiteral("too large");
    QTest::addRow("Askel, package too large") << 6 << QStringLiteral("too large");
}

// A picture of noise, which does not compress: a PNG of about bytes.
void makeNoisePicture(const QString& path, qint64 bytes)
{
    QImage picture(1000, int(bytes / 3000) + 1, QImage::Format_RGB32);
    QRandomGenerator generator(46);
    for (int y = 0; y < picture.height(); ++y)
        generator.fillRange(reinterpret_cast<quint32*>(picture.scanLine(y)), picture.width());
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(picture.save(path));
}

} // namespace

class TestSaveProducts : public QObject
{
    Q_OBJECT
    ScriptedPrompt* prompt = nullptr;
    MainWindow* window = nullptr;

    InnerWidget* page() const { return window->topMenuManager->innerWidget; }

    // The chooser's button for id, from the chooser or from a product page.
    void choose(int id)
    {
        if (page())
            window->onChangeCentralWidget(0);
        QVERIFY(QMetaObject::invokeMethod(window->topMenuManager, "onSelectButtonClicked", Q_ARG(int, id)));
        QVERIFY(page());
        QCOMPARE(window->centralWidget(), page());
        QCOMPARE(currentCustName, QString::fromLatin1(product(id).custName));
        QVERIFY(page()->allSaved());
    }
    // Back To Top as the user does it; answer is given to the question, when
    // one comes. True when the question came.
    bool backToTopAsks(QMessageBox::StandardButton answer)
    {
        prompt->clear();
        prompt->answers.enqueue(answer);
        window->onAction(window->backToTopAct);
        const bool asked = prompt->texts(QStringLiteral("question")) == QStringList{kAskToSave};
        prompt->answers.clear();
        return asked;
    }
    QString absolute(const QString& path) const { return QDir(path).absolutePath(); }
    void selectTabOf(Setting* setting) { page()->tabWidget->setCurrentWidget(setting->settingWidget); }
    // A user-defined language file that does not exist, chosen on the
    // product's language page.
    QString chooseMissingLanguageFile()
    {
        auto* language = child<QComboBox>(page(), "languageComboBox");
        child<QCheckBox>(page(), "enableLanguageCheckBox")->setChecked(true);
        language->setCurrentIndex(language->count() - 1);
        const QString missing = absolute(QStringLiteral("user/mine.txt"));
        prompt->fileNames << missing;
        child<QPushButton>(page(), "customLanButton")->click();
        return missing;
    }
    // The files of the saved package, unpacked anew.
    QStringList packageHolds()
    {
        const QString folder = absolute(QStringLiteral("unpacked"));
        if (CustPackage::unpack(currentCustName, folder).status != CustPackage::UnpackStatus::Ok)
            return {QStringLiteral("(cannot unpack)")};
        QStringList out;
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(folder).relativeFilePath(it.next());
        return out;
    }
    // Pictures that do not compress chosen as a user chooses them: a folder
    // for the screen saver and, where backgroundBytes is not 0, Askel's
    // background picture.
    void choosePictures(const Product& p, qint64 folderBytes, qint64 backgroundBytes)
    {
        if (backgroundBytes > 0) {
            makeNoisePicture(QStringLiteral("user/background/noise.png"), backgroundBytes);
            auto* display = child<Askel_ScreenDisplayWidget>(page());
            display->backgroundComboBox->setCurrentIndex(Askel_ScreenDisplayWidget::CustomizedBackground);
            prompt->fileNames << absolute(QStringLiteral("user/background/noise.png"));
            display->picturePushButton->click();
        }
        makeNoiseFolder(QStringLiteral("user/pics"), folderBytes);
        p.pictures.choose(page(), *prompt, absolute(QStringLiteral("user/pics")));
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        QVERIFY(installShippedConfig(QStringLiteral("*")));
    }
    void init()
    {
        setArchiverProgram(QString());
        for (const char* folder : {"tmp", "tmp_backup", "user"})
            QDir(QLatin1String(folder)).removeRecursively();
        for (const Product& p : products())
            QFile::remove(QLatin1String(p.custName));
        prompt = new ScriptedPrompt;
        window = new MainWindow;
        window->show();
    }
    void cleanup()
    {
        setArchiverProgram(QString());
        prompt->answers.clear();
        prompt->answers.enqueue(QMessageBox::Discard);
        delete window;
        delete prompt;
        window = nullptr;
        prompt = nullptr;
    }

    // Every page marks itself saved as it writes its file; the edits are
    // saved only once a cust file holds them.
    void refusedSaveLeavesEditsUnsaved_data() { addFailureRows(); }
    void refusedSaveLeavesEditsUnsaved()
    {
        QFETCH(int, id);
        QFETCH(QString, failure);
        choose(id);
        product(id).edit(page());
        QVERIFY(!page()->allSaved());
        const QString noise = tmpDir + QStringLiteral("/wallpaper/noise.png");
        if (failure == QLatin1String("archiver"))
            setArchiverProgram(QStringLiteral("/nonexistent/7z"));
        else
            makeNoiseFolder(QFileInfo(noise).path(), 5300000);
        prompt->clear();
        QVERIFY(!window->save());
        QCOMPARE(prompt->lastText(), failure == QLatin1String("archiver")
                                         ? QStringLiteral("Error : Generate CUST zip file error, tool may damaged!")
                                         : kTooLarge);
        QVERIFY(!QFileInfo::exists(QLatin1String(product(id).custName)));
        QVERIFY(!page()->allSaved());
        QVERIFY(backToTopAsks(QMessageBox::Cancel));
        QCOMPARE(window->centralWidget(), page());

        // Once the package can be written the edits are saved.
        setArchiverProgram(QString());
        QFile::remove(noise);
        QVERIFY(window->save());
        QVERIFY(page()->allSaved());
        QVERIFY(!backToTopAsks(QMessageBox::Cancel));
        QCOMPARE(window->centralWidget(), window->topMenuManager->topWidget());
    }

    // Delmor: a page that refuses (the same setting twice in the widget
    // order) stops the save, with one message naming the page and why; Undo
    // there brings that page back, but the page edited beside it still asks.
    void pageThatRefusesLeavesTheOthersUnsaved()
    {
        choose(4);
        product(4).edit(page());
        Setting* other = page()->settings.last();
        child<QComboBox>(page(), "orderBox0")->setCurrentIndex(1);
        QCOMPARE(child<QComboBox>(page(), "orderBox1")->currentIndex(), 1);
        prompt->clear();
        QVERIFY(!window->save());
        QCOMPARE(prompt->texts(QStringLiteral("warning")),
                 QStringList{kSaveError +
                             QStringLiteral("\nPage \"Other Setting\": items should not be "
                                            "duplicate, change will not effect, please corrent it.")});
        QCOMPARE(prompt->shown.size(), 1);
        QVERIFY(!QFileInfo::exists(QStringLiteral("delmorcust")));
        selectTabOf(other);
        window->onAction(window->undoAct);
        QVERIFY(other->isSaved());
        QVERIFY(!page()->allSaved());
        QVERIFY(backToTopAsks(QMessageBox::Cancel));
    }

    // A save that wrote no package left its edits in the working tree;
    // Undo still takes the tab back to the last package written, so that
    // the user can get back under the size limit, and the page is saved.
    void undoAfterAFailedSaveShowsTheLastPackage_data() { addFailureRows(); }
    void undoAfterAFailedSaveShowsTheLastPackage()
    {
        QFETCH(int, id);
        QFETCH(QString, failure);
        const Product& p = product(id);
        const bool tooLarge = failure == QLatin1String("too large");
        choose(id);
        QVERIFY(window->save());
        const QByteArray first = readFile(QLatin1String(p.custName));
        QHash<Setting*, QStringList> saved;
        for (Setting* s : qAsConst(page()->settings))
            saved.insert(s, shownValues(s->settingWidget));

        if (tooLarge) {
            // Each within what its field takes, together over the limit.
            choosePictures(p, id == 6 ? 3000000 : 5200000, id == 6 ? 2600000 : 0);
        } else {
            product(id).edit(page());
            setArchiverProgram(archiverThatCannotPack());
        }
        Setting* edited = nullptr;
        for (Setting* s : qAsConst(page()->settings)) {
            if (!edited && !s->isSaved())
                edited = s;
        }
        QVERIFY(edited);
        selectTabOf(edited);
        const QStringList editedValues = shownValues(edited->settingWidget);
        QVERIFY(!window->save());
        QCOMPARE(prompt->lastText(), tooLarge ? kTooLarge
                                              : QStringLiteral("Error : Generate CUST zip file error, "
                                                               "tool may damaged!"));
        QVERIFY(!page()->allSaved());

        window->onAction(window->undoAct);
        QVERIFY(edited->isSaved());
        QVERIFY(page()->allSaved());
        const QStringList undone = shownValues(edited->settingWidget);
        QVERIFY(undone != editedValues);
        // A picture's field that the file cannot fill keeps its text.
        if (!tooLarge)
            QCOMPARE(undone, saved.value(edited));

        // The package as it was, within the limit.
        setArchiverProgram(QString());
        QVERIFY(window->save());
        QVERIFY(QFileInfo(QLatin1String(p.custName)).size() < first.size() + 100000);
    }

    // What a save keeps for Undo follows what the pages write, not the size
    // of the tree: after a package of thousands of folders, a failed save
    // keeps one file, and Undo still brings the edited page back.
    void aFailedSaveKeepsOneFileForUndo_data()
    {
        QTest::addColumn<int>("id");
        for (const Product& p : products())
            QTest::newRow(p.name) << p.id;
    }
    void aFailedSaveKeepsOneFileForUndo()
    {
        QFETCH(int, id);
        choose(id);
        for (int i = 0; i < 2000; ++i)
            QVERIFY(QDir().mkpath(tmpDir + QStringLiteral("/webfile/f%1").arg(i)));
        QVERIFY(window->save());
        product(id).edit(page());
        Setting* edited = nullptr;
        for (Setting* s : qAsConst(page()->settings)) {
            if (!edited && !s->isSaved())
                edited = s;
        }
        QVERIFY(edited);
        setArchiverProgram(archiverThatCannotPack());
        QVERIFY(!window->save());
        int kept = 0;
        QDirIterator it(tmpSavedDir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        for (; it.hasNext(); it.next())
            ++kept;
        QVERIFY2(kept < 10, qPrintable(QString::number(kept)));

        selectTabOf(edited);
        window->onAction(window->undoAct);
        QVERIFY(page()->allSaved());
        QVERIFY(QFileInfo(tmpDir + QStringLiteral("/webfile/f1999")).isDir());
    }

    // Pictures that no choice shows any more leave the working tree, and the
    // package that was too large can then be saved.
    // Askel's folder beside its background picture; Corvad's folder alone.
    void unusedPicturesLeaveThePackage_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<qint64>("folderBytes");
        QTest::addColumn<qint64>("backgroundBytes"); // 0: none
        for (bool emptied : {false, true}) {
            const char* how = emptied ? "emptied folder field" : "no screen saver";
            QTest::addRow("Corvad, %s", how) << 5 << emptied << qint64(5200000) << qint64(0);
            QTest::addRow("Askel, %s", how) << 6 << emptied << qint64(3000000) << qint64(2600000);
        }
    }
    void unusedPicturesLeaveThePackage()
    {
        QFETCH(int, id);
        QFETCH(bool, emptied);
        QFETCH(qint64, folderBytes);
        QFETCH(qint64, backgroundBytes);
        const Product& p = product(id);
        choose(id);
        choosePictures(p, folderBytes, backgroundBytes);
        QVERIFY(!window->save());
        QCOMPARE(prompt->lastText(), kTooLarge);
        QVERIFY(QFileInfo::exists(p.pictures.copy + QStringLiteral("/noise.png")));

        p.pictures.drop(page(), emptied);
        QVERIFY(window->save());
        QVERIFY(!QFileInfo::exists(p.pictures.copy));
        QVERIFY(page()->allSaved());
        QVERIFY(QFileInfo(QLatin1String(p.custName)).size() < backgroundBytes + 1000000);
    }

    void openingAPackageOverTheLimitSaysSo_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("over");
        for (int id : {5, 6}) {
            QTest::addRow("%s, over the limit", product(id).name) << id << true;
            QTest::addRow("%s, within it", product(id).name) << id << false;
        }
    }
    void openingAPackageOverTheLimitSaysSo()
    {
        QFETCH(int, id);
        QFETCH(bool, over);
        choose(id);
        const QString custName = QLatin1String(product(id).custName);
        // A package another copy of the program (or a hand) made too large.
        if (over)
            makeNoiseFolder(tmpDir + QStringLiteral("/webfile"), 5300000);
        QCOMPARE(int(CustPackage::pack(tmpDir, packageTmpDir, QStringLiteral("big"), false).status),
                 int(CustPackage::PackStatus::Ok));
        prompt->clear();
        prompt->fileNames << absolute(QStringLiteral("big"));
        window->openFile();
        QVERIFY(QFileInfo::exists(tmpDir + QStringLiteral("/menu.xml")));
        const QStringList said = prompt->texts(QStringLiteral("question"));
        QCOMPARE(said.size(), over ? 1 : 0);
        if (over)
            QVERIFY2(said.first().contains(QStringLiteral("larger than 5M")), qPrintable(said.first()));
        QVERIFY(page()->allSaved());
        QVERIFY(!QFileInfo::exists(custName));
    }

    // Esquin and Fenzic counted a box of the Config Setting tab as an edit;
    // every product with the tab does, and opening a package does not.
    void configSettingChangeCounts_data()
    {
        QTest::addColumn<int>("id");
        for (const Product& p : products()) {
            if (p.configTab)
                QTest::addRow("%s", p.name) << p.id;
        }
    }
    void configSettingChangeCounts()
    {
        QFETCH(int, id);
        choose(id);
        QVERIFY(window->save());
        prompt->fileNames << absolute(QLatin1String(product(id).custName));
        window->openFile();
        QVERIFY(page()->allSaved());
        auto* config = qobject_cast<ConfigTabWidget*>(page()->tabWidget->widget(0));
        QVERIFY(config);
        config->box(0)->click();
        QVERIFY(!page()->allSaved());
        QVERIFY(backToTopAsks(QMessageBox::Cancel));
        QCOMPARE(window->centralWidget(), page());
    }

    // The page starts from the defaults each time the product is chosen, so
    // a save then would replace the package of the earlier visit.
    void secondSaveAfterChoosingAgainAsks_data()
    {
        QTest::addColumn<int>("id");
        for (const Product& p : products())
            QTest::addRow("%s", p.name) << p.id;
    }
    void secondSaveAfterChoosingAgainAsks()
    {
        QFETCH(int, id);
        const QString custName = QLatin1String(product(id).custName);
        choose(id);
        product(id).edit(page());
        QVERIFY(window->save());
        QVERIFY(prompt->texts(QStringLiteral("question")).isEmpty());
        const QByteArray first = readFile(custName);

        choose(id);
        product(id).edit(page());
        prompt->clear();
        prompt->answers << QMessageBox::No;
        QVERIFY(!window->save());
        const QStringList asked = prompt->texts(QStringLiteral("question"));
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().startsWith(QDir::current().absoluteFilePath(custName) +
                                          QStringLiteral(" already exists")),
                 qPrintable(asked.first()));
        QCOMPARE(readFile(custName), first);
        QVERIFY(!page()->allSaved());

        // Opened in this visit, it is replaced without a question.
        prompt->answers << QMessageBox::Discard;
        prompt->fileNames << absolute(custName);
        window->openFile();
        product(id).edit(page());
        prompt->clear();
        QVERIFY(window->save());
        QVERIFY(prompt->texts(QStringLiteral("question")).isEmpty());
    }

    // Open of the product's file, then Open of another package: the page now
    // holds the other package, so a save to the product's file asks before
    // it replaces that file, by Save and by "Save All" at the question
    // before the next Open alike.
    void saveAfterOpeningAnotherPackageAsks_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("saveAll");
        for (const Product& p : products()) {
            QTest::addRow("%s, Save", p.name) << p.id << false;
            QTest::addRow("%s, Save All before an Open", p.name) << p.id << true;
        }
    }
    void saveAfterOpeningAnotherPackageAsks()
    {
        QFETCH(int, id);
        QFETCH(bool, saveAll);
        const QString custName = QLatin1String(product(id).custName);
        QFile::remove(QStringLiteral("other"));
        choose(id);
        product(id).edit(page());
        QVERIFY(window->save());
        const QByteArray first = readFile(custName);
        product(id).edit(page());
        prompt->fileNames << absolute(QStringLiteral("other"));
        QVERIFY(window->saveAs());
        QVERIFY(readFile(QStringLiteral("other")) != first);

        for (const QString& name : {custName, QStringLiteral("other")}) {
            prompt->fileNames << absolute(name);
            window->openFile();
            QVERIFY(page()->allSaved());
        }
        product(id).edit(page());
        prompt->clear();
        if (saveAll) {
            prompt->answers << QMessageBox::Save << QMessageBox::No;
            prompt->fileNames << absolute(custName);
            window->openFile();
            QCOMPARE(prompt->fileNames.size(), 1); // the Open stopped at the question
            prompt->fileNames.clear();
        } else {
            prompt->answers << QMessageBox::No;
            QVERIFY(!window->save());
        }
        const QStringList asked = prompt->texts(QStringLiteral("question"));
        QCOMPARE(asked.size(), saveAll ? 2 : 1);
        QVERIFY2(asked.last().startsWith(QDir::current().absoluteFilePath(custName) +
                                         QStringLiteral(" already exists")),
                 qPrintable(asked.last()));
        QCOMPARE(readFile(custName), first);
        QVERIFY(!page()->allSaved());

        // Replaced once, it is the page's file: the next save asks nothing.
        prompt->answers << QMessageBox::Yes;
        QVERIFY(window->save());
        QVERIFY(readFile(custName) != first);
        product(id).edit(page());
        prompt->clear();
        QVERIFY(window->save());
        QVERIFY(prompt->texts(QStringLiteral("question")).isEmpty());
    }

    // A package without one page's file: the page shows its defaults,
    // which is no edit, also after a package that set that page otherwise.
    void openingAPackageWithoutAPageFileIsNoEdit_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("file");
        QTest::newRow("Halvic") << 0 << "Contacts Setting"
                                << "phonebook_config.xml";
        QTest::newRow("Gorvid, system") << 1 << "System Setting"
                                        << "system_config.xml";
        QTest::newRow("Gorvid, peripheral") << 1 << "Peripheral Setting"
                                            << "peripheral_config.xml";
        QTest::newRow("Esquin") << 2 << "TaskBar Setting"
                                << "taskbar_config.xml";
        QTest::newRow("Fenzic") << 3 << "Screensaver Setting"
                                << "screensaver_config.xml";
        QTest::newRow("Delmor") << 4 << "Language&&keybord"
                                << "language_config.xml";
        QTest::newRow("Corvad") << 5 << "Screensaver Setting"
                                << "screensaver_config.xml";
        QTest::newRow("Askel") << 6 << "Screen Display Setting"
                               << "screen_display.xml";
    }
    void openingAPackageWithoutAPageFileIsNoEdit()
    {
        QFETCH(int, id);
        QFETCH(QString, tab);
        QFETCH(QString, file);
        const QString custName = QLatin1String(product(id).custName);
        choose(id);
        applyEdit(*page(), *prompt, {tab, EditKind::ChangeSetting, {}});
        if (QTest::currentTestFailed())
            return;
        QVERIFY(window->save());
        QDir(QStringLiteral("lacking")).removeRecursively();
        copyFolder(tmpDir, QStringLiteral("lacking"));
        QVERIFY(QFile::remove(QStringLiteral("lacking/") + file));
        QCOMPARE(
            int(CustPackage::pack(QStringLiteral("lacking"), packageTmpDir, QStringLiteral("packageB"), false)
                    .status),
            int(CustPackage::PackStatus::Ok));

        for (const QString& package : {custName, QStringLiteral("packageB")}) {
            prompt->clear();
            prompt->fileNames << absolute(package);
            window->openFile();
            QCOMPARE(prompt->texts(QStringLiteral("question")), QStringList());
            QVERIFY2(page()->allSaved(), qPrintable(package));
        }
        QVERIFY(!backToTopAsks(QMessageBox::Cancel));
    }

    // Unticking an entry takes its icons off the home screens; the menu's
    // Undo ticks it again and puts them back where they stood. The layout
    // page is then saved again if it was before the untick, and the next
    // save keeps the placement.
    void undoOfUntickPutsTheIconBack_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("layoutEdited"); // the icon placed after the last save
        // Gorvid's phones keep no home screens: its layout page has no tab.
        for (int id : {0, 2, 3, 4}) {
            QTest::addRow("%s", product(id).name) << id << false;
            QTest::addRow("%s, layout edited", product(id).name) << id << true;
        }
    }
    void undoOfUntickPutsTheIconBack()
    {
        QFETCH(int, id);
        QFETCH(bool, layoutEdited);
        choose(id);
        QWidget* layoutTab = tabNamed(*page(), QStringLiteral("Layout Setting"));
        QWidget* menuTab = tabNamed(*page(), QStringLiteral("App Setting"));
        QVERIFY(layoutTab && menuTab);
        auto* grid = layoutTab->findChild<HomeScreenGrid*>();
        QVERIFY(grid);
        const auto placedNames = [grid] {
            QStringList names;
            for (HomeScreenIcon* icon : grid->icons())
                names << icon->matchText();
            return names;
        };
        const QStringList before = placedNames();
        if (layoutEdited)
            QVERIFY(window->save());
        applyEdit(*page(), *prompt, {QStringLiteral("Layout Setting"), EditKind::PlaceIcon, {}});
        if (QTest::currentTestFailed())
            return;
        QString name;
        for (const QString& placed : placedNames()) {
            if (!before.contains(placed))
                name = placed;
        }
        QVERIFY(!name.isEmpty());
        // Where the entry's icons stand: screen and place.
        const auto places = [grid, &name] {
            QList<QPair<int, QPoint>> at;
            for (HomeScreenIcon* icon : grid->icons()) {
                if (icon->matchText() == name)
                    at.append({icon->screen(), icon->position()});
            }
            return at;
        };
        if (!layoutEdited)
            QVERIFY(window->save());
        QCOMPARE(page()->allSaved(), !layoutEdited);
        const auto standing = places();
        QVERIFY(!standing.isEmpty());

        page()->tabWidget->setCurrentWidget(menuTab);
        QCoreApplication::processEvents();
        auto* tree = menuTab->findChild<MenuTreeWidget*>();
        const auto entry = [tree, &name] {
            for (QTreeWidgetItem* row : MenuRow::preorder(tree->invisibleRootItem())) {
                if (MenuRow::funcName(row) == name)
                    return row;
            }
            return static_cast<QTreeWidgetItem*>(nullptr);
        };
        QVERIFY(entry());
        clickRowCheckBox(tree, entry());
        QVERIFY(!MenuRow::isChecked(entry()));
        QVERIFY(places().isEmpty());
        QVERIFY(!page()->allSaved());

        window->onAction(window->undoAct);
        QVERIFY(MenuRow::isChecked(entry()));
        QCOMPARE(places(), standing);
        QCOMPARE(page()->allSaved(), !layoutEdited);

        // The next save keeps the placement, and so does the package.
        QVERIFY(window->save());
        prompt->clear();
        prompt->fileNames << absolute(QLatin1String(product(id).custName));
        window->openFile();
        QCOMPARE(places(), standing);
        QVERIFY(page()->allSaved());
    }

    // The copy in the working tree is what ships once the folder it came
    // from has moved away.
    void movedPictureFolderKeepsItsCopy_data()
    {
        QTest::addColumn<int>("id");
        for (const Product& p : products()) {
            if (p.pictures.choose)
                QTest::addRow("%s", p.name) << p.id;
        }
    }
    void movedPictureFolderKeepsItsCopy()
    {
        QFETCH(int, id);
        const Product& p = product(id);
        choose(id);
        const QByteArray picture = writePicture(QStringLiteral("user/pics/p.png"));
        p.pictures.choose(page(), *prompt, absolute(QStringLiteral("user/pics")));
        QVERIFY(window->save());
        QVERIFY(QDir().rename(QStringLiteral("user/pics"), QStringLiteral("user/moved")));
        p.edit(page());
        prompt->clear();
        QVERIFY(window->save());
        QVERIFY(prompt->texts(QStringLiteral("warning")).isEmpty());
        QVERIFY(page()->allSaved());

        // What the package holds.
        choose(id);
        prompt->fileNames << absolute(QLatin1String(p.custName));
        window->openFile();
        QCOMPARE(readFile(p.pictures.copy + QStringLiteral("/p.png")), picture);
    }

    // Askel's background picture, likewise.
    void movedAskelPictureKeepsItsCopy()
    {
        choose(6);
        const QByteArray background = writePicture(QStringLiteral("user/bg.png"));
        auto* display = child<Askel_ScreenDisplayWidget>(page());
        display->backgroundComboBox->setCurrentIndex(Askel_ScreenDisplayWidget::CustomizedBackground);
        prompt->fileNames << absolute(QStringLiteral("user/bg.png"));
        display->picturePushButton->click();
        QVERIFY(window->save());
        const QString copy = display->pictureCopy();
        QVERIFY(!copy.isEmpty());
        QVERIFY(QFile::rename(QStringLiteral("user/bg.png"), QStringLiteral("user/moved.png")));
        product(6).edit(page());
        QVERIFY(window->save());
        QCOMPARE(display->pictureCopy(), copy);
        QCOMPARE(readFile(tmpDir + QLatin1Char('/') + copy), background);
    }

    // Askel's background: Undo puts the page back to what the package holds,
    // the picture chosen since included, whether it was only chosen or a
    // save refused it; choosing Customized again then shows no picture, and
    // the next save ships none.
    void undoClearsTheChosenBackground_data()
    {
        QTest::addColumn<bool>("refusedSave");
        QTest::newRow("chosen") << false;
        QTest::newRow("refused by a save") << true;
    }
    void undoClearsTheChosenBackground()
    {
        QFETCH(bool, refusedSave);
        choose(6);
        writePicture(QStringLiteral("user/bg.png"));
        auto* display = child<Askel_ScreenDisplayWidget>(page());
        page()->tabWidget->setCurrentIndex(page()->tabWidget->indexOf(display->parentWidget()));
        QVERIFY(page()->tabWidget->currentWidget()->isAncestorOf(display));
        display->backgroundComboBox->setCurrentIndex(Askel_ScreenDisplayWidget::CustomizedBackground);
        prompt->fileNames << absolute(QStringLiteral("user/bg.png"));
        display->picturePushButton->click();
        QCOMPARE(display->pictureLineEdit->text(), absolute(QStringLiteral("user/bg.png")));
        if (refusedSave) {
            // Gone before the save: it cannot ship.
            QVERIFY(QFile::remove(QStringLiteral("user/bg.png")));
            QVERIFY(!window->save());
            writePicture(QStringLiteral("user/bg.png"));
        }

        window->onAction(window->undoAct);
        QCOMPARE(display->backgroundComboBox->currentIndex(), 0);
        QCOMPARE(display->pictureLineEdit->text(), QString());
        QVERIFY(!display->pictureLineEdit->isEnabled());
        display->backgroundComboBox->setCurrentIndex(Askel_ScreenDisplayWidget::CustomizedBackground);
        QCOMPARE(display->pictureLineEdit->text(), QString());
        prompt->clear();
        QVERIFY(window->save());
        QVERIFY(display->pictureCopy().isEmpty());
        QVERIFY2(readFile(tmpDir + QStringLiteral("/screen_display.xml")).contains("<picture></picture>"),
                 readFile(tmpDir + QStringLiteral("/screen_display.xml")).constData());
        const QStringList copies = QDir(tmpDir).entryList({QStringLiteral("*.png")}, QDir::Files);
        QVERIFY2(copies.isEmpty(), qPrintable(copies.join(QLatin1Char(' '))));
    }

    // A user-defined language file that does not exist: the package would
    // name a file it lacks.
    void missingLanguageFileStopsTheSave_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("pageName");
        QTest::newRow("Halvic") << 0 << QStringLiteral("Language&keybord");
        QTest::newRow("Gorvid") << 1 << QStringLiteral("System Setting");
        QTest::newRow("Esquin") << 2 << QStringLiteral("Language&keybord");
        QTest::newRow("Fenzic") << 3 << QStringLiteral("Language&keybord");
        QTest::newRow("Delmor") << 4 << QStringLiteral("Language&keybord");
    }
    void missingLanguageFileStopsTheSave()
    {
        QFETCH(int, id);
        QFETCH(QString, pageName);
        choose(id);
        const QString missing = chooseMissingLanguageFile();
        QCOMPARE(child<QLineEdit>(page(), "customLanLineEdit")->text(), missing);
        prompt->clear();
        QVERIFY(!window->save());
        QCOMPARE(prompt->texts(QStringLiteral("warning")),
                 QStringList{kSaveError + QStringLiteral("\nPage \"%1\": %2 does not exist").arg(pageName, missing)});
        QVERIFY(!QFileInfo::exists(QLatin1String(product(id).custName)));
        QVERIFY(!page()->allSaved());

        // With the file there the save goes on and the package carries it.
        writeFile(missing, "language");
        QVERIFY(window->save());
        QCOMPARE(readFile(tmpDir + QStringLiteral("/language/mine.txt")), QByteArray("language"));
    }

    // Corvad: settings_config.xml names the language file only while the
    // package carries it, that is while the language is enabled; enabled
    // again, the index is as it was.
    void corvadNamesTheLanguageFileOnlyWhenItShips()
    {
        choose(5);
        QVERIFY(window->save());
        const QString index = tmpDir + QStringLiteral("/settings_config.xml");
        const QByteArray enabledIndex = readFile(index);
        const QByteArray named = "<config-file>language_config.xml</config-file>";
        QVERIFY(enabledIndex.contains(named));
        QCheckBox* enable = child<MaintenanceWidget>(page())->enableCheckBox;
        for (bool enabled : {false, true}) {
            enable->click();
            QCOMPARE(enable->isChecked(), enabled);
            QVERIFY(window->save());
            QCOMPARE(packageHolds().contains(QStringLiteral("language_config.xml")), enabled);
            QCOMPARE(readFile(index).contains(named), enabled);
        }
        QCOMPARE(readFile(index), enabledIndex);
    }
};

VC_TEST_MAIN(TestSaveProducts)
#include "tst_SaveProducts.moc"
