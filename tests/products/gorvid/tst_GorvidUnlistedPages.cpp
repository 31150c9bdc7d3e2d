// The Gorvid pages the product page never builds: audio/video
// (audioVideo_config.xml) and firmware and provisioning (other_config.xml),
// each through its page class.
#include "AppGlobals.h"
#include "GorvidFormerFiles.h"
#include "Gorvid_AudioVideoSetting.h"
#include "Gorvid_AudioVideoWidget.h"
#include "Gorvid_OtherSetting.h"
#include "Gorvid_OtherSettingWidget.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <memory>

using namespace Gorvid;

namespace {
const QString kAudioVideo = QStringLiteral("./tmp/audioVideo_config.xml");
const QString kOther = QStringLiteral("./tmp/other_config.xml");

// Removes every run of four spaces and every newline, so checks ignore how the written XML is
// indented; for example "<a>\n    <b/>\n</a>" becomes "<a><b/></a>". Spaces inside element text
// are stripped the same way.
QByteArray flat(QByteArray file)
{
    return file.replace("    ", "").replace("\n", "");
}
} // namespace

class TestGorvidUnlistedPages : public QObject
{
    Q_OBJECT

    template <typename T> static T* child(QWidget* editor, const char* name)
    {
        // Looks a widget up by its object name. It returns null when no child has that name, and
        // the callers use the result without checking.
        return editor->findChild<T*>(QLatin1String(name));
    }

private slots:
    // Each test starts from a fresh working tree and an empty Gorvid_otherConfigFile, because
    // firmwareFileNameMustBeBare sets that global and the other page reads it.
    void init()
    {
        QVERIFY(freshWorkingTree());
        Gorvid_otherConfigFile.clear();
    }
    void cleanup()
    {
        // Runs pending deleteLater deletions now, so widgets from one test are gone before the
        // next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Gorvid_otherConfigFile.clear();
    }

    // The "manual" row uses picture mode index 4 and white balance index 1. Those are the only
    // indices under which the test expects the sharpness and red gain sliders to show and their
    // values to reach the file.
    void audioVideoRoundTrip_data()
    {
        QTest::addColumn<int>("pictureMode");
        QTest::addColumn<int>("whiteBalance");
        QTest::newRow("manual") << 4 << 1;
        QTest::newRow("scene and auto") << 2 << 0;
    }
    void audioVideoRoundTrip()
    {
        QFETCH(int, pictureMode);
        QFETCH(int, whiteBalance);
        Gorvid_AudioVideoSetting page(kAudioVideo, QStringLiteral("Audio/Video Setting"));
        QWidget* editor = page.widget()->findChild<Gorvid_AudioVideoWidget*>();
        QVERIFY(editor);
        auto* mode = child<QComboBox>(editor, "pictureModeComboBox");
        auto* balance = child<QComboBox>(editor, "whiteBalanceComboBox");
        auto* sharpness = child<QSlider>(editor, "sharpnessSlider");
        auto* red = child<QSlider>(editor, "redGainSlider");
        // Before any file is read, the two ringtone boxes show their starting choices.
        QCOMPARE(child<QComboBox>(editor, "deviceRingtoneComboBox")->currentText(),
                 QStringLiteral("Flutey Phone"));
        QCOMPARE(child<QComboBox>(editor, "notificationRingtoneComboBox")->currentText(),
                 QStringLiteral("Pixie Dust"));
        QVERIFY(!sharpness->isVisibleTo(editor));
        QVERIFY(page.isSaved());

        mode->setCurrentIndex(pictureMode);
        balance->setCurrentIndex(whiteBalance);
        QCOMPARE(sharpness->isVisibleTo(editor), pictureMode == 4);
        QCOMPARE(red->isVisibleTo(editor), whiteBalance == 1);
        // The values are set even when their rows are hidden. The file checks below expect
        // sharpness and saturation to be written only when the picture mode is 4, and red gain
        // only when the white balance is 1.
        sharpness->setValue(9);
        red->setValue(-127);
        child<QSlider>(editor, "saturationSlider")->setValue(255);
        // Index 101 is expected to be saved as the entry "Zeta", with its index kept as an
        // attribute.
        child<QComboBox>(editor, "deviceRingtoneComboBox")->setCurrentIndex(101);
        QVERIFY(!page.isSaved());
        QVERIFY(page.saveResult());
        QVERIFY(page.isSaved());
        const QByteArray file = flat(readFile(kAudioVideo));
        QVERIFY(file.contains("<deviceRingtone index=\"101\">Zeta</deviceRingtone>"));
        // The notification ringtone is never touched, so its starting entry is written with index
        // 45.
        QVERIFY(file.contains("<notificationRingtone index=\"45\">Pixie Dust</notificationRingtone>"));
        QCOMPARE(file.contains("<sharpness>9</sharpness>"), pictureMode == 4);
        QCOMPARE(file.contains("<saturation>255</saturation>"), pictureMode == 4);
        QCOMPARE(file.contains("<redGain>-127</redGain>"), whiteBalance == 1);

        // A language switch keeps every choice and the manual rows.
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers the event synchronously, so the checks that follow see the editor
        // after it has handled the language change.
        QApplication::sendEvent(editor, &change);
        QCOMPARE(mode->currentIndex(), pictureMode);
        QCOMPARE(sharpness->isVisibleTo(editor), pictureMode == 4);
        QVERIFY(page.isSaved());

        // Read back, the manual values come back only where they were written.
        sharpness->setValue(1);
        red->setValue(1);
        // The controls are moved away from their saved values first, so setFormerValues has to
        // restore them from the file. Values that were never written keep the 1 set here.
        mode->setCurrentIndex(0);
        page.setFormerValues();
        QCOMPARE(mode->currentIndex(), pictureMode);
        QCOMPARE(sharpness->value(), pictureMode == 4 ? 9 : 1);
        QCOMPARE(red->value(), whiteBalance == 1 ? -127 : 1);
        QVERIFY(page.isSaved());
        QVERIFY(page.saveResult());
        // Saving again after the read-back must give the same bytes, so a read followed by a write
        // changes nothing.
        QCOMPARE(flat(readFile(kAudioVideo)), file);
    }

    // A ringtone element with no index attribute is expected to select "Silent". An index of 500
    // is expected to leave the notification box on its starting entry.
    void ringtoneWithoutIndexIsSilent()
    {
        Gorvid_AudioVideoSetting page(kAudioVideo, QStringLiteral("Audio/Video Setting"));
        QWidget* editor = page.widget()->findChild<Gorvid_AudioVideoWidget*>();
        writeFile(kAudioVideo, "<x><deviceRingtone>Zeta</deviceRingtone>"
                               "<notificationRingtone index=\"500\">Nowhere</notificationRingtone></x>");
        page.readFormerConfigFile();
        QCOMPARE(child<QComboBox>(editor, "deviceRingtoneComboBox")->currentText(), QStringLiteral("Silent"));
        QCOMPARE(child<QComboBox>(editor, "notificationRingtoneComboBox")->currentText(),
                 QStringLiteral("Pixie Dust"));
    }

    void firmwareFiles_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("golden");
        QTest::newRow("TFTP") << 0 << "gorvid_other_tftp.xml";
        QTest::newRow("HTTP") << 1 << "gorvid_other_http.xml";
    }
    void firmwareFiles()
    {
        QFETCH(int, mode);
        QFETCH(QString, golden);
        Gorvid_OtherSetting page(kOther, QStringLiteral("Other Setting"));
        QWidget* editor = page.widget()->findChild<Gorvid_OtherSettingWidget*>();
        QVERIFY(editor);
        auto* user = child<QLineEdit>(editor, "userNameLineEdit");
        auto* password = child<QLineEdit>(editor, "passwordLineEdit");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // The credential fields stay hidden while the upgrade mode is index 0 and appear for any
        // other index.
        QVERIFY(!user->isVisibleTo(editor));
        child<QComboBox>(editor, "upgradeModeComboBox")->setCurrentIndex(mode);
        QCOMPARE(user->isVisibleTo(editor), mode != 0);
        QCOMPARE(password->isVisibleTo(editor), mode != 0);
        if (mode != 0) {
            user->setText(QStringLiteral("admin"));
            password->setText(QStringLiteral("s<cret"));
            child<QComboBox>(editor, "firmwareUpgradeComboBox")->setCurrentIndex(2);
            child<QLineEdit>(editor, "firmwareServerLineEdit")->setText(QStringLiteral("fw.example/path"));
        }
        // Choosing index 0, the starting choice, leaves the page marked saved. The edits made in
        // the HTTP row mark it unsaved.
        QCOMPARE(page.isSaved(), mode == 0);
        QVERIFY(page.saveResult());
        QVERIFY(page.isSaved());
        // The file is compared byte for byte with a golden file, so the password containing "<"
        // must be written exactly as that file has it. readResetsEveryField reads the same
        // password back as "s<cret".
        QCOMPARE(readFile(kOther), readFile(QStringLiteral(VC_TESTDATA_DIR "/") + golden));
    }

    void readResetsEveryField()
    {
        writeFile(kOther, readFile(QStringLiteral(VC_TESTDATA_DIR "/gorvid_other_http.xml")));
        Gorvid_OtherSetting page(kOther, QStringLiteral("Other Setting"));
        QWidget* editor = page.widget()->findChild<Gorvid_OtherSettingWidget*>();
        page.readFormerConfigFile();
        QCOMPARE(child<QLineEdit>(editor, "passwordLineEdit")->text(), QStringLiteral("s<cret"));
        // Another package in TFTP mode: switched to HTTP, none of the first
        // package's credentials are there.
        writeFile(kOther,
                  "<other-config><upgradeMode>0</upgradeMode><upgradeMode>9</upgradeMode></other-config>");
        // The first read filled in the HTTP credentials. After this second read and the switch to
        // HTTP, the saved file must show empty credentials and firmwareUpgrade 0, so a read leaves
        // nothing behind from the earlier file.
        page.readFormerConfigFile();
        child<QComboBox>(editor, "upgradeModeComboBox")->setCurrentIndex(1);
        QVERIFY(page.saveResult());
        const QByteArray file = flat(readFile(kOther));
        // Matching one unbroken string also checks the order of the elements in the file.
        QVERIFY(file.contains("<upgradeMode>1</upgradeMode><userName></userName><password></password>"
                              "<firmwareUpgrade>0</firmwareUpgrade><firmwareServer></firmwareServer>"));
    }

    // A bare name is expected to be used inside ./tmp. A name containing ".." is expected to fall
    // back to the page's default file.
    void firmwareFileNameMustBeBare_data()
    {
        QTest::addColumn<QString>("former");
        QTest::addColumn<QString>("used");
        QTest::newRow("bare") << "firm.xml"
                              << "./tmp/firm.xml";
        QTest::newRow("outside the tree") << "../firm.xml"
                                          << "./tmp/other_config.xml";
    }
    void firmwareFileNameMustBeBare()
    {
        QFETCH(QString, former);
        QFETCH(QString, used);
        Gorvid_OtherSetting page(kOther, QStringLiteral("Other Setting"));
        // widget() is called before the read, presumably so that the page has built its editor
        // when readFormerConfigFile runs.
        page.widget();
        Gorvid_otherConfigFile = former;
        page.readFormerConfigFile();
        // Reading empties the global in both rows, whether or not the name was used.
        QVERIFY(Gorvid_otherConfigFile.isEmpty());
        QVERIFY(page.saveResult());
        QVERIFY(QFile::exists(used));
        // Relative to ./tmp, "../firm.xml" would resolve to ./firm.xml, so this checks that no
        // file was written outside the tree.
        QVERIFY(!QFile::exists(QStringLiteral("./firm.xml")));
    }
};

VC_TEST_MAIN(TestGorvidUnlistedPages)
#include "tst_GorvidUnlistedPages.moc"
