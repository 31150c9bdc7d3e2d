// The property panel of every product's menu editor, driven through the main
// window as a user drives it: whichever way another entry becomes current
// (an arrow key, a right click, a drag, a click on its check box), the panel
// shows that entry, and what the user types there lands in it and in no
// other entry. Showing an entry is no edit: the page stays saved.

#include "AskelMenuColumn.h"
#include "AskelMenuPanel.h"
#include "AppTreeWidget.h"
#include "Askel_MenuWidget.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "Menu.h"
#include "MenuColumn.h"
#include "MenuEditor.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "ProductEdits.h"
#include "ProductWindow.h"
#include "ScriptedPrompt.h"
#include "Setting.h"
#include "TestMain.h"
#include "TreeClicks.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <memory>

namespace {

enum class Move { ArrowKey, RightClick, Drag, CheckBoxClick };

} // namespace

Q_DECLARE_METATYPE(Move)

namespace {

// One editor as the test sees it: the tree, one line edit of the panel and
// the column it writes, which entries offer that line edit, and the type
// buttons of links.
struct MenuUnderTest
{
    QTreeWidget* tree = nullptr;
    QLineEdit* edit = nullptr;
    int column = -1;
    int kindColumn = KindColumn;
    int typeColumn = TypeColumn;
    QString plainKind = QStringLiteral("item");
    QRadioButton* normal = nullptr;
    QRadioButton* zylapp = nullptr;
};

MenuUnderTest menuUnderTest(QWidget* tab)
{
    MenuUnderTest m;
    if (auto* editor = tab->findChild<MenuEditor*>()) {
        m.tree = editor->treeWidget();
        m.edit = editor->panel().lineEditArg;
        m.column = ArgColumn;
        m.normal = editor->panel().radioButtonNormal;
        m.zylapp = editor->panel().radioButtonZylapp;
    } else if (auto* menu = tab->findChild<Menu*>()) {
        m.tree = menu->treeWidget;
        m.edit = menu->lineEditDisplayName;
        m.column = DisplayNameColumn;
        m.normal = menu->radioButtonNormal;
        m.zylapp = menu->radioButtonZylapp;
    } else if (auto* askel = tab->findChild<Askel_MenuWidget*>()) {
        m.tree = askel->treeWidget();
        m.edit = askel->panel()->displayNameLineEdit;
        m.column = AskelColumn::DisplayName;
        m.kindColumn = AskelColumn::Kind;
        m.typeColumn = AskelColumn::Type;
        m.normal = askel->panel()->normalRadioButton;
        m.zylapp = askel->panel()->zylappRadioButton;
    }
    return m;
}

// Two shown built-in entries, the second just below the first at the top
// level.
bool findPair(const MenuUnderTest& m, QTreeWidgetItem** a, QTreeWidgetItem** b)
{
    const auto fits = [&m](QTreeWidgetItem* row) {
        return row && !row->parent() && row->childCount() == 0 && row->checkState(0) == Qt::Checked &&
               row->text(m.kindColumn) == m.plainKind;
    };
    for (int i = 0; i + 1 < m.tree->topLevelItemCount(); ++i) {
        if (fits(m.tree->topLevelItem(i)) && fits(m.tree->topLevelItem(i + 1))) {
            *a = m.tree->topLevelItem(i);
            *b = m.tree->topLevelItem(i + 1);
            return true;
        }
    }
    return false;
}

// Every entry's values, but for except.
QStringList treeValues(QTreeWidget* tree, const QTreeWidgetItem* except)
{
    QStringList out;
    for (QTreeWidgetItem* row : MenuRow::preorder(tree->invisibleRootItem())) {
        if (row == except)
            continue;
        QStringList texts;
        for (int c = 0; c < tree->columnCount(); ++c)
            texts << row->text(c);
        out << texts.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace

class TestMenuPanelProducts : public QObject
{
    Q_OBJECT

    ScriptedPrompt* prompt = nullptr;
    std::unique_ptr<MainWindow> window;
    Setting* menuPage = nullptr;
    MenuUnderTest menu;

    InnerWidget* page() const { return window->topMenuManager->innerWidget; }

    // The product's window with its menu tab shown.
    void openMenuTab(int id)
    {
        window.reset(openProductWindow(id));
        QVERIFY(window);
        QWidget* tab = tabNamed(*page(), QStringLiteral("App Setting"));
        QVERIFY(tab);
        page()->tabWidget->setCurrentWidget(tab);
        QCoreApplication::processEvents();
        for (Setting* s : qAsConst(page()->settings)) {
            if (s->settingWidget == tab)
                menuPage = s;
        }
        QVERIFY(menuPage);
        menu = menuUnderTest(tab);
        QVERIFY(menu.tree && menu.edit);
    }
    bool showsPanel() const { return menu.edit->isVisibleTo(window.get()); }
    // The menu tab of product id and two shown entries, one below the other,
    // whose panel values are "value-A" and "value-B", as a package would
    // give them: the saved page is the start. Both stay null when the test
    // failed or was skipped (a product whose menu shows no panel).
    void openPairWithValues(int id, QTreeWidgetItem** a, QTreeWidgetItem** b)
    {
        openMenuTab(id);
        if (QTest::currentTestFailed())
            return;
        if (!showsPanel())
            QSKIP("this product's menu shows no property panel");
        QTreeWidgetItem* first = nullptr;
        QTreeWidgetItem* second = nullptr;
        QVERIFY(findPair(menu, &first, &second));
        first->setText(menu.column, QStringLiteral("value-A"));
        second->setText(menu.column, QStringLiteral("value-B"));
        *a = first;
        *b = second;
    }

private slots:
    void initTestCase() { QVERIFY(installProgramFiles()); }
    void init() { prompt = new ScriptedPrompt; }
    void cleanup()
    {
        if (window) {
            prompt->answers.enqueue(QMessageBox::Discard);
            window.reset();
        }
        menuPage = nullptr;
        delete prompt;
    }

    void panelFollowsTheCurrentEntry_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<Move>("move");
        const std::pair<const char*, Move> moves[] = {{"arrow key", Move::ArrowKey},
                                                      {"right click", Move::RightClick},
                                                      {"drag", Move::Drag},
                                                      {"check box", Move::CheckBoxClick}};
        for (int id = 0; id < kProductCount; ++id) {
            for (const auto& [name, move] : moves)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kChooserProducts[id]),
                                                                     QLatin1String(name))))
                    << id << move;
        }
    }
    void panelFollowsTheCurrentEntry()
    {
        QFETCH(int, id);
        QFETCH(Move, move);
        QTreeWidgetItem* a = nullptr;
        QTreeWidgetItem* b = nullptr;
        openPairWithValues(id, &a, &b);
        if (!b)
            return;
        if (move == Move::CheckBoxClick)
            b->setCheckState(0, Qt::Unchecked);
        clickRow(menu.tree, a);
        QCOMPARE(menu.tree->currentItem(), a);
        QCOMPARE(menu.edit->text(), QStringLiteral("value-A"));
        // A click may run the entry's rules, an edit: the saved page is the
        // start.
        QVERIFY(menuPage->saveResult());
        QVERIFY(menuPage->isSaved());

        switch (move) {
        case Move::ArrowKey:
            QTest::keyClick(menu.tree, Qt::Key_Down);
            break;
        case Move::RightClick:
            clickRow(menu.tree, b, Qt::RightButton);
            break;
        case Move::Drag: {
            // The press that starts the drag, then the drop above A.
            const QPoint from = rowTextPoint(menu.tree, b);
            QTest::mousePress(menu.tree->viewport(), Qt::LeftButton, Qt::NoModifier, from);
            std::unique_ptr<QMimeData> mime(
                menu.tree->model()->mimeData(menu.tree->selectionModel()->selectedIndexes()));
            const QRect target = menu.tree->visualItemRect(a);
            QVERIFY(static_cast<MenuTreeWidget*>(menu.tree)->handleDrop(
                mime.get(), QPoint(target.center().x(), target.top() + 1), menu.tree));
            QTest::mouseRelease(menu.tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                                rowTextPoint(menu.tree, b));
            QCOMPARE(menu.tree->indexOfTopLevelItem(b) + 1, menu.tree->indexOfTopLevelItem(a));
            break;
        }
        case Move::CheckBoxClick:
            clickRowCheckBox(menu.tree, b);
            QCOMPARE(b->checkState(0), Qt::Checked);
            break;
        }
        QCOMPARE(menu.tree->currentItem(), b);
        QCOMPARE(menu.edit->text(), QStringLiteral("value-B"));
        QVERIFY(menu.edit->isEnabled());
        // Only the check box and the drop are edits.
        if (move == Move::ArrowKey || move == Move::RightClick)
            QVERIFY(menuPage->isSaved());

        const QStringList others = treeValues(menu.tree, b);
        menu.edit->selectAll();
        QTest::keyClicks(menu.edit, QStringLiteral("typed"));
        QCOMPARE(b->text(menu.column), QStringLiteral("typed"));
        QCOMPARE(a->text(menu.column), QStringLiteral("value-A"));
        QCOMPARE(treeValues(menu.tree, b), others);
        QVERIFY(!menuPage->isSaved());
    }

    // Clicks that only look at entries, shown or hidden, current or not,
    // change nothing: the page stays saved, and Back To Top asks nothing.
    void lookingAtEntriesIsNoEdit_data() { addProductRows(); }
    void lookingAtEntriesIsNoEdit()
    {
        QFETCH(int, id);
        openMenuTab(id);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(page()->allSaved());
        QTreeWidgetItem* a = nullptr;
        QTreeWidgetItem* b = nullptr;
        QVERIFY(findPair(menu, &a, &b));
        QTreeWidgetItem* hidden = nullptr;
        for (QTreeWidgetItem* row : MenuRow::preorder(menu.tree->invisibleRootItem())) {
            if (!hidden && row->checkState(0) == Qt::Unchecked)
                hidden = row;
        }
        for (QTreeWidgetItem* row : {a, b, b, hidden}) {
            if (!row)
                continue;
            clickRow(menu.tree, row);
            QCOMPARE(menu.tree->currentItem(), row);
            QVERIFY2(page()->allSaved(), qPrintable(row->text(0)));
        }
        QTest::keyClick(menu.tree, Qt::Key_Up);
        QVERIFY(page()->allSaved());
        prompt->clear();
        window->onAction(window->backToTopAct);
        QCOMPARE(prompt->texts(QStringLiteral("question")), QStringList());
        QCOMPARE(window->centralWidget(), window->topMenuManager->topWidget());
    }

    // An entry hidden by a click on its check box becomes current and shows
    // its own values, greyed, not those of the entry shown before.
    void hiddenEntryShowsItsOwnValues_data() { addProductRows(); }
    void hiddenEntryShowsItsOwnValues()
    {
        QFETCH(int, id);
        QTreeWidgetItem* a = nullptr;
        QTreeWidgetItem* b = nullptr;
        openPairWithValues(id, &a, &b);
        if (!b)
            return;
        clickRow(menu.tree, a);
        QCOMPARE(menu.edit->text(), QStringLiteral("value-A"));
        clickRowCheckBox(menu.tree, b);
        QCOMPARE(b->checkState(0), Qt::Unchecked);
        QCOMPARE(menu.tree->currentItem(), b);
        QCOMPARE(menu.edit->text(), QStringLiteral("value-B"));
        QVERIFY(!menu.edit->isEnabled());

        // Shown again, it is edited as before.
        clickRowCheckBox(menu.tree, b);
        QCOMPARE(b->checkState(0), Qt::Checked);
        QCOMPARE(menu.edit->text(), QStringLiteral("value-B"));
        QVERIFY(menu.edit->isEnabled());
    }

    // A link without a type, as a new one, shows neither type: the buttons
    // never carry the type of the link shown before into it.
    void untypedLinkShowsNoType_data() { addProductRows(); }
    void untypedLinkShowsNoType()
    {
        QFETCH(int, id);
        openMenuTab(id);
        if (QTest::currentTestFailed())
            return;
        if (!showsPanel())
            QSKIP("this product's menu shows no property panel");
        QVERIFY(menu.normal && menu.zylapp);
        QTreeWidgetItem* a = nullptr;
        QTreeWidgetItem* b = nullptr;
        QVERIFY(findPair(menu, &a, &b));
        for (QTreeWidgetItem* row : {a, b})
            row->setText(menu.kindColumn, QStringLiteral("link"));
        a->setText(menu.typeColumn, QStringLiteral("zylapp"));
        clickRow(menu.tree, a);
        QVERIFY(menu.zylapp->isChecked());
        QVERIFY(menuPage->saveResult());
        QTest::keyClick(menu.tree, Qt::Key_Down);
        QCOMPARE(menu.tree->currentItem(), b);
        QVERIFY(menu.zylapp->isEnabled());
        QVERIFY(!menu.zylapp->isChecked());
        QVERIFY(!menu.normal->isChecked());
        QVERIFY(menuPage->isSaved());

        // A click on a type gives the link that type, and only that link.
        menu.normal->click();
        QCOMPARE(b->text(menu.typeColumn), QStringLiteral("normal"));
        QCOMPARE(a->text(menu.typeColumn), QStringLiteral("zylapp"));
        QVERIFY(!menuPage->isSaved());
    }
};

VC_TEST_MAIN(TestMenuPanelProducts)
#include "tst_MenuPanelProducts.moc"
