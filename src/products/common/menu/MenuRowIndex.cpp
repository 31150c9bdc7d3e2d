#include "MenuRowIndex.h"

#include "MenuRow.h"

#include <QTreeWidgetItem>

MenuRowIndex::MenuRowIndex(const QTreeWidgetItem* root, NameOf nameOf)
    : m_root(root), m_nameOf(std::move(nameOf))
{
}

void MenuRowIndex::make()
{
    m_made = true;
    for (QTreeWidgetItem* row : MenuRow::preorder(m_root))
        file(row);
}

bool MenuRowIndex::answers(const QTreeWidgetItem* row, const QString& name) const
{
    return m_nameOf(row).compare(name, Qt::CaseInsensitive) == 0;
}

void MenuRowIndex::file(QTreeWidgetItem* row)
{
    if (!m_made)
        return; // the first look-up files it with the rest
    const QString name = m_nameOf(row);
    const QString key = name.isEmpty() ? QString() : name.toCaseFolded();
    const auto filed = m_filedAs.constFind(row);
    if (filed != m_filedAs.cend()) {
        if (*filed == key)
            return;
        m_rows[*filed].removeOne(row);
        m_filedAs.erase(filed);
    }
    if (key.isNull())
        return;
    m_rows[key].append(row);
    m_filedAs.insert(row, key);
}

void MenuRowIndex::reset()
{
    m_made = false;
    m_rows.clear();
    m_filedAs.clear();
}

void MenuRowIndex::withdraw(const QTreeWidgetItem* row)
{
    if (!m_made)
        return;
    QList<QTreeWidgetItem*> gone = MenuRow::preorder(row);
    gone.append(const_cast<QTreeWidgetItem*>(row));
    for (QTreeWidgetItem* r : qAsConst(gone)) {
        const auto filed = m_filedAs.constFind(r);
        if (filed == m_filedAs.cend())
            continue;
        m_rows[*filed].removeOne(r);
        m_filedAs.erase(filed);
    }
}

QTreeWidgetItem* MenuRowIndex::first(const QString& name, const Usable& usable)
{
    if (name.isEmpty())
        return nullptr;
    if (!m_made)
        make();
    const auto found = m_rows.constFind(name.toCaseFolded());
    if (found == m_rows.cend())
        return nullptr;
    QTreeWidgetItem* only = nullptr;
    int count = 0;
    for (QTreeWidgetItem* row : *found) {
        if (answers(row, name) && (!usable || usable(row))) {
            only = row;
            ++count;
        }
    }
    if (count <= 1)
        return only;
    for (QTreeWidgetItem* row : MenuRow::preorder(m_root)) {
        if (answers(row, name) && (!usable || usable(row)))
            return row;
    }
    return nullptr;
}
