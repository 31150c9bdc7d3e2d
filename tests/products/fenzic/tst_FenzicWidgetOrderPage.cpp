/*
 * Exercises the widget-order page of the other setting. It covers five order boxes for the
 * quick-setting icons, an IP-visibility checkbox and DTMF size and colour boxes, which are saved
 * into three XML files: the order file, act_config.xml and dtmf_config.xml. Each test starts from
 * an emptied tmpDir, and a ScriptedPrompt collects the messages shown. The order file gives each
 * icon its position as a number from 1 to 5. Reading a file marks the page saved, while a
 * duplicate icon is refused only when saving.
 */
#include "AppGlobals.h"
#include "Fenzic_OtherSetting.h"
#include "Fenzic_OtherSettingWidget.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QSignalSpy>

namespace {
// Default order, which is also the list each order box offers by index; index 3 is "dnd" and index
// 4 is "lockscreen".
const QStringList kFixed{"wifi", "bluetooth", "brightness", "dnd", "lockscreen"};
} // namespace

class TestFenzicWidgetOrderPage : public QObject
{
    Q_OBJECT
    Fenzic::Fenzic_OtherSetting* m_setting = nullptr;
    Fenzic_OtherSettingWidget* m_page = nullptr;
    ScriptedPrompt* m_prompt = nullptr;

    QComboBox* box(const char* name) { return m_page->findChild<QComboBox*>(QLatin1String(name)); }
    QComboBox* order(int position)
    {
        return m_page->findChild<QComboBox*>(QStringLiteral("orderBox%1").arg(position));
    }
    QCheckBox* ip() { return m_page->findChild<QCheckBox*>(QStringLiteral("ipVisibleCheckBox")); }
    QString path() const { return tmpDir + QStringLiteral("/fivewidgetorder_config.xml"); }
    // Wraps the given elements in a <widget> root, writes them as the order file and reads it
    // back, so each data row only has to supply the body.
    void readOrder(const QByteArray& body)
    {
        writeFile(path(), "<widget>" + body + "</widget>");
        m_setting->readFormerConfigFile();
    }

private slots:
    void init()
    {
        QDir(tmpDir).removeRecursively();
        // Unlike the wallpaper test, the empty folder is created here before the setting is built.
        QVERIFY(QDir().mkpath(tmpDir));
        m_prompt = new ScriptedPrompt;
        m_setting = new Fenzic::Fenzic_OtherSetting(path(), QStringLiteral("Widget Setting"));
        m_page = m_setting->widget()->findChild<Fenzic_OtherSettingWidget*>();
        QVERIFY(m_page);
    }
    void cleanup()
    {
        delete m_setting;
        delete m_prompt;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void freshPageAndItsFiles()
    {
        // The defaults are Large DTMF size, Red colour, IP shown and the fixed order. The soft-key
        // type box exists but is hidden. Saving numbers the icons 1 to 5 in order and writes
        // showIp 1 and colour index 0 to the companion files.
        QVERIFY(m_setting->isSaved());
        QCOMPARE(box("dtmfSizeBox")->currentText(), QStringLiteral("Large"));
        QCOMPARE(box("dtmfColorBox")->currentText(), QStringLiteral("Red"));
        QVERIFY(ip()->isChecked());
        QVERIFY(!box("softKeyTypeBox")->isVisibleTo(m_page));
        QCOMPARE(m_page->chosenOrder(), kFixed);
        QCOMPARE(m_page->previewOrder(), kFixed);
        QVERIFY(m_setting->saveResult());
        QVERIFY(readFile(path()).contains("<wifi>1</wifi>"));
        QVERIFY(readFile(path()).contains("<lockscreen>5</lockscreen>"));
        QVERIFY(readFile(tmpDir + QStringLiteral("/act_config.xml")).contains("<showIp>1</showIp>"));
        QVERIFY(readFile(tmpDir + QStringLiteral("/dtmf_config.xml")).contains("<dtmf_color>0</dtmf_color>"));
    }

    void choosingChangesOnlyThatIcon()
    {
        // Only box 0 changes, to "dnd", and the preview shows dnd twice, because the page does not
        // check for duplicates while editing.
        order(0)->setCurrentIndex(3);
        QCOMPARE(m_page->previewOrder(),
                 QStringList({"dnd", "bluetooth", "brightness", "dnd", "lockscreen"}));
        QVERIFY(!m_setting->isSaved());
    }

    void duplicatesAreRefusedOnlyWhenSaving()
    {
        QVERIFY(m_setting->saveResult());
        const QByteArray before = readFile(path());
        // Two boxes now hold "dnd", so saving shows the message and leaves the file byte for byte
        // as it was. Setting box 3 to wifi gives dnd, bluetooth, brightness, wifi, lockscreen,
        // which saves as dnd 1 and wifi 4.
        order(0)->setCurrentIndex(3);
        QVERIFY(!m_setting->saveResult());
        QCOMPARE(m_prompt->lastText(),
                 QStringLiteral("Widget setting: items should not be duplicate, change will "
                                "not effect, please corrent it."));
        QCOMPARE(readFile(path()), before);
        QVERIFY(!m_setting->isSaved());
        order(3)->setCurrentIndex(0);
        QVERIFY(m_setting->saveResult());
        QVERIFY(readFile(path()).contains("<dnd>1</dnd>"));
        QVERIFY(readFile(path()).contains("<wifi>4</wifi>"));
    }

    void ipBoxIsAnEdit()
    {
        ip()->setChecked(false);
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        QVERIFY(readFile(tmpDir + QStringLiteral("/act_config.xml")).contains("<showIp>0</showIp>"));
    }

    // Each number is the icon's 1-based position, so lockscreen 1 moves it to the front. A file
    // with four or six elements, or one that starts with a comment, leaves the fixed order. Values
    // starting at 0 load shifted, with wifi dropped and the last box empty, and cannot be saved. A
    // setting named twice loads as it stands and is refused at save time.
    void readsAnOrderFile_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("preview");
        QTest::addColumn<bool>("savable");
        const QStringList moved{"lockscreen", "wifi", "bluetooth", "brightness", "dnd"};
        QTest::newRow("by number") << QByteArray(
                                          "<wifi>2</wifi><bluetooth>3</bluetooth><brightness>4</brightness>"
                                          "<dnd>5</dnd><lockscreen>1</lockscreen>")
                                   << moved << moved << true;
        QTest::newRow("four elements") << QByteArray("<dnd>1</dnd><wifi>2</wifi><bluetooth>3</bluetooth>"
                                                     "<brightness>4</brightness>")
                                       << kFixed << kFixed << true;
        QTest::newRow("zero to four")
            << QByteArray("<wifi>0</wifi><bluetooth>1</bluetooth><brightness>2</brightness>"
                          "<dnd>3</dnd><lockscreen>4</lockscreen>")
            << QStringList({"bluetooth", "brightness", "dnd", "lockscreen", ""}) << kFixed << false;
        QTest::newRow("six elements")
            << QByteArray("<wifi>1</wifi><bluetooth>2</bluetooth><brightness>3</brightness>"
                          "<dnd>4</dnd><lockscreen>5</lockscreen><wifi>6</wifi>")
            << kFixed << kFixed << true;
        QTest::newRow("same setting twice")
            << QByteArray("<wifi>1</wifi><wifi>2</wifi><brightness>3</brightness>"
                          "<dnd>4</dnd><lockscreen>5</lockscreen>")
            << QStringList({"wifi", "wifi", "brightness", "dnd", "lockscreen"})
            << QStringList({"wifi", "wifi", "brightness", "dnd", "lockscreen"}) << false;
        QTest::newRow("comment first") << QByteArray("<!-- c --><dnd>1</dnd>") << kFixed << kFixed << true;
    }
    void readsAnOrderFile()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, preview);
        QFETCH(bool, savable);
        readOrder(body);
        QCOMPARE(m_page->chosenOrder(), boxes);
        QCOMPARE(m_page->previewOrder(), preview);
        QVERIFY(m_setting->isSaved());
        QCOMPARE(m_setting->saveResult(), savable);
    }

    void actAndDtmfAreReadEvenAfterAComment()
    {
        writeFile(tmpDir + QStringLiteral("/act_config.xml"), "<conf><showIp>0</showIp></conf>");
        writeFile(tmpDir + QStringLiteral("/dtmf_config.xml"),
                   "<config><dtmf_size>2</dtmf_size><dtmf_color>1</dtmf_color></config>");
        // Even when the order file holds only a comment, act_config.xml and dtmf_config.xml are
        // still read: showIp 0 unchecks the box, and the size and colour indexes are taken from
        // the file.
        readOrder("<!-- c -->");
        QVERIFY(!ip()->isChecked());
        QCOMPARE(box("dtmfSizeBox")->currentIndex(), 2);
        QCOMPARE(box("dtmfColorBox")->currentIndex(), 1);
        QVERIFY(m_setting->isSaved());
    }

    void outOfRangeValuesKeepTheChoice()
    {
        // showIp 2 is neither 0 nor 1, so the box stays checked. A size of 7 gives index 0. With
        // no colour element, the user's index 2 is kept. Saving then writes size 0.
        box("dtmfColorBox")->setCurrentIndex(2);
        writeFile(tmpDir + QStringLiteral("/act_config.xml"), "<conf><showIp>2</showIp></conf>");
        writeFile(tmpDir + QStringLiteral("/dtmf_config.xml"), "<config><dtmf_size>7</dtmf_size></config>");
        readOrder("<wifi>1</wifi>");
        QVERIFY(ip()->isChecked());
        QCOMPARE(box("dtmfSizeBox")->currentIndex(), 0);
        QCOMPARE(box("dtmfColorBox")->currentIndex(), 2);
        QVERIFY(m_setting->saveResult());
        QVERIFY(readFile(tmpDir + QStringLiteral("/dtmf_config.xml")).contains("<dtmf_size>0</dtmf_size>"));
    }

    void missingOrderFileLeavesThePage()
    {
        // Without an order file nothing is read, not even the act_config.xml written here, so the
        // IP box and the lockscreen choice stay put and the page stays unsaved.
        writeFile(tmpDir + QStringLiteral("/act_config.xml"), "<conf><showIp>0</showIp></conf>");
        order(0)->setCurrentIndex(4);
        m_setting->readFormerConfigFile();
        QVERIFY(ip()->isChecked());
        QCOMPARE(m_page->chosenOrder().first(), QStringLiteral("lockscreen"));
        QVERIFY(!m_setting->isSaved());
    }

    void undoRestoresTheSavedValues()
    {
        // Changes to the order, the IP box and the DTMF size made after a save are all undone by
        // setFormerValues, which also clears the unsaved flag.
        QVERIFY(m_setting->saveResult());
        order(1)->setCurrentIndex(4);
        ip()->setChecked(false);
        box("dtmfSizeBox")->setCurrentIndex(1);
        m_setting->setFormerValues();
        QCOMPARE(m_page->chosenOrder(), kFixed);
        QVERIFY(ip()->isChecked());
        QCOMPARE(box("dtmfSizeBox")->currentIndex(), 0);
        QVERIFY(m_setting->isSaved());
    }

    void failedCompanionWriteIsReported()
    {
        ip()->setChecked(false);
        // A folder named like the companion file makes that file impossible to write, so the whole
        // save reports false even though the order file itself could be written.
        QVERIFY(QDir().mkpath(tmpDir + QStringLiteral("/act_config.xml")));
        QVERIFY(!m_setting->saveResult());
        QVERIFY(!m_setting->isSaved());
    }

    void softKeyTypeReachesTheLayoutEditor()
    {
        // Each change of the soft-key type box is emitted once as signalMenuType carrying the new
        // index.
        QSignalSpy spy(m_setting, &Fenzic::Fenzic_OtherSetting::signalMenuType);
        box("softKeyTypeBox")->setCurrentIndex(2);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), 2);
    }

    void languageSwitchKeepsEverything()
    {
        // Box 0 set to lockscreen repeats box 4, so the first save is refused. Swapping box 4 to
        // wifi makes the order valid, and the second save succeeds.
        order(0)->setCurrentIndex(4);
        box("dtmfColorBox")->setCurrentIndex(1);
        QVERIFY(m_setting->saveResult() == false); // lockscreen twice
        order(4)->setCurrentIndex(0);
        QVERIFY(m_setting->saveResult());
        QSignalSpy spy(m_setting, &Fenzic::Fenzic_OtherSetting::signalMenuType);
        // Retranslating the page keeps the chosen order, the colour index and the saved state, and
        // re-filling the boxes does not emit signalMenuType.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_page, &change);
        QCOMPARE(m_page->chosenOrder(),
                 QStringList({"lockscreen", "bluetooth", "brightness", "dnd", "wifi"}));
        QCOMPARE(box("dtmfColorBox")->currentIndex(), 1);
        QVERIFY(m_setting->isSaved());
        QCOMPARE(spy.count(), 0);
    }
};

VC_TEST_MAIN(TestFenzicWidgetOrderPage)
#include "tst_FenzicWidgetOrderPage.moc"
