/*
 * Drives each kind of tab edit as a user would, through key clicks, mouse clicks, drops and
 * answered file dialogs, and holds the table of edits run per product. applyEdit finds and selects
 * the tab, then hands it to one helper per EditKind, and every path ends in a reachedPage check. A
 * failed QVERIFY or QCOMPARE returns only from the helper, so applyEdit asks whether the test
 * already failed before making its own check. reorderMenu takes care to leave a palette entry
 * placeable, which placeIcon needs when it comes later in a run.
 */
#include "ProductEdits.h"

#include "Askel_ScreenDisplayWidget.h"
#include "HomeScreenGrid.h"
#include "HomeScreenIcon.h"
#include "InnerWidget.h"
#include "LayoutDragPayload.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "PaletteIcon.h"
#include "ScriptedPrompt.h"
#include "Setting.h"
#include "TreeClicks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// The page of the tab, or null for a tab of the product's own (tab 0).
Setting* settingOf(InnerWidget& page, QWidget* tab)
{
    for (Setting* s : qAsConst(page.settings)) {
        if (s->settingWidget == tab)
            return s;
    }
    return nullptr;
}

bool reachedPage(InnerWidget& page, QWidget* tab)
{
    Setting* s = settingOf(page, tab);
    // A tab with its own Setting must report that setting unsaved. A tab without one, such as the
    // product's own, counts as reached when any part of the page is unsaved.
    return s ? !s->isSaved() : !page.allSaved();
}

bool isFolder(const QTreeWidgetItem* row)
{
    // Only rows with children count as folders, so an empty folder is treated as a plain entry.
    return row->childCount() > 0;
}

// The palette entries of a layout tab that are shown and not yet on the
// home screens, applets left out.
QList<PaletteIcon*> placeableEntries(QWidget* layoutTab)
{
    QList<PaletteIcon*> out;
    auto* grid = layoutTab->findChild<HomeScreenGrid*>();
    if (!grid)
        return out;
    QStringList placed;
    for (HomeScreenIcon* icon : grid->icons())
        placed << icon->matchText();
    for (PaletteIcon* entry : layoutTab->findChildren<PaletteIcon*>()) {
        // Only shown (checked) entries qualify, and only when no icon on the grid already has
        // their match text. Any entry whose match text contains "applet" is left out.
        if (entry->isChecked() && !placed.contains(entry->matchText()) &&
            !entry->matchText().contains(QLatin1String("applet")))
            out << entry;
    }
    return out;
}

void reorderMenu(InnerWidget& page, QWidget* tab)
{
    auto* tree = tab->findChild<MenuTreeWidget*>();
    QVERIFY(tree);
    // At least four rows are needed because the hiding loop below starts at the fourth row.
    QVERIFY(tree->topLevelItemCount() >= 4);
    // Clicks need the tree on screen; some pages come up through the event
    // loop.
    if (!tree->isVisible())
        QCoreApplication::processEvents();
    QVERIFY(tree->isVisible());
    // One shown entry is hidden by a click on its check box, which runs the
    // editor's rules as a user's click does. An entry whose companions the
    // rules would hide too, or the last one the home screens could still
    // take, is shown again and passed over.
    QWidget* layoutTab = tabNamed(page, QStringLiteral("Layout Setting"));
    const auto placeable = [layoutTab] { return layoutTab ? placeableEntries(layoutTab).size() : 0; };
    // Recorded before any click: when the layout tab had an entry to place, a hide that leaves
    // none is undone, so placeIcon still finds one.
    const bool needsPlaceable = placeable() > 0;
    const auto shownCount = [tree] {
        int shown = 0;
        // Counts checked rows throughout the tree, children included, so a click whose rules also
        // hide companions changes the count by more than one.
        for (QTreeWidgetItem* row : MenuRow::preorder(tree->invisibleRootItem()))
            shown += row->checkState(0) == Qt::Checked ? 1 : 0;
        return shown;
    };
    QTreeWidgetItem* hidden = nullptr;
    // Rows 0 to 2 are never unticked, and the loop stops at the first hide that meets both
    // conditions.
    for (int i = 3; i < tree->topLevelItemCount() && !hidden; ++i) {
        QTreeWidgetItem* row = tree->topLevelItem(i);
        if (isFolder(row) || !(row->flags() & Qt::ItemIsUserCheckable) || row->checkState(0) != Qt::Checked)
            continue;
        const int before = shownCount();
        clickRowCheckBox(tree, row);
        QCOMPARE(row->checkState(0), Qt::Unchecked);
        if (shownCount() == before - 1 && (!needsPlaceable || placeable() > 0)) {
            hidden = row;
        } else {
            clickRowCheckBox(tree, row);
            QCOMPARE(row->checkState(0), Qt::Checked);
        }
    }
    QVERIFY(hidden);

    // ... and the last shown plain entry goes to the top, as a drag of it
    // onto the first.
    QTreeWidgetItem* moved = nullptr;
    // The search runs from the bottom and stops before row 0, since moving the first row to the
    // top would change nothing. The row hidden above is unchecked, so it is never picked.
    for (int i = tree->topLevelItemCount() - 1; i > 0 && !moved; --i) {
        QTreeWidgetItem* row = tree->topLevelItem(i);
        if (!isFolder(row) && row->checkState(0) == Qt::Checked)
            moved = row;
    }
    QVERIFY(moved);
    const QString movedName = moved->text(0);
    tree->clearSelection();
    tree->setCurrentItem(moved);
    moved->setSelected(true);
    // The payload is the model's own serialisation of the selection, as a drag would carry it; the
    // test owns it, and it is freed on return.
    std::unique_ptr<QMimeData> mime(tree->model()->mimeData(tree->selectionModel()->selectedIndexes()));
    QTreeWidgetItem* first = tree->topLevelItem(0);
    tree->scrollToItem(first);
    const QRect r = tree->visualItemRect(first);
    // The drop point sits one pixel below the first row's top edge, inside that row. The scroll
    // beforehand keeps the row's rectangle on screen.
    QVERIFY(tree->handleDrop(mime.get(), QPoint(r.center().x(), r.top() + 1), tree));
    QCOMPARE(tree->topLevelItem(0)->text(0), movedName);
    QCOMPARE(tree->topLevelItem(0)->checkState(0), Qt::Checked);
}

// A palette entry not yet on the home screens, dropped on the first cell of
// a screen that takes it.
void placeIcon(QWidget* tab)
{
    auto* grid = tab->findChild<HomeScreenGrid*>();
    QVERIFY(grid);
    for (PaletteIcon* entry : placeableEntries(tab)) {
        LayoutDragPayload payload;
        payload.pixmap = entry->pixmap();
        // The offset is the negated bottom-right corner of the pixmap, so a 48 by 48 pixmap gives
        // (-47, -47).
        payload.bottomRightOffset = -payload.pixmap.rect().bottomRight();
        payload.displayText = entry->displayText();
        payload.matchText = entry->matchText();
        std::unique_ptr<QMimeData> mime(payload.toMimeData());
        // Screens are numbered from 1. Each is selected before its cells are tried, and the first
        // accepted drop ends the edit.
        for (int screen = 1; screen <= grid->screenCount(); ++screen) {
            grid->singleScreenSelected(screen);
            for (const QPoint& cell : grid->cellPoints()) {
                if (grid->handleDrop(mime.get(), cell, entry, Qt::CopyAction).accepted)
                    return;
            }
        }
    }
    // Reached only when every entry, screen and cell refused the drop, or when nothing was
    // placeable.
    QFAIL("no palette entry could be placed");
}

// The named widget, or every box of the tab in turn until one reaches the page.
void changeSetting(InnerWidget& page, QWidget* tab, const QString& title, const QString& name)
{
    if (!name.isEmpty()) {
        auto* w = tab->findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QVERIFY(combo->count() > 1);
            // Moves to the next item, or back one from the last, so the value always changes: a
            // box of three items at index 2 goes to 1.
            QTest::keyClick(combo, combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
        } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
            line->setFocus();
            QTest::keyClick(line, Qt::Key_End);
            QTest::keyClicks(line, QStringLiteral("7"));
        } else if (auto* box = qobject_cast<QAbstractButton*>(w)) {
            QTest::mouseClick(box, Qt::LeftButton);
        } else {
            QFAIL(qPrintable(QStringLiteral("cannot edit ") + name));
        }
        QVERIFY2(reachedPage(page, tab), qPrintable(name));
        return;
    }
    // Without a name, a box is tried only if it is visible within the tab, enabled, and has at
    // least two items; combo boxes are tried before check boxes.
    for (QComboBox* combo : tab->findChildren<QComboBox*>()) {
        if (!combo->isVisibleTo(tab) || !combo->isEnabled() || combo->count() < 2)
            continue;
        const bool down = combo->currentIndex() + 1 < combo->count();
        QTest::keyClick(combo, down ? Qt::Key_Down : Qt::Key_Up);
        if (reachedPage(page, tab))
            return;
        // A box the page does not keep is put back.
        QTest::keyClick(combo, down ? Qt::Key_Up : Qt::Key_Down);
    }
    for (QCheckBox* box : tab->findChildren<QCheckBox*>()) {
        if (!box->isVisibleTo(tab) || !box->isEnabled())
            continue;
        box->click();
        if (reachedPage(page, tab))
            return;
        // The second click undoes a check box the page does not keep, so only the box that reached
        // the page stays changed.
        box->click();
    }
    QFAIL(qPrintable(QStringLiteral("no box of the tab changes the page: ") + title));
}

// The first two entries of an ordered list of boxes trade places.
void swapOrder(InnerWidget& page, QWidget* tab, const QString& prefix)
{
    auto* first = tab->findChild<QComboBox*>(prefix + QLatin1Char('0'));
    auto* second = tab->findChild<QComboBox*>(prefix + QLatin1Char('1'));
    QVERIFY(first && second);
    // The two boxes must hold adjacent choices, the second after the first: indices 0 and 1 become
    // 1 and 0 after the two key clicks.
    QCOMPARE(second->currentIndex(), first->currentIndex() + 1);
    QTest::keyClick(first, Qt::Key_Down);
    QTest::keyClick(second, Qt::Key_Up);
    QCOMPARE(second->currentIndex() + 1, first->currentIndex());
    QVERIFY(reachedPage(page, tab));
}

void pickPicture(InnerWidget& page, ScriptedPrompt& prompt, QWidget* tab, const QString& name)
{
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("picked.png"));
    // A plain picture with a yellow block is written to picked.png in the working directory and
    // offered as the dialog's answer.
    QImage picture(480, 272, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 160));
    QPainter(&picture).fillRect(20, 20, 120, 60, Qt::yellow);
    QVERIFY(picture.save(path));
    auto* button = tab->findChild<QAbstractButton*>(name);
    QVERIFY2(button, qPrintable(name));
    prompt.fileNames.enqueue(path);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(prompt.fileNames.isEmpty());
    QVERIFY(reachedPage(page, tab));
}

} // namespace

const QList<ProductRun>& productRuns()
{
    using K = EditKind;
    const auto menu = [] { return TabEdit{QStringLiteral("App Setting"), K::ReorderMenu, {}}; };
    const auto box = [](const char* tab) { return TabEdit{QLatin1String(tab), K::ChangeSetting, {}}; };
    const auto icon = [] { return TabEdit{QStringLiteral("Layout Setting"), K::PlaceIcon, {}}; };
    const auto order = [] {
        return TabEdit{QStringLiteral("Widget Setting"), K::SwapOrder, QStringLiteral("orderBox")};
    };
    const auto wallpaper = [] {
        return TabEdit{QStringLiteral("Screen Setting"), K::PickPicture, QStringLiteral("pushButton")};
    };
    // Built once, on first call. chooserId matches the product's place in the chooser. Tab titles
    // are compared with tabText as written, so a literal ampersand appears doubled.
    static const QList<ProductRun> runs{
        {QStringLiteral("halvic"),
         0,
         {menu(), box("Contacts Setting"), icon(), wallpaper(), box("Language&&keybord"), order()},
         true},
        {QStringLiteral("gorvid"),
         1,
         {menu(), box("Contacts Setting"), box("System Setting"), box("Peripheral Setting")},
         true},
        {QStringLiteral("esquin"),
         2,
         {menu(), box("Contacts Setting"), icon(), wallpaper(), box("Screensaver Setting"),
          box("Language&&keybord"), box("TaskBar Setting"), order()},
         true},
        {QStringLiteral("fenzic"),
         3,
         {menu(), box("Contacts Setting"), icon(), wallpaper(), box("Screensaver Setting"),
          box("Language&&keybord"), box("TaskBar Setting"), order()},
         true},
        {QStringLiteral("delmor"),
         4,
         {menu(), box("Contacts Setting"), icon(), wallpaper(), box("Screensaver Setting"),
          box("Language&&keybord"),
          TabEdit{QStringLiteral("Other Setting"), K::SwapOrder, QStringLiteral("orderBox")}},
         true},
        {QStringLiteral("corvad"),
         5,
         {menu(), box("Phonebook Setting"), box("Call Setting"), wallpaper(), box("Screensaver Setting"),
          box("Maintenance Setting")},
         false},
        {QStringLiteral("askel"),
         6,
         {menu(), box("Layout Setting"), box("Phonebook Setting"), box("Screen Display Setting"),
          box("Maintenance Setting")},
         false},
    };
    return runs;
}

const ProductRun& productRun(const QString& name)
{
    for (const ProductRun& run : productRuns()) {
        if (run.name == name)
            return run;
    }
    // qFatal ends the program, so an unknown name never returns.
    qFatal("no product %s", qPrintable(name));
}

QWidget* tabNamed(InnerWidget& page, const QString& title)
{
    for (int i = 0; i < page.tabWidget->count(); ++i) {
        if (page.tabWidget->tabText(i) == title)
            return page.tabWidget->widget(i);
    }
    return nullptr;
}

void applyEdit(InnerWidget& page, ScriptedPrompt& prompt, const TabEdit& edit)
{
    QWidget* tab = tabNamed(page, edit.tab);
    QVERIFY2(tab, qPrintable(edit.tab));
    QVERIFY2(page.tabWidget->isTabEnabled(page.tabWidget->indexOf(tab)), qPrintable(edit.tab));
    // Made current so its widgets become visible; reorderMenu needs its tree on screen to click
    // it.
    page.tabWidget->setCurrentWidget(tab);
    switch (edit.kind) {
    case EditKind::ReorderMenu:
        reorderMenu(page, tab);
        break;
    case EditKind::PlaceIcon:
        placeIcon(tab);
        break;
    case EditKind::ChangeSetting:
        changeSetting(page, tab, edit.tab, edit.widget);
        // These helpers end with their own reachedPage check, so they skip the shared one below.
        return;
    case EditKind::PickPicture:
        pickPicture(page, prompt, tab, edit.widget);
        return;
    case EditKind::SwapOrder:
        swapOrder(page, tab, edit.widget);
        return;
    }
    // Skipped after a failed helper, so only the first failure is reported.
    if (!QTest::currentTestFailed())
        QVERIFY2(reachedPage(page, tab), qPrintable(edit.tab));
}

TabEdit settingEdit(const ProductRun& run)
{
    for (const TabEdit& e : run.edits) {
        if (e.kind == EditKind::ChangeSetting)
            return e;
    }
    // The empty edit has an empty tab title and the zero kind, ReorderMenu, so the title, not the
    // kind, tells that no such edit exists.
    return {};
}

QAbstractButton* pictureBrowseButton(QWidget* tab)
{
    if (auto* askel = tab->findChild<Askel_ScreenDisplayWidget*>()) {
        // Choosing the customised background is a side effect of finding the button, done before
        // the caller clicks it.
        askel->backgroundComboBox->setCurrentIndex(Askel_ScreenDisplayWidget::CustomizedBackground);
        return askel->picturePushButton;
    }
    // Any other tab's Browse button is found by its object name, searching all descendants.
    return tab->findChild<QAbstractButton*>(QStringLiteral("pushButton"));
}
