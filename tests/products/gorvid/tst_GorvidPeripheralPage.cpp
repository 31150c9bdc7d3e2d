// The Gorvid peripheral page: peripheral_config.xml, what the page makes of
// files from elsewhere, the VGA slider over its two stored offsets, and when
// the page counts as edited.
#include "AppGlobals.h"
#include "Gorvid_PeripheralSetting.h"
#include "Gorvid_PeripheralWidget.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <memory>

using namespace Gorvid;

namespace {
// Path that init hands to the page, so saveResult writes here and every check in this class reads
// the same file back.
const QString kFile = QStringLiteral("./tmp/peripheral_config.xml");
} // namespace

class TestGorvidPeripheralPage : public QObject
{
    Q_OBJECT
    std::unique_ptr<Gorvid_PeripheralSetting> m_page;
    // Editor found under the page's widget in init; this class never deletes it, and it is used
    // only while m_page lives.
    Gorvid_PeripheralWidget* m_editor = nullptr;

    // Finds a child of the editor by type and object name, or returns null when none matches, so a
    // misspelt name shows up where the result is used.
    template <typename T> T* child(const char* name) const
    {
        return m_editor->findChild<T*>(QLatin1String(name));
    }
    QComboBox* combo(const char* name) const { return child<QComboBox>(name); }
    QSlider* slider(const char* name) const { return child<QSlider>(name); }
    QComboBox* shift() const { return combo("imageShiftComboBox"); }
    QSlider* vga() const { return slider("vgaInSlider"); }
    QString vgaLabel() const { return child<QLabel>("vgaInLabel")->text(); }
    // Saves through the page, then drops every four-space indent and every newline so a row can
    // match a run of elements as one string. A failed save returns an empty array, which holds
    // none of the expected text.
    QByteArray saved()
    {
        if (!m_page->saveResult())
            return QByteArray();
        QByteArray file = readFile(kFile);
        return file.replace("    ", "").replace("\n", "");
    }

private slots:
    // Each test gets a new working tree and a new page on kFile, so no row sees a file or an edit
    // that an earlier one left behind.
    void init()
    {
        QVERIFY(freshWorkingTree());
        m_page = std::make_unique<Gorvid_PeripheralSetting>(kFile, QStringLiteral("Peripheral Setting"));
        m_editor = m_page->widget()->findChild<Gorvid_PeripheralWidget*>();
        QVERIFY(m_editor);
    }
    // The page goes first, then pending deferred deletes are delivered, so anything the page
    // queued with deleteLater is gone before the next init.
    void cleanup()
    {
        m_page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new page counts as saved, and its first save must equal the shipped default byte for byte.
    void newPageWritesTheDefaultFile()
    {
        QVERIFY(m_page->isSaved());
        QVERIFY(m_page->saveResult());
        const QByteArray expected =
            readFile(QStringLiteral(VC_TESTDATA_DIR "/gorvid_peripheral_default.xml"));
        // Without this check, a missing data file would read as empty and could pass the
        // comparison.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(readFile(kFile), expected);
        // Written, read and written again: the same bytes.
        m_page->setFormerValues();
        QVERIFY(m_page->saveResult());
        QCOMPARE(readFile(kFile), expected);
    }

    void readsFilesFromElsewhere_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("written");
        // The latest position is accepted both as the value 100 and as its place in the list, 2;
        // both rows must write 100.
        QTest::newRow("latest position as 100")
            << QByteArray("<camera><initialPosition>100</initialPosition></camera>")
            << QByteArray("<initialPosition>100</initialPosition>");
        QTest::newRow("latest position as its place") << QByteArray("<initialPosition>2</initialPosition>")
                                                      << QByteArray("<initialPosition>100</initialPosition>");
        // The second hdmiOut, 7, must not replace the 1 read first, and the colour mode -1 must be
        // written as 0.
        QTest::newRow("an index outside the list keeps the choice")
            << QByteArray("<hdmiOut>1</hdmiOut><hdmiOut>7</hdmiOut><hdmiColorMode>-1</hdmiColorMode>")
            << QByteArray(
                   "<hdmiOut>1</hdmiOut><screenPercent>100</screenPercent><hdmiColorMode>0</hdmiColorMode>");
        // Each slider value from the file is pulled into the slider's range: 50 becomes the
        // screen-percent minimum 90, move speed 0 becomes 1, and sampling phase 40 becomes 32.
        QTest::newRow("screen percent clamped") << QByteArray("<screenPercent>50</screenPercent>")
                                                << QByteArray("<screenPercent>90</screenPercent>");
        QTest::newRow("move speed clamped")
            << QByteArray("<moveSpeed>0</moveSpeed>") << QByteArray("<moveSpeed>1</moveSpeed>");
        QTest::newRow("sampling phase clamped") << QByteArray("<samplingPhase>40</samplingPhase>")
                                                << QByteArray("<samplingPhase>32</samplingPhase>");
        QTest::newRow("stored offset kept as read")
            << QByteArray("<horizontalVgaIn>100</horizontalVgaIn><verticalVgaIn>-4</verticalVgaIn>")
            << QByteArray("<horizontalVgaIn>100</horizontalVgaIn><verticalVgaIn>-4</verticalVgaIn>");
        // Text that is not a number reads as the minimum, so "abc" gives 90 and "true" gives 0 for
        // a checkbox.
        QTest::newRow("no number is the minimum")
            << QByteArray("<screenPercent>abc</screenPercent><mwiOLED>true</mwiOLED>")
            << QByteArray("<screenPercent>90</screenPercent><hdmiColorMode>0</hdmiColorMode></hdmi>"
                          "<deviceManager><missedCallOLED>0</missedCallOLED><mwiOLED>0</mwiOLED>");
        // The leaves sit under the wrong group or under none at all, yet both must still be read
        // and written with their values.
        QTest::newRow("leaves outside their groups")
            << QByteArray(
                   "<contactsFullOLED>1</contactsFullOLED><hdmi><newManagerOLED>1</newManagerOLED></hdmi>")
            << QByteArray("<newManagerOLED>1</newManagerOLED><contactsFullOLED>1</contactsFullOLED>");
    }
    void readsFilesFromElsewhere()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, written);
        // Checked before the read so that the "true" row shows the read clears mwiOLED to 0
        // instead of keeping the old state.
        child<QCheckBox>("mwiOLEDCheckBox")->setChecked(true);
        // The foreign root around each row shows that the values are found by their tags and not
        // by the root.
        writeFile(kFile, "<other-root>" + input + "</other-root>");
        m_page->readFormerConfigFile();
        // Reading a file is not an edit, so the page must still count as saved afterwards.
        QVERIFY(m_page->isSaved());
        const QByteArray file = saved();
        QVERIFY2(file.contains(written), file.constData());
        // A -1 would be an index written with nothing chosen, and none may reach the file.
        QVERIFY(!file.contains("-1"));
    }

    // The shift combo picks the offset the slider edits: index 0 is horizontal and index 1 is
    // vertical. Horizontal is set to -30, and the switch to vertical shows range 0..15 with value
    // 0. Vertical is then set to 10, and the switch back shows a minimum of -60 with value -30.
    // The saved file holds both offsets.
    void vgaSliderEditsTheChosenOffset()
    {
        QCOMPARE(shift()->currentIndex(), 0);
        vga()->setValue(-30);
        shift()->setCurrentIndex(1);
        QCOMPARE(vga()->minimum(), 0);
        QCOMPARE(vga()->maximum(), 15);
        QCOMPARE(vga()->value(), 0);
        QCOMPARE(vgaLabel(), QStringLiteral("VGA In(0):"));
        vga()->setValue(10);
        shift()->setCurrentIndex(0);
        QCOMPARE(vga()->minimum(), -60);
        QCOMPARE(vga()->value(), -30);
        QCOMPARE(vgaLabel(), QStringLiteral("VGA In(-30):"));
        QVERIFY(saved().contains("<horizontalVgaIn>-30</horizontalVgaIn><verticalVgaIn>10</verticalVgaIn>"));

        // A language switch on the vertical offset keeps range, value and choices.
        shift()->setCurrentIndex(1);
        combo("hdmiOutComboBox")->setCurrentIndex(3);
        // Saved first, so the isSaved check after the language switch shows that the switch alone
        // marks no edit.
        QVERIFY(m_page->saveResult());
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_editor, &change);
        QCOMPARE(shift()->currentIndex(), 1);
        QCOMPARE(vga()->maximum(), 15);
        QCOMPARE(vga()->value(), 10);
        QCOMPARE(combo("hdmiOutComboBox")->currentIndex(), 3);
        QVERIFY(m_page->isSaved());
        QVERIFY(saved().contains("<horizontalVgaIn>-30</horizontalVgaIn><verticalVgaIn>10</verticalVgaIn>"));
    }

    // The file is saved with vertical at 7, then the slider moves to 12 without a save.
    // setFormerValues must bring back 7 in both the slider and its label, and the page must count
    // as saved again.
    void readOrUndoShowsTheStoredOffset()
    {
        shift()->setCurrentIndex(1);
        vga()->setValue(7);
        QVERIFY(m_page->saveResult());
        vga()->setValue(12);
        m_page->setFormerValues();
        QCOMPARE(vga()->value(), 7);
        QCOMPARE(vgaLabel(), QStringLiteral("VGA In(7):"));
        QVERIFY(m_page->isSaved());
    }

    // One row per control, named by the object name the editor gives it.
    void everyEditMarksThePageUnsaved_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* name :
             {"hdmiOutComboBox", "hdmiColorModeComboBox", "initialPositionComboBox", "screenPercentSlider",
              "moveSpeedSlider", "vgaInSlider", "samplingPhaseSlider", "missedCallOLEDCheckBox",
              "mwiOLEDCheckBox", "newMessageOLEDCheckBox", "contactsFullOLEDCheckBox"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    // Changes each control by one step: a combo goes to index 1, a checkbox is clicked, and a
    // slider goes to minimum+1. A slider already at minimum+1 goes back to its minimum, so the
    // value always changes.
    void everyEditMarksThePageUnsaved()
    {
        QFETCH(QString, control);
        // A QObject lookup finds any kind of control, and the casts below pick how to change it.
        QObject* widget = m_editor->findChild<QObject*>(control);
        if (auto* box = qobject_cast<QComboBox*>(widget))
            box->setCurrentIndex(1);
        else if (auto* s = qobject_cast<QSlider*>(widget))
            s->setValue(s->minimum() + 1 == s->value() ? s->minimum() : s->minimum() + 1);
        else
            qobject_cast<QCheckBox*>(widget)->click();
        QVERIFY(!m_page->isSaved());
        // Choosing the direction alone changes nothing the file holds.
        QVERIFY(m_page->saveResult());
        // Moves the vgaIn slider between the two stored offsets and writes nothing itself.
        shift()->setCurrentIndex(1);
        QVERIFY(m_page->isSaved());
    }

    // An edit followed by removing ./tmp makes the write fail. saveResult then reports false, and
    // the edit still counts as unsaved.
    void failedWriteIsNotSaved()
    {
        combo("hdmiOutComboBox")->setCurrentIndex(2);
        QVERIFY(QDir(QStringLiteral("./tmp")).removeRecursively());
        QVERIFY(!m_page->saveResult());
        QVERIFY(!m_page->isSaved());
    }

    // The move-speed label shows its number, 16, and the screen-percent label adds a percent sign,
    // 90%.
    void labelsShowTheValues()
    {
        slider("moveSpeedSlider")->setValue(16);
        slider("screenPercentSlider")->setValue(90);
        QStringList texts;
        for (QLabel* label : m_editor->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("Move Speed(16):")));
        QVERIFY(texts.contains(QStringLiteral("Screen Percent(90%):")));
    }
};

VC_TEST_MAIN(TestGorvidPeripheralPage)
#include "tst_GorvidPeripheralPage.moc"
