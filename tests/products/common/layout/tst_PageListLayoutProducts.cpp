// The small parts of each product's layout editor: the screen page list,
// the soft-key options and the bench bar, as the product's classes build
// them. A row of each table is one product (LayoutProducts.h).

#include "LayoutProducts.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// Reads the "product" column of the current data row, so it works only inside a test function
// whose _data function adds that column, as addProductColumn and addProductRows do; the caller
// owns the returned list.
std::unique_ptr<ScreenListWidget> newPageList()
{
    QFETCH(QString, product);
    return layoutProduct(product).newPageList();
}

// Texts of the visible thumbnails, "+" for the add entry, "*" marks the pressed one, "^" the home badge.
QStringList thumbnails(const ScreenListWidget& list)
{
    QStringList result;
    // The list has five thumbnail slots, 0 to 4; hidden slots are skipped, so the result is
    // shorter when fewer entries show, as in {"+"} for a page that holds only the add entry.
    for (int i = 0; i < 5; ++i) {
        QLabel* label = list.screenLabel(i);
        if (label->isHidden())
            continue;
        // A label that carries a pixmap is taken to be the add entry; every other label is read by
        // its text, which is the screen number.
        QString text = label->pixmap(Qt::ReturnByValue).isNull() ? label->text() : QStringLiteral("+");
        // Only the stylesheet shows which thumbnail is pressed, so a change to the name
        // "layout_screen_pressed" in the widget would make every "*" disappear here.
        if (label->styleSheet().contains(QLatin1String("layout_screen_pressed")))
            text += QLatin1Char('*');
        // homeMarkLabel is checked for null before its parent is compared; the badge is found by
        // which thumbnail label it is a child of.
        if (list.homeMarkLabel() && list.homeMarkLabel()->parent() == label)
            text += QLatin1Char('^');
        result << text;
    }
    return result;
}

// Sends only a mouse press, with no release, to the thumbnail's label; the tests below expect a
// press alone to select a screen or add one. Right-button presses are tested to do nothing.
void press(ScreenListWidget& list, int thumbnail, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(list.screenLabel(thumbnail), button);
}

} // namespace

class TestPageListLayoutProducts : public QObject
{
    Q_OBJECT

private slots:
    // Only fenzic places its column lower: its first thumbnail is at y 102 and its arrows at 57
    // and 386, where the other products use 72, 47 and 326. Halvic alone starts with the home
    // badge on screen 1.
    void newList_data()
    {
        addProductColumn();
        QTest::addColumn<QRect>("firstThumbnail");
        QTest::addColumn<QRect>("up");
        QTest::addColumn<QRect>("down");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("fenzic") << "fenzic" << QRect(14, 102, 113, 42) << QRect(60, 57, 24, 12)
                                << QRect(60, 386, 24, 12) << QStringList{"1*", "2^", "3", "4", "+"};
        QTest::newRow("esquin") << "esquin" << QRect(14, 72, 113, 42) << QRect(60, 47, 24, 12)
                                << QRect(60, 326, 24, 12) << QStringList{"1*", "2^", "3", "4", "+"};
        QTest::newRow("halvic") << "halvic" << QRect(14, 72, 113, 42) << QRect(60, 47, 24, 12)
                                << QRect(60, 326, 24, 12) << QStringList{"1*^", "2", "3", "4", "+"};
        QTest::newRow("gorvid") << "gorvid" << QRect(14, 72, 113, 42) << QRect(60, 47, 24, 12)
                                << QRect(60, 326, 24, 12) << QStringList{"1*", "2^", "3", "4", "+"};
        QTest::newRow("delmor") << "delmor" << QRect(14, 72, 113, 42) << QRect(60, 47, 24, 12)
                                << QRect(60, 326, 24, 12) << QStringList{"1*", "2^", "3", "4", "+"};
    }
    void newList()
    {
        QFETCH(QRect, firstThumbnail);
        // A fresh list has four screens and the add entry in the fifth slot; screen 1 is selected
        // and the list counts as saved.
        const auto list = newPageList();
        QTEST(thumbnails(*list), "shown");
        QVERIFY(!list->upButton()->isEnabled());
        QVERIFY(!list->downButton()->isEnabled());
        QVERIFY(list->isSaved());
        QCOMPARE(list->screenLabel(0)->geometry(), firstThumbnail);
        // Slots are 50 pixels apart vertically, so slot 2 is 100 and slot 4 is 200 below slot 0;
        // for fenzic that is y 102, 202 and 302.
        QCOMPARE(list->screenLabel(2)->geometry(), firstThumbnail.translated(0, 100));
        QCOMPARE(list->screenLabel(4)->geometry(), firstThumbnail.translated(0, 200));
        QTEST(list->upButton()->geometry(), "up");
        QTEST(list->downButton()->geometry(), "down");
        // The HomePage and Delete buttons have the same geometry, text and object name in every
        // product.
        QCOMPARE(list->markHomeButton()->geometry(), QRect(5, 5, 73, 35));
        QCOMPARE(list->removePageButton()->geometry(), QRect(85, 5, 51, 35));
        QCOMPARE(list->markHomeButton()->text(), QStringLiteral("HomePage"));
        QCOMPARE(list->markHomeButton()->objectName(), QStringLiteral("homepage"));
        QCOMPARE(list->removePageButton()->text(), QStringLiteral("Delete"));
    }

    // Only products whose home badge starts on screen 2 are included, because the expected
    // thumbnails below have "2^".
    void selectingAScreen_data() { addProductRows(homeStartsOnTwo); }
    void selectingAScreen()
    {
        const auto list = newPageList();
        QSignalSpy selected(list.get(), &ScreenListWidget::realScreenSelected);
        // Thumbnail slot 2 is screen 3: realScreenSelected carries the 1-based screen number, not
        // the slot.
        press(*list, 2);
        QCOMPARE(selected.takeFirst().at(0).toInt(), 3);
        QCOMPARE(thumbnails(*list), (QStringList{"1", "2^", "3*", "4", "+"}));
        // A right-button press neither selects nor emits anything, and selecting a screen is not
        // an edit, so the list stays saved.
        press(*list, 0, Qt::RightButton);
        QVERIFY(selected.isEmpty());
        QCOMPARE(list->selectedScreen(), 3);
        QVERIFY(list->isSaved());
    }

    void addingScreens_data() { addProductRows(homeStartsOnTwo); }
    void addingScreens()
    {
        const auto list = newPageList();
        QStringList order;
        connect(list.get(), &ScreenListWidget::addNewPage, this, [&] { order << QStringLiteral("add"); });
        connect(list.get(), &ScreenListWidget::realScreenSelected, this,
                [&](int n) { order << QStringLiteral("select %1").arg(n); });
        // Pressing the add entry emits addNewPage before realScreenSelected for the new screen 5.
        // With five screens the first page is full, so the add entry moves to page 2, the down
        // arrow turns on and the list becomes unsaved.
        press(*list, 4);
        QCOMPARE(order, (QStringList{"add", "select 5"}));
        QCOMPARE(thumbnails(*list), (QStringList{"1", "2^", "3", "4", "5*"}));
        QVERIFY(list->downButton()->isEnabled());
        QVERIFY(!list->isSaved());
        list->downButton()->click();
        QCOMPARE(thumbnails(*list), (QStringList{"+"}));
        QVERIFY(list->upButton()->isEnabled());
        // On page 2 the add entry moves one slot right with each press: the press in slot 0 adds
        // screen 6, the press in slot 1 adds screen 7, and so on up to screen 9.
        for (int i = 0; i < 4; ++i)
            press(*list, i); // each press on the add entry adds the next screen
        QCOMPARE(list->screenCount(), 9);
        QCOMPARE(thumbnails(*list), (QStringList{"6", "7", "8", "9*", "+"}));
        order.clear();
        // With nine screens the add entry no longer adds: the press only emits realScreenSelected
        // for screen 9 and the count stays at 9.
        press(*list, 4);
        QCOMPARE(list->screenCount(), 9);
        QCOMPARE(order, (QStringList{"select 9"}));
    }

    void deletingScreens_data() { addProductRows(deletesAnyScreen); }
    void deletingScreens()
    {
        const auto list = newPageList();
        QSignalSpy removed(list.get(), &ScreenListWidget::removeEmptyPage);
        // Deleting screen 1 while it is selected keeps screen 1 selected.
        list->resetSaveFlag();
        list->removePageButton()->click();
        // removeEmptyPage carries the 1-based number of the deleted screen; three screens remain
        // afterwards.
        QCOMPARE(removed.takeFirst().at(0).toInt(), 1);
        QCOMPARE(list->selectedScreen(), 1);
        QVERIFY(!list->isSaved());
        // Screen 1 went before the home screen 2: the badge follows it to number 1.
        QCOMPARE(thumbnails(*list), (QStringList{"1*^", "2", "3", "+"}));
    }

    void deletingTheHomeScreenMovesTheBadgeToOne_data() { addProductRows(deletesAnyScreen); }
    void deletingTheHomeScreenMovesTheBadgeToOne()
    {
        const auto list = newPageList();
        // Slot 1 selects screen 2, which is the home screen, so the deletion has to move both the
        // selection and the badge.
        press(*list, 1);
        list->removePageButton()->click();
        QCOMPARE(list->homeScreen(), 1);
        QCOMPARE(thumbnails(*list), (QStringList{"1*^", "2", "3", "+"}));
    }

    void deletingTheLastOfPageTwo_data() { addProductRows(deletesAnyScreen); }
    void deletingTheLastOfPageTwo()
    {
        const auto list = newPageList();
        // The first press adds screen 5 and fills page 1. The press in slot 0 of page 2 adds
        // screen 6, which leaves page 2 with screen 6 and the add entry.
        press(*list, 4); // 5 screens
        list->downButton()->click();
        press(*list, 0); // 6 screens, selected 6, page 2
        QCOMPARE(thumbnails(*list), (QStringList{"6*", "+"}));
        QStringList order;
        connect(list.get(), &ScreenListWidget::removeEmptyPage, this,
                [&](int n) { order << QStringLiteral("remove %1").arg(n); });
        connect(list.get(), &ScreenListWidget::realScreenSelected, this,
                [&](int n) { order << QStringLiteral("select %1").arg(n); });
        // The removal is announced before the new selection, and the list returns to page 1
        // because page 2 would be left holding only the add entry.
        list->removePageButton()->click();
        QCOMPARE(order, (QStringList{"remove 6", "select 5"}));
        QCOMPARE(list->listPage(), 1);
        QCOMPARE(thumbnails(*list), (QStringList{"1", "2^", "3", "4", "5*"}));
        // With five screens, page 2 holds only the add entry; deleting from
        // there steps back as well instead of showing an empty page.
        list->downButton()->click();
        // The selected screen 5 is deleted from page 2. Screen 4 becomes selected and the add
        // entry returns to slot 4 of page 1.
        list->removePageButton()->click();
        QCOMPARE(list->listPage(), 1);
        QCOMPARE(thumbnails(*list), (QStringList{"1", "2^", "3", "4*", "+"}));
    }

    void deleteWithOneScreen_data() { addProductRows(); }
    void deleteWithOneScreen()
    {
        const auto list = newPageList();
        // The first argument is the screen count and the second is the home screen, as
        // countsFromAFile shows; here the list is reduced to a single screen.
        list->updateScrollLabels(1, 1);
        QSignalSpy removed(list.get(), &ScreenListWidget::removeEmptyPage);
        QSignalSpy selected(list.get(), &ScreenListWidget::realScreenSelected);
        // With only one screen, delete emits no signal and keeps the screen, but the list still
        // reports unsaved afterwards.
        list->removePageButton()->click();
        QVERIFY(removed.isEmpty());
        QVERIFY(selected.isEmpty());
        QCOMPARE(list->screenCount(), 1);
        QVERIFY(!list->isSaved());
    }

    void markingHome_data() { addProductRows(); }
    void markingHome()
    {
        const auto list = newPageList();
        QSignalSpy marked(list.get(), &ScreenListWidget::homeScreenMarked);
        press(*list, 1);
        // Marking the screen that is already home still emits homeScreenMarked and makes the list
        // unsaved.
        list->markHomeButton()->click(); // already home
        QCOMPARE(marked.takeFirst().at(0).toInt(), 2);
        QVERIFY(!list->isSaved());
        press(*list, 3);
        list->markHomeButton()->click();
        QCOMPARE(marked.takeFirst().at(0).toInt(), 4);
        QCOMPARE(thumbnails(*list), (QStringList{"1", "2", "3", "4*^", "+"}));
        // Loading counts does not make the list saved again; only resetSaveFlag does.
        list->updateScrollLabels(4, 4);
        QVERIFY(!list->isSaved());
        list->resetSaveFlag();
        QVERIFY(list->isSaved());
    }

    void countsFromAFile_data() { addProductRows(); }
    void countsFromAFile()
    {
        const auto list = newPageList();
        QSignalSpy any(list.get(), &ScreenListWidget::realScreenSelected);
        // Six screens with home on 3 fill page 1 with screens 1 to 5 and no add entry. Selection
        // stays on screen 1, and no selection signal is emitted, because loading is not a user
        // choice.
        list->updateScrollLabels(6, 3);
        QCOMPARE(thumbnails(*list), (QStringList{"1*", "2", "3^", "4", "5"}));
        QVERIFY(list->downButton()->isEnabled());
        QVERIFY(any.isEmpty());
        // Fewer screens than the selection and page: both come back into range.
        list->downButton()->click();
        press(*list, 0); // screen 6 selected on page 2
        // Selection 6 and home 7 are both clamped to the new count of 2, and the list goes back to
        // page 1.
        list->updateScrollLabels(2, 7);
        QCOMPARE(list->selectedScreen(), 2);
        QCOMPARE(list->homeScreen(), 2);
        QCOMPARE(list->listPage(), 1);
        QCOMPARE(thumbnails(*list), (QStringList{"1", "2*^", "+"}));
    }

    void softKeyOptionsPassChangesOn_data() { addSoftKeyTypeRows(); }
    // The three type texts differ between products and come from the types column. Each index
    // change emits signalMenuTypeChanged with the new index, and each check-box click emits
    // signalChangeLayout with the new state, so two changes give two signals.
    void softKeyOptionsPassChangesOn()
    {
        QFETCH(QString, product);
        QFETCH(QStringList, types);
        const auto options = layoutProduct(product).newSoftKeyOptions();
        QComboBox* type = options->softKeyTypeComboBox();
        QCOMPARE(type->count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(type->itemText(i), types.at(i));
        QCOMPARE(type->currentIndex(), 0);
        QVERIFY(!options->onlySoftKeyCheckBox()->isChecked());
        QSignalSpy changed(options.get(), &SoftKeyOptionsWidget::signalMenuTypeChanged);
        QSignalSpy only(options.get(), &SoftKeyOptionsWidget::signalChangeLayout);
        type->setCurrentIndex(2);
        type->setCurrentIndex(0);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).at(0).toInt(), 2);
        QCOMPARE(changed.at(1).at(0).toInt(), 0);
        options->onlySoftKeyCheckBox()->click();
        options->onlySoftKeyCheckBox()->click();
        QCOMPARE(only.size(), 2);
        QCOMPARE(only.at(0).at(0).toBool(), true);
        QCOMPARE(only.at(1).at(0).toBool(), false);
    }

    void softKeyOptionsTakeFileValues_data() { addProductRows(hasSoftKeys); }
    void softKeyOptionsTakeFileValues()
    {
        QFETCH(QString, product);
        const auto options = layoutProduct(product).newSoftKeyOptions();
        QSignalSpy type(options.get(), &SoftKeyOptionsWidget::signalMenuTypeChanged);
        QSignalSpy only(options.get(), &SoftKeyOptionsWidget::signalChangeLayout);
        // Values equal to the current state emit nothing. Only a value that differs from what is
        // shown is passed on as a signal.
        options->slotParseMenuType(0);
        options->slotParseChangeLayout(false);
        QVERIFY(type.isEmpty());
        QVERIFY(only.isEmpty());
        options->slotParseMenuType(1);
        // Index 1 reads "Only one" in every product that has soft keys.
        QCOMPARE(options->softKeyTypeComboBox()->currentText(), QStringLiteral("Only one"));
        QCOMPARE(type.takeFirst().at(0).toInt(), 1);
        options->slotParseChangeLayout(true);
        QCOMPARE(only.takeFirst().at(0).toBool(), true);
    }

    void languageChangeKeepsTheChoiceQuietly_data() { addProductRows(hasSoftKeys); }
    void languageChangeKeepsTheChoiceQuietly()
    {
        QFETCH(QString, product);
        const auto options = layoutProduct(product).newSoftKeyOptions();
        options->softKeyTypeComboBox()->setCurrentIndex(2);
        options->onlySoftKeyCheckBox()->setChecked(true);
        const QString shown = options->softKeyTypeComboBox()->currentText();
        QSignalSpy type(options.get(), &SoftKeyOptionsWidget::signalMenuTypeChanged);
        QSignalSpy only(options.get(), &SoftKeyOptionsWidget::signalChangeLayout);
        // A language change must keep the index, the text, the three entries and the check state,
        // and must emit nothing.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(options.get(), &change);
        QCOMPARE(options->softKeyTypeComboBox()->currentIndex(), 2);
        QCOMPARE(options->softKeyTypeComboBox()->currentText(), shown);
        QCOMPARE(options->softKeyTypeComboBox()->count(), 3);
        QVERIFY(options->onlySoftKeyCheckBox()->isChecked());
        // A refill would pass through -1 and 0; the grid must not take those as edits.
        QVERIFY(type.isEmpty());
        QVERIFY(only.isEmpty());
    }

    void benchBar_data()
    {
        addProductColumn();
        QTest::addColumn<QSize>("size"); // the buttons are as high
        // Four products share a 542 by 24 bar; delmor's is 480 by 32.
        for (const char* product : {"fenzic", "esquin", "halvic", "gorvid"})
            QTest::newRow(product) << product << QSize(542, 24);
        QTest::newRow("delmor") << "delmor" << QSize(480, 32);
    }
    void benchBar()
    {
        QFETCH(QString, product);
        QFETCH(QSize, size);
        const auto bar = layoutProduct(product).newBenchBar();
        QCOMPARE(bar->size(), size);
        QCOMPARE(bar->addIconButton()->text(), QStringLiteral("Add Icon"));
        QCOMPARE(bar->addWidgetButton()->text(), QStringLiteral("Add Widget"));
        // Both buttons take the bar's height; Add Icon spans x 0 to 80 and Add Widget starts at
        // 82, which leaves a 2-pixel gap.
        QCOMPARE(bar->addIconButton()->geometry(), QRect(0, 0, 80, size.height()));
        QCOMPARE(bar->addWidgetButton()->geometry(), QRect(82, 0, 100, size.height()));
        QSignalSpy bench(bar.get(), &PaletteBenchBar::workBenchChanged);
        // Every click emits workBenchChanged, even when the bench is already selected: Add Widget
        // sends 1 and Add Icon sends 0.
        bar->addWidgetButton()->click();
        bar->addWidgetButton()->click();
        bar->addIconButton()->click();
        QCOMPARE(bench.size(), 3);
        QCOMPARE(bench.at(0).at(0).toInt(), 1);
        QCOMPARE(bench.at(1).at(0).toInt(), 1);
        QCOMPARE(bench.at(2).at(0).toInt(), 0);
        // Called directly, without a button behind it, it says nothing.
        QVERIFY(QMetaObject::invokeMethod(bar.get(), "sendBenchChangeSignal"));
        QCOMPARE(bench.size(), 3);
    }
};

VC_TEST_MAIN(TestPageListLayoutProducts)
#include "tst_PageListLayoutProducts.moc"
