/*
 * Keeps the ticks in the menu tree consistent and mirrors them into Corvad::flagApplet and
 * Corvad::flagScreensaver. treeItemChanged adjusts the masks one row at a time, while
 * updateMasksFromTree rebuilds them from every ticked entry, and both emit appletStateChanged.
 * Entries are rows that are neither links nor folders, and only entries carry bits or are found by
 * findEntry.
 */
#include "Menu.h"

#include "AppTreeWidget.h"
#include "CorvadMenuNames.h"
#include "CorvadModule.h"
#include "MenuRow.h"

#include <QCheckBox>

// ---- check rules -----------------------------------------------------------

void Menu::treeItemChanged(QTreeWidgetItem* item, int)
{
    // Any tick change marks the menu unsaved.
    saveFlag = false;
    const QString func = MenuRow::funcName(item);
    const bool checked = item->checkState(LabelColumn) == Qt::Checked;
    const bool entry = MenuRow::kind(item) != MenuKind::Link && !MenuRow::isFolder(item);
    if (entry) {
        // Either lookup returns zero for a func without a bit, and a zero bit leaves that mask
        // alone.
        if (const int bit = CorvadMenuNames::appletBit(func))
            Corvad::flagApplet = checked ? (Corvad::flagApplet | bit) : (Corvad::flagApplet & ~bit);
        if (const unsigned char bit = CorvadMenuNames::screensaverBit(func))
            Corvad::flagScreensaver = static_cast<unsigned char>(checked ? (Corvad::flagScreensaver | bit)
                                                                         : (Corvad::flagScreensaver & ~bit));
    }
    if (checked) {
        QTreeWidgetItem* parent = item->parent();
        // A ticked row ticks its parent only when the parent is fully unchecked; a partial state
        // is kept.
        if (parent && parent->checkState(LabelColumn) == Qt::Unchecked)
            parent->setCheckState(LabelColumn, Qt::Checked);
    } else {
        // Unticking clears only the direct children; this method does not touch deeper levels.
        for (int i = 0; i < item->childCount(); ++i)
            item->child(i)->setCheckState(LabelColumn, Qt::Unchecked);
    }
    if (entry) {
        const QString applet = CorvadMenuNames::appletOfApplication(func);
        const QString application = CorvadMenuNames::applicationOfApplet(func);
        // Unticking an application unticks its applet, and ticking an applet ticks its
        // application; the opposite moves leave the partner alone.
        if (!applet.isNull() && !checked) {
            if (QTreeWidgetItem* partner = findEntry(applet))
                partner->setCheckState(LabelColumn, Qt::Unchecked);
        } else if (!application.isNull() && checked) {
            if (QTreeWidgetItem* partner = findEntry(application))
                partner->setCheckState(LabelColumn, Qt::Checked);
        }
    }
    emit appletStateChanged();
}

void Menu::setAppletCheckState(int flagApplet)
{
    const QString name = CorvadMenuNames::appletFuncName(flagApplet);
    // This only ticks: a flag with no matching name, or a name with no row, changes nothing.
    if (QTreeWidgetItem* item = name.isNull() ? nullptr : findEntry(name))
        item->setCheckState(LabelColumn, Qt::Checked);
}

void Menu::setScreensaverCheckState(unsigned char flagApplet)
{
    const QString name = CorvadMenuNames::screensaverFuncName(flagApplet);
    if (QTreeWidgetItem* item = name.isNull() ? nullptr : findEntry(name))
        item->setCheckState(LabelColumn, Qt::Checked);
}

void Menu::setItemCheckState(bool state)
{
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i)
        setItemCheckStateRecursive(treeWidget->topLevelItem(i), state);
}

void Menu::setItemCheckStateRecursive(QTreeWidgetItem* item, bool state)
{
    // Children are set before the folder itself, and only folders are descended into.
    if (MenuRow::isFolder(item)) {
        for (int i = 0; i < item->childCount(); ++i)
            setItemCheckStateRecursive(item->child(i), state);
    }
    item->setCheckState(LabelColumn, state ? Qt::Checked : Qt::Unchecked);
}

void Menu::updateSelectAllState()
{
    bool all = true;
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i)
        all = all && treeWidget->topLevelItem(i)->checkState(LabelColumn) != Qt::Unchecked;
    checkBoxSelectAll->setChecked(all);
}

void Menu::updateMasksFromTree()
{
    int applets = 0;
    unsigned char sources = 0;
    for (QTreeWidgetItem* item : MenuRow::preorder(treeWidget->invisibleRootItem())) {
        if (MenuRow::kind(item) == MenuKind::Link || MenuRow::isFolder(item) ||
            item->checkState(LabelColumn) != Qt::Checked)
            continue;
        // Bits are OR-ed, e.g. ticked entries with bits 1 and 4 give a mask of 5.
        applets |= CorvadMenuNames::appletBit(MenuRow::funcName(item));
        sources |= CorvadMenuNames::screensaverBit(MenuRow::funcName(item));
    }
    Corvad::flagApplet = applets;
    Corvad::flagScreensaver = sources;
    emit appletStateChanged();
}

QTreeWidgetItem* Menu::findEntry(const QString& funcName) const
{
    // An empty name never matches.
    if (funcName.isEmpty())
        return nullptr;
    for (QTreeWidgetItem* item : MenuRow::preorder(treeWidget->invisibleRootItem())) {
        // The comparison ignores case, and the first match in preorder wins.
        if (MenuRow::kind(item) != MenuKind::Link && !MenuRow::isFolder(item) &&
            MenuRow::funcName(item).compare(funcName, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}
