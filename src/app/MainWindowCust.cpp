// MainWindow: saving and opening cust files.

#include "MainWindow.h"

#include "AppGlobals.h"
#include "BackgroundRun.h"
#include "BusyState.h"
#include "ChosenCustFile.h"
#include "CustPackage.h"
#include "FolderOps.h"
#include "InnerWidget.h"
#include "LoadingWidget.h"
#include "Log.h"
#include "ShownName.h"
#include "TopMenuManager.h"
#include "UserPrompt.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <memory>

// Returns true when the caller may go on: there is no page (the product chooser is shown), the
// page has nothing unsaved, the user discards, or the chosen save succeeds. Only Cancel, or a
// failed save, returns false.
bool MainWindow::maybeSave()
{
    InnerWidget* page = topMenuManager->innerWidget;
    if (!page || page->allSaved())
        return true;
    const QMessageBox::StandardButton answer = UserPrompt::instance()->question(
        nullptr, QString(), tr("Do you want to save your changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save,
        {{QMessageBox::Save, tr("Save All")},
         {QMessageBox::Discard, tr("Discard")},
         {QMessageBox::Cancel, tr("Cancel")}});
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Save)
        return save(); // a failed save keeps the user on the page with the edits
    return true;
}

// Always saves under currentCustName in the program's folder, overwriting whatever custPath a Save
// As or Open left.
bool MainWindow::save()
{
    custPath = QDir::currentPath() + QLatin1Char('/') + currentCustName;
    return doSave();
}

bool MainWindow::saveAs()
{
    const QString path =
        UserPrompt::instance()->saveFileName(this, tr("Save File"), currentCustName, tr("Cust File(*.zip)"));
    // An empty path means the dialog was cancelled; custPath keeps its previous value.
    if (path.isEmpty())
        return false;
    custPath = path;
    return doSave();
}

// work is captured by reference; this holds because runShowingBusy calls the lambda before it
// returns, and runInBackground returns only after work is done.
void MainWindow::runBusy(const QString& what, const std::function<void()>& work)
{
    runShowingBusy(what, [&work] { runInBackground(work); });
}

void MainWindow::runShowingBusy(const QString& what, const std::function<void()>& work)
{
    // The token lives until this function returns, so refuseWhileBusy sees the busy mark for as
    // long as work runs.
    const BusyState::Token busy(what);
    QPointer<LoadingWidget> overlay;
    // With no page shown there is nothing to cover: work still runs and the busy mark still holds,
    // but no overlay appears.
    if (QWidget* cover = topMenuManager->innerWidget) {
        overlay = LoadingWidget::instance(cover);
        overlay->raise();
        // If stop() never comes, the overlay hides itself after kUnpackTimeoutMs.
        overlay->start(CustPackage::kUnpackTimeoutMs);
        // Drawn at once, because work may block this thread before the next paint event.
        overlay->repaint();
    }
    work();
    // The QPointer is cleared if the overlay went with its parent while work ran, so stop() is
    // never called on a deleted widget.
    if (overlay)
        overlay->stop();
}

// Two spellings of one file give one key: a relative "a.zip" and "<current folder>/a.zip" both
// become the same absolute, cleaned path.
QString MainWindow::fileKey(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool MainWindow::confirmReplace(const QString& custFile)
{
    // exists() follows links, so a dangling symlink reports false; isSymLink() still counts it as
    // an existing name that a save would replace.
    if (!(QFileInfo::exists(custFile) || QFileInfo(custFile).isSymLink()) ||
        fileKey(custFile) == contentSource)
        return true;
    const QMessageBox::StandardButton answer = UserPrompt::instance()->question(
        nullptr, tr("Save"),
        tr("%1 already exists, and this page was not opened from it or saved to it last: it may hold another "
           "package. Replace it?")
            .arg(shownName(QDir::toNativeSeparators(custFile))),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
        {{QMessageBox::Yes, tr("Replace")}, {QMessageBox::No, tr("Cancel")}}, QMessageBox::Warning);
    // No is the default button, so pressing Enter keeps the file.
    return answer == QMessageBox::Yes;
}

bool MainWindow::doSave()
{
    InnerWidget* page = topMenuManager->innerWidget;
    // The file checked is the same one wrapCust writes, since both derive it through zipPathFor
    // and then custFilePathFor.
    if (page && !confirmReplace(CustPackage::custFilePathFor(CustPackage::zipPathFor(custPath))))
        return false;
    // Until a package comes of it, Undo takes a page back to the last one.
    if (page)
        runBusy(tr("saving the cust file"), [page] { page->keepLastPackage(); });
    bool written = false;
    if (page)
        runShowingBusy(tr("saving the cust file"), [page, &written] { written = page->saveAll(); });
    // Without a page, written stays false, and the box shows its text with no failure lines.
    if (!written) {
        showSaveErrorBox(page ? page->saveFailures() : QList<InnerWidget::SaveFailure>());
        return false;
    }
    FileDigest kept;
    if (!wrapCust(&kept))
        return false;
    // page is non-null here: written can only become true inside the page branch.
    page->packageWritten();
    // Undo keeps the package as packed, not the user's file, which another
    // program may write at once.
    runBusy(tr("saving the cust file"), [page, kept] {
        // kept.ok() is false when no copy was written beside the cust file; Undo then keeps what
        // keepLastPackage set aside.
        if (kept.ok())
            page->takeReceivedPackage(kept);
    });
    return true;
}

bool MainWindow::wrapCust(FileDigest* kept)
{
    // custPath keeps the normalized zip path, so later saves and messages use the same name.
    custPath = CustPackage::zipPathFor(custPath);
    const QString custFile = CustPackage::custFilePathFor(custPath);
    const QString tree = tmpDir;
    const QString staging = packageTmpDir;
    const bool limitSize = CustPackage::hasSizeLimit(currentCustName);
    InnerWidget* page = topMenuManager->innerWidget;
    CustPackage::PackResult result;
    // tree, staging and limitSize are copied from the globals on this thread before the work runs;
    // result is read only after runBusy returns.
    runBusy(tr("saving the cust file"), [&] {
        const QString copy = page ? page->readyToReceivePackage() : QString();
        result = CustPackage::pack(tree, staging, custFile, limitSize, copy);
    });
    // The digest is handed out only for a successful pack that kept a copy; otherwise *kept is
    // left as the caller made it.
    if (kept && result.status == CustPackage::PackStatus::Ok && result.kept)
        *kept = result.keptDigest;
    switch (result.status) {
    case CustPackage::PackStatus::Ok: {
        // Set only on success, so the next save to this same file asks nothing, while a failed
        // save leaves the previous source in place.
        contentSource = fileKey(custFile);
        QString text =
            tr("Current configuration has been preserved in") + QLatin1Char(' ') + shownName(custFile);
        // Switched-off pages whose edits could not be written: the save
        // went on without them, and they stay unsaved.
        const QList<InnerWidget::SaveFailure> unwritten =
            page ? page->unwrittenPages() : QList<InnerWidget::SaveFailure>();
        if (!unwritten.isEmpty()) {
            text +=
                QLatin1Char('\n') +
                tr("The edits of these pages, which are switched off, were not written; the package holds "
                   "them as they were last saved or opened:");
            for (const InnerWidget::SaveFailure& failure : unwritten)
                text += QLatin1Char('\n') + saveFailureLine(failure);
        }
        UserPrompt::instance()->information(nullptr, tr("Save"), text);
        return true;
    }
    case CustPackage::PackStatus::PackFailed:
        showZipErrorBox();
        return false;
    case CustPackage::PackStatus::TooLarge:
        showOkBox(
            tr("Error : the total size of all files should be less than 5M, please check and try again !"));
        return false;
    case CustPackage::PackStatus::BeyondOpen:
        qCWarning(lcApp) << "not saved" << custFile << result.error;
        // Only entry-count and byte-total breaches get the message with the numeric limits; every
        // other breach shows its own text.
        if (result.breach != PackageRules::Breach::Entries && result.breach != PackageRules::Breach::Bytes) {
            showOkBox(tr("Error : The CUST file would not open again: %1. It was not saved.")
                          .arg(result.breachText));
            return false;
        }
        showOkBox(
            tr("Error : The CUST file would be too large to open again: it may unpack to at most %1 MB in "
               "%2 files. It was not saved.")
                .arg(CustPackage::kMaxUnpackedBytes / (1024 * 1024))
                .arg(CustPackage::kMaxEntries));
        return false;
    case CustPackage::PackStatus::WriteFailed:
        UserPrompt::instance()->warning(
            nullptr, tr("Save"),
            tr("Cannot write the cust file %1: %2").arg(shownName(custFile), result.error));
        return false;
    case CustPackage::PackStatus::NoFolder:
        qCWarning(lcApp).noquote() << "not saved" << custFile << result.folder << result.error;
        UserPrompt::instance()->warning(
            nullptr, tr("Save"),
            tr("The folder %1, where the package is made, cannot take it: %2. The cust file was not "
               "saved.")
                .arg(shownName(QDir::toNativeSeparators(result.folder)), result.error));
        return false;
    }
    // Reached only by a status that the switch does not list.
    return false;
}

// Only logs a failed or crashed run; it changes no state.
void MainWindow::wrapFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (exitCode != 0 || exitStatus != QProcess::NormalExit)
        qDebug() << "wrap error!!";
}

CustPackage::UnpackResult MainWindow::unpackCust(const QString& path)
{
    // The folder name is copied here so that the background work reads no global while it runs.
    const QString fresh = tmpOpenDir;
    CustPackage::UnpackResult result;
    // A folder left by an interrupted open is stale; unpack empties it.
    runBusy(tr("opening the cust file"), [&] { result = CustPackage::unpack(path, fresh); });
    if (result.status != CustPackage::UnpackStatus::Ok)
        qCWarning(lcApp) << "cannot open" << path << result.error;
    return result;
}

int MainWindow::checkCust(QString* damage)
{
    return CustPackage::checkMenu(tmpOpenDir + QStringLiteral("/menu.xml"), currentCustName, damage);
}

void MainWindow::showDamagedBox(const QStringList& failures)
{
    // Named as in the package: the folders they were read from mean nothing
    // to the user.
    QStringList names;
    QStringList lines;
    // Each line is taken by value so that its folder prefix can be cut off.
    for (QString line : failures) {
        // Both the relative and the absolute form of each folder are tried: "<tmpDir>/icon/a.png:
        // cannot read" becomes "icon/a.png: cannot read".
        for (const QString& folder : {tmpDir, tmpOpenDir, QFileInfo(tmpDir).absoluteFilePath(),
                                      QFileInfo(tmpOpenDir).absoluteFilePath()}) {
            if (line.startsWith(folder + QLatin1Char('/')))
                line.remove(0, folder.size() + 1);
        }
        // The part before the first ": " names the file for the summary line; the whole line,
        // reason included, is listed below it.
        names << shownName(line.section(QStringLiteral(": "), 0, 0));
        lines << shownName(line);
    }
    showOkBox(tr("Error : %1 in the CUST file cannot be read; nothing was opened.")
                  .arg(names.join(QStringLiteral(", "))) +
              QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
}

void MainWindow::showOpenFolderBox(const QString& folder, const QString& why)
{
    UserPrompt::instance()->warning(
        nullptr, tr("Open File"),
        tr("The program's folder %1 cannot take the package: %2. Nothing was opened.")
            .arg(shownName(QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath())), why));
}

void MainWindow::warnIfOverSizeLimit(qint64 custFileSize)
{
    if (!CustPackage::hasSizeLimit(currentCustName))
        return;
    // Only the zip part after the header counts against the limit: a file of exactly kHeaderSize +
    // kSizeLimit bytes passes, and one byte more gets the warning.
    const qint64 zipSize = custFileSize - CustPackage::kHeaderSize;
    if (zipSize <= CustPackage::kSizeLimit)
        return;
    showOkBox(tr("This CUST file is larger than 5M, so it cannot be saved again as it is: remove pictures "
                 "(choose another screen saver or background, or empty their fields) before you save."));
}

void MainWindow::openFile()
{
    if (!maybeSave())
        return;
    // The program's folder holds the cust files it saves; another dialog
    // (an APK's, a picture's) may have been elsewhere last.
    const QString path =
        UserPrompt::instance()->openFileName(this, tr("Open File"), QDir::currentPath(), tr("Cust File(*)"));
    if (path.isEmpty())
        return;

    // custPath is set before the file is judged, so it keeps this path even when the open is
    // refused.
    custPath = path;
    // The file is judged through one descriptor that cannot block, before a
    // byte of it is copied: a pipe or a device would hold the window busy
    // for good, a large file that is no package for as long as its copy.
    // What is unpacked is then the page's own copy, made through that
    // descriptor, which Undo keeps: whatever writes the user's file
    // meanwhile, Undo never puts back another package.
    InnerWidget* page = topMenuManager->innerWidget;
    std::unique_ptr<ChosenCustFile> chosen;
    LastPackageTree::Received received;
    runBusy(tr("opening the cust file"), [page, &path, &chosen, &received] {
        chosen = std::make_unique<ChosenCustFile>(path);
        if (page && chosen->verdict() == ChosenCustFile::Verdict::Package)
            received = page->receivePackage(*chosen);
    });
    const QString shownPath = shownName(QDir::toNativeSeparators(path));
    const auto cannotRead = [&shownPath](const QString& why) {
        UserPrompt::instance()->warning(
            nullptr, tr("Open File"),
            tr("The file %1 cannot be read: %2. Nothing was opened.").arg(shownPath, why));
    };
    // chosen is always set by now, because runBusy returns only after its work has run.
    switch (chosen->verdict()) {
    case ChosenCustFile::Verdict::Unreadable:
        cannotRead(chosen->error());
        return;
    case ChosenCustFile::Verdict::NotAFile:
        UserPrompt::instance()->warning(
            nullptr, tr("Open File"),
            tr("%1 is %2, not a file: nothing was opened.").arg(shownPath, chosen->error()));
        return;
    case ChosenCustFile::Verdict::NotAPackage:
        showNotCustBox();
        return;
    case ChosenCustFile::Verdict::Package:
        break;
    }
    // Without a page there is no page copy, so the user's own file is unpacked.
    QString source = path;
    if (page) {
        // A Source fault means the chosen file itself failed to read; any other fault lies with
        // the destination folder tmpSavedDir.
        if (received.copy.fault == ChosenCustFile::Copy::Fault::Source) {
            cannotRead(received.copy.error);
            return;
        }
        if (!received.copy.ok()) {
            showOpenFolderBox(tmpSavedDir, received.copy.error);
            return;
        }
        source = received.path;
    }
    // The size comes from the chosen file as it was judged, not from a later look at the path.
    const qint64 openedSize = chosen->size();
    // A refused package is gone again by now; the working tree is untouched.
    const CustPackage::UnpackResult unpacked = unpackCust(source);
    // A refused package may hold many thousand entries: removing them is
    // file work like the unpacking; the copy received goes with it.
    const auto dropOpened = [this, page] {
        runBusy(tr("opening the cust file"), [page] {
            if (!removeDir(tmpOpenDir))
                qCWarning(lcApp) << "cannot remove" << tmpOpenDir;
            if (page)
                page->dropReceivedPackage();
        });
    };
    // Ok and any status not listed fall through; the check below treats every status but Ok as not
    // a cust file.
    switch (unpacked.status) {
    case CustPackage::UnpackStatus::NoFolder:
        dropOpened();
        showOpenFolderBox(tmpOpenDir, unpacked.error);
        return;
    case CustPackage::UnpackStatus::TooLarge:
        dropOpened();
        showOkBox(
            tr("Error : The CUST file is too large to open: it may unpack to at most %1 MB in %2 files.")
                .arg(CustPackage::kMaxUnpackedBytes / (1024 * 1024))
                .arg(CustPackage::kMaxEntries));
        return;
    case CustPackage::UnpackStatus::Unreadable:
        dropOpened();
        showDamagedBox({unpacked.error});
        return;
    default:
        break;
    }
    QString damage;
    // checkCust gives 0 for an accepted menu, 3 for damage described in damage, 1 for no cust
    // file, and any other value for another product's file.
    const int r = unpacked.status == CustPackage::UnpackStatus::Ok ? checkCust(&damage) : 1;
    if (r == 0) {
        // Gives the pages the standard subfolders even when the package lacks some of them.
        makeWorkingTreeFolders(tmpOpenDir);
        QString error;
        bool replaced = false;
        runBusy(tr("opening the cust file"), [&replaced, &error] {
            // The current tree is set aside in tmpBackupDir rather than deleted, so that it can be
            // put back if a page refuses the new one.
            replaced = CustPackage::replaceTree(tmpOpenDir, tmpDir, tmpBackupDir, &error, true);
        });
        if (!replaced) {
            dropOpened();
            UserPrompt::instance()->warning(
                nullptr, tr("Open File"),
                tr("The working folder %1 cannot be set aside; nothing was opened.").arg(tmpDir));
            return;
        }
        // Made before the pages read the new tree and shown only after they all succeed.
        const RefusedPicturesAtOpen refusedPictures;
        QStringList failures;
        if (page)
            runShowingBusy(tr("opening the cust file"),
                           [page, &failures] { failures = page->readAllPages(); });
        if (failures.isEmpty()) {
            // The tree it replaced goes, and Undo keeps the package's file.
            const FileDigest digest = received.copy.digest;
            runBusy(tr("opening the cust file"), [page, digest] {
                CustPackage::dropBackup(tmpBackupDir);
                if (page)
                    page->takeReceivedPackage(digest);
            });
            // The key is the user's path, not the page's copy, so a later save to that file asks
            // nothing.
            contentSource = fileKey(path);
            showRefusedPictures(refusedPictures);
            warnIfOverSizeLimit(openedSize);
            return;
        }
        // One page could not read its file: the whole package is refused,
        // and the pages read the previous tree again, so that nothing of the
        // refused package is shown or saved.
        qCWarning(lcApp).noquote() << "refused" << path << failures.join(QStringLiteral("; "));
        bool putBack = false;
        runBusy(tr("opening the cust file"),
                [&putBack, &error] { putBack = CustPackage::putBackTree(tmpDir, tmpBackupDir, &error); });
        // page is non-null here: failures can only be non-empty when a page read the tree. If the
        // old tree cannot be put back, the pages are not reread.
        if (putBack)
            page->openAll();
        page->dropReceivedPackage();
        showDamagedBox(failures);
        return;
    }
    // The menu names a file that cannot be read; the damage text says which one.
    if (r == 3) {
        dropOpened();
        showDamagedBox({damage});
        return;
    }
    dropOpened();
    if (r == 1)
        showNotCustBox();
    else
        showWrongProductBox();
}
