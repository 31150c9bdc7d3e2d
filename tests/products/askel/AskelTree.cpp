/*
 * Reduces a menu tree to compact text so tests can compare whole trees in one string.
 * describeEntry recurses through submenus, and describeTree joins the top-level entries.
 * entryNamed searches depth first by function name. caughtBytes turns the flag bytes caught by a
 * signal spy into ints.
 */
#include "AskelTree.h"

#include "AskelMenuColumn.h"
#include "MenuRow.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QStringList>
#include <QTreeWidget>

QString describeEntry(const QTreeWidgetItem* entry)
{
    // Example: a checked entry "File" with one unchecked link child "Open" becomes
    // "+File(-Open@)".
    QString out =
        entry->checkState(AskelColumn::Label) == Qt::Checked ? QStringLiteral("+") : QStringLiteral("-");
    out += entry->text(AskelColumn::Label);
    if (entry->text(AskelColumn::Kind) == QLatin1String("link"))
        out += QLatin1Char('@');
    if (entry->childCount() > 0) {
        QStringList children;
        for (int i = 0; i < entry->childCount(); ++i)
            children << describeEntry(entry->child(i));
        out += QLatin1Char('(') + children.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out;
}

QString describeTree(const QTreeWidget* tree, int count)
{
    QStringList parts;
    // A negative count means all entries; otherwise the count is capped, so a count of 5 with 3
    // top-level entries describes 3.
    const int n = count < 0 ? tree->topLevelItemCount() : qMin(count, tree->topLevelItemCount());
    for (int i = 0; i < n; ++i)
        parts << describeEntry(tree->topLevelItem(i));
    return parts.join(QLatin1Char(' '));
}

QTreeWidgetItem* entryNamed(const QTreeWidget* tree, const QString& name)
{
    // Walks the invisible root's subtree in preorder and returns the first match, or nullptr when
    // no entry has that function name.
    for (QTreeWidgetItem* entry : MenuRow::preorder(tree->invisibleRootItem())) {
        if (entry->text(AskelColumn::FuncName) == name)
            return entry;
    }
    return nullptr;
}

QList<int> caughtBytes(const QSignalSpy& spy)
{
    QList<int> out;
    for (const QList<QVariant>& args : spy)
        out << int(args.at(0).value<unsigned char>());
    return out;
}
