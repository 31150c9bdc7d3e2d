/*
 * Tests the screensaver settings page against its screensaver_config.xml in tmpDir. Each test gets
 * a new Esquin_ScreensaverSetting and its Esquin_ScreensaverWidget, changes the combo boxes or the
 * browse button, and then saves with saveResult or reloads with setFormerValues or
 * readFormerConfigFile. It then checks the file text, the widgets and isSaved. ScriptedPrompt
 * answers the file dialogs from fileNames and records any questions asked. init and cleanup clear
 * the working folders and the global Esquin_screensaverConfigFile, so no test sees files or a file
 * name left by an earlier one.
 */
#include "AppGlobals.h"
#include "EsquinFormerFiles.h"
#include "Esquin_ScreensaverSetting.h"
#include "Esquin_ScreensaverWidget.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {
// A file of exactly size bytes (sparse, so large sizes cost nothing).
void makeFile(const QString& path, qint64 size)
{
    // Creates every missing parent folder first, so a deep path such as user/pics/deep/er/b.jpg
    // can be written in one call.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // resize pads the empty, truncated file out to exactly size bytes, which is what makes the
    // folder size limit exact to the byte.
    QVERIFY(f.resize(size));
}
} // namespace

class TestEsquinScreensaverPage : public QObject
{
    Q_OBJECT
    Esquin::Esquin_ScreensaverSetting* m_setting = nullptr;
    // Looked up inside the widget built by m_setting in init; the tests reach every control
    // through it by objectName.
    Esquin_ScreensaverWidget* m_page = nullptr;
    ScriptedPrompt* m_prompt = nullptr;

    // Looks a control up by objectName; if the name is wrong it returns null and the calling test
    // crashes instead of failing cleanly.
    QComboBox* combo(const char* name) { return m_page->findChild<QComboBox*>(QLatin1String(name)); }
    QLineEdit* edit(const char* name) { return m_page->findChild<QLineEdit*>(QLatin1String(name)); }
    QCheckBox* landscapeBox() { return m_page->findChild<QCheckBox*>(QStringLiteral("landscapeCheckBox")); }
    QString path() const { return tmpDir + QStringLiteral("/screensaver_config.xml"); }
    QString copy() const { return tmpDir + QStringLiteral("/self_define_folder"); }
    // The answer is queued before the click because the click opens the folder dialog at once, and
    // ScriptedPrompt replies with the next entry in fileNames.
    void browse(const QString& folder)
    {
        m_prompt->fileNames << folder;
        m_page->findChild<QPushButton*>(QStringLiteral("browseButton"))->click();
    }

private slots:
    void init()
    {
        // Both trees are wiped so that copied pictures in self_define_folder and the sized files
        // under user/ from an earlier test do not change the next test's sizes or copies.
        QDir(tmpDir).removeRecursively();
        QDir(QStringLiteral("user")).removeRecursively();
        QVERIFY(QDir().mkpath(tmpDir));
        m_prompt = new ScriptedPrompt;
        m_setting = new Esquin::Esquin_ScreensaverSetting(path(), QStringLiteral("Screensaver Setting"));
        // widget() builds the page; the screensaver widget is then found as one of its children,
        // and init stops here if it is missing.
        m_page = m_setting->widget()->findChild<Esquin_ScreensaverWidget*>();
        QVERIFY(m_page);
    }
    void cleanup()
    {
        delete m_setting;
        delete m_prompt;
        // Runs the deleteLater deletions queued while the page was torn down, so they finish
        // before the next init builds a new page.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Clears the global name that formerFileNameMustBeAPlainName sets, because
        // readFormerConfigFile would otherwise use it to move the next test's file.
        Esquin_screensaverConfigFile.clear();
    }

    // A new page counts as saved, and its first save writes every element with four-space
    // indentation; folder, folderRealName and http are empty, and forceOrientation is -1.
    void newPageWritesTheDefaultFile()
    {
        QVERIFY(m_setting->isSaved());
        QCOMPARE(combo("screensaverComboBox")->currentText(), QStringLiteral("Default Folder"));
        QCOMPARE(combo("timeoutComboBox")->count(), 9);
        QCOMPARE(combo("lcdOffComboBox")->count(), 7);
        QCOMPARE(combo("intervalComboBox")->count(), 4);
        QVERIFY(m_setting->saveResult());
        QCOMPARE(readFile(path()), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                             "<screensaver>\n"
                                             "    <type>2</type>\n"
                                             "    <time>15</time>\n"
                                             "    <lcdoff>120</lcdoff>\n"
                                             "    <folder></folder>\n"
                                             "    <folderRealName></folderRealName>\n"
                                             "    <interval>3</interval>\n"
                                             "    <forceOrientation>-1</forceOrientation>\n"
                                             "    <http></http>\n"
                                             "</screensaver>\n"));
    }

    // Every entry of every list is written as its value and selects itself
    // again when the file is read back.
    void everyChoiceRoundTrips_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QList<QByteArray>>("values");
        QTest::newRow("type") << "screensaverComboBox" << QByteArray("type")
                              << QList<QByteArray>{"2", "3", "6"};
        QTest::newRow("time") << "timeoutComboBox" << QByteArray("time")
                              << QList<QByteArray>{"15",  "30",   "60",   "120", "300",
                                                   "600", "1200", "1800", "-1"};
        QTest::newRow("lcdoff") << "lcdOffComboBox" << QByteArray("lcdoff")
                                << QList<QByteArray>{"120", "300", "600", "1200", "1800", "3600", "-1"};
        QTest::newRow("interval") << "intervalComboBox" << QByteArray("interval")
                                  << QList<QByteArray>{"3", "5", "8", "10"};
    }
    void everyChoiceRoundTrips()
    {
        QFETCH(QString, box);
        QFETCH(QByteArray, element);
        QFETCH(QList<QByteArray>, values);
        auto* list = m_page->findChild<QComboBox*>(box);
        // Walks the list from the last entry down. For each entry it selects it, saves it, checks
        // the element text, moves to another entry (1 for entry 0, otherwise 0) and reloads. For
        // example, time entry 8 is written as -1 and must select entry 8 again.
        for (int i = values.size() - 1; i >= 0; --i) {
            list->setCurrentIndex(i);
            QVERIFY(m_setting->saveResult());
            QVERIFY2(readFile(path()).contains("<" + element + ">" + values.at(i) + "</" + element + ">"),
                     values.at(i));
            list->setCurrentIndex(i == 0 ? 1 : 0);
            // setFormerValues must bring back the value just saved and leave the page saved, or
            // the move away from it would still show.
            m_setting->setFormerValues();
            QCOMPARE(list->currentIndex(), i);
            QVERIFY(m_setting->isSaved());
        }
    }

    void readsWhatAPackageHolds_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("landscape");
        // abc, 3600 and 05 each match no list entry exactly (05 is not 5), so every box ends on
        // entry 0.
        QTest::newRow("values compared exactly")
            << QByteArray("<type>abc</type><time>3600</time><interval>05</interval>"
                          "<forceOrientation>0</forceOrientation>")
            << 0 << 0 << 0 << true;
        // With two time elements the second one, 1800, decides: entry 7. Type 6 and interval 8 are
        // each entry 2, and orientation 1 leaves the box checked.
        QTest::newRow("later element wins, odd orientation kept")
            << QByteArray("<type>6</type><time>60</time><time>1800</time><interval>8</interval>"
                          "<forceOrientation>1</forceOrientation>")
            << 2 << 7 << 2 << true;
    }
    void readsWhatAPackageHolds()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, type);
        QFETCH(int, time);
        QFETCH(int, interval);
        QFETCH(bool, landscape);
        // The box is checked first, so the expected value shows whether the file changed it or
        // left it as it was.
        landscapeBox()->setChecked(true);
        writeFile(path(), "<screensaver>" + body + "</screensaver>");
        m_setting->readFormerConfigFile();
        QCOMPARE(combo("screensaverComboBox")->currentIndex(), type);
        QCOMPARE(combo("timeoutComboBox")->currentIndex(), time);
        QCOMPARE(combo("intervalComboBox")->currentIndex(), interval);
        QCOMPARE(landscapeBox()->isChecked(), landscape);
        QVERIFY(m_setting->isSaved());
    }

    // A root element other than screensaver is ignored. The timeout edit to entry 4 stays, and so
    // does the unsaved state it caused.
    void aFileOfAnotherKindChangesNothing()
    {
        combo("timeoutComboBox")->setCurrentIndex(4);
        writeFile(path(), "<menu><time>30</time></menu>");
        m_setting->readFormerConfigFile();
        QCOMPARE(combo("timeoutComboBox")->currentIndex(), 4);
        QVERIFY(!m_setting->isSaved());
    }

    void folderSizeLimit_data()
    {
        QTest::addColumn<qint64>("nested");
        QTest::addColumn<bool>("taken");
        // a.jpg adds 1000 bytes, so the two visible files total 5242880 bytes here (accepted) and
        // 5242881 in the next row (refused).
        QTest::newRow("exactly five MiB") << qint64(5242880 - 1000) << true;
        QTest::newRow("one byte more") << qint64(5242880 - 999) << false;
    }
    void folderSizeLimit()
    {
        QFETCH(qint64, nested);
        QFETCH(bool, taken);
        makeFile(QStringLiteral("user/pics/a.jpg"), 1000);
        makeFile(QStringLiteral("user/pics/deep/er/b.jpg"), nested);
        makeFile(QStringLiteral("user/pics/.hidden"), 100000); // not counted, not copied
        const QString folder = QDir(QStringLiteral("user/pics")).absolutePath();
        browse(folder);
        QCOMPARE(edit("localPicturesLineEdit")->text(), taken ? folder : QString());
        QCOMPARE(m_setting->isSaved(), !taken);
        // A refused folder raises one question prompt and leaves the line edit empty; an accepted
        // one raises none and marks the page unsaved.
        QCOMPARE(m_prompt->texts(QStringLiteral("question")).size(), taken ? 0 : 1);
    }

    // Saving copies the chosen folder into self_define_folder and writes only that folder name.
    // The second save copies the source again, so b.jpg, deleted at the source, also disappears
    // from the copy.
    void theChosenFolderTravelsAndIsRefreshed()
    {
        makeFile(QStringLiteral("user/pics/a.jpg"), 10);
        makeFile(QStringLiteral("user/pics/b.jpg"), 10);
        browse(QDir(QStringLiteral("user/pics")).absolutePath());
        QVERIFY(m_setting->saveResult());
        QVERIFY(readFile(path()).contains("<folder>self_define_folder</folder>"));
        QVERIFY(QFile::exists(copy() + QStringLiteral("/b.jpg")));
        QVERIFY(QFile::remove(QStringLiteral("user/pics/b.jpg")));
        QVERIFY(m_setting->saveResult());
        QVERIFY(QFile::exists(copy() + QStringLiteral("/a.jpg")));
        QVERIFY(!QFile::exists(copy() + QStringLiteral("/b.jpg")));
    }

    // A package names a folder of this machine: it is shown, never copied,
    // and the pictures the package carries survive the next save.
    void aFolderNamedByAPackageIsNeverCopied()
    {
        makeFile(QStringLiteral("user/secret/key.txt"), 10);
        makeFile(copy() + QStringLiteral("/carried.jpg"), 10);
        const QString victim = QDir(QStringLiteral("user/secret")).absolutePath();
        writeFile(path(), "<screensaver><type>3</type><folder>self_define_folder</folder><folderRealName>" +
                               victim.toUtf8() + "</folderRealName></screensaver>");
        m_setting->readFormerConfigFile();
        // The folderRealName read from the file is shown as the chosen folder, yet the save below
        // copies nothing from it and keeps the picture already in self_define_folder.
        QCOMPARE(edit("localPicturesLineEdit")->text(), victim);
        QVERIFY(m_setting->saveResult());
        QVERIFY(!QFile::exists(copy() + QStringLiteral("/key.txt")));
        QVERIFY(QFile::exists(copy() + QStringLiteral("/carried.jpg")));
        QVERIFY(readFile(path()).contains("<folder>self_define_folder</folder>"));
    }

    // A name that holds a folder path is refused: filePath stays unchanged and the global is
    // cleared. A plain name such as saver.xml is placed in tmpDir and written there by the next
    // save.
    void formerFileNameMustBeAPlainName()
    {
        Esquin_screensaverConfigFile = QStringLiteral("/etc/passwd");
        m_setting->readFormerConfigFile();
        QCOMPARE(m_setting->filePath, path());
        QVERIFY(Esquin_screensaverConfigFile.isEmpty());
        Esquin_screensaverConfigFile = QStringLiteral("saver.xml");
        m_setting->readFormerConfigFile();
        QCOMPARE(m_setting->filePath, tmpDir + QStringLiteral("/saver.xml"));
        QVERIFY(m_setting->saveResult());
        QVERIFY(QFile::exists(tmpDir + QStringLiteral("/saver.xml")));
    }

    // The folder in filePath does not exist, so the write fails. saveResult reports false, and the
    // edit made beforehand keeps the page unsaved.
    void failedWriteIsNotSaved()
    {
        combo("intervalComboBox")->setCurrentIndex(2);
        m_setting->filePath = QStringLiteral("no/dir/screensaver_config.xml");
        QVERIFY(!m_setting->saveResult());
        QVERIFY(!m_setting->isSaved());
    }
};

VC_TEST_MAIN(TestEsquinScreensaverPage)
#include "tst_EsquinScreensaverPage.moc"
