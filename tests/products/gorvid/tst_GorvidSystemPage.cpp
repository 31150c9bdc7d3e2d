// The Gorvid system page: system_config.xml with its language section, the
// power manager and the site name, what the page makes of files from
// elsewhere, when it counts as edited, the palette, and input methods from a
// real APK.
#include "AppGlobals.h"
#include "Gorvid_SystemSetting.h"
#include "Gorvid_SystemWidget.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <memory>

using namespace Gorvid;

namespace {
// Path that init hands to the page; read and saved work on this file.
const QString kFile = QStringLiteral("./tmp/system_config.xml");
const QString kTestIme =
    QStringLiteral(VC_SOURCE_DIR "/tests/products/common/pages/testdata/page_testime.apk");
// Component name expected from the test APK; it is written as the text of the input-method
// element.
const QByteArray kTestImeId = "org.veltrona.testime/.TestKeyboard";
// The two built-in input methods, with an empty pkg and the first current. roundTrip appends them
// to each row, and the two tests that read an empty Language group and a French code put them in
// that group.
const QByteArray kBuiltIns = "<language-inputmethod pkg=\"\" name=\"Android Keyboard(AOSP)\" current=\"1\">"
                             "com.android.inputmethod.latin/.LatinIME</language-inputmethod>"
                             "<language-inputmethod pkg=\"\" name=\"Google Pinyin IME\" current=\"0\">"
                             "com.android.inputmethod.pinyin/.PinyinIME</language-inputmethod>";
// Position of "User-defined" in the language combo, which newPageWritesTheDefaultFile confirms.
const int kUserDefined = 39;

// One member per kind of edit, used as a data column so a single test body can perform any of
// them.
enum class Edit
{
    Language,
    InputMethod,
    CustomPathTyped,
    CustomPathChosen,
    Sleep,
    SiteName,
    Position,
    Offset,
    FontSize,
    Bold,
    OtherColour,
    SameColour,
    DateFormat,
};
} // namespace
// Lets QTest hold Edit values in a data column.
Q_DECLARE_METATYPE(Edit)

class TestGorvidSystemPage : public QObject
{
    Q_OBJECT
    std::unique_ptr<ScriptedPrompt> m_prompt;
    std::unique_ptr<Gorvid_SystemSetting> m_page;
    Gorvid_SystemWidget* m_editor = nullptr;

    template <typename T> T* child(const char* name) const
    {
        return m_editor->findChild<T*>(QLatin1String(name));
    }
    QComboBox* combo(const char* name) const { return child<QComboBox>(name); }
    QComboBox* languages() const { return combo("languageComboBox"); }
    QComboBox* methods() const { return combo("inputMethodComboBox"); }
    QCheckBox* enable() const { return child<QCheckBox>("enableLanguageCheckBox"); }
    // Returns the i-th push button directly under the colour dialog, in child order.
    // paletteChoosesByPosition ties that index to an eight-column grid.
    QPushButton* paletteButton(int i) const
    {
        return child<QDialog>("fontColorDialog")
            ->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)
            .at(i);
    }
    // Writes the body over kFile and makes the page read it, replacing what it showed before.
    void read(const QByteArray& body)
    {
        writeFile(kFile, body);
        m_page->readFormerConfigFile();
    }
    QByteArray saved()
    {
        if (!m_page->saveResult())
            return QByteArray();
        QByteArray file = readFile(kFile);
        // Compared without the indentation.
        return file.replace("    ", "").replace("\n", "");
    }
    // Looks only for 7z on the path; the APK tests skip when it is missing.
    static bool hasApk() { return !QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty(); }

private slots:
    // The prompt is made before the page and dropped after it. Tests queue file names on it before
    // they click a button that asks for a file.
    void init()
    {
        QVERIFY(freshWorkingTree());
        m_prompt = std::make_unique<ScriptedPrompt>();
        m_page = std::make_unique<Gorvid_SystemSetting>(kFile, QStringLiteral("System Setting"));
        m_editor = m_page->widget()->findChild<Gorvid_SystemWidget*>();
        QVERIFY(m_editor);
    }
    void cleanup()
    {
        m_page.reset();
        m_prompt.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new page shows English (United States) with the user-defined path field and the delete
    // button hidden, and counts as saved.
    void newPageWritesTheDefaultFile()
    {
        QVERIFY(m_page->isSaved());
        QCOMPARE(languages()->currentText(), QStringLiteral("English (United States)"));
        QCOMPARE(languages()->itemText(kUserDefined), QStringLiteral("User-defined"));
        QVERIFY(!child<QLineEdit>("customLanLineEdit")->isVisibleTo(m_editor));
        QVERIFY(!child<QPushButton>("deleteButton")->isVisibleTo(m_editor));
        // Site Name, Language & Input, Power Manager; never Date & Time nor Enable.
        QStringList shown;
        for (QGroupBox* group : m_editor->findChildren<QGroupBox*>()) {
            if (group->isVisibleTo(m_editor))
                shown << group->title();
        }
        shown.sort();
        // "&&" shows one "&" where a single one would mark a shortcut.
        QCOMPARE(shown, QStringList({QStringLiteral("Language && Input"), QStringLiteral("Power Manager"),
                                     QStringLiteral("Site Name")}));
        // Enable is checked on a new page but kept hidden.
        QVERIFY(enable()->isChecked());
        QVERIFY(!enable()->isVisibleTo(m_editor));
        QVERIFY(!child<QDialog>("fontColorDialog")->isVisible());

        // The first save must match the shipped default byte for byte, and saving must leave the
        // page counting as saved.
        QVERIFY(m_page->saveResult());
        const QByteArray expected = readFile(QStringLiteral(VC_TESTDATA_DIR "/gorvid_system_default.xml"));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(readFile(kFile), expected);
        QVERIFY(m_page->isSaved());
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("written");
        // The language-code rows are written back exactly as read, with the country in type and
        // the language as the text.
        QTest::newRow("zh_CN") << QByteArray(
                                      "<Language><language-code type=\"CN\">zh</language-code></Language>")
                               << QByteArray("<language-code type=\"CN\">zh</language-code>");
        QTest::newRow("iw_IL") << QByteArray("<language-code type=\"IL\">iw</language-code>")
                               << QByteArray("<language-code type=\"IL\">iw</language-code>");
        QTest::newRow("sleep") << QByteArray(
                                      "<PowerManager><enterSleepMode>6</enterSleepMode></PowerManager>")
                               << QByteArray("<enterSleepMode>6</enterSleepMode>");
        // 40 is kept as it is, while 200 is pulled down to the slider maximum of 96.
        QTest::newRow("offsets, clamped to the slider")
            << QByteArray("<horizontalOffset>40</horizontalOffset><verticalOffset>200</verticalOffset>")
            << QByteArray("<horizontalOffset>40</horizontalOffset><verticalOffset>96</verticalOffset>");
        // The colour comes from the palette by its index, so #000000 in the file becomes #b20000
        // for index 5.
        QTest::newRow("colour 5 by its index")
            << QByteArray("<fontColor fontColorIndex=\"5\">#000000</fontColor>")
            << QByteArray("<fontColor fontColorIndex=\"5\">#b20000</fontColor>");
        QTest::newRow("bold") << QByteArray("<bold>1</bold>") << QByteArray("<bold>1</bold>");
        // Only 1 reads as bold, so 2 is written as 0.
        QTest::newRow("bold only for 1") << QByteArray("<bold>2</bold>") << QByteArray("<bold>0</bold>");
        // The escaped characters come back escaped, and transparency is written ahead of the site
        // name even though it came after it in the file.
        QTest::newRow("site name escaped")
            << QByteArray("<SiteName><siteName>A&lt;&amp;B</siteName><displayPosition>3</displayPosition>"
                          "<displayDuration>4</displayDuration><transparency>2</transparency>"
                          "<fontSize>6</fontSize></SiteName>")
            << QByteArray("<transparency>2</transparency><siteName>A&lt;&amp;B</siteName>"
                          "<displayPosition>3</displayPosition><displayDuration>4</displayDuration>");
        // Sleep mode 9 lies outside the list and is written as 0.
        QTest::newRow("an index outside the list keeps the choice")
            << QByteArray("<enterSleepMode>9</enterSleepMode><fontSize>-1</fontSize>")
            << QByteArray("<enterSleepMode>0</enterSleepMode>");
        // The time-zone and NTP values are read, but nothing is written between the end of
        // Language and the start of PowerManager.
        QTest::newRow("date and time read, never written")
            << QByteArray("<selectTimeZone>65</selectTimeZone><ntpServer>ntp.example</ntpServer>")
            << QByteArray("</Language><PowerManager>");
    }
    // Every row must read without counting as an edit, write the expected run and leave out the
    // date and time leaves. After setFormerValues, a second save must give the same bytes.
    void roundTrip()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, written);
        read("<system-config>" + input + kBuiltIns + "</system-config>");
        QVERIFY(m_page->isSaved());
        const QByteArray file = saved();
        QVERIFY2(file.contains(written), file.constData());
        QVERIFY(!file.contains("selectTimeZone") && !file.contains("ntpServer"));
        // Read back, the page writes the same again.
        m_page->setFormerValues();
        QCOMPARE(saved(), file);
    }

    // With mine.txt queued for the chooser, User-defined is picked and the path button clicked.
    // The saved file then names the language "language" with an empty type and names mine.txt as
    // its file. The copy lands in tmp/language, and old.txt is removed.
    void userDefinedLanguageTravelsWithItsFile()
    {
        writeFile(QStringLiteral("mine.txt"), "words");
        writeFile(QStringLiteral("./tmp/language/old.txt"), "stale");
        m_prompt->fileNames.enqueue(QStringLiteral("mine.txt"));
        languages()->setCurrentIndex(kUserDefined);
        child<QPushButton>("customLanButton")->click();
        QVERIFY(saved().contains("<language-code type=\"\">language</language-code>"
                                 "<language-file>mine.txt</language-file>"));
        QCOMPARE(readFile(QStringLiteral("./tmp/language/mine.txt")), QByteArray("words"));
        QVERIFY(!QFile::exists(QStringLiteral("./tmp/language/old.txt")));

        // Opened elsewhere, the page names the copy in the tree again; a
        // changed source replaces it.
        Gorvid_SystemSetting other(kFile, QStringLiteral("System Setting"));
        other.readFormerConfigFile();
        auto* page = other.widget()->findChild<Gorvid_SystemWidget*>();
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("languageComboBox"))->currentIndex(),
                 kUserDefined);
        QVERIFY(other.saveResult());
        QVERIFY(readFile(kFile).contains("<language-file>mine.txt</language-file>"));
        writeFile(QStringLiteral("mine.txt"), "new words");
        QVERIFY(m_page->saveResult());
        QCOMPARE(readFile(QStringLiteral("./tmp/language/mine.txt")), QByteArray("new words"));
    }

    // Without a language-code, Enable reads as unchecked, the combo is disabled and no code is
    // written. A French code checks Enable and selects entry 8.
    void enableFollowsTheFile()
    {
        read("<system-config><Language>" + kBuiltIns + "</Language></system-config>");
        QVERIFY(!enable()->isChecked());
        QVERIFY(!languages()->isEnabled());
        QVERIFY(m_page->isSaved());
        QVERIFY(!saved().contains("language-code"));
        read("<system-config><Language><language-code type=\"FR\">fr</language-code>" + kBuiltIns +
             "</Language></system-config>");
        QVERIFY(enable()->isChecked());
        QVERIFY(languages()->isEnabled());
        QCOMPARE(languages()->currentIndex(), 8);
        QVERIFY(saved().contains("<language-code type=\"FR\">fr</language-code>"));
    }

    // Files that lack input methods, hold an unknown colour or code, or are cut off mid-tag.
    void craftedFilesDoNoHarm_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("no input method") << QByteArray("<system-config><Language/></system-config>");
        QTest::newRow("one input method")
            << QByteArray("<system-config><language-inputmethod pkg=\"\" name=\"x\" current=\"1\">a/.B"
                          "</language-inputmethod></system-config>");
        QTest::newRow("colour 99") << QByteArray(
            "<system-config><fontColor fontColorIndex=\"99\">#fff</fontColor>"
            "</system-config>");
        QTest::newRow("unknown code")
            << QByteArray("<system-config><language-code type=\"IL\">he</language-code></system-config>");
        QTest::newRow("truncated") << QByteArray(
            "<system-config><Language><language-code type=\"CN\">zh</lang");
        QTest::newRow("pkg outside the tree")
            << QByteArray("<system-config>" + kBuiltIns +
                          "<language-inputmethod pkg=\"../x.apk\" name=\"Evil\" current=\"0\">e/.E"
                          "</language-inputmethod></system-config>");
    }
    // A file is written beside the tree and must end unchanged after every imported entry is
    // removed. The two built-ins always stay, and the saved file falls back to palette index 0
    // with no -1 and no outside path.
    void craftedFilesDoNoHarm()
    {
        QFETCH(QByteArray, file);
        writeFile(QStringLiteral("./x.apk"), "victim");
        read(file);
        QVERIFY(m_page->isSaved());
        QCOMPARE(methods()->count(), m_editor->inputMethodIds().size());
        QVERIFY(methods()->count() >= 2);
        // Removing every imported entry never reaches outside the tree.
        while (methods()->count() > 2) {
            methods()->setCurrentIndex(2);
            child<QPushButton>("deleteButton")->click();
        }
        const QByteArray written = saved();
        QVERIFY(written.contains("name=\"Android Keyboard(AOSP)\""));
        QVERIFY(written.contains("name=\"Google Pinyin IME\""));
        QVERIFY(written.contains("<fontColor fontColorIndex=\"0\">#000000</fontColor>"));
        QVERIFY(!written.contains("../x.apk"));
        QVERIFY(!written.contains("-1"));
        // The code written is en_US or zh_CN, unless the language section was left disabled.
        QVERIFY(written.contains("<language-code type=\"US\">en</language-code>") ||
                written.contains("<language-code type=\"CN\">zh</language-code>") || !enable()->isChecked());
        QCOMPARE(readFile(QStringLiteral("./x.apk")), QByteArray("victim"));
    }

    // The edited column says whether each change should count as an edit. Picking the colour
    // already set, or changing a hidden date format, must not count.
    void editsMarkThePageUnsaved_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("edited");
        QTest::newRow("language") << Edit::Language << true;
        QTest::newRow("input method") << Edit::InputMethod << true;
        QTest::newRow("language file typed") << Edit::CustomPathTyped << true;
        QTest::newRow("language file chosen") << Edit::CustomPathChosen << true;
        QTest::newRow("sleep") << Edit::Sleep << true;
        QTest::newRow("site name") << Edit::SiteName << true;
        QTest::newRow("position") << Edit::Position << true;
        QTest::newRow("offset") << Edit::Offset << true;
        QTest::newRow("font size") << Edit::FontSize << true;
        QTest::newRow("bold") << Edit::Bold << true;
        QTest::newRow("another colour") << Edit::OtherColour << true;
        QTest::newRow("the same colour") << Edit::SameColour << false;
        QTest::newRow("hidden date format") << Edit::DateFormat << false;
    }
    void editsMarkThePageUnsaved()
    {
        QFETCH(Edit, edit);
        QFETCH(bool, edited);
        // Saved first, so every row starts from a page that counts as saved.
        QVERIFY(m_page->saveResult());
        switch (edit) {
        case Edit::Language:
            languages()->setCurrentIndex(3);
            break;
        case Edit::InputMethod:
            methods()->setCurrentIndex(1);
            break;
        case Edit::CustomPathTyped:
            languages()->setCurrentIndex(kUserDefined);
            // Saved again after choosing User-defined, so only the typed or chosen path decides
            // the flag.
            QVERIFY(m_page->saveResult());
            QTest::keyClick(child<QLineEdit>("customLanLineEdit"), Qt::Key_A);
            break;
        case Edit::CustomPathChosen:
            languages()->setCurrentIndex(kUserDefined);
            QVERIFY(m_page->saveResult());
            m_prompt->fileNames.enqueue(QStringLiteral("/nowhere/lang.txt"));
            child<QPushButton>("customLanButton")->click();
            break;
        case Edit::Sleep:
            combo("sleepModeComboBox")->setCurrentIndex(2);
            break;
        case Edit::SiteName:
            QTest::keyClick(child<QLineEdit>("siteNameLineEdit"), Qt::Key_B);
            break;
        case Edit::Position:
            combo("displayPositionComboBox")->setCurrentIndex(1);
            break;
        case Edit::Offset:
            child<QSlider>("verticalOffsetSlider")->setValue(5);
            break;
        case Edit::FontSize:
            combo("fontSizeComboBox")->setCurrentIndex(4);
            break;
        case Edit::Bold:
            child<QCheckBox>("boldCheckBox")->click();
            break;
        case Edit::OtherColour:
            paletteButton(7)->click();
            break;
        case Edit::SameColour:
            paletteButton(0)->click();
            break;
        case Edit::DateFormat:
            // The date format combos are found as hidden combos with four entries, since their
            // object names are not used here.
            for (QComboBox* box : m_editor->findChildren<QComboBox*>()) {
                if (box->count() == 4 && !box->isVisibleTo(m_editor))
                    box->setCurrentIndex(2);
            }
            break;
        }
        QCOMPARE(m_page->isSaved(), !edited);
        // A switch of the program's language keeps the flag and the choices.
        const int language = languages()->currentIndex();
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_editor, &change);
        QCOMPARE(m_page->isSaved(), !edited);
        QCOMPARE(languages()->currentIndex(), language);
    }

    void paletteChoosesByPosition_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("colour");
        // The colours by index are #000000 for 0, #00b200 for 21 and #ff007f for 63.
        QTest::newRow("first") << 0 << "#000000";
        QTest::newRow("row 2, column 5") << 21 << "#00b200";
        QTest::newRow("last") << 63 << "#ff007f";
    }
    void paletteChoosesByPosition()
    {
        QFETCH(int, button);
        QFETCH(QString, colour);
        auto* dialog = child<QDialog>("fontColorDialog");
        // Queued before the colour button is clicked, so the palette click runs on the next pass
        // of an event loop. That may be one the button's handler starts, and afterwards the dialog
        // must be closed.
        QTimer::singleShot(0, this, [this, button] { paletteButton(button)->click(); });
        child<QPushButton>("fontColorBtn")->click();
        QVERIFY(!dialog->isVisible());
        // Buttons sit in an eight-wide grid of 60-pixel squares, so button 21 is at row 2, column
        // 5, which is (300, 120).
        QCOMPARE(paletteButton(button)->geometry(), QRect(60 * (button % 8), 60 * (button / 8), 60, 60));
        QCOMPARE(child<QPushButton>("fontColorBtn")->styleSheet(),
                 QStringLiteral("QPushButton {background-color:%1;}").arg(colour));
        // The saved file holds both the index clicked and its colour.
        QVERIFY(saved().contains(QStringLiteral("<fontColor fontColorIndex=\"%1\">%2</fontColor>")
                                     .arg(button)
                                     .arg(colour)
                                     .toUtf8()));
    }

    // 500 is pulled down to the slider maximum of 96, and the label shows the clamped value.
    void offsetLabelsShowTheValue()
    {
        child<QSlider>("horizontalOffsetSlider")->setValue(500);
        QCOMPARE(child<QSlider>("horizontalOffsetSlider")->value(), 96);
        bool found = false;
        for (QLabel* label : m_editor->findChildren<QLabel*>())
            found = found || label->text() == QLatin1String("Horizontal Offset(96):");
        QVERIFY(found);
    }

    // The imported method goes after the two built-ins, at index 2, and becomes current, which
    // makes the page count as edited. The save names the APK file in pkg and keeps a copy in
    // tmp/input_method, with no "released" entry left beside it.
    void importsARealInputMethodAndSavesIt()
    {
        if (!hasApk())
            QSKIP("the 7z archiver is not installed");
        QVERIFY(m_page->saveResult());
        QVERIFY(m_editor->importInputMethodApk(QStringLiteral("Keys"), kTestIme));
        QCOMPARE(methods()->currentIndex(), 2);
        QVERIFY(!m_page->isSaved());
        QVERIFY(
            saved().contains("<language-inputmethod pkg=\"page_testime.apk\" name=\"Keys\" current=\"1\">" +
                             kTestImeId + "</language-inputmethod>"));
        QVERIFY(QFile::exists(QStringLiteral("./tmp/input_method/page_testime.apk")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("./tmp/input_method/released")));
    }

    // Removing an imported method and then calling setFormerValues brings back its entry, its name
    // and its APK copy. The next save then equals the one made before the removal.
    void removalComesBackOnUndo()
    {
        if (!hasApk())
            QSKIP("the 7z archiver is not installed");
        QVERIFY(m_editor->importInputMethodApk(QStringLiteral("Keys"), kTestIme));
        const QByteArray file = saved();
        child<QPushButton>("deleteButton")->click();
        QCOMPARE(methods()->count(), 2);
        QVERIFY(!m_page->isSaved());
        m_page->setFormerValues();
        QCOMPARE(methods()->count(), 3);
        QCOMPARE(methods()->currentText(), QStringLiteral("Keys"));
        QVERIFY(QFile::exists(QStringLiteral("./tmp/input_method/page_testime.apk")));
        QCOMPARE(saved(), file);
    }

    // A method removed after a save and imported again under a new name must appear once, as
    // "Again". It must leave three entries, keep the APK copy and leave no IMTmp folder.
    void removedAndImportedAgainBeforeTheSave()
    {
        if (!hasApk())
            QSKIP("the 7z archiver is not installed");
        QVERIFY(m_editor->importInputMethodApk(QStringLiteral("Keys"), kTestIme));
        QVERIFY(m_page->saveResult());
        child<QPushButton>("deleteButton")->click();
        QVERIFY(m_editor->importInputMethodApk(QStringLiteral("Again"), kTestIme));
        const QByteArray file = saved();
        QVERIFY(file.contains("pkg=\"page_testime.apk\" name=\"Again\" current=\"1\">" + kTestImeId));
        QVERIFY(!file.contains("name=\"Keys\""));
        QCOMPARE(methods()->count(), 3);
        QCOMPARE(m_editor->inputMethodIds().size(), 3);
        QVERIFY(QFile::exists(QStringLiteral("./tmp/input_method/page_testime.apk")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("./tmp/IMTmp")));
    }
};

VC_TEST_MAIN(TestGorvidSystemPage)
#include "tst_GorvidSystemPage.moc"
