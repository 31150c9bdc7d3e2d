// The Corvad call-screen page: the file a new page writes, where "Keyboard"
// goes between the keypad box and the lists, the arrows, and a damaged or
// missing file on reread.
#include "AppGlobals.h"
#include "CallConfig.h"
#include "CorvadModule.h"
#include "Corvad_CallSetting.h"
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTranslator>

namespace {
// Returns each row's text, top to bottom, so list contents compare as one QStringList.
QStringList items(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The selected functions of a new page, in order. Flip alone starts as available, and Keyboard is
// in neither list because the keypad box stands for it.
const QStringList kTemplateSelected{"Contacts", "CallHistory", "Message",    "VoiceMail", "BLF",
                                    "Hold",     "Mute",        "Transfer",   "Video",     "Conference",
                                    "Device",   "Volume",      "PIP",        "Snapshot",  "Exposure"};
} // namespace

class TestCorvadCallPage : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QDir(QStringLiteral("tmp")).removeRecursively();
        QVERIFY(freshWorkingTree());
        // Called before each page is built, after the working tree is reset.
        Corvad::startPackageOpen();
    }

    // The template, then its first save: Keyboard moves to the end of the
    // loaded functions.
    void newPageGolden()
    {
        // The page is built and left untouched. isSaved and the unset current rows show that
        // loading the template marks no change and picks no item.
        CallConfig page;
        QVERIFY(page.isSaved());
        QCOMPARE(items(page.availableList), QStringList{"Flip"});
        QCOMPARE(items(page.selectedList), kTemplateSelected);
        QVERIFY(page.keypadBox->isChecked());
        QVERIFY(!page.defaultTabBox->isChecked() && !page.forwardBox->isChecked());
        QVERIFY(!page.hideVideoBox->isVisibleTo(&page));
        QCOMPARE(page.availableList->currentRow(), -1);
        QCOMPARE(page.selectedList->currentRow(), -1);
        // The written file must match the golden file byte for byte.
        QVERIFY(page.writeCallConfig("tmp/call_config.xml"));
        QCOMPARE(readFile("tmp/call_config.xml"), readFile(VC_TESTDATA_DIR "/call_golden.xml"));
    }

    void keyboard_data()
    {
        // Each row reads content, checks the boxes and lists, then writes the file back and looks
        // for a piece of the output.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<bool>("defaultTab");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QByteArray>("written"); // the funcload start tag and Keyboard's place

        // Keyboard in funcload checks the keypad box and stays out of the selected list, and
        // default="Keyboard" checks the default-tab box. On write, Keyboard goes after A, at the
        // end of the loaded functions, and hidevideo="0" is added.
        QTest::newRow("loaded")
            << QByteArray("<call><funcload default=\"Keyboard\" forward=\"1\"><function>Keyboard</function>"
                          "<function>A</function></funcload><funcunload><function>B</function></funcunload></call>")
            << true << true << QStringList{"A"} << QStringList{"B"}
            << QByteArray("<funcload default=\"Keyboard\" forward=\"1\" hidevideo=\"0\">\n"
                          "        <function>A</function>\n        <function>Keyboard</function>\n");
        // Keyboard only in funcunload leaves the keypad off and the available list empty. It is
        // written back under funcunload.
        QTest::newRow("unloaded")
            << QByteArray("<call><funcload><function>A</function></funcload><funcunload>"
                          "<function>Keyboard</function></funcunload></call>")
            << false << false << QStringList{"A"} << QStringList{}
            << QByteArray("<funcunload>\n        <function>Keyboard</function>\n    </funcunload>");
        // With Keyboard in both lists the funcunload copy decides. No function is left, so
        // funcload is written empty with default "Functions" and forward "0".
        QTest::newRow("both: unloaded wins")
            << QByteArray("<call><funcload><function>Keyboard</function></funcload><funcunload>"
                          "<function>Keyboard</function></funcunload></call>")
            << false << false << QStringList{} << QStringList{}
            << QByteArray("<funcload default=\"Functions\" forward=\"0\" hidevideo=\"0\"/>");
        // The root name and foreign elements are not checked. Lowercase keyboard is a plain
        // function, the empty function is dropped, "other" and "y" are ignored, and the duplicate
        // A stays twice. With no Keyboard found, Keyboard is written as unloaded.
        QTest::newRow("neither, other case, empty and foreign")
            << QByteArray("<x><funcload><function>keyboard</function><function></function><other>C</other>"
                          "<function>A</function><function>A</function></funcload><y/></x>")
            << false << false << QStringList{"keyboard", "A", "A"} << QStringList{}
            << QByteArray("<funcunload>\n        <function>Keyboard</function>\n    </funcunload>");
        // default="Keyboard" still checks the default-tab box with the keypad off, but the file
        // then gets default "Functions". hidevideo="1" is carried through.
        QTest::newRow("default tab without keypad")
            << QByteArray("<call><funcload default=\"Keyboard\" hidevideo=\"1\"/><funcunload>"
                          "<function>Keyboard</function></funcunload></call>")
            << false << true << QStringList{} << QStringList{}
            << QByteArray("<funcload default=\"Functions\" forward=\"0\" hidevideo=\"1\"/>");
    }

    void keyboard()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, written);
        writeFile("tmp/call_config.xml", content);
        CallConfig page;
        // forwardBox is checked before reading, so rows that expect forward="0" show the read
        // resets it from the file.
        page.forwardBox->setChecked(true);
        QVERIFY(page.readCallConfig("tmp/call_config.xml"));
        QTEST(page.keypadBox->isChecked(), "keypad");
        QTEST(page.defaultTabBox->isChecked(), "defaultTab");
        QTEST(items(page.selectedList), "selected");
        QTEST(items(page.availableList), "available");
        // A read leaves the page saved even though it changed the boxes and lists.
        QVERIFY(page.isSaved());
        QVERIFY(page.writeCallConfig("tmp/call_config.xml"));
        QVERIFY2(readFile("tmp/call_config.xml").contains(written), readFile("tmp/call_config.xml").constData());
    }

    void arrows_data()
    {
        // Each row reads A, B and C as selected and X as available, sets the given current rows,
        // then presses one button. It checks both lists, the saved flag, and the current item of
        // the list the item moved into.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("availableRow"); // made current first; -1: none
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("current"); // where it went, the moved item is current
        const QStringList sel{"A", "B", "C"};
        const QStringList av{"X"};
        // Up and down mark the page unsaved even when nothing can move: with no current row, up
        // from the first row, or down from the last.
        QTest::newRow("up without current") << "up" << -1 << -1 << av << sel << false << "";
        QTest::newRow("up on the first row") << "up" << -1 << 0 << av << sel << false << "A";
        QTest::newRow("up") << "up" << -1 << 2 << av << QStringList{"A", "C", "B"} << false << "C";
        QTest::newRow("down on the last row") << "down" << -1 << 2 << av << sel << false << "C";
        QTest::newRow("down") << "down" << -1 << 0 << av << QStringList{"B", "A", "C"} << false << "A";
        // Right and left with nothing current in their source list leave the page saved, and the
        // current item of the target list stays as set.
        QTest::newRow("right without current") << "right" << -1 << 1 << av << sel << true << "B";
        // Right appends X at the end of selected. Left puts A after X in available.
        QTest::newRow("right") << "right" << 0 << -1 << QStringList{} << QStringList{"A", "B", "C", "X"} << false
                               << "X";
        QTest::newRow("left without current") << "left" << 0 << -1 << av << sel << true << "X";
        QTest::newRow("left") << "left" << -1 << 0 << QStringList{"X", "A"} << QStringList{"B", "C"} << false
                              << "A";
    }

    void arrows()
    {
        QFETCH(QString, button);
        QFETCH(int, availableRow);
        QFETCH(int, selectedRow);
        QFETCH(QString, current);
        writeFile("tmp/call_config.xml", "<call><funcload><function>A</function><function>B</function>"
                                         "<function>C</function></funcload><funcunload><function>X</function>"
                                         "</funcunload></call>");
        CallConfig page;
        QVERIFY(page.readCallConfig("tmp/call_config.xml"));
        if (availableRow >= 0)
            page.availableList->setCurrentRow(availableRow);
        if (selectedRow >= 0)
            page.selectedList->setCurrentRow(selectedRow);
        const bool left = button == QLatin1String("left");
        // Any name other than up, down or left presses the right button.
        QPushButton* b = button == QLatin1String("up")     ? page.upButton
                         : button == QLatin1String("down") ? page.downButton
                         : left                            ? page.leftButton
                                                           : page.rightButton;
        b->click();
        QTEST(items(page.availableList), "available");
        QTEST(items(page.selectedList), "selected");
        QTEST(page.isSaved(), "saved");
        // Left moves into the available list; every other button ends in the selected list, so the
        // current item is checked there.
        const QListWidget* target = left ? page.availableList : page.selectedList;
        QCOMPARE(target->currentItem() ? target->currentItem()->text() : QString(), current);
    }

    // Undo of a damaged file keeps the call screen as it was; a missing
    // file gives the template.
    void rereadKeepsOrTemplates()
    {
        CallConfig page;
        // Moving Contacts, the first template function, to available gives a file that differs
        // from the template.
        page.selectedList->setCurrentRow(0);
        page.leftButton->click();
        QVERIFY(page.writeCallConfig("tmp/call_config.xml"));
        // An unclosed element, so the reread fails.
        writeFile("tmp/call_config.xml", "<call><funcload><function>A</function>");
        {
            StderrCapture err;
            QVERIFY(!page.readCallConfig("tmp/call_config.xml"));
            // The failure is reported on stderr, and the read returns false.
            QVERIFY(err.take().startsWith("Error: Parse error at line "));
        }
        // The lists still hold the page as it was before the failed read: Contacts available and
        // 14 functions selected.
        QCOMPARE(items(page.availableList), QStringList({"Flip", "Contacts"}));
        QCOMPARE(page.selectedList->count(), 14);
        QFile::remove("tmp/call_config.xml");
        // With the file gone, the read succeeds and loads the template.
        QVERIFY(page.readCallConfig("tmp/call_config.xml"));
        QCOMPARE(items(page.selectedList), kTemplateSelected);
    }

    void failedWriteLeavesPageUnsaved()
    {
        CallConfig page;
        page.forwardBox->setChecked(true);
        // A folder at the file's path makes the write fail, so the change from checking forwardBox
        // must stay unsaved and an error goes to stderr.
        QVERIFY(QDir().mkpath("tmp/call_config.xml"));
        StderrCapture err;
        QVERIFY(!page.writeCallConfig("tmp/call_config.xml"));
        QVERIFY(!page.isSaved());
        QVERIFY(err.take().startsWith("Error: Cannot write file"));
    }

    // Under Chinese the lists show translated names, a name no table knows
    // as it is, and the file keeps the names the phone reads, also for an
    // item moved from one list to the other and after a language change.
    void listsShowTranslatedNamesAndWritePhoneNames()
    {
        QTranslator chinese;
        QVERIFY(chinese.load(QStringLiteral(VC_RUNTIME_DIR "/language/zh_CN.qm")));
        writeFile("tmp/call_config.xml", "<call><funcload><function>Contacts</function><function>Mine</function>"
                                         "<function>Keyboard</function></funcload>"
                                         "<funcunload><function>Flip</function></funcunload></call>");
        CallConfig page;
        // Installing a translator posts a LanguageChange event. Flushing posted events lets the
        // page built before it retranslate before the read.
        QVERIFY(QCoreApplication::installTranslator(&chinese));
        QCoreApplication::sendPostedEvents();
        QVERIFY(page.readCallConfig("tmp/call_config.xml"));
        // Keyboard stays out of both lists here, as elsewhere.
        QCOMPARE(items(page.selectedList), QStringList({QString::fromUtf8("联系人"), "Mine"}));
        QCOMPARE(items(page.availableList), QStringList{QString::fromUtf8("翻转")});
        page.availableList->setCurrentRow(0);
        // Flip moves to selected while the lists are in Chinese. The written file still uses
        // Contacts and Flip, with Keyboard last in funcload.
        page.rightButton->click();
        QVERIFY(page.writeCallConfig("tmp/call_config.xml"));
        QVERIFY(readFile("tmp/call_config.xml").contains("<function>Contacts</function>\n"
                                                         "        <function>Mine</function>\n"
                                                         "        <function>Flip</function>\n"
                                                         "        <function>Keyboard</function>"));

        // Removing the translator and flushing events turns the lists back to English, the moved
        // Flip included.
        QVERIFY(QCoreApplication::removeTranslator(&chinese));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(items(page.selectedList), QStringList({"Contacts", "Mine", "Flip"}));
    }

    // The name an opened package gives is taken once and kept; one that
    // leaves the working tree is refused.
    void pageFileFromAPackage()
    {
        writeFile("tmp/mycall.xml", "<call><funcload><function>Mine</function></funcload></call>");
        writeFile("v.xml", "outside");
        // The setting's own file is tmp/call_config.xml, and widget() is called before any reread.
        Corvad::CallSetting setting(tmpDir + QStringLiteral("/call_config.xml"), QStringLiteral("Call Setting"));
        setting.widget();
        // callConfigFile names a file inside tmp. The read loads mycall.xml and clears the name.
        Corvad::callConfigFile = QStringLiteral("mycall.xml");
        setting.readFormerConfigFile();
        QVERIFY(Corvad::callConfigFile.isEmpty());
        QCOMPARE(items(setting.callConfig()->selectedList), QStringList{"Mine"});
        // The save goes to mycall.xml; Keyboard, not in the file, ends its funcunload list.
        QVERIFY(setting.saveResult());
        QVERIFY(readFile("tmp/mycall.xml").contains("<function>Keyboard</function>\n    </funcunload>"));
        StderrCapture err;
        // A name climbing out of tmp: the save must leave v.xml as it was and keep filePath on
        // call_config.xml.
        Corvad::callConfigFile = QStringLiteral("../v.xml");
        setting.readFormerConfigFile();
        QVERIFY(setting.saveResult());
        QCOMPARE(readFile("v.xml"), QByteArray("outside"));
        QCOMPARE(setting.filePath, tmpDir + QStringLiteral("/call_config.xml"));
    }
};

VC_TEST_MAIN(TestCorvadCallPage)
#include "tst_CorvadCallPage.moc"
