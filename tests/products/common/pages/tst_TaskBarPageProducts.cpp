/*
 * Runs every test once per product row, on that product's task bar page, which init opens and
 * cleanup closes through the ProductPage fixture. The helpers drive the count box and the
 * per-position function boxes. The tests check the file the page writes, how the buttons are
 * placed, and reading a file back. They also cover undo, refused duplicates, failed writes and a
 * language switch.
 */
#include "AppGlobals.h"
#include "PageProducts.h"
#include "SaveProblem.h"
#include "ScriptedPrompt.h"
#include "TaskBarPage.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>

// The task bar page of every product: taskbar_config.xml, the button count
// and the function of each shown button.
class TestTaskBarPageProducts : public QObject
{
    Q_OBJECT
    ProductPage<TaskBarPage> m_page{PageKind::TaskBar};

    QComboBox* count() { return m_page.child<QComboBox>("countComboBox"); }
    // Looks up position i's function box by object name, counting from zero.
    QComboBox* task(int i)
    {
        return m_page.editor->findChild<QComboBox*>(QStringLiteral("taskComboBox%1").arg(i));
    }
    QString path() const { return m_page.path(); }
    // The count box lists counts from 6 down to 0, so n buttons is index 6 - n. For example, 3
    // buttons is index 3 and 6 buttons is index 0.
    void setButtons(int n) { count()->setCurrentIndex(6 - n); }

private slots:
    void initTestCase_data() { addPageProductRows(); }
    void init() { m_page.open(); }
    void cleanup() { m_page.close(); }

    void newPageWritesSixButtons()
    {
        QVERIFY(m_page.setting->isSaved());
        QVERIFY(!m_page.setting->demoWidget());
        // A new page starts with each position set to its own number, 1 to 6.
        QCOMPARE(m_page.editor->choices(), QList<int>({1, 2, 3, 4, 5, 6}));
        QCOMPARE(task(0)->currentText(), QStringLiteral("Wi-Fi"));
        QCOMPARE(task(3)->currentText(), QStringLiteral("Voice"));
        QCOMPARE(task(5)->currentText(), QStringLiteral("Disabled"));
        // The preview shows the product's pictures.
        int pictures = 0;
        for (const QLabel* label : m_page.editor->findChildren<QLabel*>())
            pictures += label->pixmap(Qt::ReturnByValue).isNull() ? 0 : 1;
        // Exactly six labels in the editor carry a non-null picture.
        QCOMPARE(pictures, 6);
        QVERIFY(m_page.setting->saveResult());
        QCOMPARE(readFile(path()), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                              "<taskbar-config>\n"
                                              "    <taskCount>6</taskCount>\n"
                                              "    <task1>1</task1>\n"
                                              "    <task2>2</task2>\n"
                                              "    <task3>3</task3>\n"
                                              "    <task4>4</task4>\n"
                                              "    <task5>5</task5>\n"
                                              "    <task6>6</task6>\n"
                                              "</taskbar-config>\n"));
    }

    void countPlacesTheButtons_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("x");
        // Gives the first icon's x for each count, indexed by the count. Icons are 45 by 45 at y
        // 45 and 55 apart, so 3 buttons put them at x 100, 155 and 210.
        const int starts[] = {180, 155, 125, 100, 70, 45, 15};
        for (int n = 0; n <= 6; ++n)
            QTest::addRow("%d buttons", n) << n << starts[n];
    }
    void countPlacesTheButtons()
    {
        QFETCH(int, n);
        QFETCH(int, x);
        // The page opens with six buttons, so for n = 6 the count is first moved to 5 and setting
        // 6 is a real change. For any other n it is first set to 6.
        setButtons(6 - (n == 6 ? 1 : 0)); // make sure the count changes
        setButtons(n);
        QCOMPARE(m_page.editor->buttonCount(), n);
        const QList<bool> shown = m_page.editor->shownPositions();
        // Only the first n positions are shown.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(shown.at(i), i < n);
        for (int i = 0; i < n; ++i)
            QCOMPARE(m_page.editor->iconGeometries().at(i), QRect(x + 55 * i, 45, 45, 45));
    }

    void countIsAnEditAndOnlyShownButtonsAreWritten()
    {
        // Changing only the count already marks the page unsaved. The file then holds task1 to
        // task3 and nothing for the hidden positions.
        setButtons(3);
        QVERIFY(!m_page.setting->isSaved());
        QVERIFY(m_page.setting->saveResult());
        const QByteArray xml = readFile(path());
        QVERIFY(xml.contains("<taskCount>3</taskCount>"));
        QVERIFY(xml.contains("<task3>3</task3>"));
        QVERIFY(!xml.contains("task4"));
        // With no buttons, no task element is written at all.
        setButtons(0);
        QVERIFY(m_page.setting->saveResult());
        QVERIFY(!readFile(path()).contains("<task1>"));
    }

    void choicesRoundTrip()
    {
        setButtons(3);
        // Box index i stands for value i + 1, so indexes 5, 3 and 0 are written as 6, 4 and 1.
        task(0)->setCurrentIndex(5);
        task(1)->setCurrentIndex(3);
        task(2)->setCurrentIndex(0);
        task(3)->setCurrentIndex(5); // hidden: a doubled function there is no fault
        QVERIFY(!m_page.setting->isSaved());
        QVERIFY(m_page.setting->saveResult());
        QCOMPARE(readFile(path()), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                              "<taskbar-config>\n"
                                              "    <taskCount>3</taskCount>\n"
                                              "    <task1>6</task1>\n"
                                              "    <task2>4</task2>\n"
                                              "    <task3>1</task3>\n"
                                              "</taskbar-config>\n"));
        // A second page of the same kind reads the file back. With 3 buttons its first icon starts
        // at x 100, as in the placement table. Having just read the file, it counts as saved.
        const std::unique_ptr<Setting> opened = m_page.another();
        opened->readFormerConfigFile();
        auto* page = m_page.editorOf(opened.get());
        QCOMPARE(page->buttonCount(), 3);
        QCOMPARE(page->choices().mid(0, 3), QList<int>({6, 4, 1}));
        QCOMPARE(page->iconGeometries().at(0), QRect(100, 45, 45, 45));
        QVERIFY(opened->isSaved());
    }

    void duplicatesAmongShownButtonsAreRefused()
    {
        QVERIFY(m_page.setting->saveResult());
        const QByteArray before = readFile(path());
        // Index 0 is value 1, the same as position 0, so two shown buttons now share a function.
        task(1)->setCurrentIndex(0);
        QVERIFY(!m_page.setting->isSaved());
        SaveProblem::clear();
        QVERIFY(!m_page.setting->saveResult());
        // Told by the save's message alone.
        QCOMPARE(SaveProblem::reason(),
                 QStringLiteral("Taskbar Setting: items should not be duplicate, change will "
                                "not effect, please corrent it."));
        // The refusal shows no prompt, leaves the earlier file byte for byte as it was, and the
        // page stays unsaved.
        QVERIFY(m_page.prompt->shown.isEmpty());
        QCOMPARE(readFile(path()), before);
        QVERIFY(!m_page.setting->isSaved());
        // Position 1 gets back value 2. Position 4 now duplicates position 0, but with 4 buttons
        // it is hidden, so the save goes through.
        task(1)->setCurrentIndex(1);
        task(4)->setCurrentIndex(0);
        setButtons(4);
        QVERIFY(m_page.setting->saveResult());
    }

    void readsAFile_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QList<int>>("values");
        // Positions the file does not name keep what the page had before reading.
        QTest::newRow("three")
            << QByteArray("<taskCount>3</taskCount><task1>6</task1><task2>5</task2><task3>4</task3>") << 3
            << QList<int>({6, 5, 4, 4, 5, 6});
        // A task element past the count is still read, so hidden position 4 takes the value 1.
        QTest::newRow("hidden position")
            << QByteArray("<taskCount>2</taskCount><task4>1</task4>") << 2 << QList<int>({1, 2, 3, 1, 5, 6});
        // A count of 9 is ignored, and the 5 set before reading stays.
        QTest::newRow("count out of range")
            << QByteArray("<taskCount>9</taskCount>") << 5 << QList<int>({1, 2, 3, 4, 5, 6});
        // The values 0 and 7 and a non-number are all ignored, leaving the defaults in place.
        QTest::newRow("values out of range") << QByteArray("<task1>0</task1><task2>7</task2><task3>x</task3>")
                                             << 5 << QList<int>({1, 2, 3, 4, 5, 6});
    }
    void readsAFile()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, buttons);
        QFETCH(QList<int>, values);
        // Five buttons are set first, so a row whose file gives no usable count can be seen to
        // keep them.
        setButtons(5);
        writeFile(path(), "<taskbar-config>" + body + "</taskbar-config>");
        m_page.setting->readFormerConfigFile();
        QCOMPARE(m_page.editor->buttonCount(), buttons);
        QCOMPARE(m_page.editor->choices(), values);
        QVERIFY(m_page.setting->isSaved());
    }

    void undoRestoresTheSavedValues()
    {
        setButtons(4);
        QVERIFY(m_page.setting->saveResult());
        setButtons(2);
        task(0)->setCurrentIndex(5);
        task(5)->setCurrentIndex(0);
        // setFormerValues brings back the last saved state: 4 buttons with values 1 to 4. The
        // later count change and the edits on shown and hidden positions are dropped, and the page
        // counts as saved again.
        m_page.setting->setFormerValues();
        QCOMPARE(m_page.editor->buttonCount(), 4);
        QCOMPARE(m_page.editor->choices().mid(0, 4), QList<int>({1, 2, 3, 4}));
        QVERIFY(m_page.setting->isSaved());
    }

    void failedWriteIsNotSaved()
    {
        setButtons(2);
        // Pointing the page at a directory that does not exist makes the write fail.
        m_page.setting->filePath = QStringLiteral("no/dir/taskbar_config.xml");
        m_page.checkSaveFails();
    }

    // Some products take the file's name from an opened package (a bare name
    // only); the others always keep theirs.
    void fileNameFromAPackage_data() { addFormerNameRows(); }
    void fileNameFromAPackage()
    {
        QFETCH(QString, former);
        QFETCH(bool, bare);
        const QString expected = m_page.rereadWithFormerName(
            former, bare, "<taskbar-config><taskCount>2</taskCount></taskbar-config>",
            "<taskbar-config><taskCount>4</taskCount></taskbar-config>");
        // The two bodies hold counts 2 and 4, so the count shows which file the page read.
        QCOMPARE(m_page.editor->buttonCount(), expected == path() ? 2 : 4);
        m_page.checkFormerNameUse(expected, former, bare);
    }

    void languageSwitchKeepsChoicesAndState()
    {
        task(2)->setCurrentIndex(5);
        task(5)->setCurrentIndex(2);
        QVERIFY(m_page.setting->saveResult());
        QEvent change(QEvent::LanguageChange);
        // The language change goes straight to the editor. The boxes must keep their selections,
        // here positions 2 and 5 swapped, and the page stays saved.
        QApplication::sendEvent(m_page.editor, &change);
        QCOMPARE(m_page.editor->choices(), QList<int>({1, 2, 6, 4, 5, 3}));
        QVERIFY(m_page.setting->isSaved());
    }
};

VC_TEST_MAIN(TestTaskBarPageProducts)
#include "tst_TaskBarPageProducts.moc"
