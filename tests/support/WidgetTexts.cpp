/*
 * Walks a widget tree and reports its words in three ways, one line each. widgetTexts lists every
 * text a widget carries, hidden or not. cutTexts lists visible widgets whose words need more room
 * than they have, first tree columns too narrow for their rows, group titles with a lone
 * ampersand, and widgets clipped by a parent. englishTexts lists the shown strings that read as
 * English. Each line starts with a place built by placeOf relative to root. The sizes come from
 * the layout as it stands when called.
 */
#include "WidgetTexts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTreeWidget>

namespace {

// Builds the path from w up to root, one ClassName#index step per widget. index is w's position
// among all of its parent's QObject children, not only its widgets. Example: a QLabel that is the
// third child of a QGroupBox that is root's first child gives "QGroupBox#0/QLabel#2". Root itself
// adds no step, so its own place is "".
QString placeOf(const QWidget* w, const QWidget* root)
{
    QStringList parts;
    for (const QWidget* at = w; at && at != root; at = at->parentWidget()) {
        const QObject* parent = at->parent();
        const int index = parent ? parent->children().indexOf(const_cast<QWidget*>(at)) : 0;
        parts.prepend(QString::fromLatin1(at->metaObject()->className()) + QLatin1Char('#') +
                      QString::number(index));
    }
    return parts.join(QLatin1Char('/'));
}

// Columns first, then children depth first; a child's place appends its index, so the second child
// of row 3 is "... row 3/1". Empty cells give no line.
void treeTexts(const QTreeWidgetItem* item, const QString& place, QStringList& out)
{
    for (int c = 0; c < item->columnCount(); ++c) {
        if (!item->text(c).isEmpty())
            out << place + QStringLiteral(" col %1: ").arg(c) + item->text(c);
    }
    for (int i = 0; i < item->childCount(); ++i)
        treeTexts(item->child(i), place + QLatin1Char('/') + QString::number(i), out);
}

// Adds one line per non-empty text: the window title only for windows, the tool tip, then what the
// widget's type carries. The else-if chain stops at the first type that matches, so its order
// decides which texts a widget gives. Editable combo boxes give no items.
void ownTexts(const QWidget* w, const QString& place, QStringList& out)
{
    auto add = [&](const QString& what, const QString& text) {
        if (!text.isEmpty())
            out << place + QLatin1Char(' ') + what + QStringLiteral(": ") + text;
    };
    add(QStringLiteral("window title"), w->isWindow() ? w->windowTitle() : QString());
    add(QStringLiteral("tip"), w->toolTip());
    if (auto* label = qobject_cast<const QLabel*>(w))
        add(QStringLiteral("text"), label->text());
    else if (auto* button = qobject_cast<const QAbstractButton*>(w))
        add(QStringLiteral("text"), button->text());
    else if (auto* group = qobject_cast<const QGroupBox*>(w))
        add(QStringLiteral("title"), group->title());
    else if (auto* tabs = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            add(QStringLiteral("tab %1").arg(i), tabs->tabText(i));
    } else if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        if (!combo->isEditable()) {
            for (int i = 0; i < combo->count(); ++i)
                add(QStringLiteral("item %1").arg(i), combo->itemText(i));
        }
    } else if (auto* tree = qobject_cast<const QTreeWidget*>(w)) {
        treeTexts(tree->headerItem(), place + QStringLiteral(" header"), out);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            treeTexts(tree->topLevelItem(i), place + QStringLiteral(" row ") + QString::number(i), out);
    } else if (auto* list = qobject_cast<const QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i)
            add(QStringLiteral("item %1").arg(i), list->item(i)->text());
    } else if (auto* table = qobject_cast<const QTableWidget*>(w)) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (table->horizontalHeaderItem(c))
                add(QStringLiteral("header %1").arg(c), table->horizontalHeaderItem(c)->text());
        }
    } else if (auto* bar = qobject_cast<const QMenuBar*>(w)) {
        // Through the bar: its overflow menu holds whatever does not fit.
        for (const QAction* a : bar->actions()) {
            // Each menu item's status tip follows its text after a tab, so a test sees both in one
            // line.
            add(QStringLiteral("menu"), a->text());
            if (a->menu()) {
                for (const QAction* item : a->menu()->actions())
                    add(QStringLiteral("menu item"), item->text() + QLatin1Char('\t') + item->statusTip());
            }
        }
    }
}

// A scrolled area's content may reach past its viewport: the area itself is
// judged instead.
bool insideScrolledArea(const QWidget* w, const QWidget* root)
{
    // Starts at w's parent. w counts as scrolled content when some ancestor below root is a scroll
    // area's viewport, so the viewport itself does not count but anything placed in it does.
    for (const QWidget* at = w->parentWidget(); at && at != root; at = at->parentWidget()) {
        auto* area = qobject_cast<const QAbstractScrollArea*>(at->parentWidget());
        if (area && area->viewport() == at)
            return true;
    }
    return false;
}

// What shows of w, in w's coordinates: its rectangle cut by every parent up
// to root.
QRect shownRect(const QWidget* w, const QWidget* root)
{
    // offset is w's origin in each ancestor's coordinates, and each parent's rectangle is moved
    // back into w's coordinates before cutting. Example: a 100x20 widget at x = 250 in a 300-wide
    // parent leaves a 50x20 shown rectangle.
    QRect r = w->rect();
    QPoint offset(0, 0); // w's origin in the coordinates of at
    for (const QWidget* at = w; at != root && at->parentWidget(); at = at->parentWidget()) {
        offset += at->pos();
        r &= at->parentWidget()->rect().translated(-offset);
    }
    return r;
}

bool showsSomething(const QWidget* w)
{
    // A label counts only with text, a picture or a frame. The listed controls always count, any
    // other QFrame counts only with a frame shape, and a plain QWidget never counts.
    if (auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() ||
               label->frameShape() != QFrame::NoFrame;
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabWidget*>(w) ||
        qobject_cast<const QTabBar*>(w) || qobject_cast<const QLineEdit*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w))
        return true;
    auto* frame = qobject_cast<const QFrame*>(w);
    return frame && frame->frameShape() != QFrame::NoFrame;
}

QString plain(QString text)
{
    // A single & marks a shortcut and is not drawn; && draws one.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// No title or tab here offers a keyboard shortcut: a single "&" in one is a
// character meant to show, which Qt would hide and underline the next.
bool hasShortcutMark(const QString& text)
{
    // "A && B" skips the pair and gives false, while "R&D" and a trailing "&" give true.
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
            ++i;
        else
            return true;
    }
    return false;
}

// The height the glyphs of text take: a line's box is taller (most of all
// in the Chinese fonts), and a widget that shows the glyphs whole shows the
// text.
int inkHeight(const QWidget* w, const QString& text)
{
    // tightBoundingRect measures the drawn glyphs rather than ascent plus descent, so a widget
    // shorter than fontMetrics().height() can still pass.
    return w->fontMetrics().tightBoundingRect(plain(text)).height();
}

// The size the widget needs to show its words whole; invalid for a widget
// whose words are not checked.
QSize neededSize(const QWidget* w)
{
    // Labels with rich text or a picture return an invalid size, which cutTexts skips.
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText ||
            !label->pixmap(Qt::ReturnByValue).isNull())
            return QSize();
        // spare is the part of a line box the glyphs leave empty. The wrapped height is allowed to
        // fall short by that much once, and an unwrapped label is judged by glyph height alone.
        const int spare = label->fontMetrics().height() - inkHeight(label, label->text());
        if (label->wordWrap()) {
            // A word longer than the line is not broken: it runs past the sides.
            const int room = label->contentsRect().width();
            // Laying the text out in a rectangle room wide makes Qt wrap it. The width can exceed
            // room only through a word longer than the line. Adding width() minus room turns that
            // back into the widget's outer width.
            const int widest = label->fontMetrics()
                                   .boundingRect(QRect(0, 0, room, 1 << 20), int(label->alignment()) | Qt::TextWordWrap,
                                                 plain(label->text()))
                                   .width();
            return QSize(widest + label->width() - room, label->heightForWidth(label->width()) - spare);
        }
        return QSize(label->sizeHint().width(), inkHeight(label, label->text()));
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(w);
        button && (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))) {
        if (button->text().isEmpty())
            return QSize();
        // The box or circle beside the text shows whole too.
        const int indicator = button->style()->pixelMetric(qobject_cast<const QCheckBox*>(w)
                                                               ? QStyle::PM_IndicatorHeight
                                                               : QStyle::PM_ExclusiveIndicatorHeight,
                                                           nullptr, button);
        // The height is the larger of the indicator's height and the text's glyph height.
        return QSize(button->sizeHint().width(), qMax(indicator, inkHeight(button, button->text())));
    }
    if (auto* button = qobject_cast<const QPushButton*>(w)) {
        if (button->text().isEmpty())
            return QSize();
        const QFontMetrics fm = button->fontMetrics();
        // The width is the text's advance plus a fixed allowance, plus the icon width and a gap
        // when there is an icon; the button's own sizeHint is not used.
        int width = fm.horizontalAdvance(plain(button->text())) + 6;
        if (!button->icon().isNull())
            width += button->iconSize().width() + 4;
        return QSize(width, inkHeight(button, button->text()));
    }
    if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        // Only the current text is measured, so a longer item that is not chosen is not reported.
        if (combo->isEditable() || combo->currentText().isEmpty())
            return QSize();
        // The chosen text beside the drop-down arrow and the frame.
        const QFontMetrics fm = combo->fontMetrics();
        return QSize(fm.horizontalAdvance(combo->currentText()) + 28, inkHeight(combo, combo->currentText()));
    }
    if (auto* group = qobject_cast<const QGroupBox*>(w)) {
        if (group->title().isEmpty())
            return QSize();
        const QFontMetrics fm = group->fontMetrics();
        int width = fm.horizontalAdvance(plain(group->title())) + 12;
        if (group->isCheckable())
            width += group->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 6;
        return QSize(width, inkHeight(group, group->title()));
    }
    return QSize();
}

QString textOf(const QWidget* w)
{
    // Used only to quote a widget in report lines; the checks follow the same type order as
    // ownTexts.
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return group->title();
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    return QString();
}

// The rows of a tree whose first column is narrower than the row needs: its
// text would end in "..." and two long names would read alike.
void cutTreeRows(const QTreeWidget* tree, const QString& place, QStringList& out)
{
    // One option serves every row. Only top-level rows are checked, and rows with an empty visual
    // rectangle are skipped.
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.font = tree->font();
    option.decorationSize = tree->iconSize();
    option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree->topLevelItem(i);
        const QRect shown = tree->visualItemRect(item);
        if (item->isHidden() || item->text(0).isEmpty() || shown.isEmpty())
            continue;
        // Top-level item i is row i under the model's root index, so this is the delegate's width
        // for that row's first column.
        const int needed = tree->itemDelegate()->sizeHint(option, tree->model()->index(i, 0)).width();
        if (needed > shown.width())
            out << QStringLiteral("%1 row \"%2\": needs %3, has %4")
                       .arg(place, item->text(0))
                       .arg(needed)
                       .arg(shown.width());
    }
}

} // namespace

// Root's own texts come first, with an empty place, then every descendant in findChildren order,
// hidden ones included.
QStringList widgetTexts(const QWidget* root)
{
    QStringList out;
    ownTexts(root, QString(), out);
    const QList<QWidget*> all = root->findChildren<QWidget*>();
    for (const QWidget* w : all)
        ownTexts(w, placeOf(w, root), out);
    return out;
}

QStringList cutTexts(const QWidget* root)
{
    QStringList out;
    const QList<QWidget*> all = root->findChildren<QWidget*>();
    for (const QWidget* w : all) {
        // Widgets hidden relative to root, and everything inside a scroll area's viewport, are
        // skipped. Each remaining widget can give up to four lines: a size shortfall, cut tree
        // rows, a shortcut mark, and clipping by its parents.
        if (!w->isVisibleTo(root) || insideScrolledArea(w, root))
            continue;
        const QSize needed = neededSize(w);
        // Either dimension falling short is enough: a label needing 80x14 in a 70x20 box gives
        // "needs 80x14, has 70x20".
        if (needed.isValid() && (needed.width() > w->width() || needed.height() > w->height())) {
            out << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                       .arg(placeOf(w, root), textOf(w))
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(w->width())
                       .arg(w->height());
        }
        if (auto* tree = qobject_cast<const QTreeWidget*>(w))
            cutTreeRows(tree, placeOf(w, root), out);
        auto* group = qobject_cast<const QGroupBox*>(w);
        if (group && hasShortcutMark(group->title()))
            out << QStringLiteral("%1 \"%2\": shows a shortcut mark").arg(placeOf(w, root), group->title());
        // What a widget shows must lie inside every parent; an empty
        // container or spacer shows nothing of its own.
        if (w != root && showsSomething(w)) {
            const QRect shown = shownRect(w, root);
            // Root is left out because nothing above it clips it, and zero-sized widgets are
            // skipped because they show nothing to clip.
            if (shown.size() != w->size() && !w->size().isEmpty()) {
                out << QStringLiteral("%1 \"%2\": %3x%4 shows %5x%6 inside its parents")
                           .arg(placeOf(w, root), textOf(w))
                           .arg(w->width())
                           .arg(w->height())
                           .arg(shown.width())
                           .arg(shown.height());
            }
        }
    }
    return out;
}

namespace {

bool readsEnglish(const QString& text, const QStringList& kept)
{
    // A word is a run of letters holding at least one lowercase letter, so "USB" and "OK" are not
    // words but "Ok" is.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]*[a-z][A-Za-z]*"));
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    // Any CJK punctuation, ideograph or full-width character, or any kept string inside the text,
    // makes it not English. Otherwise one word of two or more letters is enough. So "Ok" is
    // reported, while "A", "USB" and an empty string are not.
    if (text.contains(chinese))
        return false;
    for (const QString& name : kept) {
        if (text.contains(name))
            return false;
    }
    auto words = word.globalMatch(text);
    while (words.hasNext()) {
        if (words.next().capturedLength() >= 2)
            return true;
    }
    return false;
}

void shownTreeTexts(const QTreeWidget* tree, const QTreeWidgetItem* item, QStringList& out)
{
    // Items may keep data past the tree's columns: only those show.
    for (int c = 0; c < tree->columnCount(); ++c) {
        if (!tree->isColumnHidden(c))
            out << item->text(c);
    }
    for (int i = 0; i < item->childCount(); ++i)
        shownTreeTexts(tree, item->child(i), out);
}

// What w itself shows in words.
QStringList shownTexts(const QWidget* w)
{
    // The tool tip comes first even when empty; an empty string has no words and is never
    // reported.
    QStringList out{w->toolTip()};
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        QTextDocument rich;
        // Non-plain labels are read as HTML and turned into plain text, so tags such as <b> do not
        // count as words.
        rich.setHtml(label->text());
        out << (label->textFormat() == Qt::PlainText ? label->text() : rich.toPlainText());
    } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        out << plain(button->text());
    } else if (auto* group = qobject_cast<const QGroupBox*>(w)) {
        out << plain(group->title());
    } else if (auto* tabs = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            out << plain(tabs->tabText(i));
    } else if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        if (!combo->isEditable()) {
            for (int i = 0; i < combo->count(); ++i)
                out << combo->itemText(i);
        }
    } else if (auto* tree = qobject_cast<const QTreeWidget*>(w)) {
        if (!tree->isHeaderHidden())
            shownTreeTexts(tree, tree->headerItem(), out);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            shownTreeTexts(tree, tree->topLevelItem(i), out);
    } else if (auto* list = qobject_cast<const QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
    } else if (auto* table = qobject_cast<const QTableWidget*>(w)) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (table->horizontalHeaderItem(c) && !table->isColumnHidden(c))
                out << table->horizontalHeaderItem(c)->text();
        }
    }
    return out;
}

} // namespace

QStringList englishTexts(const QWidget* root, const QStringList& kept)
{
    QStringList out;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    // Unlike cutTexts, root is included here and scrolled content is not skipped; only widgets
    // hidden relative to root are left out.
    all.prepend(const_cast<QWidget*>(root));
    for (const QWidget* w : qAsConst(all)) {
        if (w != root && !w->isVisibleTo(root))
            continue;
        for (const QString& text : shownTexts(w)) {
            if (readsEnglish(text, kept))
                out << QStringLiteral("%1 \"%2\"").arg(placeOf(w, root), text);
        }
    }
    return out;
}
