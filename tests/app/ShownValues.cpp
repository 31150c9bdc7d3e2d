/*
 * Turns what a widget tree shows into text lines, each led by a slash path built from object names
 * below the starting widget. ownValues writes the lines of one widget and tells whether its
 * children are already covered. collect walks the non-window child widgets depth-first and numbers
 * siblings that share a name. shownValues starts at a tab with an empty path, and shownTabs does
 * this for every tab of a page and then restores the tab that was current.
 */
#include "ShownValues.h"

#include "HomeScreenGrid.h"
#include "HomeScreenIcon.h"
#include "InnerWidget.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBuffer>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

// Digests the pixels, not the file bytes: the picture is converted to ARGB32 and width*4 bytes are
// copied per row, so equal pixels give the same first 12 hex digits of the MD5.
QString pictureDigest(const QPixmap& picture)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().left(12));
}

// Anything that is neither Checked nor Unchecked, that is partially checked, shows as [~].
QString checkText(Qt::CheckState state)
{
    return state == Qt::Checked ? QStringLiteral("[x]")
                                : state == Qt::Unchecked ? QStringLiteral("[ ]") : QStringLiteral("[~]");
}

// One line per item, with the check mark only when column 0 holds a check state. Children follow
// with the path indented by two spaces, so a checked top item A|B under /tree gives "/tree [x]A|B"
// and its child gives "/tree   ...".
void treeItemValues(const QString& at, QTreeWidgetItem* item, int columns, QStringList& out)
{
    QStringList texts;
    for (int c = 0; c < columns; ++c)
        texts << item->text(c);
    const QVariant check = item->data(0, Qt::CheckStateRole);
    out << at + QLatin1Char(' ') + (check.isValid() ? checkText(Qt::CheckState(check.toInt())) : QString()) +
               texts.join(QLatin1Char('|'));
    for (int i = 0; i < item->childCount(); ++i)
        treeItemValues(at + QLatin1String("  "), item->child(i), columns, out);
}

// The values one widget shows; true when its children are part of it.
bool ownValues(const QString& at, QWidget* w, QStringList& out)
{
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        out << at + QLatin1Char(' ') + QString::number(combo->currentIndex()) + QLatin1Char(' ') +
                   combo->currentText();
        return true;
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
        out << at + QLatin1Char(' ') + spin->text();
        return true;
    }
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        out << at + QLatin1Char(' ') + line->text();
        return true;
    }
    if (auto* text = qobject_cast<QTextEdit*>(w)) {
        out << at + QLatin1Char(' ') + text->toPlainText();
        return true;
    }
    // Returns false, so the walk still descends into the button's child widgets; a button that is
    // not checkable adds no line of its own.
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->isCheckable())
            out << at + QLatin1Char(' ') + (button->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
        return false;
    }
    if (auto* slider = qobject_cast<QSlider*>(w)) {
        out << at + QLatin1Char(' ') + QString::number(slider->value());
        return true;
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            treeItemValues(at, tree->topLevelItem(i), tree->columnCount(), out);
        return true;
    }
    // Returns false after its rows, so child widgets such as headers and scroll bars are walked
    // too; an empty cell shows as an empty text between bars.
    if (auto* table = qobject_cast<QTableWidget*>(w)) {
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c) {
                const QTableWidgetItem* item = table->item(r, c);
                cells << (item ? item->text() : QString());
            }
            out << at + QLatin1Char(' ') + cells.join(QLatin1Char('|'));
        }
        return false;
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            const QVariant check = item->data(Qt::CheckStateRole);
            out << at + QLatin1Char(' ') +
                       (check.isValid() ? checkText(Qt::CheckState(check.toInt())) : QString()) + item->text();
        }
        return true;
    }
    if (auto* grid = qobject_cast<HomeScreenGrid*>(w)) {
        QStringList icons;
        for (HomeScreenIcon* icon : grid->icons()) {
            icons << QStringLiteral("%1 %2 %3 at %4,%5")
                         .arg(at, icon->matchText(), icon->type())
                         .arg(icon->position().x())
                         .arg(icon->position().y());
        }
        // Sorted, so the order in which grid->icons() returns the icons does not change the lines;
        // the screen count and home-screen line comes after them.
        icons.sort();
        out << icons;
        out << QStringLiteral("%1 screens %2 home %3").arg(at).arg(grid->screenCount()).arg(grid->homeScreen());
        return true;
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QPixmap picture = label->pixmap(Qt::ReturnByValue);
        // Only a label with a pixmap and "review" in its object name adds a line, and it still
        // returns false so its children are walked.
        if (!picture.isNull() && label->objectName().contains(QLatin1String("review")))
            out << at + QLatin1String(" picture ") + pictureDigest(picture);
    }
    return false;
}

void collect(const QString& at, QWidget* w, QStringList& out)
{
    if (ownValues(at, w, out))
        return;
    QMap<QString, int> seen;
    for (QObject* child : w->children()) {
        auto* cw = qobject_cast<QWidget*>(child);
        if (!cw || cw->isWindow())
            continue;
        QString name = cw->objectName();
        // Unnamed widgets and Qt's internal qt_ names fall back to the class name.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            name = QString::fromLatin1(cw->metaObject()->className());
        // Counts repeats of a name among siblings. Two unnamed line edits give /QLineEdit and
        // /QLineEdit#1, because the first keeps the plain name.
        const int n = seen[name]++;
        collect(at + QLatin1Char('/') + name + (n ? QStringLiteral("#%1").arg(n) : QString()), cw, out);
    }
}

} // namespace

QStringList shownValues(QWidget* tab)
{
    QStringList out;
    // A null tab gives an empty list.
    if (tab)
        collect(QString(), tab, out);
    return out;
}

QMap<QString, QStringList> shownTabs(InnerWidget& page)
{
    QMap<QString, QStringList> out;
    const int current = page.tabWidget->currentIndex();
    for (int i = 0; i < page.tabWidget->count(); ++i) {
        // Each tab is made current before it is read, because some pages fill their pictures only
        // then.
        page.tabWidget->setCurrentIndex(i);
        out.insert(page.tabWidget->tabText(i), shownValues(page.tabWidget->widget(i)));
    }
    page.tabWidget->setCurrentIndex(current);
    return out;
}
