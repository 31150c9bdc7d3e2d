/*
 * Drives the screensaver settings page through its setting object, which is built over a config
 * file in tmpDir and owns the page found among its widget's children. Each case sets combo boxes,
 * line edits and the browse button by object name, saves with saveResult and reads single elements
 * back from the written XML. Folder browsing is answered by file names queued on ScriptedPrompt. A
 * saved local folder is copied into self_define_folder beside the config. init wipes tmpDir and
 * the relative "user" directory first, so no case sees files left by another.
 */
#include "AppGlobals.h"
#include "Fenzic_ScreensaverSetting.h"
#include "Fenzic_ScreensaverWidget.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Finds the first opening tag and the first closing tag as plain text and returns what lies
// between them. For "<time>15</time>" the text starts at 0 + 4 + 2 = 6 and its length is 8 - 0 - 4
// - 2 = 2, giving "15". "<missing>" keeps an absent element apart from an empty one, which returns
// "".
QByteArray element(const QByteArray& xml, const QByteArray& name)
{
    const int start = xml.indexOf("<" + name + ">");
    const int end = xml.indexOf("</" + name + ">");
    return start < 0 || end < 0 ? QByteArray("<missing>")
                                : xml.mid(start + name.size() + 2, end - start - name.size() - 2);
}
} // namespace

class TestFenzicScreensaverPage : public QObject
{
    Q_OBJECT
    Fenzic::Fenzic_ScreensaverSetting* m_setting = nullptr;
    // The page belongs to the setting's widget and is deleted along with m_setting.
    Fenzic_ScreensaverWidget* m_page = nullptr;
    // Holds the queued answers consumed by browse and the last message shown (lastText).
    ScriptedPrompt* m_prompt = nullptr;

    // Returns null if an object name in the page changes, and the calling test then crashes on it.
    QComboBox* combo(const char* name) { return m_page->findChild<QComboBox*>(QLatin1String(name)); }
    QLineEdit* edit(const char* name) { return m_page->findChild<QLineEdit*>(QLatin1String(name)); }
    QCheckBox* landscape() { return m_page->findChild<QCheckBox*>(QStringLiteral("landscapeCheckBox")); }
    QString path() const { return tmpDir + QStringLiteral("/screensaver_config.xml"); }
    QString copy() const { return tmpDir + QStringLiteral("/self_define_folder"); }
    // Rereads the file on every call, so it always reflects the last save.
    QByteArray saved(const QByteArray& name) { return element(readFile(path()), name); }
    void browse(const QString& folder)
    {
        // The answer is queued before the click so that the dialog has a folder to return when it
        // opens.
        m_prompt->fileNames << folder;
        m_page->findChild<QPushButton*>(QStringLiteral("browseButton"))->click();
    }

private slots:
    void init()
    {
        QDir(tmpDir).removeRecursively();
        QDir(QStringLiteral("user")).removeRecursively();
        // The other paths are built under tmpDir, so it must exist again before the setting is
        // made.
        QVERIFY(QDir().mkpath(tmpDir));
        m_prompt = new ScriptedPrompt;
        m_setting = new Fenzic::Fenzic_ScreensaverSetting(path(), QStringLiteral("Screensaver Setting"));
        m_page = m_setting->widget()->findChild<Fenzic_ScreensaverWidget*>();
        QVERIFY(m_page);
    }
    void cleanup()
    {
        delete m_setting;
        delete m_prompt;
        // Flushes objects scheduled with deleteLater so that they are gone before the next init
        // builds a new page.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void freshPageWritesTheDefaults()
    {
        QVERIFY(m_setting->isSaved());
        QVERIFY(!edit("localPicturesLineEdit")->isVisibleTo(m_page));
        QVERIFY(!edit("internetPicturesLineEdit")->isVisibleTo(m_page));
        // The defaults are written as type 2, time 15, lcdoff 120, interval 3 and forceOrientation
        // -1, with folder, folderRealName and http empty.
        QVERIFY(m_setting->saveResult());
        QCOMPARE(saved("type"), QByteArray("2"));
        QCOMPARE(saved("time"), QByteArray("15"));
        QCOMPARE(saved("lcdoff"), QByteArray("120"));
        QCOMPARE(saved("folder"), QByteArray());
        QCOMPARE(saved("folderRealName"), QByteArray());
        QCOMPARE(saved("interval"), QByteArray("3"));
        QCOMPARE(saved("forceOrientation"), QByteArray("-1"));
        QCOMPARE(saved("http"), QByteArray());
    }

    void sourceChoosesTheVisibleRow()
    {
        // Source index 1 shows the local row and index 2 the internet row. Switching clears the
        // saved flag, and a hidden row keeps its text.
        combo("screensaverComboBox")->setCurrentIndex(1);
        QVERIFY(edit("localPicturesLineEdit")->isVisibleTo(m_page));
        QVERIFY(!m_setting->isSaved());
        edit("localPicturesLineEdit")->setText(QStringLiteral("kept"));
        combo("screensaverComboBox")->setCurrentIndex(2);
        QVERIFY(!edit("localPicturesLineEdit")->isVisibleTo(m_page));
        QVERIFY(edit("internetPicturesLineEdit")->isVisibleTo(m_page));
        combo("screensaverComboBox")->setCurrentIndex(1);
        QCOMPARE(edit("localPicturesLineEdit")->text(), QStringLiteral("kept"));
    }

    void choicesAreWrittenByIndex_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QByteArray>("value");
        // Stored values are fixed per index: timeout 1 → 30, 2 → 60, 8 → -1; lcdoff 5 → 3600, 6 →
        // -1; interval 3 → 10; source 2 → type 6.
        QTest::newRow("30 seconds") << "timeoutComboBox" << 1 << QByteArray("time") << QByteArray("30");
        QTest::newRow("1 Minute") << "timeoutComboBox" << 2 << QByteArray("time") << QByteArray("60");
        QTest::newRow("never timeout") << "timeoutComboBox" << 8 << QByteArray("time") << QByteArray("-1");
        QTest::newRow("60 Minutes") << "lcdOffComboBox" << 5 << QByteArray("lcdoff") << QByteArray("3600");
        QTest::newRow("never lcd") << "lcdOffComboBox" << 6 << QByteArray("lcdoff") << QByteArray("-1");
        QTest::newRow("10 seconds") << "intervalComboBox" << 3 << QByteArray("interval") << QByteArray("10");
        QTest::newRow("internet") << "screensaverComboBox" << 2 << QByteArray("type") << QByteArray("6");
    }
    void choicesAreWrittenByIndex()
    {
        QFETCH(QString, box);
        QFETCH(int, index);
        QFETCH(QByteArray, element);
        QFETCH(QByteArray, value);
        // Display texts that differ from the built-in ones must not matter.
        combo(qPrintable(box))->setItemText(index, QStringLiteral("translated %1").arg(index));
        combo(qPrintable(box))->setCurrentIndex(index);
        QVERIFY(m_setting->saveResult());
        QCOMPARE(saved(element), value);
        // The index is moved away before rereading so that the reread has to restore it. Reading
        // the file sets the saved flag again.
        combo(qPrintable(box))->setCurrentIndex(0);
        QVERIFY(m_page->readConfigFile(path()));
        QCOMPARE(combo(qPrintable(box))->currentIndex(), index);
        QVERIFY(m_setting->isSaved());
    }

    void readsValuesByTable_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<int>("lcd");
        QTest::addColumn<bool>("landscape");
        // Unknown numbers fall to index 0. A time with a leading blank, followed by a second time
        // of 3600, also leaves index 0.
        QTest::newRow("unknown values")
            << QByteArray("<type>5</type><time>45</time><lcdoff>60</lcdoff>") << 0 << 0 << 0 << false;
        QTest::newRow("blank and 3600")
            << QByteArray("<type></type><time> 30</time><time>3600</time>") << 0 << 0 << 0 << false;
        // Type 3 maps to source 1, time 1800 to timeout 7, and lcdoff -1 to lcd-off 6.
        QTest::newRow("local") << QByteArray("<type>3</type><time>1800</time><lcdoff>-1</lcdoff>") << 1 << 7
                               << 6 << false;
        // An empty or non-numeric forceOrientation checks the landscape box, while 1 leaves it
        // unchecked.
        QTest::newRow("orientation empty")
            << QByteArray("<forceOrientation></forceOrientation>") << 0 << 0 << 0 << true;
        QTest::newRow("orientation abc")
            << QByteArray("<forceOrientation>abc</forceOrientation>") << 0 << 0 << 0 << true;
        QTest::newRow("orientation 1 keeps")
            << QByteArray("<forceOrientation>1</forceOrientation>") << 0 << 0 << 0 << false;
    }
    void readsValuesByTable()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, source);
        QFETCH(int, timeout);
        QFETCH(int, lcd);
        QFETCH(bool, landscape);
        // The timeout is preset to 4 so that a body without <time> shows the reader leaves that
        // box alone.
        combo("timeoutComboBox")->setCurrentIndex(4);
        writeFile(path(), "<screensaver>" + body + "</screensaver>");
        m_setting->readFormerConfigFile();
        QCOMPARE(combo("screensaverComboBox")->currentIndex(), source);
        if (body.contains("<time>"))
            QCOMPARE(combo("timeoutComboBox")->currentIndex(), timeout);
        else
            QCOMPARE(combo("timeoutComboBox")->currentIndex(), 4);
        QCOMPARE(combo("lcdOffComboBox")->currentIndex(), lcd);
        QCOMPARE(this->landscape()->isChecked(), landscape);
        QVERIFY(m_setting->isSaved());
    }

    void anotherRootChangesNothing()
    {
        edit("internetPicturesLineEdit")->setText(QStringLiteral("before"));
        // A root other than screensaver is not read at all.
        writeFile(path(), "<screen-saver><http>after</http></screen-saver>");
        m_setting->readFormerConfigFile();
        QCOMPARE(edit("internetPicturesLineEdit")->text(), QStringLiteral("before"));
    }

    void browsedFolderIsCopiedAtEverySave()
    {
        writeFile(QStringLiteral("user/pics/a.png"), "a");
        writeFile(QStringLiteral("user/pics/sub/b.png"), "b");
        const QString chosen = QDir(QStringLiteral("user/pics")).absolutePath();
        // Browsing puts the absolute path in the edit and clears the saved flag.
        browse(chosen);
        QCOMPARE(edit("localPicturesLineEdit")->text(), chosen);
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        // The folder element names the copy, and folderRealName keeps the chosen path.
        QCOMPARE(saved("folder"), QByteArray("self_define_folder"));
        QCOMPARE(saved("folderRealName"), chosen.toUtf8());
        QCOMPARE(readFile(copy() + QStringLiteral("/sub/b.png")), QByteArray("b"));
        QVERIFY(QFile::remove(QStringLiteral("user/pics/a.png")));
        QVERIFY(m_setting->saveResult());
        // Every save copies the folder again, so a file deleted from the source also disappears
        // from the copy.
        QVERIFY(!QFile::exists(copy() + QStringLiteral("/a.png")));
    }

    void folderOverTheLimitIsRefused()
    {
        writeFile(QStringLiteral("user/big/a.bin"), QByteArray());
        QFile big(QStringLiteral("user/big/a.bin"));
        // 5242881 bytes is 5 * 1048576 + 1, one byte over the 5M limit in the message.
        QVERIFY(big.resize(5242881));
        edit("localPicturesLineEdit")->setText(QStringLiteral("previous"));
        browse(QDir(QStringLiteral("user/big")).absolutePath());
        QCOMPARE(m_prompt->lastText(), QStringLiteral("Error : User-defined Folder size limit is 5M!"));
        // A refused browse keeps the previous text and the saved flag.
        QCOMPARE(edit("localPicturesLineEdit")->text(), QStringLiteral("previous"));
        QVERIFY(m_setting->isSaved());
    }

    void folderThatGrewIsRefusedAtSave()
    {
        writeFile(QStringLiteral("user/pics/a.png"), "a");
        browse(QDir(QStringLiteral("user/pics")).absolutePath());
        QVERIFY(QFile(QStringLiteral("user/pics/a.png")).resize(5242881));
        // The size is checked again at save, so a folder that grew after browsing fails and no
        // copy is made.
        QVERIFY(!m_setting->saveResult());
        QVERIFY(!QFileInfo::exists(copy()));
        QVERIFY(!m_setting->isSaved());
    }

    void aPackagesPathIsNeverCopiedFrom()
    {
        // A crafted package names a folder of this machine.
        writeFile(QStringLiteral("user/secret/key.txt"), "secret");
        const QString local = QDir(QStringLiteral("user/secret")).absolutePath();
        writeFile(path(), "<screensaver><type>3</type><folder>self_define_folder</folder><folderRealName>" +
                               local.toUtf8() + "</folderRealName></screensaver>");
        m_setting->readFormerConfigFile();
        QCOMPARE(edit("localPicturesLineEdit")->text(), local);
        // Only a folder chosen through browse is copied. A path read from the file is shown and
        // written back, but its contents are not copied.
        QVERIFY(m_setting->saveResult());
        QVERIFY(!QFileInfo::exists(copy() + QStringLiteral("/key.txt")));
        QCOMPARE(saved("folderRealName"), local.toUtf8());
    }

    void anOpenedPackageKeepsItsPictures()
    {
        // Opened on a machine without the folder the package was made from.
        writeFile(copy() + QStringLiteral("/p.png"), "picture");
        writeFile(path(), "<screensaver><type>3</type><folder>self_define_folder</folder>"
                           "<folderRealName>D:/pictures/holiday</folderRealName></screensaver>");
        m_setting->readFormerConfigFile();
        // The existing copy stays and both folder values are written back unchanged.
        QVERIFY(m_setting->saveResult());
        QCOMPARE(readFile(copy() + QStringLiteral("/p.png")), QByteArray("picture"));
        QCOMPARE(saved("folder"), QByteArray("self_define_folder"));
        QCOMPARE(saved("folderRealName"), QByteArray("D:/pictures/holiday"));
    }

    void aBrowsedFolderThatVanishedKeepsTheCopy()
    {
        writeFile(QStringLiteral("user/pics/a.png"), "a");
        browse(QDir(QStringLiteral("user/pics")).absolutePath());
        QVERIFY(m_setting->saveResult());
        QVERIFY(QDir(QStringLiteral("user/pics")).removeRecursively());
        // The save fails once the source is gone, but the earlier copy survives.
        QVERIFY(!m_setting->saveResult());
        QCOMPARE(readFile(copy() + QStringLiteral("/a.png")), QByteArray("a"));
    }

    void bareNameIsWrittenAndNothingCopied()
    {
        // A bare name without a path is written as the folder, and no copy is made.
        edit("localPicturesLineEdit")->setText(QStringLiteral("holiday"));
        QVERIFY(m_setting->saveResult());
        QCOMPARE(saved("folder"), QByteArray("holiday"));
        QVERIFY(!QFileInfo::exists(copy()));
    }

    void undoRestoresTheSavedValues()
    {
        QVERIFY(m_setting->saveResult());
        combo("timeoutComboBox")->setCurrentIndex(3);
        landscape()->click();
        edit("internetPicturesLineEdit")->setText(QStringLiteral("http://a"));
        QVERIFY(!m_setting->isSaved());
        // Restores the last saved values and sets the saved flag again.
        m_setting->setFormerValues();
        QCOMPARE(combo("timeoutComboBox")->currentIndex(), 0);
        QVERIFY(!landscape()->isChecked());
        QCOMPARE(edit("internetPicturesLineEdit")->text(), QString());
        QVERIFY(m_setting->isSaved());
    }

    void failedWriteIsNotSaved()
    {
        combo("timeoutComboBox")->setCurrentIndex(3);
        // filePath is public; pointing it at a missing directory makes the write fail, and the
        // page stays unsaved.
        m_setting->filePath = QStringLiteral("no/dir/screensaver_config.xml");
        QVERIFY(!m_setting->saveResult());
        QVERIFY(!m_setting->isSaved());
    }

    void languageSwitchKeepsChoicesAndSavedState()
    {
        combo("screensaverComboBox")->setCurrentIndex(2);
        combo("lcdOffComboBox")->setCurrentIndex(3);
        QVERIFY(m_setting->saveResult());
        QEvent change(QEvent::LanguageChange);
        // Retranslation keeps the chosen indexes, the visible row and the saved flag.
        QApplication::sendEvent(m_page, &change);
        QCOMPARE(combo("screensaverComboBox")->currentIndex(), 2);
        QCOMPARE(combo("lcdOffComboBox")->currentIndex(), 3);
        QVERIFY(edit("internetPicturesLineEdit")->isVisibleTo(m_page));
        QVERIFY(m_setting->isSaved());
    }
};

VC_TEST_MAIN(TestFenzicScreensaverPage)
#include "tst_FenzicScreensaverPage.moc"
