/*
 * Looks up product-supplied labels by func-name and translates them in the product's translation
 * context, for one name or for a whole subtree of rows.
 */
#include "MenuNames.h"

#include "MenuRow.h"
#include "ProductMenuData.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>

QString MenuNames::displayNameOf(const QString& funcName) const
{
    if (const MenuLabel* l = m_data.labelOf(funcName))
        return QCoreApplication::translate(m_data.trContext, l->displayText);
    return funcName;
}

void MenuNames::retranslateItem(QTreeWidgetItem* row) const
{
    const QString kind = MenuRow::kind(row);
    const QString func = MenuRow::funcName(row);
    const MenuLabel* label = nullptr;
    if (kind == MenuKind::Item || kind == MenuKind::Applet)
        label = m_data.labelOf(func);
    else if (kind == MenuKind::Submenu)
        label = m_data.folderLabelOf(func);
    if (label)
        row->setText(LabelColumn, QCoreApplication::translate(m_data.trContext, label->displayText));
    // Children are visited whatever the row's kind, so a folder without a product label still has
    // its entries relabelled.
    for (int i = 0; i < row->childCount(); ++i)
        retranslateItem(row->child(i));
}
