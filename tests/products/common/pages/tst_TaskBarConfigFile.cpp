/*
 * Checks the task bar file's writer and reader on their own, without any page. The writer puts the
 * count first and then one numbered element per value. The reader picks elements out wherever they
 * stand in the tree. A parse error or a missing file each give their own result.
 */
#include "TaskBarConfigFile.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QFile>

class TestTaskBarConfigFile : public QObject
{
    Q_OBJECT
private slots:
    void writesCountThenShownTasks()
    {
        // Three values give a count of 3, then task1 to task3 numbered from one, in list order,
        // each indented by four spaces.
        QVERIFY(TaskBarConfigFile::write(QStringLiteral("t.xml"), {1, 2, 3}));
        QCOMPARE(readFile(QStringLiteral("t.xml")), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                              "<taskbar-config>\n"
                                                              "    <taskCount>3</taskCount>\n"
                                                              "    <task1>1</task1>\n"
                                                              "    <task2>2</task2>\n"
                                                              "    <task3>3</task3>\n"
                                                              "</taskbar-config>\n"));
        // An empty list still writes the count as 0, with no task elements after it.
        QVERIFY(TaskBarConfigFile::write(QStringLiteral("t.xml"), {}));
        QVERIFY(readFile(QStringLiteral("t.xml")).contains("<taskCount>0</taskCount>\n</taskbar-config>"));
        // Writing into a directory that does not exist makes write return false.
        QVERIFY(!TaskBarConfigFile::write(QStringLiteral("no/dir/t.xml"), {}));
    }

    void readsWhereverTheElementsStand()
    {
        writeFile(QStringLiteral("t.xml"),
                  "<x><a><taskCount>2</taskCount></a><task4>5</task4><task7>1</task7>"
                  "<task1>abc</task1></x>");
        // The count is found even though it is nested inside another element, and task4 lands
        // under the zero-based key 3.
        const TaskBarConfigRead r = TaskBarConfigFile::read(QStringLiteral("t.xml"), 6);
        QVERIFY(r.ok);
        QVERIFY(r.complete);
        QCOMPARE(*r.count, 2);
        QCOMPARE(r.values.value(3), 5);
        QCOMPARE(r.values.value(0), 0);
        // The three task elements yield only two entries; the count is kept apart and is not one
        // of them.
        QCOMPARE(r.values.size(), 2);
    }

    void aParseErrorGivesNoValues()
    {
        // A damaged file is not read in part: the Open that brought it is
        // refused as a whole.
        writeFile(QStringLiteral("t.xml"), "<x><taskCount>4</taskCount><task1>2</task1><broken></x>");
        const TaskBarConfigRead r = TaskBarConfigFile::read(QStringLiteral("t.xml"), 6);
        // ok stays true because the file could be opened, and complete false marks the parse
        // error. Nothing read before the error is returned, neither the count nor task1.
        QVERIFY(r.ok);
        QVERIFY(!r.complete);
        QVERIFY(!r.count.has_value());
        QVERIFY(r.values.isEmpty());
        // A missing file is the case that makes ok false.
        QVERIFY(!TaskBarConfigFile::read(QStringLiteral("missing.xml"), 6).ok);
    }
};

VC_TEST_MAIN(TestTaskBarConfigFile)
#include "tst_TaskBarConfigFile.moc"
