/*
 * Tests the task-bar settings page. Each case empties the temporary folder and builds a fresh
 * Esquin_TaskBarSetting, then finds its Esquin_TaskBarSettingWidget child and drives its combo
 * boxes by object name. It then checks the XML that saveResult writes, the saved flag, and what a
 * second setting reads back from that file. A ScriptedPrompt made in init records the text the
 * page shows, which is read back through lastText. cleanup deletes the setting, flushes deferred
 * deletes and clears the global former file name, so no case sees another's state.
 */
#include "AppGlobals.h"
#include "EsquinFormerFiles.h"
#include "Esquin_TaskBarSetting.h"
#include "Esquin_TaskBarSettingWidget.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>

class TestEsquinTaskBarPage : public QObject
{
    Q_OBJECT
    Esquin::Esquin_TaskBarSetting* m_setting = nullptr;
    Esquin_TaskBarSettingWidget* m_page = nullptr;
    ScriptedPrompt* m_prompt = nullptr;

    QComboBox* count() { return m_page->findChild<QComboBox*>(QStringLiteral("countComboBox")); }
    QComboBox* task(int i) { return m_page->findChild<QComboBox*>(QStringLiteral("taskComboBox%1").arg(i)); }
    QString path() const { return tmpDir + QStringLiteral("/taskbar_config.xml"); }
    // The count box lists button counts downward from six, so index 6 - n selects n buttons;
    // setButtons(3) picks index 3, and the saved file then holds taskCount 3.
    void setButtons(int n) { count()->setCurrentIndex(6 - n); }

private slots:
    void init()
    {
        // Removing and recreating tmpDir means every case starts with no taskbar_config.xml, so
        // the setting begins from its defaults.
        QDir(tmpDir).removeRecursively();
        QVERIFY(QDir().mkpath(tmpDir));
        m_prompt = new ScriptedPrompt;
        m_setting = new Esquin::Esquin_TaskBarSetting(path(), QStringLiteral("TaskBar Setting"));
        m_page = m_setting->widget()->findChild<Esquin_TaskBarSettingWidget*>();
        QVERIFY(m_page);
    }
    void cleanup()
    {
        // The setting goes first, and deferred deletes are flushed after it, so objects scheduled
        // with deleteLater are gone before the next init builds a new page.
        delete m_setting;
        delete m_prompt;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Esquin_taskbarConfigFile is a global, so the name set in fileNameIsFixed would otherwise
        // reach the following cases.
        Esquin_taskbarConfigFile.clear();
    }

    void newPageWritesTheDefaultFileWithEsquinsPictures()
    {
        QVERIFY(m_setting->isSaved());
        const QList<QLabel*> icons = m_page->findChildren<QLabel*>();
        int pictures = 0;
        // Only labels holding a non-null pixmap count, which must give one picture for each of the
        // six default tasks.
        for (const QLabel* label : icons)
            pictures += label->pixmap(Qt::ReturnByValue).isNull() ? 0 : 1;
        QCOMPARE(pictures, 6);
        QCOMPARE(task(3)->currentText(), QStringLiteral("Voice"));
        QVERIFY(m_setting->saveResult());
        // The default file numbers the six tasks 1 to 6 in order, under taskCount 6.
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

    void choicesRoundTrip()
    {
        setButtons(3);
        // A task box's index is one less than the value written: index 5 becomes 6, index 3
        // becomes 4 and index 0 becomes 1, as the expected file shows.
        task(0)->setCurrentIndex(5);
        task(1)->setCurrentIndex(3);
        task(2)->setCurrentIndex(0);
        task(3)->setCurrentIndex(5); // hidden: a doubled function there is no fault
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        // With three buttons only task1 to task3 are written, so the fourth box's value does not
        // appear in the file.
        QCOMPARE(readFile(path()), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                             "<taskbar-config>\n"
                                             "    <taskCount>3</taskCount>\n"
                                             "    <task1>6</task1>\n"
                                             "    <task2>4</task2>\n"
                                             "    <task3>1</task3>\n"
                                             "</taskbar-config>\n"));
        Esquin::Esquin_TaskBarSetting opened(path(), QStringLiteral("TaskBar Setting"));
        // Reading the file into a freshly built setting must restore the count and the choices and
        // leave it saved.
        opened.readFormerConfigFile();
        auto* page = opened.widget()->findChild<Esquin_TaskBarSettingWidget*>();
        QCOMPARE(page->buttonCount(), 3);
        QCOMPARE(page->choices().mid(0, 3), QList<int>({6, 4, 1}));
        // With three buttons the first icon starts at x 100, y 45, with a size of 45 by 45.
        QCOMPARE(page->iconGeometries().at(0), QRect(100, 45, 45, 45));
        QVERIFY(opened.isSaved());
    }

    void duplicatesAreRefusedAndTheFileKept()
    {
        // Saving the defaults first gives a file whose bytes the refused save must not change.
        QVERIFY(m_setting->saveResult());
        const QByteArray before = readFile(path());
        // Index 1 stores value 2, which task2 already holds among the six buttons, so the save is
        // refused.
        task(4)->setCurrentIndex(1);
        QVERIFY(!m_setting->saveResult());
        QCOMPARE(m_prompt->lastText(),
                 QStringLiteral("Taskbar Setting: items should not be duplicate, change will "
                                "not effect, please corrent it."));
        QCOMPARE(readFile(path()), before);
        // A refused save keeps the edit pending, so the page stays unsaved.
        QVERIFY(!m_setting->isSaved());
    }

    // The page always keeps its own file, whatever name a package might give.
    void fileNameIsFixed()
    {
        // Even with another former name set, reading goes to path() and the count of 2 from that
        // file is taken.
        Esquin_taskbarConfigFile = QStringLiteral("other.xml");
        writeFile(path(), "<taskbar-config><taskCount>2</taskCount></taskbar-config>");
        m_setting->readFormerConfigFile();
        QCOMPARE(m_setting->filePath, path());
        QCOMPARE(m_page->buttonCount(), 2);
    }
};

VC_TEST_MAIN(TestEsquinTaskBarPage)
#include "tst_EsquinTaskBarPage.moc"
