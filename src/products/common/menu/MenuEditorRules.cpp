#include "MenuEditor.h"

#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "ProductMenuData.h"
#include "UserPrompt.h"

#include <QComboBox>
#include <QSignalBlocker>

void MenuEditor::treeItemChanged(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    m_saved = false;
    const QString func = MenuRow::funcName(item);
    const bool checked = MenuRow::isChecked(item);
    if (!checked)
        stopBootOfHidden(item);
    const QString widget = MenuRow::text(item, AppletNameColumn);
    if (m_data.reportsAppletName && !widget.isEmpty())
        emit menuCheckStateChanged(widget, checked);
    emit menuCheckStateChanged(layoutNameOf(item), checked);
    if (checked) {
        QTreeWidgetItem* folder = item->parent();
        if (folder && !MenuRow::isChecked(folder))
            applyLinkedChecks(folder, true);
    } else {
        // A folder's entries go with it, at any depth, each as if hidden on
        // its own: the layout takes their icons off the home screens.
        for (int i = 0; i < item->childCount(); ++i) {
            QTreeWidgetItem* entry = item->child(i);
            if (!MenuRow::isChecked(entry))
                continue;
            setCheckedByRule(entry, false);
        }
    }
    applyLinkedChecks(item, checked);
    // The boxes the rules set are part of this change.
    m_treeWidget->takeCheckChange();
}

void MenuEditor::stopBootOfHidden(QTreeWidgetItem* item)
{
    // A hidden entry does not start with the phone.
    if (!m_data.usesBoot || MenuRow::text(item, BootColumn) == QLatin1String("0"))
        return;
    m_bootAppSet = false;
    if (item == currentRow()) {
        const QSignalBlocker blocker(m_panel.comboBoxBootUp);
        m_panel.comboBoxBootUp->setCurrentIndex(0);
    }
    // Part of this change, not one of its own.
    const QSignalBlocker quiet(m_treeWidget);
    MenuRow::setText(item, BootColumn, QStringLiteral("0"));
}

void MenuEditor::applyLinkedChecks(QTreeWidgetItem* item, bool checked)
{
    if (const CheckRule* rule = m_data.checkRules.ruleFor(MenuRow::funcName(item), checked)) {
        for (const QString& target : rule->targets)
            findItemToCheck(target, checked);
        if (rule->warn && !checked)
            warnHideMainApp();
    }
    entryShownChanged(item, checked);
    MenuRow::setChecked(item, checked);
}

void MenuEditor::findItemToCheck(const QString& funcName, bool state)
{
    QTreeWidgetItem* row = builtInRow(funcName);
    if (!row)
        return;
    MenuRow::setChecked(row, state);
    // A companion hidden along is hidden as if by its own click, so that a
    // read of the saved file, which runs every entry's rules, finds it as
    // it was written.
    if (!state)
        stopBootOfHidden(row);
    // Change-driven rules report the entry as its own change.
    if (!m_data.rulesOnItemChanged)
        emit menuCheckStateChanged(MenuRow::funcName(row), state);
}

QTreeWidgetItem* MenuEditor::builtInRow(const QString& funcName) const
{
    // While a file is read, each of its elements may run a rule: the reader
    // finds the row without a search of the tree.
    if (m_reader)
        return m_reader->builtIn(funcName);
    QTreeWidgetItem* root = m_treeWidget->invisibleRootItem();
    QTreeWidgetItem* row = MenuRow::findByKey(root, MenuKind::Item, funcName);
    return row ? row : MenuRow::findByKey(root, MenuKind::Applet, funcName);
}

void MenuEditor::warnHideMainApp()
{
    UserPrompt::instance()->warning(nullptr, t("Hide main app"),
                                    t("Hide main app may cause system instability"));
}

void MenuEditor::setItemCheckState(bool state)
{
    QList<QTreeWidgetItem*> top;
    for (int i = 0; i < m_treeWidget->topLevelItemCount(); ++i)
        top << m_treeWidget->topLevelItem(i);
    for (QTreeWidgetItem* row : top)
        setSubtreeCheckState(row, state);
}

void MenuEditor::setSubtreeCheckState(QTreeWidgetItem* item, bool state)
{
    if (MenuRow::isFolder(item)) {
        for (int i = 0; i < item->childCount(); ++i)
            setSubtreeCheckState(item->child(i), state);
    }
    setCheckedByRule(item, state);
}

void MenuEditor::setAppletCheckState(QString funcName, bool checked)
{
    // The layout names a built-in entry by its func-name, a link by its name
    // and a further application by its display name.
    QTreeWidgetItem* root = m_treeWidget->invisibleRootItem();
    QTreeWidgetItem* row = MenuRow::findByKey(root, MenuKind::Item, funcName);
    if (!row)
        row = MenuRow::findByKey(root, MenuKind::Applet, funcName);
    if (!row)
        row = MenuRow::findByKey(root, MenuKind::Link, funcName);
    if (!row)
        row = MenuRow::findByKey(root, MenuKind::MarketApp, funcName);
    if (!row)
        row = MenuRow::findByKey(root, MenuKind::ThirdApp, funcName,
                                 m_data.importsKnownByApkName ? FuncNameColumn : DisplayNameColumn);
    // A widget an application carries stands for the application.
    if (!row)
        row = MenuRow::findByKey(root, MenuKind::Item, funcName, AppletNameColumn);
    if (row)
        MenuRow::setChecked(row, checked);
    m_treeWidget->takeCheckChange(); // the layout's, not a click's
}

void MenuEditor::setScreensaverCheckState(unsigned char flagApplet)
{
    for (const MenuScreensaverChoice& choice : m_data.screensaverChoices) {
        if (choice.value != flagApplet)
            continue;
        const QString func = QLatin1String(choice.funcName);
        QTreeWidgetItem* root = m_treeWidget->invisibleRootItem();
        QTreeWidgetItem* row = MenuRow::findByKey(root, MenuKind::Item, func);
        if (!row)
            row = MenuRow::findByKey(root, MenuKind::Applet, func);
        if (row)
            MenuRow::setChecked(row, true);
        m_treeWidget->takeCheckChange(); // the screen saver page's, not a click's
        return;
    }
}
