// The screen page list, the soft-key panel and the bench bar of the Fenzic
// layout editor.

#include "Fenzic_LayoutConfigWidget.h"
#include "Fenzic_PanelWidget.h"
#include "Fenzic_ScrollWidget.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// Texts of the visible thumbnails, "+" for the add entry, "*" marks the pressed one, "^" the home badge.
QStringList thumbnails(const Fenzic_ScrollWidget& list)
{
    // Walks the five thumbnail slots in order and skips hidden ones. A slot whose label carries a
    // pixmap is the add entry and reads "+"; any other slot reads its own text. The marks are
    // appended in a fixed order, so a selected home screen reads "1*^".
    QStringList result;
    for (int i = 0; i < 5; ++i) {
        QLabel* label = list.screenLabel(i);
        if (label->isHidden())
            continue;
        // The add entry is recognised only by having a picture. If a numbered thumbnail ever got a
        // pixmap, it would read "+" here.
        QString text = label->pixmap(Qt::ReturnByValue).isNull() ? label->text() : QStringLiteral("+");
        // The pressed state is detected by the stylesheet text alone, so renaming that style in
        // the widget changes what this helper reports.
        if (label->styleSheet().contains(QLatin1String("layout_screen_pressed")))
            text += QLatin1Char('*');
        // The home badge is a single label that is reparented onto the home thumbnail, so its
        // parent names the home screen. The null check covers a list that has no badge label.
        if (list.homeMarkLabel() && list.homeMarkLabel()->parent() == label)
            text += QLatin1Char('^');
        result << text;
    }
    return result;
}

// Sends only a press to the slot's label, with no release. The tests below therefore expect the
// press by itself to select a screen or add one.
void press(Fenzic_ScrollWidget& list, int thumbnail, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(list.screenLabel(thumbnail), button);
}

} // namespace

class TestFenzicPageListLayout : public QObject
{
    Q_OBJECT

private slots:
    // A new list holds screens 1 to 4 plus the add entry on one page. Screen 1 is selected, screen
    // 2 is home, both arrows are off and the saved flag is set. The geometry checks pin exact
    // pixel positions, so moving any widget breaks them.
    void newList()
    {
        Fenzic_ScrollWidget list(nullptr);
        QCOMPARE(thumbnails(list), (QStringList{"1*", "2^", "3", "4", "+"}));
        QVERIFY(!list.upButton()->isEnabled());
        QVERIFY(!list.downButton()->isEnabled());
        QVERIFY(list.isSaved());
        QCOMPARE(list.screenLabel(2)->geometry(), QRect(14, 202, 113, 42));
        QCOMPARE(list.markHomeButton()->text(), QStringLiteral("HomePage"));
        QCOMPARE(list.markHomeButton()->objectName(), QStringLiteral("homepage"));
        QCOMPARE(list.removePageButton()->text(), QStringLiteral("Delete"));
        QCOMPARE(list.upButton()->geometry(), QRect(60, 57, 24, 12));
    }

    void selectingAScreen()
    {
        Fenzic_ScrollWidget list(nullptr);
        // realScreenSelected carries the 1-based screen number: slot 2 gives screen 3.
        QSignalSpy selected(&list, &Fenzic_ScrollWidget::realScreenSelected);
        press(list, 2);
        QCOMPARE(selected.takeFirst().at(0).toInt(), 3);
        QCOMPARE(thumbnails(list), (QStringList{"1", "2^", "3*", "4", "+"}));
        // A right-button press emits nothing and keeps the selection. Selecting alone leaves the
        // saved flag set.
        press(list, 0, Qt::RightButton);
        QVERIFY(selected.isEmpty());
        QCOMPARE(list.selectedScreen(), 3);
        QVERIFY(list.isSaved());
    }

    void addingScreens()
    {
        Fenzic_ScrollWidget list(nullptr);
        QStringList order;
        // Both signals log into one list so the test can check their order. addNewPage must come
        // before the selection of the new screen.
        connect(&list, &Fenzic_ScrollWidget::addNewPage, this, [&] { order << QStringLiteral("add"); });
        connect(&list, &Fenzic_ScrollWidget::realScreenSelected, this,
                [&](int n) { order << QStringLiteral("select %1").arg(n); });
        press(list, 4);
        QCOMPARE(order, (QStringList{"add", "select 5"}));
        // The fifth screen fills page one, which pushes the add entry to page two and enables the
        // down arrow. Adding a screen clears the saved flag.
        QCOMPARE(thumbnails(list), (QStringList{"1", "2^", "3", "4", "5*"}));
        QVERIFY(list.downButton()->isEnabled());
        QVERIFY(!list.isSaved());
        list.downButton()->click();
        QCOMPARE(thumbnails(list), (QStringList{"+"}));
        QVERIFY(list.upButton()->isEnabled());
        // After each add, the "+" moves one slot to the right, so pressing slots 0, 1, 2, 3 in
        // turn hits it every time. That takes the count from 5 to 9.
        for (int i = 0; i < 4; ++i)
            press(list, i); // each press on the add entry adds the next screen
        QCOMPARE(list.screenCount(), 9);
        QCOMPARE(thumbnails(list), (QStringList{"6", "7", "8", "9*", "+"}));
        order.clear();
        // With nine screens, the press on slot 4 adds nothing and only reselects screen 9, so nine
        // is the ceiling here.
        press(list, 4);
        QCOMPARE(list.screenCount(), 9);
        QCOMPARE(order, (QStringList{"select 9"}));
    }

    void deletingScreens()
    {
        Fenzic_ScrollWidget list(nullptr);
        QSignalSpy removed(&list, &Fenzic_ScrollWidget::removeEmptyPage);
        // Deleting screen 1 while it is selected keeps screen 1 selected.
        list.resetSaveFlag();
        list.removePageButton()->click();
        // removeEmptyPage carries the number of the deleted screen. Selection stays on 1, which
        // now holds the former screen 2.
        QCOMPARE(removed.takeFirst().at(0).toInt(), 1);
        QCOMPARE(list.selectedScreen(), 1);
        QVERIFY(!list.isSaved());
        // Screen 1 went before the home screen 2: the badge follows it to number 1.
        QCOMPARE(thumbnails(list), (QStringList{"1*^", "2", "3", "+"}));
    }

    void deletingTheHomeScreenMovesTheBadgeToOne()
    {
        Fenzic_ScrollWidget list(nullptr);
        // Screen 2 is both selected and home. After deleting it, the badge and the selection both
        // land on screen 1.
        press(list, 1);
        list.removePageButton()->click();
        QCOMPARE(list.homeScreen(), 1);
        QCOMPARE(thumbnails(list), (QStringList{"1*^", "2", "3", "+"}));
    }

    void deletingTheLastOfPageTwo()
    {
        Fenzic_ScrollWidget list(nullptr);
        press(list, 4); // 5 screens
        list.downButton()->click();
        press(list, 0); // 6 screens, selected 6, page 2
        QCOMPARE(thumbnails(list), (QStringList{"6*", "+"}));
        QStringList order;
        connect(&list, &Fenzic_ScrollWidget::removeEmptyPage, this,
                [&](int n) { order << QStringLiteral("remove %1").arg(n); });
        connect(&list, &Fenzic_ScrollWidget::realScreenSelected, this,
                [&](int n) { order << QStringLiteral("select %1").arg(n); });
        // Screen 6 is alone on page two. The removal is emitted before the new selection of screen
        // 5, and the list falls back to page one, so no empty page is shown.
        list.removePageButton()->click();
        QCOMPARE(order, (QStringList{"remove 6", "select 5"}));
        QCOMPARE(list.listPage(), 1);
        QCOMPARE(thumbnails(list), (QStringList{"1", "2^", "3", "4", "5*"}));
        // With five screens, page 2 holds only the add entry; deleting from
        // there steps back as well instead of showing an empty page.
        list.downButton()->click();
        // This deletes the selected screen 5 while only the add entry is visible. The count drops
        // to four and screen 4 becomes selected.
        list.removePageButton()->click();
        QCOMPARE(list.listPage(), 1);
        QCOMPARE(thumbnails(list), (QStringList{"1", "2^", "3", "4*", "+"}));
    }

    void deleteWithOneScreen()
    {
        Fenzic_ScrollWidget list(nullptr);
        // The arguments are the screen count and then the home screen: (6, 3) below gives six
        // screens with home on 3.
        list.updateScrollLabels(1, 1);
        QSignalSpy removed(&list, &Fenzic_ScrollWidget::removeEmptyPage);
        QSignalSpy selected(&list, &Fenzic_ScrollWidget::realScreenSelected);
        // With one screen the delete button removes nothing and emits nothing, yet the saved flag
        // is still cleared.
        list.removePageButton()->click();
        QVERIFY(removed.isEmpty());
        QVERIFY(selected.isEmpty());
        QCOMPARE(list.screenCount(), 1);
        QVERIFY(!list.isSaved());
    }

    void markingHome()
    {
        Fenzic_ScrollWidget list(nullptr);
        QSignalSpy marked(&list, &Fenzic_ScrollWidget::homeScreenMarked);
        press(list, 1);
        // Marking a screen that is already home still emits and still clears the saved flag.
        list.markHomeButton()->click(); // already home
        QCOMPARE(marked.takeFirst().at(0).toInt(), 2);
        QVERIFY(!list.isSaved());
        press(list, 3);
        list.markHomeButton()->click();
        QCOMPARE(marked.takeFirst().at(0).toInt(), 4);
        QCOMPARE(thumbnails(list), (QStringList{"1", "2", "3", "4*^", "+"}));
        // Loading counts from a file does not restore the saved flag; only resetSaveFlag does.
        list.updateScrollLabels(4, 4);
        QVERIFY(!list.isSaved());
        list.resetSaveFlag();
        QVERIFY(list.isSaved());
    }

    void countsFromAFile()
    {
        Fenzic_ScrollWidget list(nullptr);
        QSignalSpy any(&list, &Fenzic_ScrollWidget::realScreenSelected);
        // Loading from a file emits no selection signal. Six screens overflow page one, so the
        // down arrow is enabled.
        list.updateScrollLabels(6, 3);
        QCOMPARE(thumbnails(list), (QStringList{"1*", "2", "3^", "4", "5"}));
        QVERIFY(list.downButton()->isEnabled());
        QVERIFY(any.isEmpty());
        // Fewer screens than the selection and page: both come back into range.
        list.downButton()->click();
        press(list, 0); // screen 6 selected on page 2
        // A count of 2 with home 7 pulls the home, the selection (6) and the page (2) back to the
        // range: home 2, selected 2, page 1.
        list.updateScrollLabels(2, 7);
        QCOMPARE(list.selectedScreen(), 2);
        QCOMPARE(list.homeScreen(), 2);
        QCOMPARE(list.listPage(), 1);
        QCOMPARE(thumbnails(list), (QStringList{"1", "2*^", "+"}));
    }

    void softKeyPanelPassesChangesOn()
    {
        Fenzic_LayoutConfigWidget panel(nullptr);
        // The combo index is passed on unchanged through signalMenuTypeChanged, and each checkbox
        // click passes on the new checked state through signalChangeLayout.
        QSignalSpy type(&panel, &Fenzic_LayoutConfigWidget::signalMenuTypeChanged);
        QSignalSpy only(&panel, &Fenzic_LayoutConfigWidget::signalChangeLayout);
        QCOMPARE(panel.softKeyTypeComboBox()->count(), 3);
        QCOMPARE(panel.softKeyTypeComboBox()->itemText(2), QStringLiteral("Both"));
        panel.softKeyTypeComboBox()->setCurrentIndex(2);
        panel.softKeyTypeComboBox()->setCurrentIndex(0);
        QCOMPARE(type.size(), 2);
        QCOMPARE(type.at(0).at(0).toInt(), 2);
        QCOMPARE(type.at(1).at(0).toInt(), 0);
        panel.onlySoftKeyCheckBox()->click();
        panel.onlySoftKeyCheckBox()->click();
        QCOMPARE(only.size(), 2);
        QCOMPARE(only.at(0).at(0).toBool(), true);
        QCOMPARE(only.at(1).at(0).toBool(), false);
    }

    void softKeyPanelTakesFileValues()
    {
        Fenzic_LayoutConfigWidget panel(nullptr);
        QSignalSpy type(&panel, &Fenzic_LayoutConfigWidget::signalMenuTypeChanged);
        QSignalSpy only(&panel, &Fenzic_LayoutConfigWidget::signalChangeLayout);
        // Index 0 and unchecked match the fresh panel, so these calls change nothing and emit
        // nothing. A file value is passed on only when it differs from the current choice.
        panel.slotParseMenuType(0);
        panel.slotParseChangeLayout(false);
        QVERIFY(type.isEmpty());
        QVERIFY(only.isEmpty());
        panel.slotParseMenuType(1);
        QCOMPARE(panel.softKeyTypeComboBox()->currentText(), QStringLiteral("Only one"));
        QCOMPARE(type.takeFirst().at(0).toInt(), 1);
        panel.slotParseChangeLayout(true);
        QCOMPARE(only.takeFirst().at(0).toBool(), true);
    }

    void languageChangeKeepsTheChoiceQuietly()
    {
        Fenzic_LayoutConfigWidget panel(nullptr);
        panel.softKeyTypeComboBox()->setCurrentIndex(2);
        panel.onlySoftKeyCheckBox()->setChecked(true);
        // The spies are created after the setup, so the emissions caused by the setup are not
        // counted.
        QSignalSpy type(&panel, &Fenzic_LayoutConfigWidget::signalMenuTypeChanged);
        QSignalSpy only(&panel, &Fenzic_LayoutConfigWidget::signalChangeLayout);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&panel, &change);
        QCOMPARE(panel.softKeyTypeComboBox()->currentIndex(), 2);
        QCOMPARE(panel.softKeyTypeComboBox()->count(), 3);
        QVERIFY(panel.onlySoftKeyCheckBox()->isChecked());
        // The refill passes through -1 and 0; the grid must not take those as edits.
        QVERIFY(type.isEmpty());
        QVERIFY(only.isEmpty());
    }

    void benchBar()
    {
        Fenzic_PanelWidget bar(nullptr);
        // The bar has a fixed size. addWidget emits 1 and addIcon emits 0.
        QCOMPARE(bar.size(), QSize(542, 24));
        QCOMPARE(bar.addIconButton()->text(), QStringLiteral("Add Icon"));
        QCOMPARE(bar.addWidgetButton()->geometry(), QRect(82, 0, 100, 24));
        QSignalSpy bench(&bar, &Fenzic_PanelWidget::workBenchChanged);
        bar.addWidgetButton()->click();
        // A repeated click on the same button emits again, even though the value is unchanged.
        bar.addWidgetButton()->click();
        bar.addIconButton()->click();
        QCOMPARE(bench.size(), 3);
        QCOMPARE(bench.at(0).at(0).toInt(), 1);
        QCOMPARE(bench.at(1).at(0).toInt(), 1);
        QCOMPARE(bench.at(2).at(0).toInt(), 0);
        // Called directly, without a button behind it, it says nothing.
        QVERIFY(QMetaObject::invokeMethod(&bar, "sendBenchChangeSignal"));
        QCOMPARE(bench.size(), 3);
    }
};

VC_TEST_MAIN(TestFenzicPageListLayout)
#include "tst_FenzicPageListLayout.moc"
