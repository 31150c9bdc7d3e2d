// What the Halvic settings pages have of their own: the files a saved Halvic
// page leaves (and those of its unlisted pages it never writes), and the
// contacts page's extended phonebook_config.xml with its larger editor.
#include "AppGlobals.h"
#include "HalvicFormerFiles.h"
#include "Halvic_PhonebookSetting.h"
#include "Halvic_PhonebookWidget.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WidgetHalvic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

using namespace Halvic;

namespace {
// Each test builds a Halvic_PhonebookSetting over ./tmp/phonebook_config.xml in a fresh working
// tree and finds its Halvic_PhonebookWidget child. Controls are reached by object name through
// find, check and combo. read() writes a file and then has the setting take its values through
// readFormerConfigFile, while saveResult writes the controls back to filePath. The global
// Halvic_phonebookConfigFile carries a file name from an opened package; it is cleared before each
// setting is built and after each test, and every read consumes it.
const QString kPhonebook = QStringLiteral("./tmp/phonebook_config.xml");

// The Download and Import sections of a phonebook file around body.
QByteArray phonebook(const QByteArray& download, const QByteArray& import = {})
{
    // The Import section is always present, even when empty. For example,
    // phonebook("<rm-redup>2</rm-redup>") yields a Download section holding that element and an
    // empty Import section.
    return "<phonebook-config><Download>" + download + "</Download><ImportExport type=\"Import\">" + import +
           "</ImportExport></phonebook-config>";
}
} // namespace

class TestHalvicSettingsPages : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;
    // Owns the page; its widget tree holds the editor.
    std::unique_ptr<Halvic_PhonebookSetting> m_contacts;
    // Not owned: it points into m_contacts's widget and is invalid once m_contacts is reset.
    Halvic_PhonebookWidget* m_editor = nullptr;

    // Looks a control up by object name under the editor; it returns nullptr when none matches.
    template <typename T> T* find(const char* name) const
    {
        return m_editor->findChild<T*>(QLatin1String(name));
    }
    QCheckBox* check(const char* name) const { return find<QCheckBox>(name); }
    QComboBox* combo(const char* name) const { return find<QComboBox>(name); }
    void read(const QByteArray& file)
    {
        writeFile(kPhonebook, file);
        m_contacts->readFormerConfigFile();
    }

private slots:
    // The global is cleared before construction, so the new setting reads its own file name.
    void init()
    {
        QVERIFY(freshWorkingTree());
        Halvic_phonebookConfigFile.clear();
        m_contacts = std::make_unique<Halvic_PhonebookSetting>(kPhonebook, QStringLiteral("Contacts Setting"));
        m_editor = m_contacts->widget()->findChild<Halvic_PhonebookWidget*>();
        QVERIFY(m_editor);
    }
    void cleanup()
    {
        m_contacts.reset();
        // Flushes deferred deletions, so widgets queued for deletion by the old setting are gone
        // before the next test builds a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Halvic_phonebookConfigFile.clear();
    }

    // The package carries the listed pages' files; the account, screensaver
    // and task bar pages are built but never write, and the widget page has
    // no dial-pad file.
    void savedPageWritesOnlyTheListedPagesFiles()
    {
        // The shipped default files must be in place before the page is built and saved.
        QVERIFY(installShippedConfig(QStringLiteral("Halvic_default*")));
        auto page = std::make_unique<WidgetHalvic>();
        page->init();
        QVERIFY(page->saveAll());
        for (const char* file : {"menu.xml", "settings_config.xml", "background_config.xml", "wallpaper/default1.png",
                                 "phonebook_config.xml", "tarvox_config.xml", "ice", "language_config.xml",
                                 "fivewidgetorder_config.xml", "act_config.xml"})
            QVERIFY2(QFile::exists(QStringLiteral("./tmp/") + QLatin1String(file)), file);
        for (const char* file : {"account_config.xml", "screensaver_config.xml", "taskbar_config.xml",
                                 "dtmf_config.xml", "maintenance_config.xml"})
            QVERIFY2(!QFile::exists(QStringLiteral("./tmp/") + QLatin1String(file)), file);
        // After saveAll, every page must count as saved, including the pages that wrote no file.
        QVERIFY(page->allSaved());
    }

    void freshPageHidesTheModeRows()
    {
        // A fresh page selects HTTP, offers 11 encodings, masks the password and hides the
        // interval field, which still holds 1800.
        QVERIFY(find<QRadioButton>("httpRadioButton")->isChecked());
        QCOMPARE(combo("downloadEncodingComboBox")->count(), 11);
        QCOMPARE(find<QLineEdit>("downloadPasswordLineEdit")->echoMode(), QLineEdit::Password);
        QVERIFY(find<QLineEdit>("bsIntervalLineEdit")->isHidden());
        QCOMPARE(find<QLineEdit>("bsIntervalLineEdit")->text(), QStringLiteral("1800"));
        for (const char* row : {"downloadReplaceModeComboBox", "downloadClearModeComboBox",
                                "importReplaceModeComboBox", "importClearModeComboBox"})
            QVERIFY2(combo(row)->isHidden(), row);
        // A mode row shows while its box is ticked and keeps its choice hidden.
        check("downloadClearCheckBox")->setChecked(true);
        QVERIFY(!combo("downloadClearModeComboBox")->isHidden());
        QVERIFY(!find<QLabel>("downloadClearModeLabel")->isHidden());
        combo("downloadClearModeComboBox")->setCurrentIndex(1);
        check("downloadClearCheckBox")->setChecked(false);
        QVERIFY(combo("downloadClearModeComboBox")->isHidden());
        // Hiding the row does not reset its combo; the chosen index 1 survives the untick.
        QCOMPARE(combo("downloadClearModeComboBox")->currentIndex(), 1);
    }

    // Every control the file carries is an edit, the ones only this page has
    // too.
    void extendedControlsAreEdits_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::newRow("https") << QByteArray("httpsRadioButton");
        QTest::newRow("off") << QByteArray("offRadioButton");
        QTest::newRow("user name") << QByteArray("downloadUsernameLineEdit");
        QTest::newRow("password") << QByteArray("downloadPasswordLineEdit");
        QTest::newRow("import clear mode") << QByteArray("importClearModeComboBox");
    }
    // Changing any one of these controls leaves the setting unsaved. The final branch treats the
    // remaining control as a combo box.
    void extendedControlsAreEdits()
    {
        QFETCH(QByteArray, control);
        QWidget* w = find<QWidget>(control.constData());
        QVERIFY(w);
        if (auto* radio = qobject_cast<QRadioButton*>(w))
            radio->setChecked(true);
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setText(QStringLiteral("x"));
        else
            qobject_cast<QComboBox*>(w)->setCurrentIndex(1);
        QVERIFY(!m_contacts->isSaved());
    }

    void everyExtendedValueRoundTrips_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("off") << QByteArray("offRadioButton") << QByteArray("0");
        QTest::newRow("tftp") << QByteArray("tftpRadioButton") << QByteArray("1");
        QTest::newRow("http") << QByteArray("httpRadioButton") << QByteArray("2");
        QTest::newRow("https") << QByteArray("httpsRadioButton") << QByteArray("3");
    }
    // The four download modes are written as numbers 0 to 3. The password must come out
    // XML-escaped, and index 10 of the import encodings is written as EUC-KR.
    void everyExtendedValueRoundTrips()
    {
        QFETCH(QByteArray, mode);
        QFETCH(QByteArray, written);
        find<QRadioButton>(mode.constData())->setChecked(true);
        find<QLineEdit>("downloadUsernameLineEdit")->setText(QStringLiteral("anna"));
        find<QLineEdit>("downloadPasswordLineEdit")->setText(QStringLiteral("s3<c&r"));
        check("downloadReplaceCheckBox")->setChecked(true);
        combo("downloadReplaceModeComboBox")->setCurrentIndex(1);
        check("downloadClearCheckBox")->setChecked(true);
        check("importReplaceCheckBox")->setChecked(true);
        combo("importReplaceModeComboBox")->setCurrentIndex(1);
        combo("importEncodingComboBox")->setCurrentIndex(10);
        QVERIFY(m_contacts->saveResult());
        const QByteArray file = readFile(kPhonebook);
        QVERIFY(file.contains("<download-mode>" + written + "</download-mode>"));
        // In Download, one rm-redup number carries both the box and its mode: ticked with mode
        // index 1 gives 2, so no rm-redup-mode element follows.
        QVERIFY(file.contains("<download-username>anna</download-username>\n"
                              "        <download-password>s3&lt;c&amp;r</download-password>\n"
                              "        <rm-redup>2</rm-redup>\n"
                              "        <clear-old>1</clear-old>"));
        // Import writes the box as 1 and its mode as a separate rm-redup-mode element, followed by
        // clear-old 0 because its clear box was left unticked.
        QVERIFY(file.contains("<rm-redup>1</rm-redup>\n        <rm-redup-mode>1</rm-redup-mode>\n"
                              "        <clear-old>0</clear-old>\n        <file-type>"));
        QVERIFY(file.contains("<file-encoding>EUC-KR</file-encoding>"));

        // A second setting reads the saved file, so the values must come back from the file and
        // not from the first page's widgets.
        Halvic_PhonebookSetting opened(kPhonebook, QStringLiteral("Contacts Setting"));
        opened.readFormerConfigFile();
        auto* page = opened.widget();
        QVERIFY(page->findChild<QRadioButton*>(QLatin1String(mode))->isChecked());
        QCOMPARE(page->findChild<QLineEdit*>(QStringLiteral("downloadUsernameLineEdit"))->text(),
                 QStringLiteral("anna"));
        QCOMPARE(page->findChild<QLineEdit*>(QStringLiteral("downloadPasswordLineEdit"))->text(),
                 QStringLiteral("s3<c&r"));
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("downloadReplaceModeComboBox"))->currentIndex(), 1);
        QVERIFY(page->findChild<QCheckBox*>(QStringLiteral("downloadClearCheckBox"))->isChecked());
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("importReplaceModeComboBox"))->currentIndex(), 1);
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("importEncodingComboBox"))->currentText(),
                 QStringLiteral("EUC-KR"));
        // A page fresh from reading counts as saved.
        QVERIFY(opened.isSaved());
    }

    // Download takes 0, 1 and 2 only (the mode kept on 0); Import takes any
    // text but "0" as ticked, the empty one too.
    void readsTheExtendedRules_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("downloadReplace");
        QTest::addColumn<int>("downloadMode");
        QTest::addColumn<bool>("importReplace");
        QTest::addColumn<int>("importMode");
        QTest::newRow("download 2") << phonebook("<rm-redup>2</rm-redup>") << true << 1 << false << 0;
        QTest::newRow("download yes ignored") << phonebook("<rm-redup>yes</rm-redup>") << false << 0 << false << 0;
        QTest::newRow("download 0 keeps the mode")
            << phonebook("<rm-redup>2</rm-redup><rm-redup>0</rm-redup>") << false << 1 << false << 0;
        QTest::newRow("import empty ticks")
            << phonebook({}, "<rm-redup></rm-redup><rm-redup-mode>1</rm-redup-mode>") << false << 0 << true << 1;
        QTest::newRow("import mode not a number")
            << phonebook({}, "<rm-redup>1</rm-redup><rm-redup-mode>x</rm-redup-mode>") << false << 0 << true << 0;
        QTest::newRow("import mode out of range keeps the choice")
            << phonebook({}, "<rm-redup>1</rm-redup><rm-redup-mode>7</rm-redup-mode>") << false << 0 << true << 0;
    }
    // Each row reads a file into the page. The box ticks, the mode indexes and the mode row's
    // visibility must follow the rules above, and reading alone must never count as an edit.
    void readsTheExtendedRules()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, downloadReplace);
        QFETCH(int, downloadMode);
        QFETCH(bool, importReplace);
        QFETCH(int, importMode);
        read(file);
        QCOMPARE(check("downloadReplaceCheckBox")->isChecked(), downloadReplace);
        QCOMPARE(combo("downloadReplaceModeComboBox")->currentIndex(), downloadMode);
        // The mode row shows exactly when its box is ticked after reading.
        QCOMPARE(!combo("downloadReplaceModeComboBox")->isHidden(), downloadReplace);
        QCOMPARE(check("importReplaceCheckBox")->isChecked(), importReplace);
        QCOMPARE(combo("importReplaceModeComboBox")->currentIndex(), importMode);
        QVERIFY(m_contacts->isSaved());
    }

    void unknownDownloadModeKeepsTheChoice()
    {
        find<QRadioButton>("httpsRadioButton")->setChecked(true);
        // 4 is not a download mode, so HTTPS stays selected; 0 then selects off.
        read(phonebook("<download-mode>4</download-mode>"));
        QVERIFY(find<QRadioButton>("httpsRadioButton")->isChecked());
        read(phonebook("<download-mode>0</download-mode>"));
        QVERIFY(find<QRadioButton>("offRadioButton")->isChecked());
    }

    // The name an opened package's menu.xml gives the contacts file: a bare
    // name of no other page's file, for that read only.
    void contactsFileNameFromAPackage_data()
    {
        QTest::addColumn<QString>("former");
        QTest::addColumn<QString>("used");
        QTest::newRow("bare") << "contacts.xml" << "./tmp/contacts.xml";
        QTest::newRow("outside") << "../x" << kPhonebook;
        QTest::newRow("the menu's file") << "menu.xml" << kPhonebook;
        QTest::newRow("the ice list") << "ice" << kPhonebook;
        QTest::newRow("its own") << "phonebook_config.xml" << kPhonebook;
    }
    void contactsFileNameFromAPackage()
    {
        QFETCH(QString, former);
        QFETCH(QString, used);
        writeFile(QStringLiteral("./tmp/menu.xml"), "<menu/>");
        Halvic_phonebookConfigFile = former;
        m_contacts->readFormerConfigFile();
        QVERIFY(Halvic_phonebookConfigFile.isEmpty());
        // A bare name belonging to no other page resolves inside ./tmp. A path leaving tmp, the
        // menu file, the ice list and the page's own name all fall back to kPhonebook.
        QCOMPARE(m_contacts->filePath, used);
        QVERIFY(m_contacts->saveResult());
        // Saving must not touch menu.xml, even in the row that names it.
        QCOMPARE(readFile(QStringLiteral("./tmp/menu.xml")), QByteArray("<menu/>"));
        // From ./tmp, "../x" would land at x in the working directory, and that file must not
        // exist.
        QVERIFY(!QFile::exists(QStringLiteral("x")));
        // The next package names none: the page's own file again.
        m_contacts->readFormerConfigFile();
        QCOMPARE(m_contacts->filePath, kPhonebook);
    }
};

VC_TEST_MAIN(TestHalvicSettingsPages)
#include "tst_HalvicSettingsPages.moc"
