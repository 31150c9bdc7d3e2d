/*
 * Tests TopMenuManager's product chooser through the config file it reads from the working
 * directory. Each test writes ./config/phonetype_config.xml, builds a manager and asks topWidget()
 * for the page built from that file. The page's QButtonGroup holds one ProductButton per entry,
 * with the entry's index as its id. The tests check where the buttons sit, how the left and right
 * arrows slide the visible pair, and which product page and currentCustName a click selects.
 * init() removes the file and resets currentCustName before every test, so a test that writes
 * nothing sees no file at all.
 */
#include "AppGlobals.h"
#include "InnerWidget.h"
#include "ProductButton.h"
#include "StderrCapture.h"
#include "TestMain.h"
#include "TopMenuManager.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {
// Relative path, so it resolves against the test's working directory, the same place
// initTestCase() copies the shipped pictures into.
const QString kConfigFile = QStringLiteral("./config/phonetype_config.xml");

// Creates the config directory if needed, truncates any previous file and verifies that every byte
// was written. A failed QVERIFY here returns only from this helper, but the failure is still
// recorded for the running test.
void writeConfig(const QByteArray& content)
{
    QVERIFY(QDir().mkpath(QStringLiteral("config")));
    QFile f(kConfigFile);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(content), qint64(content.size()));
}

// A product list with one entry per number, in the given order.
void writeProducts(const QList<int>& numbers)
{
    // Entry i gets the pictures name<i>.png and large<i>.png and the text numbers[i]. For example,
    // {2, 1} gives a first product whose number is 2 and a second whose number is 1.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<phone-type>\n";
    for (int i = 0; i < numbers.size(); ++i)
        xml += "  <product name=\"name" + QByteArray::number(i) + ".png\" icon=\"large" +
               QByteArray::number(i) + ".png\">" + QByteArray::number(numbers.at(i)) + "</product>\n";
    xml += "</phone-type>\n";
    writeConfig(xml);
}

// For example, oneToN(3) is {1, 2, 3}. Zero or a negative n gives an empty list.
QList<int> oneToN(int n)
{
    QList<int> numbers;
    for (int i = 1; i <= n; ++i)
        numbers << i;
    return numbers;
}

// Searches all descendants of the page and returns the first QButtonGroup found, or null when the
// page has none.
QButtonGroup* groupOf(QWidget* page)
{
    return page->findChild<QButtonGroup*>();
}

// Looks the arrow up by object name. The result is null when the page was built without arrows or
// they were released.
QPushButton* arrow(QWidget* page, const char* name)
{
    return page->findChild<QPushButton*>(QLatin1String(name));
}
} // namespace

class TestTopMenuManager : public QObject
{
    Q_OBJECT
private slots:
    // The real pictures, so that the chooser draws what the program ships.
    void initTestCase()
    {
        // Copies every shipped PNG so that the ids checked below draw real pictures and grab() in
        // endArrowsLookDisabled compares real images.
        QVERIFY(QDir().mkpath(QStringLiteral("config")));
        const QDir shipped(QStringLiteral(VC_SOURCE_DIR "/config"));
        for (const QString& name : shipped.entryList({QStringLiteral("*.png")}, QDir::Files))
            QVERIFY(QFile::copy(shipped.filePath(name), QStringLiteral("config/") + name));
    }

    void init()
    {
        // Without the file, topWidget() reports a read error and builds no product buttons. The
        // test that reads the shipped file passes its own path to readPhoneTypes().
        QFile::remove(kConfigFile);
        currentCustName = QStringLiteral("brenitv2cust");
    }

    // readPhoneTypes() returns one string per product in the form "name@icon@number". Here the
    // shipped file must list the seven products in id order, with 110x50 names and 280x300 icons.
    // Only the first two entries have their number checked, against id + 1.
    void shippedProductList()
    {
        TopMenuManager manager;
        const QString dir = QStringLiteral(VC_SOURCE_DIR "/config/");
        const QStringList entries = manager.readPhoneTypes(dir + QStringLiteral("phonetype_config.xml"));
        const QStringList products{QStringLiteral("halvic"), QStringLiteral("gorvid"),
                                   QStringLiteral("esquin"), QStringLiteral("fenzic"),
                                   QStringLiteral("delmor"), QStringLiteral("corvad"),
                                   QStringLiteral("askel")};
        QCOMPARE(entries.size(), products.size());
        for (int id = 0; id < entries.size(); ++id) {
            const QStringList parts = entries.at(id).split(QLatin1Char('@'));
            QCOMPARE(parts.size(), 3);
            // The id alone picks the page, so the pictures must show the product of that id.
            QVERIFY2(parts.at(0).startsWith(products.at(id)), qPrintable(entries.at(id)));
            QVERIFY2(parts.at(1).startsWith(products.at(id)), qPrintable(entries.at(id)));
            QCOMPARE(QImage(dir + parts.at(0)).size(), QSize(110, 50));
            QCOMPARE(QImage(dir + parts.at(1)).size(), QSize(280, 300));
            if (id < 2)
                QCOMPARE(parts.at(2).toInt(), id + 1);
        }
        QCOMPARE(QImage(dir + QStringLiteral("BG.png")).size(), QSize(850, 630));
        QCOMPARE(QImage(dir + QStringLiteral("Logo.png")).size(), QSize(468, 100));
        for (const char* name : {"arrow_left", "arrow_left_pressed", "arrow_right", "arrow_right_pressed"})
            QCOMPARE(QImage(dir + QLatin1String(name) + QStringLiteral(".png")).size(), QSize(66, 300));
    }

    // One entry sits alone at (380, 500) whatever its number. With two entries the number decides
    // the place: number 1 goes to x 100 and number 2 to x 470, so entry 0, numbered 2, is the one
    // at 470. With seven entries the first pair sits at 100 and 470 and the other five wait at x
    // 870, right of the 850-wide page, with arrows present.
    void placement_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QList<QPoint>>("positions");
        QTest::addColumn<bool>("arrows");

        QTest::newRow("one entry, its number unused") << QList<int>{5} << QList<QPoint>{{380, 500}} << false;
        QTest::newRow("two entries numbered 2 and 1")
            << QList<int>{2, 1} << QList<QPoint>{{470, 200}, {100, 200}} << false;
        QList<QPoint> seven{{100, 200}, {470, 200}};
        for (int i = 2; i < 7; ++i)
            seven << QPoint(870, 200);
        QTest::newRow("seven entries") << oneToN(7) << seven << true;
    }

    // Calling topWidget() twice must return the same page. Every button must be a ProductButton
    // parented to the page, at its row's position and 280x400 in size.
    void placement()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(QList<QPoint>, positions);
        QFETCH(bool, arrows);
        writeProducts(numbers);

        TopMenuManager manager;
        QWidget* page = manager.topWidget();
        QCOMPARE(manager.topWidget(), page);
        QButtonGroup* group = groupOf(page);
        QVERIFY(group);
        QCOMPARE(group->buttons().size(), positions.size());
        for (int id = 0; id < positions.size(); ++id) {
            QAbstractButton* button = group->button(id);
            QVERIFY(qobject_cast<ProductButton*>(button));
            QCOMPARE(button->parentWidget(), page);
            QCOMPARE(button->pos(), positions.at(id));
            QCOMPARE(button->size(), QSize(280, 400));
        }
        // Only the first two buttons are checked for visibility after show(), since the others lie
        // outside the page.
        page->resize(850, 630);
        page->show();
        for (int id = 0; id < qMin(2, positions.size()); ++id)
            QVERIFY(group->button(id)->isVisible());

        QPushButton* left = arrow(page, "leftButton");
        QPushButton* right = arrow(page, "rightButton");
        QCOMPARE(left != nullptr, arrows);
        QCOMPARE(right != nullptr, arrows);
        if (arrows) {
            // The right arrow's x of 784 is the page width 850 minus the arrow width 66. At the
            // start only the right arrow is enabled, because the first pair is already shown.
            QCOMPARE(left->geometry(), QRect(0, 200, 66, 300));
            QCOMPARE(right->geometry(), QRect(784, 200, 66, 300));
            QVERIFY(!left->isEnabled());
            QVERIFY(right->isEnabled());
            // After releaseArrowButtons(), neither arrow can be found by name on the page any
            // more.
            manager.releaseArrowButtons();
            QVERIFY(!arrow(page, "leftButton"));
            QVERIFY(!arrow(page, "rightButton"));
        }
        // The test deletes the page itself; the manager is destroyed afterwards at scope end.
        delete page;
    }

    void readErrors_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("expectedLine");

        // The expected line for a missing file is built in readErrors(), because it includes the
        // platform's error text.
        QTest::newRow("missing file") << QByteArray() << QString();
        QTest::newRow("wrong root") << QByteArray("<?xml version=\"1.0\"?>\n<phone-types>\n"
                                                  "  <product name=\"a.png\" icon=\"b.png\">1</product>\n"
                                                  "</phone-types>\n")
                                    << QStringLiteral("^Error: Not a phone-type file\n$");
        QTest::newRow("parse error") << QByteArray("<?xml version=\"1.0\"?>\n<phone-type>\n"
                                                   "  <product name=\"a.png\" icon=\"b.png\">1</item>\n"
                                                   "</phone-type>\n")
                                     << QStringLiteral(
                                            "^Error: Parse error at line 3, column \\d+: \\S.*\n$");
    }

    void readErrors()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expectedLine);
        if (content.isEmpty()) {
            QFile missing(kConfigFile);
            // Opening the absent file here yields the same errorString() that the manager's failed
            // read should print after the path.
            QVERIFY(!missing.open(QIODevice::ReadOnly | QIODevice::Text));
            expectedLine =
                QLatin1Char('^') +
                QRegularExpression::escape(QStringLiteral("Error: Cannot read file ") + kConfigFile +
                                           QStringLiteral(": ") + missing.errorString()) +
                QStringLiteral("\n$");
        } else {
            writeConfig(content);
        }

        TopMenuManager manager;
        // The capture starts after construction and before topWidget(), so only messages printed
        // while the page is built are matched. The regular expression anchors on ^ and $, so the
        // error must be the whole output.
        StderrCapture capture;
        QWidget* page = manager.topWidget();
        const QString errors = QString::fromLocal8Bit(capture.take());
        QVERIFY2(QRegularExpression(expectedLine).match(errors).hasMatch(), qPrintable(errors));

        // Background and logo only.
        QVERIFY(page->findChildren<ProductButton*>().isEmpty());
        QVERIFY(!arrow(page, "leftButton"));
        // Counts only direct QLabel children, so labels inside product buttons do not count.
        QCOMPARE(page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        delete page;
    }

    void productForId_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("custName");

        QTest::newRow("0") << 0 << QStringLiteral("WidgetHalvic") << QStringLiteral("halviccust");
        QTest::newRow("1") << 1 << QStringLiteral("WidgetGorvid") << QStringLiteral("gorvidcust");
        QTest::newRow("2") << 2 << QStringLiteral("WidgetEsquin") << QStringLiteral("esquincust");
        QTest::newRow("3") << 3 << QStringLiteral("WidgetFenzic") << QStringLiteral("fenziccust");
        QTest::newRow("4") << 4 << QStringLiteral("WidgetDelmor") << QStringLiteral("delmorcust");
        // Id 5 selects "brenitv2cust", the same value init() sets, and not a name derived from its
        // product.
        QTest::newRow("5") << 5 << QStringLiteral("WidgetCorvad") << QStringLiteral("brenitv2cust");
        QTest::newRow("6") << 6 << QStringLiteral("WidgetAskel") << QStringLiteral("askelcust");
        // The file holds eight entries, so button 7 exists but maps to no product page.
        QTest::newRow("an eighth entry opens nothing") << 7 << QString() << QString();
    }

    void productForId()
    {
        QFETCH(int, id);
        QFETCH(QString, pageClass);
        QFETCH(QString, custName);
        writeProducts(oneToN(8));
        // A value no row expects, so a click that leaves currentCustName alone can be told apart
        // from one that sets it.
        currentCustName = QStringLiteral("unchanged");

        TopMenuManager manager;
        QSignalSpy spy(&manager, &TopMenuManager::changeCentralWidget);
        QScopedPointer<QWidget> page(manager.topWidget());
        QAbstractButton* button = groupOf(page.data())->button(id);
        QVERIFY(button);
        // click() runs the button's handlers synchronously, so the page, currentCustName and the
        // signal are all in place by the next line.
        button->click();

        if (pageClass.isEmpty()) {
            QVERIFY(!manager.innerWidget);
            QCOMPARE(currentCustName, QStringLiteral("unchanged"));
            QCOMPARE(spy.count(), 0);
            return;
        }
        QVERIFY(manager.innerWidget);
        QCOMPARE(QString::fromLatin1(manager.innerWidget->metaObject()->className()), pageClass);
        // The product page starts without a parent, so the test must delete it. The signal carries
        // 1 as its first argument.
        QVERIFY(!manager.innerWidget->parent());
        QCOMPARE(currentCustName, custName);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);

        // Deleting the page must reset manager.innerWidget to null, which shows the manager does
        // not keep a dangling pointer.
        delete manager.innerWidget;
        QVERIFY(!manager.innerWidget);
    }

    void twoReversedEntriesKeepTheirIds()
    {
        writeProducts({2, 1});
        TopMenuManager manager;
        QScopedPointer<QWidget> page(manager.topWidget());
        // findChildren() order is not tied to ids, so each button is identified by its x instead.
        const QList<ProductButton*> buttons = page->findChildren<ProductButton*>();
        QCOMPARE(buttons.size(), 2);
        for (ProductButton* b : buttons) {
            b->click();
            // The button at x 470 is entry 0, numbered 2, and it opens id 0's page. This shows the
            // page follows the button id, not the number in the file.
            const char* expected = b->x() == 470 ? "WidgetHalvic" : "WidgetGorvid";
            QCOMPARE(manager.innerWidget->metaObject()->className(), expected);
            delete manager.innerWidget;
        }
    }

    void slidingSevenProducts()
    {
        writeProducts(oneToN(7));
        TopMenuManager manager;
        QScopedPointer<QWidget> page(manager.topWidget());
        QButtonGroup* group = groupOf(page.data());
        QPushButton* left = arrow(page.data(), "leftButton");
        QPushButton* right = arrow(page.data(), "rightButton");

        // Checks that buttons `first` and `first` + 1 (0-based) are the visible pair.
        auto expectVisiblePair = [&](int first) {
            // Buttons before the pair wait at x -300, left of the page, and buttons after it at x
            // 870. QTRY_COMPARE polls until the slide animation has moved each button.
            for (int id = 0; id < 7; ++id) {
                const QPoint expected = id < first        ? QPoint(-300, 200)
                                        : id == first     ? QPoint(100, 200)
                                        : id == first + 1 ? QPoint(470, 200)
                                                          : QPoint(870, 200);
                QTRY_COMPARE(group->button(id)->pos(), expected);
            }
        };

        for (int slide = 1; slide <= 5; ++slide) {
            right->click();
            expectVisiblePair(slide);
            // A failing QTRY_COMPARE returns only from the lambda, so the test checks for failure
            // here and stops.
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(left->isEnabled(), true);
            // Five right clicks reach the last pair (5, 6) of seven, where the right arrow becomes
            // disabled.
            QCOMPARE(right->isEnabled(), slide < 5);
        }

        left->click();
        expectVisiblePair(4);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(left->isEnabled());
        QVERIFY(right->isEnabled());
        for (int slide = 3; slide >= 0; --slide) {
            left->click();
            expectVisiblePair(slide);
            if (QTest::currentTestFailed())
                return;
        }
        // Back at the first pair, the left arrow is disabled again.
        QVERIFY(!left->isEnabled());
        QVERIFY(right->isEnabled());
    }

    void clickDuringSlideIsIgnored()
    {
        writeProducts(oneToN(7));
        TopMenuManager manager;
        QScopedPointer<QWidget> page(manager.topWidget());
        QButtonGroup* group = groupOf(page.data());
        QPushButton* left = arrow(page.data(), "leftButton");
        QPushButton* right = arrow(page.data(), "rightButton");

        right->click();
        // These clicks arrive while the first slide is animating and must not queue a further
        // slide in either direction.
        right->click(); // still sliding: ignored
        left->click();  // likewise
        QTRY_COMPARE(group->button(2)->pos(), QPoint(470, 200));
        // After the wait, any second slide would have moved button 2 away from x 470, so equal
        // positions prove the clicks were dropped.
        QTest::qWait(400); // a second slide, had it started, would have ended by now
        QCOMPARE(group->button(0)->pos(), QPoint(-300, 200));
        QCOMPARE(group->button(1)->pos(), QPoint(100, 200));
        QCOMPARE(group->button(2)->pos(), QPoint(470, 200));
        QCOMPARE(group->button(3)->pos(), QPoint(870, 200));

        // Once the slide has ended the arrows work again.
        right->click();
        QTRY_COMPARE(group->button(3)->pos(), QPoint(470, 200));
    }

    // An arrow that cannot slide further looks so: its picture differs from
    // the one it shows while it can.
    void endArrowsLookDisabled()
    {
        writeProducts(oneToN(3));
        TopMenuManager manager;
        QScopedPointer<QWidget> page(manager.topWidget());
        for (const char* name : {"leftButton", "rightButton"}) {
            QPushButton* button = arrow(page.data(), name);
            QVERIFY(button);
            button->setEnabled(false);
            // The arrow's look is compared in both states by rendering it with grab().
            const QImage off = button->grab().toImage();
            button->setEnabled(true);
            const QImage on = button->grab().toImage();
            QVERIFY2(off != on, name);
        }
    }

    void destroyedChooserIsRebuiltFromTheFile()
    {
        writeProducts(oneToN(3));
        TopMenuManager manager;
        QPointer<QWidget> first = manager.topWidget();
        QPushButton* right = arrow(first, "rightButton");
        // Moves the chooser to its second pair so the rebuilt page can be shown to start again
        // from the first pair.
        right->click();
        QTRY_COMPARE(groupOf(first)->button(2)->pos(), QPoint(470, 200));

        // The product button hands over to a product page, which replaces the chooser.
        groupOf(first)->button(1)->click();
        // The arrows are released before the page is destroyed. The QPointer turns null once
        // deleteLater() has run in the event loop.
        manager.releaseArrowButtons();
        first->deleteLater();
        QTRY_VERIFY(!first);

        // The file now holds four entries; the rebuilt page must show four buttons, which proves
        // it reads the file again.
        writeProducts(oneToN(4));
        QWidget* second = manager.topWidget();
        QVERIFY(second);
        QButtonGroup* group = groupOf(second);
        QCOMPARE(group->buttons().size(), 4);
        QCOMPARE(group->button(0)->pos(), QPoint(100, 200));
        QCOMPARE(group->button(1)->pos(), QPoint(470, 200));
        QVERIFY(!arrow(second, "leftButton")->isEnabled());

        // Its arrows start from the first pair again.
        arrow(second, "rightButton")->click();
        QTRY_COMPARE(group->button(2)->pos(), QPoint(470, 200));
        delete second;
        // After the second page is deleted as well, topWidget() must still return a page.
        QVERIFY(manager.topWidget() != nullptr);
    }

    void lateDeletedPageKeepsItsSuccessor()
    {
        writeProducts(oneToN(2));
        TopMenuManager manager;
        QScopedPointer<QWidget> page(manager.topWidget());
        // The first click opens id 0's page. Its deferred deletion is still pending while the
        // second click opens id 1's page.
        groupOf(page.data())->button(0)->click();
        QPointer<InnerWidget> old = manager.innerWidget;
        old->deleteLater();
        groupOf(page.data())->button(1)->click();
        InnerWidget* current = manager.innerWidget;
        QVERIFY(current != old);
        // When the old page is finally destroyed, manager.innerWidget must keep pointing at the
        // newer page and not be cleared.
        QTRY_VERIFY(!old);
        QCOMPARE(manager.innerWidget, current);
        delete current;
        QVERIFY(!manager.innerWidget);
    }
};

VC_TEST_MAIN(TestTopMenuManager)
#include "tst_TopMenuManager.moc"
