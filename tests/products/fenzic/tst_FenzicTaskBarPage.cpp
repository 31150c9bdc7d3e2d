/*
 * Tests the Fenzic task-bar page through its widget: a count combo box chooses how many of six
 * buttons show, and six task combo boxes choose what each button does. Each test builds a new
 * setting and page in init against an emptied tmpDir. It then edits combo boxes and checks the
 * page's choices, the icon layout, the saved state and the XML in taskbar_config.xml. The scripted
 * prompt is created before the setting and deleted after it, and its last text is checked when a
 * save is refused.
 */
#include "AppGlobals.h"
#include "FenzicFormerFiles.h"
#include "Fenzic_TaskBarSetting.h"
#include "Fenzic_TaskBarSettingWidget.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QComboBox>
#include <QDir>

class TestFenzicTaskBarPage : public QObject
{
    Q_OBJECT
    Fenzic::Fenzic_TaskBarSetting* m_setting = nullptr;
    Fenzic_TaskBarSettingWidget* m_page = nullptr;
    ScriptedPrompt* m_prompt = nullptr;

    QComboBox* count() { return m_page->findChild<QComboBox*>(QStringLiteral("countComboBox")); }
    QComboBox* task(int i) { return m_page->findChild<QComboBox*>(QStringLiteral("taskComboBox%1").arg(i)); }
    QString path() const { return tmpDir + QStringLiteral("/taskbar_config.xml"); }
    // The count combo lists counts from six down: index 6 - n selects n buttons, so index 0 is six
    // and index 6 is none.
    void setButtons(int n) { count()->setCurrentIndex(6 - n); }

private slots:
    void init()
    {
        // Each test starts from an empty tmpDir so no file from an earlier test can be read or
        // compared.
        QDir(tmpDir).removeRecursively();
        QVERIFY(QDir().mkpath(tmpDir));
        m_prompt = new ScriptedPrompt;
        m_setting = new Fenzic::Fenzic_TaskBarSetting(path(), QStringLiteral("TaskBar Setting"));
        m_page = m_setting->widget()->findChild<Fenzic_TaskBarSettingWidget*>();
        QVERIFY(m_page);
    }
    void cleanup()
    {
        delete m_setting;
        delete m_prompt;
        // Runs pending deferred deletions left by the deleted page before the next init builds a
        // new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The global from FenzicFormerFiles.h is emptied so nothing this test left there reaches
        // the next one.
        Fenzic_taskbarConfigFile.clear();
    }

    void freshPageSavesSixButtons()
    {
        QVERIFY(m_setting->isSaved());
        // Defaults: position i holds value i + 1, so combo index 0 is value 1, shown as Wi-Fi, and
        // index 5 is value 6, shown as Disabled.
        QCOMPARE(m_page->choices(), QList<int>({1, 2, 3, 4, 5, 6}));
        QCOMPARE(task(0)->currentText(), QStringLiteral("Wi-Fi"));
        QCOMPARE(task(5)->currentText(), QStringLiteral("Disabled"));
        QVERIFY(m_setting->saveResult());
        const QByteArray xml = readFile(path());
        QVERIFY(xml.contains("<taskCount>6</taskCount>"));
        // XML tags count from one: task(0) is written as task1.
        QVERIFY(xml.contains("<task1>1</task1>"));
        QVERIFY(xml.contains("<task6>6</task6>"));
    }

    void countPlacesTheButtons_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("x");
        // Left edge of the first icon for 0 to 6 buttons; icon i sits at that edge plus 55 * i, at
        // y 45, 45 by 45. Example: 3 buttons start at 100, so the icons sit at 100, 155 and 210.
        const int starts[] = {180, 155, 125, 100, 70, 45, 15};
        for (int n = 0; n <= 6; ++n)
            QTest::addRow("%d buttons", n) << n << starts[n];
    }
    void countPlacesTheButtons()
    {
        QFETCH(int, n);
        QFETCH(int, x);
        // The page starts with six buttons, so setting six directly would change nothing; for six
        // this first picks five, otherwise six.
        setButtons(6 - (n == 6 ? 1 : 0)); // make sure the count changes
        setButtons(n);
        QCOMPARE(m_page->buttonCount(), n);
        const QList<bool> shown = m_page->shownPositions();
        for (int i = 0; i < 6; ++i)
            QCOMPARE(shown.at(i), i < n);
        for (int i = 0; i < n; ++i)
            QCOMPARE(m_page->iconGeometries().at(i), QRect(x + 55 * i, 45, 45, 45));
    }

    void countIsAnEditAndOnlyShownButtonsAreWritten()
    {
        setButtons(3);
        // Changing only the count already marks the page unsaved.
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        const QByteArray xml = readFile(path());
        QVERIFY(xml.contains("<taskCount>3</taskCount>"));
        QVERIFY(xml.contains("<task3>3</task3>"));
        // Hidden positions are not written at all, and with no buttons not even task1 appears.
        QVERIFY(!xml.contains("task4"));
        setButtons(0);
        QVERIFY(m_setting->saveResult());
        QVERIFY(!readFile(path()).contains("<task1>"));
    }

    void duplicatesAmongShownButtonsAreRefused()
    {
        QVERIFY(m_setting->saveResult());
        const QByteArray before = readFile(path());
        // Index 0 gives position two the value 1, which position one already holds.
        task(1)->setCurrentIndex(0);
        QVERIFY(!m_setting->isSaved());
        QVERIFY(!m_setting->saveResult());
        QCOMPARE(m_prompt->lastText(),
                 QStringLiteral("Taskbar Setting: items should not be duplicate, change will "
                                "not effect, please corrent it."));
        // A refused save leaves the file byte for byte as before.
        QCOMPARE(readFile(path()), before);
        task(1)->setCurrentIndex(1);
        // A duplicate only in a hidden position is allowed: value 1 at position five, with four
        // buttons shown.
        task(4)->setCurrentIndex(0);
        setButtons(4);
        QVERIFY(m_setting->saveResult());
    }

    void readsAFile_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QList<int>>("values");
        // Positions the file leaves out keep their current values.
        QTest::newRow("three")
            << QByteArray("<taskCount>3</taskCount><task1>6</task1><task2>5</task2><task3>4</task3>") << 3
            << QList<int>({6, 5, 4, 4, 5, 6});
        // Values for hidden positions are still read in.
        QTest::newRow("hidden position")
            << QByteArray("<taskCount>2</taskCount><task4>1</task4>") << 2 << QList<int>({1, 2, 3, 1, 5, 6});
        QTest::newRow("count out of range")
            << QByteArray("<taskCount>9</taskCount>") << 5 << QList<int>({1, 2, 3, 4, 5, 6});
        // 0, 7 and non-numbers fall outside 1 to 6 and are ignored.
        QTest::newRow("values out of range") << QByteArray("<task1>0</task1><task2>7</task2><task3>x</task3>")
                                             << 5 << QList<int>({1, 2, 3, 4, 5, 6});
    }
    void readsAFile()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, buttons);
        QFETCH(QList<int>, values);
        // Five buttons first, so a count the file cannot set visibly stays at five rather than the
        // default six.
        setButtons(5);
        writeFile(path(), "<taskbar-config>" + body + "</taskbar-config>");
        m_setting->readFormerConfigFile();
        QCOMPARE(m_page->buttonCount(), buttons);
        QCOMPARE(m_page->choices(), values);
        QVERIFY(m_setting->isSaved());
    }

    void undoRestoresTheSavedValues()
    {
        setButtons(4);
        QVERIFY(m_setting->saveResult());
        setButtons(2);
        task(0)->setCurrentIndex(5);
        task(5)->setCurrentIndex(0);
        // setFormerValues takes the page back to what the last save wrote, four buttons with their
        // values, and marks it saved.
        m_setting->setFormerValues();
        QCOMPARE(m_page->buttonCount(), 4);
        QCOMPARE(m_page->choices().mid(0, 4), QList<int>({1, 2, 3, 4}));
        QVERIFY(m_setting->isSaved());
    }

    void failedWriteIsNotSaved()
    {
        setButtons(2);
        // filePath is a public field; a folder that does not exist makes the write fail.
        m_setting->filePath = QStringLiteral("no/dir/taskbar_config.xml");
        QVERIFY(!m_setting->saveResult());
        QVERIFY(!m_setting->isSaved());
    }

    void languageSwitchKeepsChoicesAndState()
    {
        task(2)->setCurrentIndex(5);
        task(5)->setCurrentIndex(2);
        QVERIFY(m_setting->saveResult());
        // A language change rebuilds the texts; the chosen values, 6 at position three and 3 at
        // position six, and the saved state must survive it.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_page, &change);
        QCOMPARE(m_page->choices(), QList<int>({1, 2, 6, 4, 5, 3}));
        QVERIFY(m_setting->isSaved());
    }
};

VC_TEST_MAIN(TestFenzicTaskBarPage)
#include "tst_FenzicTaskBarPage.moc"
