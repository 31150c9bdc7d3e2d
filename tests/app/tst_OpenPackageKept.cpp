// Opening a package through the main window with the real products and the
// real archiver: what the package holds comes back on the pages, and the
// next save writes it again (a search bar, an ICE list of thousands); the
// pages' fields act on what the user sees.
#include "AppGlobals.h"
#include "Archiver.h"
#include "ContactsIceFile.h"
#include "CustPackage.h"
#include "DropIcon.h"
#include "DropWidget.h"
#include "FolderOps.h"
#include "HomeScreenGrid.h"
#include "HomeScreenIcon.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "MenuRowIndex.h"
#include "OpenPackageFixture.h"
#include "ProductWindow.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TopMenuManager.h"
#include "WindowUnderTest.h"

#include <QDomDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <iterator>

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

// The entries of an Askel menu.xml, depth first: "depth kind name".
QStringList askelEntries(const QByteArray& xml)
{
    QDomDocument doc;
    if (!doc.setContent(xml))
        return {QStringLiteral("not a document")};
    QStringList out;
    std::function<void(const QDomElement&, int)> walk = [&](const QDomElement& holder, int depth) {
        for (QDomElement e = holder.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.tagName() != QLatin1String("item") && e.tagName() != QLatin1String("link") &&
                e.tagName() != QLatin1String("submenu"))
                continue;
            const QString name = e.tagName() == QLatin1String("link")
                                     ? e.attribute(QStringLiteral("display-name"))
                                     : e.attribute(QStringLiteral("func-name"));
            out << QStringLiteral("%1 %2 %3").arg(depth).arg(e.tagName(), name);
            walk(e, depth + 1);
        }
    };
    walk(doc.documentElement(), 0);
    return out;
}

// count entries for one level of an Askel menu: built-in functions, the
// last "stock" and "phonebook" (when withPhonebook), then links.
QByteArray askelLevel(int count, bool withPhonebook)
{
    const char* const functions[] = {"callhistory", "messages",   "webbrowser", "status",
                                     "calendar",    "alarmclock", "calculator", "ipcall",
                                     "filemanager", "today",      "stock",      "phonebook"};
    const int known = int(std::size(functions)) - (withPhonebook ? 0 : 1);
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        if (i < known)
            out += QByteArray("<item func-name=\"") + functions[i] + "\"/>";
        else
            out += "<link display-name=\"L" + QByteArray::number(i) + "\"><link-url>http://l" +
                   QByteArray::number(i) + "</link-url></link>";
    }
    return out;
}

// Submenus wide entries to a level and depth levels deep, every one of the
// same function name.
QByteArray sameNameTree(int wide, int depth)
{
    if (depth == 0)
        return QByteArray();
    const QByteArray inner = sameNameTree(wide, depth - 1);
    QByteArray out;
    for (int i = 0; i < wide; ++i)
        out += "<submenu func-name=\"same\">" + inner + "</submenu>";
    return out;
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

    // A name that begins with a dot hides nothing from a phone: what an
    // opened package holds under such names, the next save writes again with
    // nothing edited, and a new run opens it.
    void dotNamesTravel_data() { addProductRows(); }
    void dotNamesTravel()
    {
        QFETCH(int, id);
        choose(id);
        const QStringList files{QStringLiteral("webfile/.nomedia"), QStringLiteral("apk/.hidden.apk"),
                                QStringLiteral(".pics/a.png"), QStringLiteral(".../b.png")};
        for (const QString& file : files)
            writeFile(tmpDir + QLatin1Char('/') + file, file.toUtf8());
        QVERIFY(QDir().mkpath(tmpDir + QStringLiteral("/.keep")));
        const Snapshot dotted = snapshot(tmpDir);
        // Packed as the program packs, by whoever made the package.
        const QString zip = QDir::current().absoluteFilePath(QStringLiteral("dotted.zip"));
        QFile::remove(zip);
        QVERIFY(packZip(zip, QDir(tmpDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                        QDir(tmpDir).absolutePath())
                    .ok);
        writeFile(QStringLiteral("dotted.cust"), CustPackage::headerFor(zip) + readFile(zip));
        removeDir(tmpDir + QStringLiteral("/.keep"));
        removeDir(tmpDir + QStringLiteral("/.pics"));

        const QStringList names = files + QStringList{QStringLiteral(".keep")};
        const auto holdsThem = [&names, &dotted] {
            const Snapshot now = snapshot(tmpDir);
            for (const QString& name : names) {
                if (now.value(name) != dotted.value(name)) {
                    qWarning().noquote() << "not as packed:" << name;
                    return false;
                }
            }
            return true;
        };
        open(QStringLiteral("dotted.cust"));
        QCOMPARE(prompt->texts(QStringLiteral("warning")), QStringList());
        QVERIFY(holdsThem());
        QVERIFY(currentPage()->allSaved());
        prompt->answers << QMessageBox::Yes; // replaces the package saved at the start
        QVERIFY(window->save());

        const QString saved = currentCustName;
        stopWindow();
        startWindow();
        QVERIFY(QMetaObject::invokeMethod(window->topMenuManager, "onSelectButtonClicked", Q_ARG(int, id)));
        open(saved);
        QCOMPARE(prompt->texts(QStringLiteral("warning")), QStringList());
        QVERIFY(holdsThem());
    }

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

    // An Askel menu of more than ten entries on a level, at the top or in a
    // submenu, comes back whole through Open, Save and Open after a new
    // start; the Phonebook tab its phonebook entry switches on stays on, and
    // each writing of the menu says there are more than ten.
    void askelMenuComesBackWhole_data()
    {
        QTest::addColumn<QByteArray>("menu");
        QTest::addColumn<QString>("box");
        const QString top =
            QStringLiteral("More than ten top-level menu items, more items will not be loaded.");
        const QString inSubmenu =
            QStringLiteral("More than ten submenu items, more items will not be loaded.");
        for (int count : {12, 25}) {
            QTest::addRow("%d at the top", count) << askelLevel(count, true) << top;
            QTest::addRow("%d in a submenu", count)
                << "<submenu func-name=\"mine\" display-name=\"Mine\">" + askelLevel(count, false) +
                       "</submenu><item func-name=\"phonebook\"/>"
                << inSubmenu;
        }
    }
    void askelMenuComesBackWhole()
    {
        QFETCH(QByteArray, menu);
        QFETCH(QString, box);
        choose(6);
        const QByteArray file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<menu>" + menu + "</menu>\n";
        const QStringList entries = askelEntries(file);
        QVERIFY(packChanged(QStringLiteral("menu.xml"), Change::Write, file));
        const QString menuFile = tmpDir + QStringLiteral("/menu.xml");
        constexpr int kPhonebookTab = 2;

        open(QStringLiteral("changed.cust"));
        QCOMPARE(prompt->texts(QStringLiteral("question")), QStringList{box});
        QVERIFY(currentPage()->tabWidget->isTabEnabled(kPhonebookTab));
        QVERIFY(currentPage()->allSaved());
        prompt->clear();
        QFile::remove(currentCustName);
        QVERIFY(window->save());
        QCOMPARE(prompt->texts(QStringLiteral("question")), QStringList{box});
        QCOMPARE(askelEntries(readFile(menuFile)), entries);

        const QString saved = currentCustName;
        stopWindow();
        startWindow();
        QVERIFY(QMetaObject::invokeMethod(window->topMenuManager, "onSelectButtonClicked", Q_ARG(int, 6)));
        open(saved);
        QCOMPARE(prompt->texts(QStringLiteral("question")), QStringList{box});
        QVERIFY(currentPage()->tabWidget->isTabEnabled(kPhonebookTab));
        QVERIFY(currentPage()->allSaved());
        QFile::remove(currentCustName);
        QVERIFY(window->save());
        QCOMPARE(askelEntries(readFile(menuFile)), entries);
    }

    // An Askel menu of submenus ten wide and four deep whose entries all
    // name one function opens as a search of the tree per element would
    // open it, and its look-ups look at a few rows per element, not at the
    // whole tree each time.
    void askelSameNameTreeOpens()
    {
        choose(6);
        const QByteArray file =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<menu>" + sameNameTree(10, 4) + "</menu>\n";
        constexpr int kElements = 10 + 100 + 1000 + 10000;
        QVERIFY(packChanged(QStringLiteral("menu.xml"), Change::Write, file));
        const quint64 before = MenuRowIndex::rowsLookedAt();
        open(QStringLiteral("changed.cust"));
        const quint64 lookedAt = MenuRowIndex::rowsLookedAt() - before;
        QVERIFY(currentPage()->allSaved());
        // The first top-level submenu is made without a display name and
        // shows none: each of its own entries replaces the one before, and
        // each later top-level submenu fills the one entry left.
        QFile::remove(currentCustName);
        QVERIFY(window->save());
        const QStringList saved = askelEntries(readFile(tmpDir + QStringLiteral("/menu.xml")));
        const int perDepth[] = {1, 1, 100, 1000, 9000};
        for (int depth = 0; depth < 5; ++depth)
            QCOMPARE(saved.count(QStringLiteral("%1 submenu same").arg(depth)), perDepth[depth]);
        QCOMPARE(saved.size(), 10102);
        // Two readings of the file, each of every element.
        QVERIFY2(lookedAt < quint64(2 * 8 * kElements), qPrintable(QString::number(lookedAt)));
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
