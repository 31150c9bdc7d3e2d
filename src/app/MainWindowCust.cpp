// MainWindow: saving and opening cust files.

#include "MainWindow.h"

#include "AppGlobals.h"
#include "CustPackage.h"
#include "FolderOps.h"
#include "InnerWidget.h"
#include "Log.h"
#include "TopMenuManager.h"
#include "UserPrompt.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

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

bool MainWindow::save()
{
    custPath = QDir::currentPath() + QLatin1Char('/') + currentCustName;
    return doSave();
}

bool MainWindow::saveAs()
{
    const QString path =
        UserPrompt::instance()->saveFileName(this, tr("Save File"), currentCustName, QStringLiteral("Cust File(*.zip)"));
    if (path.isEmpty())
        return false;
    custPath = path;
    return doSave();
}

bool MainWindow::doSave()
{
    InnerWidget* page = topMenuManager->innerWidget;
    if (!page || !page->saveAll()) {
        showSaveErrorBox();
        return false;
    }
    return wrapCust();
}

bool MainWindow::wrapCust()
{
    custPath = CustPackage::zipPathFor(custPath);
    const QString custFile = CustPackage::custFilePathFor(custPath);
    const CustPackage::PackResult result =
        CustPackage::pack(tmpDir, packageTmpDir, custFile, CustPackage::hasSizeLimit(currentCustName));
    switch (result.status) {
    case CustPackage::PackStatus::Ok:
        UserPrompt::instance()->information(nullptr, tr("Save"),
                                            tr("Current configuration has been preserved in") + custFile);
        return true;
    case CustPackage::PackStatus::PackFailed:
        showZipErrorBox();
        return false;
    case CustPackage::PackStatus::TooLarge:
        showOkBox(tr("Error : the total size of all files should be less than 5M, please check and try again !"));
        return false;
    case CustPackage::PackStatus::WriteFailed:
        UserPrompt::instance()->warning(nullptr, tr("Save"),
                                        tr("Cannot write the cust file %1: %2").arg(custFile, result.error));
        return false;
    }
    return false;
}

void MainWindow::wrapFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (exitCode != 0 || exitStatus != QProcess::NormalExit)
        qDebug() << "wrap error!!";
}

bool MainWindow::unpackCust()
{
    removeDir(tmpDir);
    QDir().mkdir(tmpDir);
    QString error;
    const bool ok = CustPackage::unpack(custPath, tmpDir, &error);
    if (!ok)
        qCWarning(lcApp) << "cannot unpack" << custPath << error;
    return ok;
}

int MainWindow::checkCust()
{
    return CustPackage::checkMenu(tmpDir + QStringLiteral("/menu.xml"), currentCustName);
}

void MainWindow::openFile()
{
    const QString path =
        UserPrompt::instance()->openFileName(this, tr("Open File"), QString(), QStringLiteral("Cust File(*)"));
    if (path.isEmpty())
        return;

    // A backup left by an interrupted open is stale: the tree in ./tmp is the
    // current one and must be the one parked now.
    if (QFileInfo::exists(tmpBackupDir) || QFileInfo(tmpBackupDir).isSymLink())
        removeDir(tmpBackupDir);
    if (QFileInfo::exists(tmpDir) && !backupTmp()) {
        UserPrompt::instance()->warning(
            nullptr, tr("Open File"),
            tr("The working folder %1 cannot be set aside; nothing was opened.").arg(tmpDir));
        return;
    }

    custPath = path;
    // An archiver that failed or stopped part way leaves no package to trust.
    const bool unpacked = unpackCust();
    makeWorkingTreeFolders();
    const int r = unpacked ? checkCust() : 1;
    if (r == 0) {
        if (InnerWidget* page = topMenuManager->innerWidget)
            page->openAll();
        removeDir(tmpBackupDir);
        return;
    }
    if (r == 1)
        showNotCustBox();
    else
        showWrongProductBox();
    removeDir(tmpDir);
    if (QFileInfo::exists(tmpBackupDir))
        restoreTmp();
    else
        makeWorkingTreeFolders();
}
