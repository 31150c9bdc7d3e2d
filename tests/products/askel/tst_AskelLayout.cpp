// The Askel layout page: the table's start, the rules of its applets (once
// in the layout; some lock their desktop and bring soft keys), the IPCall
// value, screen_layout.xml written and read back, the custom layout file
// that travels beside it, and what an opened package may name.
#include "AppGlobals.h"
#include "Askel_LayoutSetting.h"
#include "Askel_LayoutWidget.h"
#include "ScriptedPrompt.h"
#include "StderrCapture.h"
#include "StubTranslator.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Every test of the page writes and reads this path, and a custom layout file that the page ships
// is copied into the same tmp folder, as roundTrip finds tmp/mine.xml there.
const QString kFile = QStringLiteral("tmp/screen_layout.xml");
using W = Askel_LayoutWidget;

// Builds the exact text the page writes for one desktop element at eight spaces of indent: the
// given item lines, then F1 Menu and F2 Switch Screen, then F3 and F4, which stay None unless
// given. For example, desktop(2, "", "ZYL F1", "ZYL F2") is a desktop2 element with no items and
// those two keys.
QByteArray desktop(int n, const QByteArray& items, const QByteArray& f3 = "None",
                   const QByteArray& f4 = "None")
{
    const QByteArray d = "desktop" + QByteArray::number(n);
    return "        <" + d + ">\n" + items +
           "            <softkey key=\"F1\">Menu</softkey>\n"
           "            <softkey key=\"F2\">Switch Screen</softkey>\n"
           "            <softkey key=\"F3\">" +
           f3 + "</softkey>\n            <softkey key=\"F4\">" + f4 + "</softkey>\n        </" + d + ">\n";
}

// Wraps a hand-made body in the declaration and the screen-layout root with no indentation; it
// feeds reads, while written files are compared against desktop().
QByteArray layoutFile(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<screen-layout>" + body + "</screen-layout>\n";
}

// Picks the entry shown as text in one table cell. A missing text fails the test with that text,
// but QVERIFY2 returns only from this helper, so the caller goes on.
void choose(W& page, int row, int column, const QString& text)
{
    QComboBox* box = page.cell(row, column);
    const int at = box->findText(text);
    QVERIFY2(at >= 0, qPrintable(text));
    // The page reacts to the index change as it would to a user's choice, and the duplicate check,
    // the applet rules and the IPCall fields all follow from it.
    box->setCurrentIndex(at);
}

// Entries after the fixed ones, "|"-joined.
QString extras(const QComboBox* box, int fixed = 14)
{
    QStringList out;
    // Starts after the fixed entries, so a list of sixteen gives entries 14 and 15, e.g. "ZYL
    // F1|ZYL F2", and a list of fourteen gives the empty string.
    for (int i = fixed; i < box->count(); ++i)
        out << box->itemText(i);
    return out.join('|');
}

// What the table shows, desktop by desktop: left, right, F1..F4 (a disabled
// window marked "!"), with the extra keys of F3 and F4.
QString table(const W& page)
{
    QStringList out;
    for (int column = 0; column < W::DesktopCount; ++column) {
        QStringList cells;
        for (int row = 0; row < W::RowCount; ++row) {
            const QComboBox* box = page.cell(row, column);
            // A disabled cell, such as the right window beside a ZYL APPLET, shows as "!None".
            cells << (box->isEnabled() ? "" : "!") + box->currentText();
        }
        // With the two extra lists each desktop has eight fields; the last two are empty when no
        // applet added keys.
        cells << extras(page.cell(W::F3Row, column)) << extras(page.cell(W::F4Row, column));
        out << cells.join(',');
    }
    return out.join(" / ");
}

// One untouched desktop: both windows None, F1 Menu, F2 Switch Screen, F3 and F4 None, and no
// extra keys.
const QString kDefaultDesktop = QStringLiteral("None,None,Menu,Switch Screen,None,None,,");
QString defaultTable()
{
    return QStringList({kDefaultDesktop, kDefaultDesktop, kDefaultDesktop, kDefaultDesktop}).join(" / ");
}

} // namespace

// Tests of the layout page, through its setting holder and as a bare widget; m_prompt records
// every box the page shows and hands over the file names a browse asks for.
class TestAskelLayout : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    // Runs before each test: a new working tree, no recorded boxes, and no file names left from a
    // test that queued more than it used.
    void init()
    {
        QVERIFY(freshWorkingTree());
        m_prompt.clear();
        m_prompt.fileNames.clear();
    }

    void startsWithTheDefaultFile()
    {
        Askel::Askel_LayoutSetting setting(kFile, "Layout Setting");
        // A second call hands back the same widget, so the page is built once.
        QWidget* holder = setting.widget();
        QCOMPARE(setting.widget(), holder);
        W* page = setting.layoutWidget();
        QCOMPARE(table(*page), defaultTable());
        // Big layout is the starting mode; the file row and the IPCall fields start hidden, no
        // applet is placed and nothing counts as edited.
        QVERIFY(page->bigLayoutRadioButton->isChecked());
        for (QWidget* w : std::initializer_list<QWidget*>{page->layoutFileLabel, page->layoutFileLineEdit,
                                                          page->browseButton, page->displayNameLineEdit,
                                                          page->ipAddressLineEdit})
            QVERIFY(w->isHidden());
        QVERIFY(page->placed().isEmpty());
        QVERIFY(setting.isSaved());
        // Every list knows its cell.
        QCOMPARE(page->cell(3, 2)->itemData(0, Qt::UserRole).toByteArray(),
                 QByteArray::fromHex("0000000300000002"));
        // The save writes layout-type 1 for big layout, four desktops with only the default soft
        // keys and an empty custom file name, compared byte for byte, indentation included.
        QVERIFY(setting.saveResult());
        QByteArray desktops;
        for (int n = 1; n <= 4; ++n)
            desktops += desktop(n, "");
        QCOMPARE(readFile(kFile), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<screen-layout>\n"
                                  "    <version>2</version>\n    <layout-type>1</layout-type>\n"
                                  "    <large-layout>\n" +
                                      desktops +
                                      "    </large-layout>\n    <custom-layout>\n        <file></file>\n"
                                      "    </custom-layout>\n</screen-layout>\n");
    }

    // The mode buttons show the file row or the table; every change of mode,
    // a soft key and a typed path are edits.
    void editsAndModes()
    {
        W page;
        // Switching to custom layout hides the table, shows the file row and counts as an edit.
        page.customLayoutRadioButton->click();
        QVERIFY(page.layoutTableWidget->isHidden());
        QVERIFY(!page.layoutFileLineEdit->isHidden());
        QVERIFY(!page.browseButton->isHidden());
        QVERIFY(!page.isSaved());
        QVERIFY(page.writeFile(kFile));
        // Clicking the already checked button changes nothing, so the page stays saved after the
        // write.
        page.customLayoutRadioButton->click();
        QVERIFY(page.isSaved());
        QTest::keyClicks(page.layoutFileLineEdit, "a.xml");
        QVERIFY(!page.isSaved());
        page.bigLayoutRadioButton->click();
        QVERIFY(!page.layoutTableWidget->isHidden());
        QVERIFY(page.layoutFileLineEdit->isHidden());

        QVERIFY(page.writeFile(kFile));
        // After another write, a soft key choice is the edit that clears isSaved.
        choose(page, W::F1Row, 0, "DND");
        QVERIFY(!page.isSaved());

        // Browse: a chosen file lands in the field; a cancelled one changes nothing.
        m_prompt.fileNames << "/x/my.xml";
        page.browseButton->click();
        QCOMPARE(page.layoutFileLineEdit->text(), QString("/x/my.xml"));
        // The queue of names is now empty, so this browse acts as a cancel and the field keeps
        // "/x/my.xml".
        page.browseButton->click();
        QCOMPARE(page.layoutFileLineEdit->text(), QString("/x/my.xml"));
    }

    void duplicateAppletRefused()
    {
        W page;
        choose(page, 0, 0, "Weather");
        QVERIFY(page.writeFile(kFile));
        // Weather again, in desktop 3's right window, brings one question box and the cell falls
        // back to None.
        choose(page, 1, 2, "Weather");
        QCOMPARE(m_prompt.texts("question"), QStringList({"The application already exists."}));
        QCOMPARE(page.cell(1, 2)->currentText(), QString("None"));
        // placed() still holds a single entry for the one Weather, and the refused choice still
        // leaves the page unsaved.
        QCOMPARE(page.placed(), QList<int>({2}));
        QVERIFY(!page.isSaved());
        // A None choice and then Calendar, a new applet, raise no second box.
        choose(page, 1, 0, "None");
        choose(page, 1, 3, "Calendar");
        QCOMPARE(m_prompt.texts("question").size(), 1);
    }

    // Choices made one after another in the table, with what it then shows.
    void appletEffects_data()
    {
        // Each choice is "row,column,text", applied in order; desktop2 is what table() then shows
        // for column 1.
        QTest::addColumn<QStringList>("choices"); // "row,column,text"
        QTest::addColumn<QString>("desktop2");
        // ZYL APPLET in the left window disables the right one, sets F3 and F4 to its two keys and
        // adds both keys to the F3 and F4 lists.
        QTest::newRow("zyl applet")
            << QStringList{"0,1,ZYL APPLET"}
            << "ZYL APPLET,!None,Menu,Switch Screen,ZYL F1,ZYL F2,ZYL F1|ZYL F2,ZYL F1|ZYL F2";
        // Weather over ZYL APPLET undoes all of that: the right window opens, the keys go back to
        // None and the extra entries leave.
        QTest::newRow("zyl applet replaced")
            << QStringList{"0,1,ZYL APPLET", "0,1,Weather"} << "Weather,None,Menu,Switch Screen,None,None,,";
        // ZYL APPLET placed in the right window, over Multimedia News, disables the left window
        // instead.
        QTest::newRow("multimedia to zyl")
            << QStringList{"1,1,Multimedia News", "1,1,ZYL APPLET"}
            << "!None,ZYL APPLET,Menu,Switch Screen,ZYL F1,ZYL F2,ZYL F1|ZYL F2,ZYL F1|ZYL F2";
        // Row 5 is desktop 2's F4. DND there survives RSS News, which sets only F3 to More News
        // and adds More News to both lists.
        QTest::newRow("rss news keeps F4's key")
            << QStringList{"5,1,DND", "0,1,RSS News"}
            << "RSS News,None,Menu,Switch Screen,More News,DND,More News,More News";
        // Stock replacing RSS News takes More News and its entries away, while F4 keeps DND.
        QTest::newRow("rss news gone") << QStringList{"5,1,DND", "0,1,RSS News", "0,1,Stock"}
                                       << "Stock,None,Menu,Switch Screen,None,DND,,";
        // Multimedia News in the right window clears RSS News from the left, disables it and sets
        // F3 and F4 to its own keys.
        QTest::newRow("multimedia beside rss") << QStringList{"0,1,RSS News", "1,1,Multimedia News"}
                                               << "!None,Multimedia News,Menu,Switch Screen,News Detail,News "
                                                  "next,News Detail|News next,News Detail|News next";
    }
    // Only desktop 2 is compared, and no row raises a box, since none places an applet twice.
    void appletEffects()
    {
        QFETCH(QStringList, choices);
        QFETCH(QString, desktop2);
        W page;
        for (const QString& c : choices) {
            const QStringList p = c.split(',');
            choose(page, p[0].toInt(), p[1].toInt(), p[2]);
        }
        QCOMPARE(table(page).split(" / ").value(1), desktop2);
        QVERIFY(m_prompt.shown.isEmpty());
    }

    void ipCallValue()
    {
        W page;
        QVERIFY(page.writeFile(kFile));
        choose(page, W::F2Row, 0, "IPCall");
        QVERIFY(!page.displayNameLineEdit->isHidden());
        // The table item holds the value as name$$address, so with both fields empty it is just
        // "$$".
        QCOMPARE(page.layoutTableWidget->item(W::F2Row, 0)->text(), QString("$$"));
        QTest::keyClicks(page.displayNameLineEdit, "Bob$$Lab");
        QTest::keyClicks(page.ipAddressLineEdit, "10.0.0.7");
        QCOMPARE(page.layoutTableWidget->item(W::F2Row, 0)->text(), QString("Bob$$Lab$$10.0.0.7"));
        // Another key hides the fields, but the item text keeps the value that the next choice of
        // IPCall reads back.
        choose(page, W::F2Row, 0, "Menu");
        QVERIFY(page.displayNameLineEdit->isHidden());
        choose(page, W::F2Row, 0, "IPCall");
        // The name keeps its "$$": the value splits at the last one.
        QCOMPARE(page.displayNameLineEdit->text(), QString("Bob$$Lab"));
        QCOMPARE(page.ipAddressLineEdit->text(), QString("10.0.0.7"));
        // The file splits the value into display and data attributes, under the English key name.
        QVERIFY(page.writeFile(kFile));
        QVERIFY(readFile(kFile).contains(
            "<softkey key=\"F2\" display=\"Bob$$Lab\" data=\"10.0.0.7\">IPCall</softkey>"));

        // Pressing the key shows its value in any language.
        StubTranslator translator({{"Askel_LayoutWidget|IPCall", "IP-Ruf"}});
        QCOMPARE(page.cell(W::F2Row, 0)->currentText(), QString("IP-Ruf"));
        // A choice in desktop 4 comes between, so the fields are brought back by the FocusIn event
        // on the IPCall cell and filled from its value, although the cell shows "IP-Ruf".
        choose(page, W::F1Row, 3, "DND");
        QFocusEvent focus(QEvent::FocusIn);
        QCoreApplication::sendEvent(page.cell(W::F2Row, 0), &focus);
        QVERIFY(!page.displayNameLineEdit->isHidden());
        QCOMPARE(page.ipAddressLineEdit->text(), QString("10.0.0.7"));
    }

    // A layout written and read back into a fresh page; read twice, still once.
    void roundTrip()
    {
        writeFile("home/mine.xml", "<layout/>");
        W page;
        // ZYL APPLET in desktop 2, Weather in desktop 1 and IPCall in desktop 3's F3 give the
        // round trip something to carry.
        choose(page, 0, 1, "ZYL APPLET");
        choose(page, 0, 0, "Weather");
        choose(page, W::F3Row, 2, "IPCall");
        QTest::keyClicks(page.displayNameLineEdit, "Desk");
        QTest::keyClicks(page.ipAddressLineEdit, "192.168.1.9");
        // In custom mode the table choices stay and are written as well, as the desktop2 check
        // below shows.
        page.customLayoutRadioButton->click();
        page.layoutFileLineEdit->setText("home/mine.xml");
        // The write copies home/mine.xml into tmp and names only mine.xml in the file, with no
        // box.
        QVERIFY(page.writeFile(kFile));
        QVERIFY(page.isSaved());
        QVERIFY(m_prompt.shown.isEmpty());
        QCOMPARE(readFile("tmp/mine.xml"), QByteArray("<layout/>"));
        const QByteArray written = readFile(kFile);
        // The disabled right window writes no item line; F3 and F4 carry the ZYL keys.
        QVERIFY(written.contains(
            desktop(2, "            <item position=\"left\">ZYL APPLET</item>\n", "ZYL F1", "ZYL F2")));
        // layout-type 2 marks custom layout, against 1 for big layout.
        QVERIFY(written.contains("<layout-type>2</layout-type>"));
        QVERIFY(written.contains("<file>mine.xml</file>"));

        W other;
        for (int pass = 0; pass < 2; ++pass) {
            QVERIFY(other.readFile(kFile));
            QCOMPARE(table(other), table(page));
            QCOMPARE(other.layoutTableWidget->item(W::F3Row, 2)->text(), QString("Desk$$192.168.1.9"));
            QCOMPARE(other.layoutFileLineEdit->text(), QString("mine.xml"));
            QVERIFY(other.customLayoutRadioButton->isChecked());
            // Two applets stand placed after either pass, and a read leaves the page saved.
            QCOMPARE(other.placed(), QList<int>({2, 11}));
            QVERIFY(other.isSaved());
        }
        // The package's own copy is there: no warning, the same copy.
        QVERIFY(other.writeFile(kFile));
        // Writing from the read page finds the copy already in tmp, raises no box and writes the
        // same bytes.
        QVERIFY(m_prompt.shown.isEmpty());
        QCOMPARE(readFile(kFile), written);
    }

    // The copy in the package follows the chosen file; a copy that fails keeps it.
    void customFileCopies()
    {
        writeFile("home/mine.xml", "<one/>");
        W page;
        page.customLayoutRadioButton->click();
        page.layoutFileLineEdit->setText("home/mine.xml");
        QVERIFY(page.writeFile(kFile));
        // The source changes after the first copy, so the next write copies again and the package
        // holds "<two/>".
        writeFile("home/mine.xml", "<two/>");
        QVERIFY(page.writeFile(kFile));
        QCOMPARE(readFile("tmp/mine.xml"), QByteArray("<two/>"));

        // The new copy cannot be made: the old one stays and the save fails.
        writeFile("home/other/mine.xml", "<three/>");
        // (A file stands where the folder of copies would be made in.)
        writeFile("blocker", "where the folder of copies would be made in stands a file");
        const QString scratch = tmpScratchDir;
        // tmpScratchDir is a global; pointing it under a plain file named blocker makes the folder
        // impossible to create, so the new copy cannot be staged.
        tmpScratchDir = QStringLiteral("blocker/tmp_new");
        page.layoutFileLineEdit->setText("home/other/mine.xml");
        StderrCapture err;
        QVERIFY(!page.writeFile(kFile));
        QCOMPARE(readFile("tmp/mine.xml"), QByteArray("<two/>"));
        // Put back before the remaining checks, so the refusal cases below use the normal scratch
        // folder.
        tmpScratchDir = scratch;
        QFile::remove("blocker");
        // Nothing of the program's own is left in the tree to be packed.
        QCOMPARE(QDir("tmp").entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());

        // A missing file, and a name the package's own files use, are refused.
        for (const char* text : {"home/gone.xml", "", "home/menu.xml"}) {
            // menu.xml is rewritten each pass so the third path names an existing file whose name
            // is one of the package's own.
            writeFile("home/menu.xml", "<menu/>");
            m_prompt.clear();
            page.layoutFileLineEdit->setText(text);
            // The refusal is only a box: writeFile still succeeds for a missing file, an empty
            // path and home/menu.xml, and each pass raises exactly that one box.
            QVERIFY(page.writeFile(kFile));
            QCOMPARE(
                m_prompt.texts("question"),
                QStringList(
                    {"Error : custom layout file not exist, config will not take effect, please correct!"}));
        }
        // After the last pass the written file names no menu.xml, and none was copied into tmp.
        QVERIFY(!readFile(kFile).contains("menu.xml"));
        QVERIFY(!QFileInfo::exists("tmp/menu.xml"));
    }

    // What an opened package names is only ever a copy it carries.
    void packageNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("field");
        // Only the name of a copy already in tmp is taken; an absolute path, a parent path,
        // another page's file, a folder and a missing name all leave the field empty.
        QTest::newRow("own copy") << "mine.xml"
                                  << "mine.xml";
        QTest::newRow("absolute path") << QDir::currentPath() + "/outside.xml"
                                       << "";
        QTest::newRow("parent") << "../outside.xml"
                                << "";
        QTest::newRow("page file") << "phonebook_config.xml"
                                   << "";
        QTest::newRow("folder") << "icon"
                                << "";
        QTest::newRow("not in the package") << "gone.xml"
                                            << "";
    }
    void packageNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, field);
        // outside.xml lies beside tmp, where a crafted name could reach it.
        writeFile("outside.xml", "<secret/>");
        writeFile("tmp/mine.xml", "<mine/>");
        writeFile("tmp/phonebook_config.xml", "<phonebook-config/>");
        writeFile(kFile, layoutFile("<layout-type>2</layout-type><custom-layout><file>" + name.toUtf8() +
                                    "</file></custom-layout>"));
        W page;
        StderrCapture err;
        QVERIFY(page.readFile(kFile));
        QCOMPARE(page.layoutFileLineEdit->text(), field);
        // The read succeeds whatever the name, and the write after it must not copy outside.xml
        // in, overwrite phonebook_config.xml or touch outside.xml.
        QVERIFY(page.writeFile(kFile));
        QVERIFY(!QFileInfo::exists("tmp/outside.xml"));
        QCOMPARE(readFile("tmp/phonebook_config.xml"), QByteArray("<phonebook-config/>"));
        QCOMPARE(readFile("outside.xml"), QByteArray("<secret/>"));
    }

    // Files that cannot be taken leave the page as it was.
    void unreadableFiles_data()
    {
        // content empty means no file is written; error is how the captured standard error must
        // begin.
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("missing") << QByteArray() << QByteArray("Error: Cannot read file ");
        QTest::newRow("not well-formed")
            << QByteArray("<screen-layout>") << QByteArray("Error: Parse error at line ");
        QTest::newRow("other root") << QByteArray("<layout><layout-type>2</layout-type></layout>")
                                    << QByteArray("Error: Not a screen-layout file");
    }
    void unreadableFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, error);
        if (!content.isEmpty())
            writeFile(kFile, content);
        W page;
        // An applet and a file name set first make any change by the failed read visible.
        choose(page, 0, 0, "ZYL APPLET");
        page.layoutFileLineEdit->setText("x.xml");
        const QString before = table(page);
        StderrCapture err;
        QVERIFY(!page.readFile(kFile));
        QVERIFY(err.take().startsWith(error));
        // The table, the file field and the edit flag all stay as they were before the read.
        QCOMPARE(table(page), before);
        QCOMPARE(page.layoutFileLineEdit->text(), QString("x.xml"));
        QVERIFY(!page.isSaved());
    }

    // Odd contents: what the page cannot place is skipped.
    void oddContents()
    {
        // An unknown layout type 3, a middle position, an unknown applet, an F5 key, ZYL F1 in F3
        // without its applet, a desktop9 and a comment before the file name.
        writeFile(kFile,
                  layoutFile("<layout-type>3</layout-type><large-layout><desktop2>"
                             "<item position=\"middle\">Weather</item><item position=\"right\">Chess</item>"
                             "<softkey key=\"F5\">DND</softkey><softkey key=\"F3\">ZYL F1</softkey>"
                             "<softkey key=\"F4\">DND</softkey></desktop2><desktop9/></large-layout>"
                             "<custom-layout><!-- c --><file>x.xml</file></custom-layout>"));
        W page;
        QVERIFY(page.readFile(kFile));
        // Only desktop 2's F4 takes DND; big layout stays checked and the file field stays empty.
        QCOMPARE(table(page), QStringList({kDefaultDesktop, "None,None,Menu,Switch Screen,None,DND,,",
                                           kDefaultDesktop, kDefaultDesktop})
                                  .join(" / "));
        QVERIFY(page.bigLayoutRadioButton->isChecked());
        QVERIFY(page.layoutFileLineEdit->text().isEmpty());
    }

    // A language switch renames what the table shows and keeps every choice.
    void retranslation()
    {
        W page;
        choose(page, 0, 0, "RSS News");
        choose(page, 0, 1, "ZYL APPLET");
        // An entry added outside the page's own lists, after the fourteen fixed ones, must survive
        // the retranslation.
        page.cell(W::F3Row, 3)->addItem("typed");
        QVERIFY(page.writeFile(kFile));
        StubTranslator translator({{"Askel_LayoutWidget|RSS News", "RSS-Nachrichten"},
                                   {"Askel_LayoutWidget|More News", "Mehr"},
                                   {"Askel_LayoutWidget|Menu", "Menue"},
                                   {"Askel_LayoutWidget|Big Layout", "Gross"}});
        QCOMPARE(page.bigLayoutRadioButton->text(), QString("Gross"));
        QCOMPARE(
            table(page).split(" / ").mid(0, 2),
            QStringList({"RSS-Nachrichten,None,Menue,Switch Screen,Mehr,None,Mehr,Mehr",
                         "ZYL APPLET,!None,Menue,Switch Screen,ZYL F1,ZYL F2,ZYL F1|ZYL F2,ZYL F1|ZYL F2"}));
        QCOMPARE(extras(page.cell(W::F3Row, 3)), QString("typed"));
        // Texts without a translation, such as Switch Screen, stay English, and the switch is not
        // counted as an edit.
        QVERIFY(page.isSaved());
        // The file keeps the English values.
        QVERIFY(page.writeFile(kFile));
        // The translator is still installed, yet the file gets the English More News.
        QVERIFY(readFile(kFile).contains("<softkey key=\"F3\">More News</softkey>"));
    }
};

VC_TEST_MAIN(TestAskelLayout)
#include "tst_AskelLayout.moc"
