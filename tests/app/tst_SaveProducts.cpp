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
#include "InnerWidget.h"
#include "MainWindow.h"
#include "ScreensaverPage.h"
#include "ScreensaverWidget.h"
#include "ScriptedPrompt.h"
#include "Setting.h"
#include "ShippedConfig.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TopMenuManager.h"

#include <QCheckBox>
#include <QComboBox>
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

// A folder of pictures that do not compress, of about bytes in all.
void makeNoiseFolder(const QString& folder, qint64 bytes)
{
    QByteArray noise(int(bytes), '\0');
    QRandomGenerator generator(45);
    generator.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    writeFile(folder + QStringLiteral("/noise.png"), noise);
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
    void refusedSaveLeavesEditsUnsaved_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("failure");
        for (const Product& p : products())
            QTest::addRow("%s, archiver fails", p.name) << p.id << QStringLiteral("archiver");
        QTest::addRow("Corvad, package too large") << 5 << QStringLiteral("too large");
        QTest::addRow("Askel, package too large") << 6 << QStringLiteral("too large");
    }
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
    // order) stops the save; Undo there brings that page back, but the page
    // edited beside it still asks.
    void pageThatRefusesLeavesTheOthersUnsaved()
    {
        choose(4);
        product(4).edit(page());
        Setting* other = page()->settings.last();
        child<QComboBox>(page(), "orderBox0")->setCurrentIndex(1);
        QCOMPARE(child<QComboBox>(page(), "orderBox1")->currentIndex(), 1);
        QVERIFY(!window->save());
        const QStringList warnings = prompt->texts(QStringLiteral("warning"));
        QVERIFY(!warnings.isEmpty());
        QCOMPARE(warnings.last(), kSaveError + QStringLiteral("\nPage \"Other Setting\": ") +
                                      QDir::toNativeSeparators(other->filePath));
        QVERIFY(!QFileInfo::exists(QStringLiteral("delmorcust")));
        selectTabOf(other);
        window->onAction(window->undoAct);
        QVERIFY(other->isSaved());
        QVERIFY(!page()->allSaved());
        QVERIFY(backToTopAsks(QMessageBox::Cancel));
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
        if (backgroundBytes > 0) {
            makeNoisePicture(QStringLiteral("user/background/noise.png"), backgroundBytes);
            auto* display = child<Askel_ScreenDisplayWidget>(page());
            display->backgroundComboBox->setCurrentIndex(Askel_ScreenDisplayWidget::CustomizedBackground);
            prompt->fileNames << absolute(QStringLiteral("user/background/noise.png"));
            display->picturePushButton->click();
        }
        makeNoiseFolder(QStringLiteral("user/pics"), folderBytes);
        p.pictures.choose(page(), *prompt, absolute(QStringLiteral("user/pics")));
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
        writeFile(QStringLiteral("user/pics/p.png"), "picture");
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
        QCOMPARE(readFile(p.pictures.copy + QStringLiteral("/p.png")), QByteArray("picture"));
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
        auto* language = child<QComboBox>(page(), "languageComboBox");
        child<QCheckBox>(page(), "enableLanguageCheckBox")->setChecked(true);
        language->setCurrentIndex(language->count() - 1);
        const QString missing = absolute(QStringLiteral("user/mine.txt"));
        prompt->fileNames << missing;
        child<QPushButton>(page(), "customLanButton")->click();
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
};

VC_TEST_MAIN(TestSaveProducts)
#include "tst_SaveProducts.moc"
