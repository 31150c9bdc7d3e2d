/*
 * Runs every test once per page product, the rows coming from initTestCase_data, and drives that
 * product's WidgetOrderPage through the ProductPage fixture m_page, which init opens and cleanup
 * closes around each test. Tests change the five order boxes and, where the product has them, the
 * IP address box and the DTMF boxes; they then save through the setting, read the written files,
 * or read files back through readFormerConfigFile or a second setting from m_page.another. The
 * helpers find boxes by object name and give the three file paths. Tests branch on ipAddress and
 * dialPad and either skip or check that a missing feature's file is left alone.
 */
#include "AppGlobals.h"
#include "PageProducts.h"
#include "SaveProblem.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WidgetOrderPage.h"
#include "WidgetOrderSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>

// The widget-settings page of every product: the five-setting order with its
// preview, act_config.xml (where the page has the IP address box) and
// dtmf_config.xml (where it has the dial-pad rows), and the soft-key type that
// goes to the layout page.
namespace {
// The default order; an order box lists the settings in this order, so index 4 is lockscreen and
// index 0 is wifi.
const QStringList kFixed{"wifi", "bluetooth", "brightness", "dnd", "lockscreen"};
// The XML declaration that starts each written file.
const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
} // namespace

class TestWidgetOrderPageProducts : public QObject
{
    Q_OBJECT
    ProductPage<WidgetOrderPage> m_page{PageKind::WidgetOrder};

    // Cast to the product's setting type, so a test can spy on signalMenuType.
    WidgetOrderSetting* setting() const { return qobject_cast<WidgetOrderSetting*>(m_page.setting.get()); }
    // On a product without the DTMF rows, the DTMF and soft-key boxes come back null from this.
    QComboBox* box(const char* name) { return m_page.child<QComboBox>(name); }
    // The box for a place from 0 to 4, named orderBox0 to orderBox4.
    QComboBox* order(int position)
    {
        return m_page.editor->findChild<QComboBox*>(QStringLiteral("orderBox%1").arg(position));
    }
    // Null on a product without the IP address box.
    QCheckBox* ip() { return m_page.child<QCheckBox>("ipVisibleCheckBox"); }
    // The products whose page has the IP address box and act_config.xml.
    bool ipAddress() const { return m_page.product->ipAddress; }
    // Unticks the IP address box where there is one.
    void hideIp()
    {
        // Guarded so that tests can call it for every product.
        if (ipAddress())
            ip()->setChecked(false);
    }
    // The products whose page has the DTMF rows, dtmf_config.xml and the
    // soft-key type box.
    bool dialPad() const { return m_page.product->dialPad; }
    QString path() const { return m_page.path(); }
    static QString act() { return tmpDir + QStringLiteral("/act_config.xml"); }
    static QString dtmf() { return tmpDir + QStringLiteral("/dtmf_config.xml"); }
    // Wraps the body in a widget root; reading goes through the setting, so the act and DTMF files
    // are read at the same time.
    void readOrder(const QByteArray& body)
    {
        writeFile(path(), "<widget>" + body + "</widget>");
        m_page.setting->readFormerConfigFile();
    }

private slots:
    // Qt runs every test function once for each of these global rows.
    void initTestCase_data() { addPageProductRows(); }
    void init() { m_page.open(); }
    void cleanup() { m_page.close(); }

    void newPageWritesTheThreeDefaultFiles()
    {
        QVERIFY(m_page.setting->isSaved());
        QVERIFY(!m_page.setting->demoWidget());
        if (dialPad()) {
            QCOMPARE(box("dtmfSizeBox")->currentText(), QStringLiteral("Large"));
            QCOMPARE(box("dtmfColorBox")->currentText(), QStringLiteral("Red"));
            // The soft-key box is on the page but not on view.
            QVERIFY(!box("softKeyTypeBox")->isVisibleTo(m_page.editor));
        } else {
            QVERIFY(!box("dtmfSizeBox") && !box("dtmfColorBox") && !box("softKeyTypeBox"));
        }
        if (ipAddress()) {
            QVERIFY(ip()->isChecked());
            // A hidden IP box is still stored.
            QCOMPARE(ip()->isVisibleTo(m_page.editor), m_page.product->ipRowShown);
        } else {
            QVERIFY(!ip());
        }
        QCOMPARE(box("typeBox")->isVisibleTo(m_page.editor), m_page.product->typeRowShown);
        // The type box starts on the five-setting control on every product, whether it is on view
        // or not.
        QCOMPARE(box("typeBox")->currentText(), QStringLiteral("Five Setting Control applet."));
        QCOMPARE(m_page.editor->chosenOrder(), kFixed);
        QCOMPARE(m_page.editor->previewOrder(), kFixed);
        // The preview shows the product's pictures.
        int pictures = 0;
        for (const QLabel* label : m_page.editor->findChildren<QLabel*>()) {
            const QPixmap picture = label->pixmap(Qt::ReturnByValue);
            if (!picture.isNull()) {
                QCOMPARE(picture.size(), m_page.product->widgetOrderPictures);
                ++pictures;
            }
        }
        // One picture for each of the five settings, sized for the product.
        QCOMPARE(pictures, 5);
        QVERIFY(m_page.setting->saveResult());
        QCOMPARE(readFile(path()), kDeclaration + "<widget>\n"
                                                  "    <wifi>1</wifi>\n"
                                                  "    <bluetooth>2</bluetooth>\n"
                                                  "    <brightness>3</brightness>\n"
                                                  "    <dnd>4</dnd>\n"
                                                  "    <lockscreen>5</lockscreen>\n"
                                                  "</widget>\n");
        // Only a product with the IP address box writes act_config.xml, with the box ticked as 1.
        if (ipAddress())
            QCOMPARE(readFile(act()), kDeclaration + "<conf>\n    <showIp>1</showIp>\n</conf>\n");
        else
            QVERIFY(!QFile::exists(act()));
        if (!dialPad()) {
            QVERIFY(!QFile::exists(dtmf()));
            return;
        }
        // The first entries of the DTMF boxes, Large and Red, are written as 0.
        QCOMPARE(readFile(dtmf()), kDeclaration + "<config>\n"
                                                  "    <dtmf_size>0</dtmf_size>\n"
                                                  "    <dtmf_color>0</dtmf_color>\n"
                                                  "</config>\n");
    }

    void everyChoiceRoundTrips()
    {
        const int moved[] = {4, 0, 1, 2, 3}; // lockscreen, wifi, bluetooth, brightness, dnd
        for (int i = 0; i < 5; ++i)
            order(i)->setCurrentIndex(moved[i]);
        hideIp();
        if (dialPad()) {
            // The same indexes, 2 and 1, are expected to come back from the reopened file.
            box("dtmfSizeBox")->setCurrentIndex(2);
            box("dtmfColorBox")->setCurrentIndex(1);
        }
        QVERIFY(!m_page.setting->isSaved());
        QVERIFY(m_page.setting->saveResult());
        QCOMPARE(readFile(path()), kDeclaration + "<widget>\n"
                                                  "    <lockscreen>1</lockscreen>\n"
                                                  "    <wifi>2</wifi>\n"
                                                  "    <bluetooth>3</bluetooth>\n"
                                                  "    <brightness>4</brightness>\n"
                                                  "    <dnd>5</dnd>\n"
                                                  "</widget>\n");
        // A second setting on the same files, so the read-back does not rely on the page that
        // wrote them.
        const std::unique_ptr<Setting> opened = m_page.another();
        opened->readFormerConfigFile();
        auto* page = m_page.editorOf(opened.get());
        const QStringList expected{"lockscreen", "wifi", "bluetooth", "brightness", "dnd"};
        QCOMPARE(page->chosenOrder(), expected);
        QCOMPARE(page->previewOrder(), expected);
        if (ipAddress())
            QVERIFY(!page->findChild<QCheckBox*>(QStringLiteral("ipVisibleCheckBox"))->isChecked());
        if (dialPad()) {
            QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("dtmfSizeBox"))->currentIndex(), 2);
            QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("dtmfColorBox"))->currentIndex(), 1);
        }
        QVERIFY(opened->isSaved());
    }

    void choosingChangesOnlyThatIcon()
    {
        // Index 3 is dnd; only the first icon changes, leaving dnd twice, which is allowed while
        // editing.
        order(0)->setCurrentIndex(3);
        QCOMPARE(m_page.editor->previewOrder(),
                 QStringList({"dnd", "bluetooth", "brightness", "dnd", "lockscreen"}));
        QVERIFY(!m_page.setting->isSaved());
    }

    // Refused with the product's own warning; no file is touched.
    void duplicatesAreRefusedOnlyWhenSaving()
    {
        // The first save gives the files that the refused save must leave alone.
        QVERIFY(m_page.setting->saveResult());
        const QByteArray before = readFile(path());
        hideIp();
        order(0)->setCurrentIndex(3);
        // Cleared so that the reason checked comes from this save only.
        SaveProblem::clear();
        QVERIFY(!m_page.setting->saveResult());
        // Told by the save's message alone.
        QCOMPARE(SaveProblem::reason(), m_page.product->widgetOrderDuplicateWarning);
        QVERIFY(m_page.prompt->shown.isEmpty());
        QCOMPARE(readFile(path()), before);
        // The act file still holds the 1 from the first save, so a refused save does not write the
        // companion file either.
        QCOMPARE(readFile(act()).contains("<showIp>1</showIp>"), ipAddress());
        QVERIFY(!m_page.setting->isSaved());
        // Putting wifi in place 3 gives dnd, bluetooth, brightness, wifi, lockscreen, which are
        // written as dnd 1 and wifi 4.
        order(3)->setCurrentIndex(0);
        QVERIFY(m_page.setting->saveResult());
        QVERIFY(readFile(path()).contains("<dnd>1</dnd>"));
        QVERIFY(readFile(path()).contains("<wifi>4</wifi>"));
        QCOMPARE(readFile(act()).contains("<showIp>0</showIp>"), ipAddress());
    }

    void ipBoxIsAnEdit()
    {
        if (!ipAddress())
            QSKIP("no IP address box on this product's page");
        // Unticking alone counts as an unsaved change.
        ip()->setChecked(false);
        QVERIFY(!m_page.setting->isSaved());
        QVERIFY(m_page.setting->saveResult());
        QVERIFY(readFile(act()).contains("<showIp>0</showIp>"));
    }

    void readsAnOrderFile_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("preview");
        QTest::addColumn<bool>("savable");
        const QStringList moved{"lockscreen", "wifi", "bluetooth", "brightness", "dnd"};
        // Rows whose boxes stay at kFixed are files the page does not take as an order.
        QTest::newRow("by number") << QByteArray(
                                          "<wifi>2</wifi><bluetooth>3</bluetooth><brightness>4</brightness>"
                                          "<dnd>5</dnd><lockscreen>1</lockscreen>")
                                   << moved << moved << true;
        QTest::newRow("four elements") << QByteArray("<dnd>1</dnd><wifi>2</wifi><bluetooth>3</bluetooth>"
                                                     "<brightness>4</brightness>")
                                       << kFixed << kFixed << true;
        // A 0 leaves the last box empty while the preview keeps the defaults, and the test expects
        // the save to be refused.
        QTest::newRow("zero to four")
            << QByteArray("<wifi>0</wifi><bluetooth>1</bluetooth><brightness>2</brightness>"
                          "<dnd>3</dnd><lockscreen>4</lockscreen>")
            << QStringList({"bluetooth", "brightness", "dnd", "lockscreen", ""}) << kFixed << false;
        QTest::newRow("six elements")
            << QByteArray("<wifi>1</wifi><bluetooth>2</bluetooth><brightness>3</brightness>"
                          "<dnd>4</dnd><lockscreen>5</lockscreen><wifi>6</wifi>")
            << kFixed << kFixed << true;
        // The same setting twice is shown as it is and refused only when saving.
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
        QCOMPARE(m_page.editor->chosenOrder(), boxes);
        QCOMPARE(m_page.editor->previewOrder(), preview);
        // Whatever the file holds, reading it makes the page saved.
        QVERIFY(m_page.setting->isSaved());
        QCOMPARE(m_page.setting->saveResult(), savable);
    }

    void actAndDtmfAreReadEvenAfterAComment()
    {
        writeFile(act(), "<conf><showIp>0</showIp></conf>");
        writeFile(dtmf(), "<config><dtmf_size>2</dtmf_size><dtmf_color>1</dtmf_color></config>");
        // A comment in the order file does not stop the act and DTMF files from being read.
        readOrder("<!-- c -->");
        if (ipAddress())
            QVERIFY(!ip()->isChecked());
        if (dialPad()) {
            QCOMPARE(box("dtmfSizeBox")->currentIndex(), 2);
            QCOMPARE(box("dtmfColorBox")->currentIndex(), 1);
        }
        QVERIFY(m_page.setting->isSaved());
    }

    void outOfRangeValuesKeepTheChoice()
    {
        if (dialPad())
            box("dtmfColorBox")->setCurrentIndex(2);
        // A showIp of 2 and a dtmf_size of 7 are values the test expects the page to ignore, and
        // the missing dtmf_color keeps the colour index 2 set just before.
        writeFile(act(), "<conf><showIp>2</showIp></conf>");
        writeFile(dtmf(), "<config><dtmf_size>7</dtmf_size></config>");
        readOrder("<wifi>1</wifi>");
        if (ipAddress())
            QVERIFY(ip()->isChecked());
        else
            QCOMPARE(readFile(act()), QByteArray("<conf><showIp>2</showIp></conf>"));
        if (dialPad()) {
            QCOMPARE(box("dtmfSizeBox")->currentIndex(), 0);
            QCOMPARE(box("dtmfColorBox")->currentIndex(), 2);
        }
        // Saving then writes size 0 only on products with the DTMF rows.
        QVERIFY(m_page.setting->saveResult());
        // A page without the DTMF rows leaves a package's file alone.
        QCOMPARE(readFile(dtmf()).contains("<dtmf_size>0</dtmf_size>"), dialPad());
    }

    void missingOrderFileLeavesThePage()
    {
        // With no order file to read, not even the act file's 0 is taken, and the choice made
        // before reading stays unsaved.
        writeFile(act(), "<conf><showIp>0</showIp></conf>");
        order(0)->setCurrentIndex(4);
        m_page.setting->readFormerConfigFile();
        if (ipAddress())
            QVERIFY(ip()->isChecked());
        QCOMPARE(m_page.editor->chosenOrder().first(), QStringLiteral("lockscreen"));
        QVERIFY(!m_page.setting->isSaved());
    }

    void undoRestoresTheSavedValues()
    {
        QVERIFY(m_page.setting->saveResult());
        // Changes all three kinds of value after a save, so undo has to bring each one back.
        order(1)->setCurrentIndex(4);
        hideIp();
        if (dialPad())
            box("dtmfSizeBox")->setCurrentIndex(1);
        m_page.setting->setFormerValues();
        QCOMPARE(m_page.editor->chosenOrder(), kFixed);
        if (ipAddress())
            QVERIFY(ip()->isChecked());
        if (dialPad())
            QCOMPARE(box("dtmfSizeBox")->currentIndex(), 0);
        QVERIFY(m_page.setting->isSaved());
    }

    void failedCompanionWriteIsReported()
    {
        if (!ipAddress())
            QSKIP("no companion file on this product's page");
        ip()->setChecked(false);
        // A directory in place of act_config.xml makes that write fail; the unticked box gives the
        // save something to write there.
        QVERIFY(QDir().mkpath(act()));
        m_page.checkSaveFails();
    }

    // Some products take the order file's name from an opened package (a
    // bare name only); the others always keep theirs.
    void orderFileNameFromAPackage_data() { addFormerNameRows(); }
    void orderFileNameFromAPackage()
    {
        QFETCH(QString, former);
        QFETCH(bool, bare);
        // The two bodies put lockscreen or bluetooth first, so the first box shows which file was
        // read: lockscreen when the expected name is the page's own path.
        const QString expected = m_page.rereadWithFormerName(
            former, bare,
            "<widget><wifi>2</wifi><bluetooth>3</bluetooth><brightness>4</brightness>"
            "<dnd>5</dnd><lockscreen>1</lockscreen></widget>",
            "<widget><wifi>5</wifi><bluetooth>1</bluetooth><brightness>2</brightness>"
            "<dnd>3</dnd><lockscreen>4</lockscreen></widget>");
        QCOMPARE(m_page.editor->chosenOrder().first(),
                 expected == path() ? QStringLiteral("lockscreen") : QStringLiteral("bluetooth"));
        m_page.checkFormerNameUse(expected, former, bare);
    }

    void softKeyTypeReachesTheLayoutPage_data()
    {
        QTest::addColumn<int>("type");
        // The box indexes 1 and 2; each one is sent to the layout page as that number.
        QTest::newRow("only one") << 1;
        QTest::newRow("none") << 2;
    }
    void softKeyTypeReachesTheLayoutPage()
    {
        QFETCH(int, type);
        if (!dialPad())
            QSKIP("no soft-key type on this product's page");
        QSignalSpy spy(setting(), &WidgetOrderSetting::signalMenuType);
        box("softKeyTypeBox")->setCurrentIndex(type);
        // One change of the box sends the signal once, carrying the box's index.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), type);
        QVERIFY(!box("softKeyTypeBox")->isVisibleTo(m_page.editor));
    }

    void languageSwitchKeepsEverything()
    {
        // lockscreen in place 0 as well as place 4 makes the save fail.
        order(0)->setCurrentIndex(4);
        if (dialPad())
            box("dtmfColorBox")->setCurrentIndex(1);
        QVERIFY(!m_page.setting->saveResult()); // lockscreen twice
        // wifi in place 4 gives lockscreen, bluetooth, brightness, dnd, wifi, which can be saved.
        order(4)->setCurrentIndex(0);
        QVERIFY(m_page.setting->saveResult());
        QSignalSpy spy(setting(), &WidgetOrderSetting::signalMenuType);
        // A language change keeps the order, the colour and the saved state, and does not send the
        // soft-key type again.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_page.editor, &change);
        QCOMPARE(m_page.editor->chosenOrder(),
                 QStringList({"lockscreen", "bluetooth", "brightness", "dnd", "wifi"}));
        if (dialPad())
            QCOMPARE(box("dtmfColorBox")->currentIndex(), 1);
        QVERIFY(m_page.setting->isSaved());
        QCOMPARE(spy.count(), 0);
    }
};

VC_TEST_MAIN(TestWidgetOrderPageProducts)
#include "tst_WidgetOrderPageProducts.moc"
