/*
 * Manages the editor's third-party application entries and the files behind them. m_apkList holds
 * the APK file names the editor knows, and m_apkInUseList holds those the last save wrote. Files
 * that no row needs are handed to ThirdAppStore::park, and a read hands them back through restore.
 * Imports run through m_apkImport, and a second import cannot start while one is running. New
 * application rows go in at the top of the tree, and icon copies in the temporary icon folder are
 * pruned to the ones still named. The select-all box follows the check state of the top-level
 * rows.
 */
#include "MenuEditor.h"

#include "ApkImportTask.h"
#include "AppGlobals.h"
#include "IconCopyStore.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "OutsidePicture.h"
#include "ProductMenuData.h"
#include "SafeName.h"
#include "ThirdAppStore.h"
#include "UserPrompt.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>

// Walks every row at any depth and looks for a third-party entry other than except. Its APK
// column, reduced to a file name, must equal fileName, so two paths to the same file count as one.
bool MenuEditor::isApkUsedByOtherRow(const QString& fileName, const QTreeWidgetItem* except) const
{
    for (const QTreeWidgetItem* row : MenuRow::preorder(m_treeWidget->invisibleRootItem())) {
        if (row != except && MenuRow::kind(row) == MenuKind::ThirdApp && MenuRow::isSet(row, ApkNameColumn) &&
            ThirdAppStore::fileNameOf(MenuRow::text(row, ApkNameColumn)) == fileName)
            return true;
    }
    return false;
}

void MenuEditor::deleteThirdApk(QString& apkName)
{
    // apkName is rewritten in place to its bare file name, so the caller sees the reduced name
    // afterwards.
    apkName = ThirdAppStore::fileNameOf(apkName);
    const QTreeWidgetItem* row = m_contextItem;
    // Two entries made from one file share it: the other one still needs it.
    const bool stillUsed = isApkUsedByOtherRow(apkName, row);
    if (!stillUsed)
        ThirdAppStore::park(apkName);
    // The delete signal goes out whenever the name is listed and there is a context row, even when
    // a shared file is kept.
    if (m_apkList.contains(apkName)) {
        if (!stillUsed)
            m_apkList.remove(apkName);
        if (row)
            emit signalDelThirdApp(MenuRow::text(row, DisplayNameColumn),
                                   MenuRow::text(row, PackageNameColumn),
                                   MenuRow::text(row, ClassNameColumn));
    }
    m_saved = false;
}

void MenuEditor::restoreThirdApk(QString& apkName)
{
    apkName = ThirdAppStore::fileNameOf(apkName);
    // A name that fails the check is dropped entirely: nothing is restored and the list is left
    // unchanged.
    if (!isSafeFileName(apkName))
        return;
    ThirdAppStore::restore(apkName);
    m_apkList.insert(apkName);
}

void MenuEditor::moveUnusedApks()
{
    // The loop runs over a copy because it removes from m_apkList. Example: listed {a.apk, b.apk}
    // and in use {a.apk}: b.apk is parked and removed, and a.apk stays.
    const QSet<QString> listed = m_apkList;
    for (const QString& name : listed) {
        if (m_apkInUseList.contains(name))
            continue;
        ThirdAppStore::park(name);
        m_apkList.remove(name);
    }
}

void MenuEditor::removeApkTmp()
{
    ThirdAppStore::removeParked();
}

bool MenuEditor::isImportingApk() const
{
    return m_apkImport->isRunning();
}

bool MenuEditor::refuseWhileImporting()
{
    if (!isImportingApk())
        return false;
    UserPrompt::instance()->warning(nullptr, t("Add Third Party Application"),
                                    t("An application is being added. Please wait until it has been added."));
    return true;
}

// Returns false without starting while an import runs; the user has already been warned by then.
bool MenuEditor::startApkProbe(const QString& apkPath)
{
    if (refuseWhileImporting())
        return false;
    return m_apkImport->start(apkPath, t("the import of an application"), m_data.apkRules);
}

// Any probe result ends the import; its contents are not read here.
void MenuEditor::apkInspected(const ApkProbe&)
{
    finishApkImport();
}

void MenuEditor::finishApkImport()
{
    m_apkImport->finish();
}

QTreeWidgetItem* MenuEditor::insertThirdAppRow(const QString& displayName, const QString& iconPath,
                                               const QString& entryName, const QString& packageName,
                                               const QString& className)
{
    // Filled before it joins the tree: the rules see it whole or not at all.
    auto* row = new QTreeWidgetItem;
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    MenuRow::setChecked(row, true);
    MenuRow::setText(row, KindColumn, MenuKind::ThirdApp);
    row->setText(LabelColumn, displayName);
    MenuRow::setText(row, FuncNameColumn, entryName);
    MenuRow::setText(row, IconColumn, iconPath);
    MenuRow::setText(row, DisplayNameColumn, displayName);
    row->setIcon(LabelColumn, readOutsideIcon(iconPath));
    MenuRow::setText(row, ApkNameColumn, entryName);
    MenuRow::setText(row, PackageNameColumn, packageName);
    MenuRow::setText(row, ClassNameColumn, className);
    // Index 0 puts the new application first among the top-level rows.
    m_treeWidget->insertTopLevelItem(0, row);
    entryShownChanged(row, true);
    showRow(row);
    // Only the icon's file name is recorded, not its path.
    m_iconList.insert(QFileInfo(iconPath).fileName());
    m_saved = false;
    return row;
}

void MenuEditor::removeUnusedIcons()
{
    // An entry hidden, or with its icon switched off, keeps its picture for
    // when it comes back.
    const QString folder = tmpDir + QStringLiteral("/icon");
    QSet<QString> named = m_iconInUseList;
    for (const QTreeWidgetItem* row : MenuRow::preorder(m_treeWidget->invisibleRootItem())) {
        for (int column : {int(IconColumn), int(SavedIconColumn)}) {
            const QString name = IconCopyStore::nameInFolder(folder, MenuRow::text(row, column));
            // A null name from nameInFolder adds nothing to the set of files to keep.
            if (!name.isNull())
                named.insert(name);
        }
    }
    IconCopyStore::removeAllBut(folder, named);
    // The list keeps only names the last save reported in use; files kept on disk for hidden rows
    // drop out of it.
    m_iconList.intersect(m_iconInUseList);
}

void MenuEditor::updateSelectAllCheckBox()
{
    // An empty tree leaves the box checked. A row with no check state counts as checked, and the
    // loop stops at the first unchecked top-level row.
    bool all = true;
    for (int i = 0; i < m_treeWidget->topLevelItemCount() && all; ++i) {
        QTreeWidgetItem* row = m_treeWidget->topLevelItem(i);
        all = !(MenuRow::hasCheckState(row) && row->checkState(LabelColumn) == Qt::Unchecked);
    }
    m_selectAllCheckBox->setChecked(all);
}
