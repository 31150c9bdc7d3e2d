/*
 * A test fixture that runs saving tests against a real MainWindow, with a ScriptedPrompt answering
 * its dialogs. startWindow must come first: it clears tmp, tmp_backup, user and every product's
 * cust file, then creates the prompt and window that the other members use. stopWindow queues a
 * Discard answer before deleting the window, so a question asked on closing with unsaved edits
 * gets that answer. The picture helpers write seeded random data, so the same bytes come back on
 * each run.
 */
#include "SavingWindow.h"

#include "AppGlobals.h"
#include "Archiver.h"
#include "CustPackage.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "OpenPackageFixture.h"
#include "ProductEdits.h"
#include "ScriptedPrompt.h"
#include "Setting.h"
#include "TestFiles.h"
#include "TopMenuManager.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTest>

void SavingWindow::startWindow()
{
    setArchiverProgram(QString());
    for (const char* folder : {"tmp", "tmp_backup", "user"})
        QDir(QLatin1String(folder)).removeRecursively();
    for (const SavedProduct& p : savedProducts())
        QFile::remove(QLatin1String(p.custName));
    prompt = new ScriptedPrompt;
    window = new MainWindow;
    window->show();
}

void SavingWindow::stopWindow()
{
    setArchiverProgram(QString());
    prompt->answers.clear();
    prompt->answers.enqueue(QMessageBox::Discard);
    delete window;
    delete prompt;
    window = nullptr;
    prompt = nullptr;
}

InnerWidget* SavingWindow::page() const
{
    return window->topMenuManager->innerWidget;
}

void SavingWindow::choose(int id)
{
    // A page already open is left through onChangeCentralWidget(0) before the next product is
    // chosen.
    if (page())
        window->onChangeCentralWidget(0);
    QVERIFY(chooseProduct(window, id));
    QVERIFY(page());
    // The chosen product must have set its own cust name and must start with nothing unsaved.
    QCOMPARE(currentCustName, QString::fromLatin1(product(id).custName));
    QVERIFY(page()->allSaved());
}

bool SavingWindow::backToTopAsks(QMessageBox::StandardButton answer)
{
    prompt->clear();
    prompt->answers.enqueue(answer);
    window->onAction(window->backToTopAct);
    // True only when exactly one question was asked and its text is kAskToSave.
    const bool asked = prompt->texts(QStringLiteral("question")) == QStringList{kAskToSave};
    prompt->answers.clear();
    return asked;
}

QString SavingWindow::absolute(const QString& path)
{
    return QDir(path).absolutePath();
}

void SavingWindow::selectTabOf(Setting* setting)
{
    page()->tabWidget->setCurrentWidget(setting->settingWidget);
}

QString SavingWindow::chooseMissingLanguageFile()
{
    auto* language = child<QComboBox>(page(), "languageComboBox");
    child<QCheckBox>(page(), "enableLanguageCheckBox")->setChecked(true);
    language->setCurrentIndex(language->count() - 1);
    // startWindow removed user/ and nothing here writes mine.txt, so the dialog returns a path to
    // no file.
    const QString missing = absolute(QStringLiteral("user/mine.txt"));
    prompt->fileNames << missing;
    child<QPushButton>(page(), "customLanButton")->click();
    return missing;
}

QStringList SavingWindow::packageHolds()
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

void SavingWindow::choosePictures(const SavedProduct& p, qint64 folderBytes, qint64 backgroundBytes)
{
    // Only a positive size adds a background picture, browsed through pictureBrowseButton, which
    // gives Askel's background button when the page has one.
    if (backgroundBytes > 0) {
        makeNoisePicture(QStringLiteral("user/background/noise.png"), backgroundBytes);
        browseAskelBackground(QStringLiteral("user/background/noise.png"));
    }
    makeNoiseFolder(QStringLiteral("user/pics"), folderBytes);
    p.pictures.choose(page(), *prompt, absolute(QStringLiteral("user/pics")));
}

void SavingWindow::browseAskelBackground(const QString& file)
{
    QAbstractButton* browse = pictureBrowseButton(page());
    QVERIFY(browse);
    prompt->fileNames << absolute(file);
    browse->click();
}

void SavingWindow::makeNoiseFolder(const QString& folder, qint64 bytes)
{
    const QString path = folder + QStringLiteral("/noise.png");
    const QByteArray picture = writePicture(path, QSize(2, 2));
    // Never shorter than the picture itself; the picture's bytes then overwrite the start, so the
    // file begins with them and random bytes follow.
    QByteArray noise(int(qMax<qint64>(bytes, picture.size())), '\0');
    QRandomGenerator generator(45);
    // Only whole 32-bit words are filled, so up to three trailing bytes stay zero. If 10 bytes are
    // asked for and the picture is 70 bytes, all 70 bytes end up being the picture.
    generator.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    noise.replace(0, picture.size(), picture);
    writeFile(path, noise);
}

void SavingWindow::makeNoisePicture(const QString& path, qint64 bytes)
{
    // Height grows with bytes: 30000 gives 1000 by 11 pixels, each row filled with one random word
    // per 32-bit pixel.
    QImage picture(1000, int(bytes / 3000) + 1, QImage::Format_RGB32);
    QRandomGenerator generator(46);
    for (int y = 0; y < picture.height(); ++y)
        generator.fillRange(reinterpret_cast<quint32*>(picture.scanLine(y)), picture.width());
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(picture.save(path));
}
