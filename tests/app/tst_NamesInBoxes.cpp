// File names in the boxes, through the main window with the real products
// and archiver: a name that holds characters that do not show, or that move
// or hide the text around them, is shown with escapes in their place (a
// picture or folder refused at Browse, the pictures an Open leaves out, the
// file Save As replaces and writes), and a plain name, however odd, exactly
// as it is. A row is a product.
#include "AppGlobals.h"
#include "Askel_ScreenDisplayWidget.h"
#include "CustPackage.h"
#include "FolderOps.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "OpenPackageFixture.h"
#include "ProductEdits.h"
#include "ProductWindow.h"
#include "ScreensaverPage.h"
#include "ScreensaverWidget.h"
#include "ScriptedPrompt.h"
#include "ShownName.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TopMenuManager.h"
#include "WindowUnderTest.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QStandardPaths>
#include <QTabWidget>

namespace {

constexpr int kCorvad = 5;
constexpr int kAskel = 6;

// Browse for the screen saver's folder of pictures, answered with folder.
void browseFolder(InnerWidget* page, ScriptedPrompt& prompt, const QString& folder)
{
    prompt.fileNames << folder;
    if (auto* saver = page->findChild<ScreensaverPage*>()) {
        saver->findChild<QComboBox*>(QStringLiteral("screensaverComboBox"))->setCurrentIndex(1);
        saver->findChild<QAbstractButton*>(QStringLiteral("browseButton"))->click();
    } else if (auto* corvad = page->findChild<ScreensaverWidget*>()) {
        corvad->screenSaverComboBox->setCurrentIndex(3);
        corvad->browseButton->click();
    } else if (auto* askel = page->findChild<Askel_ScreenDisplayWidget*>()) {
        askel->screenSaverComboBox->setCurrentIndex(Askel_ScreenDisplayWidget::CustomizedFolder);
        askel->pictureFolderPushButton->click();
    }
}

// Browse for a wallpaper, or Askel's background, answered with file.
void browsePicture(InnerWidget* page, ScriptedPrompt& prompt, int id, const QString& file)
{
    QWidget* tab = tabNamed(*page, id == kAskel ? QStringLiteral("Screen Display Setting")
                                                : QStringLiteral("Screen Setting"));
    QVERIFY(tab);
    page->tabWidget->setCurrentWidget(tab);
    QAbstractButton* button = pictureBrowseButton(tab);
    QVERIFY(button);
    prompt.fileNames << file;
    button->click();
    QVERIFY(prompt.fileNames.isEmpty());
}

// Names as a file may have them, and as a box shows them: plain ones as
// they are, however odd; others with escapes for what does not show.
struct Name
{
    QString name;
    QString shown;
    bool inPackage; // a package may hold it (no C0 control, no DEL)
};
const Name kNames[] = {
    {QStringLiteral(" my 壁纸 & more (2).png"), QStringLiteral(" my 壁纸 & more (2).png"), true},
    {QStringLiteral("x\x7f\x1b[31m\ny.png"), QStringLiteral("x\\x7f\\x1b[31m\\x0ay.png"), false},
    {QStringLiteral("a\u202e\u200b\u0085b.png"), QStringLiteral("a\\u202e\\u200b\\x85b.png"), true},
};

void addRows(std::initializer_list<int> ids)
{
    QTest::addColumn<int>("id");
    for (int id : ids)
        QTest::newRow(kChooserProducts[id]) << id;
}

} // namespace

class TestNamesInBoxes : public QObject, private WindowUnderTest
{
    Q_OBJECT

    InnerWidget* page() const { return window->topMenuManager->innerWidget; }
    void choose(int id)
    {
        QVERIFY(QMetaObject::invokeMethod(window->topMenuManager, "onSelectButtonClicked", Q_ARG(int, id)));
        QVERIFY(page());
    }
    // The one warning shown since the prompt was cleared.
    QString onlyWarning() const
    {
        const QStringList boxes = prompt->texts(QStringLiteral("warning"));
        return boxes.size() == 1 ? boxes.first() : boxes.join(QStringLiteral("\n----\n"));
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        QVERIFY(installProgramFiles());
    }
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

    // Named in the box that refuses it at Browse.
    void refusedPictureIsNamedVisibly_data() { addRows({0, 2, 3, 4, kCorvad, kAskel}); }
    void refusedPictureIsNamedVisibly()
    {
        QFETCH(int, id);
        choose(id);
        for (const Name& name : kNames) {
            const QString file = QDir::current().absoluteFilePath(QStringLiteral("user/") + name.name);
            writeFile(file, "no picture");
            prompt->clear();
            browsePicture(page(), *prompt, id, file);
            QCOMPARE(onlyWarning(),
                     name.shown + QStringLiteral(" is no picture that the phone can show (PNG, "
                                                 "JPEG, BMP or GIF). Nothing was added."));
        }
    }

    // Named in the box of the folder it refuses: the folder, and the file
    // in it that broke a rule.
    void refusedFolderIsNamedVisibly_data() { addRows({2, 3, 4, kCorvad, kAskel}); }
    void refusedFolderIsNamedVisibly()
    {
        QFETCH(int, id);
        choose(id);
        for (const Name& name : kNames) {
            // A text in a folder of that name; a picture of that name, where
            // that breaks a rule of the package.
            for (const bool inside : {false, true}) {
                if (inside && name.inPackage)
                    continue;
                const QString folder = QDir::current().absoluteFilePath(
                    QStringLiteral("chosen/") + (inside ? QStringLiteral("pictures") : name.name));
                if (inside)
                    writePicture(folder + QLatin1Char('/') + name.name);
                else
                    writeFile(folder + QStringLiteral("/notes.txt"), "my holiday");
                prompt->clear();
                browseFolder(page(), *prompt, folder);
                const QString box = onlyWarning();
                const QString shownFolder = QDir::currentPath() + QStringLiteral("/chosen/") +
                                            (inside ? QStringLiteral("pictures") : name.shown);
                QVERIFY2(box.startsWith(QStringLiteral("The folder \"%1\" cannot be used for the pictures: ")
                                            .arg(shownFolder)),
                         qPrintable(box));
                QVERIFY2(box.contains(name.shown), qPrintable(box));
                // One line, with nothing in it that does not show.
                QCOMPARE(shownName(box), box);
                QDir(folder).removeRecursively();
            }
        }
    }

    // Named in the one box of the pictures an Open leaves out.
    void leftOutPictureIsNamedVisibly_data() { addRows({0, 2, 3, 4, kCorvad}); }
    void leftOutPictureIsNamedVisibly()
    {
        QFETCH(int, id);
        QVERIFY(chooseAndSave(window, id));
        removeDir(QStringLiteral("changed"));
        copyFolder(tmpDir, QStringLiteral("changed"));
        for (const Name& name : kNames) {
            if (name.inPackage)
                writeFile(QStringLiteral("changed/wallpaper/") + name.name, "no picture");
        }
        QCOMPARE(CustPackage::pack(QStringLiteral("changed"), QStringLiteral("staging"),
                                   QStringLiteral("changed.cust"), false)
                     .status,
                 CustPackage::PackStatus::Ok);
        openCust(window, prompt, QStringLiteral("changed.cust"));
        const QString box = onlyWarning();
        QVERIFY2(box.startsWith(QStringLiteral("These pictures of the package are left out")),
                 qPrintable(box));
        const QStringList lines = box.split(QLatin1Char('\n'));
        for (const Name& name : kNames) {
            if (!name.inPackage)
                continue;
            QVERIFY2(
                lines.contains(
                    QStringLiteral("wallpaper/%1 is no picture that the phone can show").arg(name.shown)),
                qPrintable(box));
        }
        QCOMPARE(shownText(box), box);
    }

    // Named in the question before Save As replaces a file, and in the
    // message of the save.
    void savedFileIsNamedVisibly_data() { addRows({0, 1, 2, 3, 4, kCorvad, kAskel}); }
    void savedFileIsNamedVisibly()
    {
        QFETCH(int, id);
        choose(id);
        for (const Name& name : kNames) {
            const QString file = QDir::current().absoluteFilePath(name.name);
            const QString shown = QDir::currentPath() + QLatin1Char('/') + name.shown;
            writeFile(file, "another package");
            prompt->clear();
            prompt->fileNames.enqueue(file);
            prompt->answers.enqueue(QMessageBox::Yes);
            window->saveAsAct->trigger();
            QCOMPARE(prompt->texts(QStringLiteral("question")),
                     QStringList{QStringLiteral("%1 already exists, and this page was not opened from it or "
                                                "saved to it last: it may hold another package. Replace it?")
                                     .arg(shown)});
            QCOMPARE(prompt->texts(QStringLiteral("information")),
                     QStringList{QStringLiteral("Current configuration has been preserved in ") + shown});
            QVERIFY(readFile(file) != "another package");
        }
    }
};

VC_TEST_MAIN(TestNamesInBoxes)
#include "tst_NamesInBoxes.moc"
