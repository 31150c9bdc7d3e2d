#include "MainWindow.h"

#include "ApkImportOverlay.h"
#include "AppGlobals.h"
#include "BusyState.h"
#include "FolderOps.h"
#include "HttpdService.h"
#include "InnerWidget.h"
#include "LoadingWidget.h"
#include "ShownName.h"
#include "TopMenuManager.h"
#include "UserPrompt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>

MainWindow::MainWindow(QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    // Qt 5 reads sources and translations as UTF-8; no codec needs setting.
    topMenuManager = new TopMenuManager(this);
    connect(topMenuManager, &TopMenuManager::changeCentralWidget, this, &MainWindow::onChangeCentralWidget,
            Qt::UniqueConnection);
    setCentralWidget(topMenuManager->topWidget());

    loadLanguage(QLocale().name());

    createActions();
    setMinimumSize(850, 630);
    setMaximumSize(850, 630);
    resize(850, 630);
    setWindowTitle(QStringLiteral("Veltrona Custrina"));
    setWindowIcon(QIcon(QStringLiteral("./config/window_icon.png")));

    // A flood of requests must not grow the log without bound nor hold up
    // the window: the log shows its lines in batches and drops the oldest.
    httpdLogEdit = new RequestLogView;
    httpdLogEdit->setWindowTitle(tr("HTTPD server request informations"));
    httpdLogEdit->resize(480, 320);
    httpdLogEdit->hide();
    httpdLogEdit->setStyleSheet(QStringLiteral("QPlainTextEdit {font:16px;}"));

    custPath = QDir::currentPath() + QLatin1Char('/') + QStringLiteral("brenitv2cust");
    setContextMenuPolicy(Qt::NoContextMenu);

    // The product pages cover their editors while an APK is inspected; the
    // overlay is the shell's, so it is handed to them here.
    ApkImportOverlay::install([](QWidget* cover, int ms) { LoadingWidget::instance(cover)->start(ms); },
                              [](QWidget* cover) { LoadingWidget::instance(cover)->stop(); });
}

MainWindow::~MainWindow()
{
    delete httpdLogEdit;
    if (httpdService) {
        httpdService->stop();
        delete httpdService;
    }
}

bool MainWindow::isHttpdRunning() const
{
    return httpdService && httpdService->isListening();
}

void MainWindow::makeWorkingTreeFolders(const QString& root)
{
    QDir().mkdir(root);
    for (const char* sub : {"/wallpaper", "/icon", "/webfile", "/apk", "/input_method"})
        QDir().mkdir(root + QLatin1String(sub));
}

void MainWindow::onChangeCentralWidget(int flag)
{
    if (flag != 0) {
        InnerWidget* page = topMenuManager->innerWidget;
        if (!page)
            return;
        removeDir(tmpDir);
        topMenuManager->releaseArrowButtons();
        page->init();
        setCentralWidget(page);
        showMenus(true);
        statusBar();
        makeWorkingTreeFolders(tmpDir);
        page->saveAll();
        contentSource.clear();
        custPath = QDir::currentPath() + QLatin1Char('/') + currentCustName;
        return;
    }

    if (!maybeSave())
        return;
    // A large package's tree takes seconds to remove: the page shows it is
    // busy meanwhile, as it does while a package is opened or saved.
    runBusy(tr("going back to the products"), [] { removeDir(tmpDir); });
    setCentralWidget(topMenuManager->topWidget());
    showMenus(false);
    setStatusBar(nullptr); // deletes the status bar when there is one
}

bool MainWindow::refuseWhileBusy()
{
    if (!BusyState::isBusy())
        return false;
    // The work it waits for may be waiting in its own event loop, which a box
    // of ours holding a loop above it would keep from returning: the notice
    // holds up nothing, and goes once the work is done.
    const QPointer<QWidget> notice = UserPrompt::instance()->passingInformation(
        this, tr("Please wait"), tr("Please wait until %1 has finished.").arg(BusyState::what()));
    if (notice)
        BusyState::whenIdle(notice, [notice] { notice->close(); });
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (refuseWhileBusy() || !maybeSave()) {
        event->ignore();
        return;
    }
    removeDir(tmpDir);
    stopHttpd();
    event->accept();
}

namespace {
bool isMissing(const QString& path)
{
    return !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
}
} // namespace

QString MainWindow::saveFailureLine(const InnerWidget::SaveFailure& failure)
{
    // The page's own reason says what it refused; the file it names may well
    // be there.
    if (!failure.reason.isEmpty())
        return tr("Page \"%1\": %2").arg(failure.page, failure.reason);
    const bool missing = isMissing(failure.file);
    if (failure.entry.isEmpty())
        return (missing ? tr("Page \"%1\": %2 does not exist") : tr("Page \"%1\": %2"))
            .arg(failure.page, shownName(failure.file));
    // an entry's picture
    return (missing ? tr("Page \"%1\", entry \"%2\": %3 does not exist")
                    : tr("Page \"%1\", entry \"%2\": %3 is no picture that the phone can show"))
        .arg(failure.page, shownName(failure.entry), shownName(failure.file));
}

void MainWindow::showSaveErrorBox(const QList<InnerWidget::SaveFailure>& failures)
{
    QStringList lines;
    for (const InnerWidget::SaveFailure& failure : failures)
        lines << saveFailureLine(failure);
    showListBox(tr("Save"), tr("Current system configure exist error, cust file creation failed."), lines);
}

void MainWindow::showListBox(const QString& title, const QString& text, const QStringList& lines)
{
    // Ten lines keep the box within the screen; the rest would push its
    // button out of reach.
    constexpr int kShownLines = 10;
    if (lines.size() <= kShownLines) {
        UserPrompt::instance()->warning(nullptr, title, (QStringList(text) + lines).join(QLatin1Char('\n')));
        return;
    }
    const QString more =
        tr("... and %1 more: \"Show Details...\" lists them all.").arg(lines.size() - kShownLines);
    UserPrompt::instance()->warningWithDetails(
        nullptr, title, (QStringList(text) << lines.mid(0, kShownLines) << more).join(QLatin1Char('\n')),
        lines.join(QLatin1Char('\n')));
}

void MainWindow::showRefusedPictures(const RefusedPicturesAtOpen& refused)
{
    const QList<RefusedPicture>& pictures = refused.pictures();
    const QStringList leftOut = refused.leftOut();
    if (pictures.isEmpty() && leftOut.isEmpty())
        return;
    // Named as in the package: the working folder means nothing to the user.
    const auto inPackage = [](const QString& path) {
        QString file = QDir::cleanPath(path);
        for (const QString& folder : {QDir::cleanPath(tmpDir), QFileInfo(tmpDir).absoluteFilePath()}) {
            if (file.startsWith(folder + QLatin1Char('/')))
                file.remove(0, folder.size() + 1);
        }
        return shownName(QDir::toNativeSeparators(file));
    };
    QStringList texts;
    QStringList lines;
    if (!pictures.isEmpty()) {
        texts << tr("The icons of these menu entries are left out: the page does not show them, and \"Save\" "
                    "stops until each entry's icon is switched off or another is chosen (%1 in all).")
                     .arg(pictures.size());
    }
    for (const RefusedPicture& picture : pictures) {
        lines << (isMissing(picture.file) ? tr("Entry \"%1\": %2 does not exist")
                                          : tr("Entry \"%1\": %2 is no picture that the phone can show"))
                     .arg(shownName(picture.entry), inPackage(picture.file));
    }
    if (!leftOut.isEmpty()) {
        texts << tr("These pictures of the package are left out: the pages do not show them (%1 in all).")
                     .arg(leftOut.size());
    }
    for (const QString& file : leftOut)
        lines << tr("%1 is no picture that the phone can show").arg(inPackage(file));
    showListBox(tr("Open File"), texts.join(QLatin1Char('\n')), lines);
}

void MainWindow::showOkBox(const QString& text)
{
    UserPrompt::instance()->question(nullptr, QString(), text, QMessageBox::Ok, QMessageBox::Ok,
                                     {{QMessageBox::Ok, tr("OK")}}, QMessageBox::Warning);
}

void MainWindow::showNotCustBox()
{
    showOkBox(tr("Error : Not a CUST file!") + tr("Recommend: %1").arg(currentCustName));
}

void MainWindow::showWrongProductBox()
{
    showOkBox(tr("Error : Not the corresponding product's CUST file!") + tr("Recommend: %1").arg(currentCustName));
}

void MainWindow::showZipErrorBox()
{
    showOkBox(tr("Error : Generate CUST zip file error, tool may damaged!"));
}
