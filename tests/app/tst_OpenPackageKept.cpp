// Opening a package through the main window with the real products and the
// real archiver: what the package holds comes back on the pages, and the
// next save writes it again (a search bar, an ICE list of thousands); the
// pages' fields act on what the user sees.
#include "AppGlobals.h"
#include "ContactsIceFile.h"
#include "DropIcon.h"
#include "DropWidget.h"
#include "HomeScreenGrid.h"
#include "HomeScreenIcon.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "OpenPackageFixture.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TopMenuManager.h"
#include "WindowUnderTest.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolButton>

namespace {

const QString kSearchEntry = QStringLiteral("<search launcher:spanX=\"4\" launcher:spanY=\"1\" "
                                            "launcher:screen=\"0\" launcher:x=\"0\" launcher:y=\"2\"/>");

// The search bars the page's home screens hold, by screen and cell origin.
QStringList searchBars(InnerWidget* page)
{
    QStringList out;
    auto* grid = page ? page->findChild<HomeScreenGrid*>() : nullptr;
    if (!grid)
        return out;
    for (HomeScreenIcon* icon : grid->icons()) {
        if (icon->matchText() == QLatin1String("QuickSearchBox_applet"))
            out << QStringLiteral("screen %1 at %2,%3").arg(icon->screen()).arg(icon->x()).arg(icon->y());
    }
    return out;
}

// The position edits of the Corvad home screens, as "x,y".
QString fields(const DropWidget* screens)
{
    return screens->xLineEdit->text() + QLatin1Char(',') + screens->yLineEdit->text();
}

// A press and release on an arrow of the Corvad home screens.
void turnPage(DropWidget* screens, bool right)
{
    QLabel* arrow = right ? screens->rightSlide : screens->leftSlide;
    QTest::mousePress(arrow, Qt::LeftButton);
    QTest::mouseRelease(arrow, Qt::LeftButton);
}

DropIcon* applet(const DropWidget* screens, const QString& name)
{
    for (DropIcon* icon : screens->placedApplets()) {
        if (icon->name() == name)
            return icon;
    }
    return nullptr;
}

} // namespace

class TestOpenPackageKept : public QObject, private WindowUnderTest
{
    Q_OBJECT
private:
    InnerWidget* currentPage() const { return window->topMenuManager->innerWidget; }
    void choose(int product) { QVERIFY(chooseAndSave(window, product)); }
    void open(const QString& file) { openCust(window, prompt, file); }
    // The rows of the contacts page's ICE list; -1 without one.
    int iceRows() const
    {
        auto* list = currentPage()->findChild<QListWidget*>(QStringLiteral("iceListWidget"));
        return list ? list->count() : -1;
    }
    // An ice file of count distinct numbers.
    static QByteArray iceList(int count)
    {
        QByteArrayList numbers;
        for (int i = 0; i < count; ++i)
            numbers << QByteArray::number(1000000 + i);
        return numbers.join(',');
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        // The pictures a default Corvad menu ships.
        QVERIFY(installShippedConfig(QStringLiteral("*.png")));
    }
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

    // A search bar on a home screen, which the products' own catalogues do
    // not offer, stays where the package put it through Open, Save and the
    // next start.
    void searchEntrySurvivesOpenAndSave_data()
    {
        QTest::addColumn<int>("product");
        QTest::newRow("Halvic") << 0;
        QTest::newRow("Esquin") << 2;
        QTest::newRow("Fenzic") << 3;
    }
    void searchEntrySurvivesOpenAndSave()
    {
        QFETCH(int, product);
        choose(product);
        const QString file = tmpDir + QStringLiteral("/layout_config.xml");
        QString text = QString::fromUtf8(readFile(file));
        text.replace(QRegularExpression(QStringLiteral("(<favorites[^>]*>)")),
                     QStringLiteral("\\1\n    ") + kSearchEntry);
        QVERIFY2(text.contains(kSearchEntry), qPrintable(text));
        QVERIFY(packChanged(QStringLiteral("layout_config.xml"), Change::Write, text.toUtf8()));

        open(QStringLiteral("changed.cust"));
        QCOMPARE(prompt->texts(QStringLiteral("warning")), QStringList());
        const QStringList placed = searchBars(currentPage());
        QCOMPARE(placed.size(), 1);
        // The product's own file holds the package saved at the start.
        prompt->answers << QMessageBox::Yes;
        QVERIFY(window->save());
        QVERIFY2(readFile(file).contains(kSearchEntry.toUtf8()), readFile(file).constData());

        // The saved package, opened after a new start.
        const QString saved = currentCustName;
        stopWindow();
        startWindow();
        QVERIFY(
            QMetaObject::invokeMethod(window->topMenuManager, "onSelectButtonClicked", Q_ARG(int, product)));
        open(saved);
        QCOMPARE(searchBars(currentPage()), placed);
        QVERIFY(currentPage()->allSaved());
    }

    // An ICE list of thousands of contacts comes back whole from Open, Save
    // and the Open after a new start. Gorvid keeps its list out of sight and
    // never reads it: the file travels as it came.
    void iceListSurvivesOpenAndSave_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<bool>("shown"); // the contacts page shows the list
        QTest::newRow("Halvic") << 0 << true;
        QTest::newRow("Gorvid") << 1 << false;
        QTest::newRow("Esquin") << 2 << true;
        QTest::newRow("Fenzic") << 3 << true;
    }
    void iceListSurvivesOpenAndSave()
    {
        QFETCH(int, product);
        QFETCH(bool, shown);
        constexpr int kContacts = 5000;
        choose(product);
        const QByteArray contacts = iceList(kContacts);
        QVERIFY(packChanged(QStringLiteral("ice"), Change::Write, contacts));

        open(QStringLiteral("changed.cust"));
        QCOMPARE(prompt->texts(QStringLiteral("warning")), QStringList());
        if (shown)
            QCOMPARE(iceRows(), kContacts);
        prompt->answers << QMessageBox::Yes; // the product's own file holds the package saved at the start
        QVERIFY(window->save());
        QCOMPARE(readFile(tmpDir + QStringLiteral("/ice")), contacts);

        const QString saved = currentCustName;
        stopWindow();
        startWindow();
        QVERIFY(
            QMetaObject::invokeMethod(window->topMenuManager, "onSelectButtonClicked", Q_ARG(int, product)));
        open(saved);
        QCOMPARE(readFile(tmpDir + QStringLiteral("/ice")), contacts);
        if (shown)
            QCOMPARE(iceRows(), kContacts);
        QVERIFY(currentPage()->allSaved());
    }

    // Add takes contacts into a list of thousands, up to the bound, and no
    // more: what the page holds, the next Open reads back.
    void iceAddStopsAtTheBound_data()
    {
        QTest::addColumn<int>("product");
        QTest::newRow("Halvic") << 0;
        QTest::newRow("Esquin") << 2;
        QTest::newRow("Fenzic") << 3;
    }
    void iceAddStopsAtTheBound()
    {
        QFETCH(int, product);
        choose(product);
        const auto add = [this](const QString& text) {
            auto* field = currentPage()->findChild<QLineEdit*>(QStringLiteral("iceLineEdit"));
            QVERIFY(field);
            field->setText(text);
            prompt->clear();
            currentPage()->findChild<QPushButton*>(QStringLiteral("iceAddButton"))->click();
        };
        QVERIFY(packChanged(QStringLiteral("ice"), Change::Write, iceList(5000)));
        open(QStringLiteral("changed.cust"));
        add(QStringLiteral("911"));
        QCOMPARE(prompt->texts(QStringLiteral("warning")), QStringList());
        QCOMPARE(iceRows(), 5001);

        QVERIFY(packChanged(QStringLiteral("ice"), Change::Write, iceList(MaxIceContacts)));
        prompt->answers << QMessageBox::Discard; // the contact added above
        open(QStringLiteral("changed.cust"));
        QCOMPARE(iceRows(), int(MaxIceContacts));
        add(QStringLiteral("911"));
        QCOMPARE(
            prompt->texts(QStringLiteral("warning")),
            QStringList(QStringLiteral("The ice list is full: it keeps at most %1 contacts of %2 KB in all")
                            .arg(MaxIceContacts)
                            .arg(MaxIceFileBytes / 1024)));
        QCOMPARE(iceRows(), int(MaxIceContacts));
        QVERIFY(currentPage()->allSaved());
    }

    // Corvad: the position fields belong to the applet of the screen shown,
    // never to one of another screen, and are empty while the screen shown
    // has none selected.
    void corvadLayoutFieldsFollowTheScreen()
    {
        choose(5);
        QVERIFY(packChanged(QStringLiteral("layout_config.xml"), Change::Write,
                            "<screen-layout>"
                            "<Weather enable=\"1\"><instance><desktop-id>1</desktop-id>"
                            "<pos-x>10</pos-x><pos-y>20</pos-y></instance></Weather>"
                            "<Currency enable=\"1\"><instance><desktop-id>2</desktop-id>"
                            "<pos-x>100</pos-x><pos-y>57</pos-y></instance></Currency>"
                            "</screen-layout>"));
        open(QStringLiteral("changed.cust"));
        QCOMPARE(prompt->texts(QStringLiteral("warning")), QStringList());
        auto* screens = currentPage()->findChild<DropWidget*>();
        QVERIFY(screens);
        currentPage()->tabWidget->setCurrentWidget(currentPage()->tabWidget->widget(5));
        DropIcon* weather = applet(screens, QStringLiteral("Weather"));
        DropIcon* currency = applet(screens, QStringLiteral("Currency"));
        QVERIFY(weather && currency);
        QCOMPARE(screens->desktop(), 1);
        QCOMPARE(fields(screens), QStringLiteral("10,20"));

        // Typed and applied on screen 1: Weather moves, Currency stays.
        screens->xLineEdit->selectAll();
        QTest::keyClicks(screens->xLineEdit, QStringLiteral("300"));
        screens->okButton->click();
        QCOMPARE(weather->position(), QPoint(300, 20));
        QCOMPARE(currency->position(), QPoint(100, 57));

        // Screen 2 has nothing selected until its applet is pressed.
        turnPage(screens, true);
        QCOMPARE(screens->desktop(), 2);
        QCOMPARE(fields(screens), QStringLiteral(","));
        QVERIFY(!screens->okButton->isEnabled());
        QTest::mouseClick(currency, Qt::LeftButton);
        QCOMPARE(fields(screens), QStringLiteral("100,57"));
        turnPage(screens, false);
        QCOMPARE(fields(screens), QStringLiteral(","));
        screens->okButton->click();
        QCOMPARE(currency->position(), QPoint(100, 57));
        QCOMPARE(weather->position(), QPoint(300, 20));
    }
};

VC_TEST_MAIN(TestOpenPackageKept)
#include "tst_OpenPackageKept.moc"
