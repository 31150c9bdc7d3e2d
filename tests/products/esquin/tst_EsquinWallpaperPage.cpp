/*
 * Tests the wallpaper settings page. Each case builds an Esquin_ScreenSetting over tmpDir and
 * reaches its Esquin_ScreenConfig child. It picks thumbnails by sending mouse presses to them,
 * ticks the checkbox, and checks the background XML, what a reopened setting reads, undo through
 * setFormerValues, and the saved flag. Package files with other roots, absolute folders or missing
 * elements are written by hand and read back through readFormerConfigFile. cleanup deletes the
 * setting and the prompt, flushes deferred deletes, and clears the global former file name.
 */
#include "AppGlobals.h"
#include "EsquinFormerFiles.h"
#include "Esquin_ScreenSetting.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace {
void press(QWidget* w, Qt::MouseButton button)
{
    // The button is passed both as the one that changed and as the held buttons, and sendEvent
    // delivers the press at once, so the thumbnail's handler has run before press returns.
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

class TestEsquinWallpaperPage : public QObject
{
    Q_OBJECT
    Esquin::Esquin_ScreenSetting* m_setting = nullptr;
    Esquin_ScreenConfig* m_page = nullptr;
    ScriptedPrompt* m_prompt = nullptr;

    QLabel* thumb(int i) { return m_page->findChild<QLabel*>(QStringLiteral("thumbnailLabel%1").arg(i)); }
    QCheckBox* box() { return m_page->findChild<QCheckBox*>(QStringLiteral("checkbox")); }
    QString path() const { return tmpDir + QStringLiteral("/background_config.xml"); }

private slots:
    void init()
    {
        // The folder is only removed, not recreated; the first case checks that building the
        // setting itself creates the wallpaper, icon, webfile, apk and input_method folders.
        QDir(tmpDir).removeRecursively();
        m_prompt = new ScriptedPrompt;
        m_setting = new Esquin::Esquin_ScreenSetting(path(), QStringLiteral("Screen Setting"));
        m_page = m_setting->widget()->findChild<Esquin_ScreenConfig*>();
        QVERIFY(m_page);
    }
    void cleanup()
    {
        delete m_setting;
        delete m_prompt;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Esquin_backgroundConfigFile.clear();
    }

    void opensWithTheElevenDefaultsAndWritesTheDefaultFile()
    {
        // The expected list is default1.png followed by default2.jpg to default11.jpg, eleven
        // names that must also be copied as eleven files into the wallpaper folder.
        QStringList expected{QStringLiteral("default1.png")};
        for (int n = 2; n <= 11; ++n)
            expected << QStringLiteral("default%1.jpg").arg(n);
        QCOMPARE(m_page->wallpapers(), expected);
        QDir wallpaper(tmpDir + QStringLiteral("/wallpaper"));
        QCOMPARE(wallpaper.entryList(QDir::Files).size(), 11);
        for (const char* d : {"icon", "webfile", "apk", "input_method"})
            QVERIFY(QDir(tmpDir + QLatin1Char('/') + QLatin1String(d)).exists());
        QVERIFY(m_setting->isSaved());
        // The default file names the first picture relative to tmpDir and stores the unticked box
        // as 0.
        QVERIFY(m_setting->saveResult());
        QCOMPARE(readFile(path()),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<screen-display>\n"
                            "    <background>\n"
                            "        <wallpaper>wallpaper/default1.png</wallpaper>\n"
                            "    </background>\n"
                            "    <config>\n"
                            "        <disable-change-wallpaper>0</disable-change-wallpaper>\n"
                            "    </config>\n"
                            "</screen-display>\n"));
    }

    void chooseNamesEsquinsRecommendedSize()
    {
        // The choose button asks through the prompt exactly once, with the recommended size in the
        // title; the scripted prompt picks nothing, so the page stays saved.
        m_page->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
        QCOMPARE(m_prompt->shown.size(), 1);
        QCOMPARE(m_prompt->shown.first().title,
                 QStringLiteral(
                     "Select an image. Recommended dimension: 960*800. Recommended size: less than 500K."));
        QVERIFY(m_setting->isSaved());
    }

    void choiceAndBoxRoundTrip()
    {
        // Unscrolled, thumbnail 1 shows default2.jpg, as brokenFileChangesNothing relies on; after
        // one press of the down button, thumbnail 3 shows default9.jpg.
        m_page->findChild<QToolButton*>(QStringLiteral("downToolButton"))->click();
        press(thumb(3), Qt::LeftButton); // default9.jpg
        box()->setChecked(true);
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        // The chosen picture is written relative to tmpDir, and the ticked box as 1.
        QVERIFY(readFile(path()).contains("<wallpaper>wallpaper/default9.jpg</wallpaper>"));
        QVERIFY(readFile(path()).contains("<disable-change-wallpaper>1</disable-change-wallpaper>"));

        Esquin::Esquin_ScreenSetting reopened(path(), QStringLiteral("Screen Setting"));
        reopened.readFormerConfigFile();
        auto* page = reopened.widget()->findChild<Esquin_ScreenConfig*>();
        // Reading turns the relative name back into a path under tmpDir/wallpaper.
        QCOMPARE(page->currentWallpaperPath(), tmpDir + QStringLiteral("/wallpaper/default9.jpg"));
        QVERIFY(page->findChild<QCheckBox*>(QStringLiteral("checkbox"))->isChecked());
        QVERIFY(reopened.isSaved());
    }

    void readsAPackagesFile_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("checked");
        // The reader accepts a root other than screen-display, and the text of the second child of
        // background replaces the first, so default5.jpg is taken rather than default2.jpg.
        QTest::newRow("other root, second child wins")
            << QByteArray("<menu><background><wallpaper>wallpaper/default2.jpg</wallpaper>"
                          "<x>wallpaper/default5.jpg</x></background><config>"
                          "<disable-change-wallpaper>1</disable-change-wallpaper></config></menu>")
            << "default5.jpg" << true;
        // Only the file name of an absolute path is kept, under the wallpaper folder; the value "
        // 1" with a leading blank leaves the box unticked, although the test ticked it beforehand.
        QTest::newRow("absolute folders dropped, blank around 1")
            << QByteArray("<screen-display><background><wallpaper>/home/u/pics/a.png</wallpaper></background>"
                          "<config><disable-change-wallpaper> 1</disable-change-wallpaper></config>"
                          "</screen-display>")
            << "a.png" << false;
        // When config's first child is not disable-change-wallpaper, the box keeps its earlier
        // tick, and with no background the picture stays default1.png.
        QTest::newRow("config with another first child keeps the box")
            << QByteArray("<screen-display><config><other/><disable-change-wallpaper>0"
                          "</disable-change-wallpaper></config></screen-display>")
            << "default1.png" << true;
        // A wallpaper entry ending in .. names no picture, so the current one stays default1.png.
        QTest::newRow("dot dot is no picture")
            << QByteArray("<screen-display><background><wallpaper>wallpaper/..</wallpaper></background>"
                          "</screen-display>")
            << "default1.png" << true;
    }
    void readsAPackagesFile()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, current);
        QFETCH(bool, checked);
        // The box is ticked before reading so each row can show whether the file changed or kept
        // it.
        box()->setChecked(true);
        writeFile(path(), body);
        m_setting->readFormerConfigFile();
        QCOMPARE(m_page->currentWallpaperPath(), tmpDir + QStringLiteral("/wallpaper/") + current);
        QCOMPARE(box()->isChecked(), checked);
        // In every row, reading a file leaves the page saved.
        QVERIFY(m_setting->isSaved());
    }

    void brokenFileChangesNothing()
    {
        // Choosing default2.jpg makes the page unsaved; the truncated XML that follows must change
        // neither the choice nor the flag.
        press(thumb(1), Qt::LeftButton);
        writeFile(path(), "<screen-display><background>");
        m_setting->readFormerConfigFile();
        QCOMPARE(m_page->currentWallpaperPath(), tmpDir + QStringLiteral("/wallpaper/default2.jpg"));
        QVERIFY(!m_setting->isSaved());
    }

    void undoRestoresTheSavedValues()
    {
        QVERIFY(m_setting->saveResult());
        box()->setChecked(true);
        press(thumb(4), Qt::LeftButton);
        // setFormerValues puts back what the last saveResult stored: an unticked box and
        // default1.png, with the page saved again.
        m_setting->setFormerValues();
        QVERIFY(!box()->isChecked());
        QCOMPARE(m_page->currentWallpaperPath(), tmpDir + QStringLiteral("/wallpaper/default1.png"));
        QVERIFY(m_setting->isSaved());
    }

    void failedWriteIsNotSaved()
    {
        box()->setChecked(true);
        // The folder in this relative path does not exist, so the write fails, saveResult returns
        // false, and the edit stays unsaved.
        m_setting->filePath = QStringLiteral("no/such/folder/background_config.xml");
        QVERIFY(!m_setting->saveResult());
        QVERIFY(!m_setting->isSaved());
    }

    void formerFileNameMustBeAPlainName_data()
    {
        QTest::addColumn<QString>("former");
        QTest::addColumn<QString>("path");
        // A plain former name replaces the file name inside the tmp folder.
        QTest::newRow("plain") << "bg.xml"
                               << "./tmp/bg.xml";
        // A name with parent-folder parts is not used and the default path is kept; in both rows
        // the global is empty after reading.
        QTest::newRow("outside") << "../../evil.xml"
                                 << "./tmp/background_config.xml";
    }
    void formerFileNameMustBeAPlainName()
    {
        QFETCH(QString, former);
        QFETCH(QString, path);
        Esquin_backgroundConfigFile = former;
        m_setting->readFormerConfigFile();
        QCOMPARE(m_setting->filePath, path);
        QVERIFY(Esquin_backgroundConfigFile.isEmpty());
    }

    void layoutReportsReachThePageButNotTheFile()
    {
        QVERIFY(m_setting->saveResult());
        const QByteArray before = readFile(path());
        // The layout page's screen count and home screen reach the page through these signals but
        // do not count as an edit, and saving afterwards writes the same bytes.
        emit m_setting->changeScreenCount(7);
        emit m_setting->changeHomeScreen(3);
        QCOMPARE(m_page->layoutScreenCount(), 7);
        QCOMPARE(m_page->layoutHomeScreen(), 3);
        QVERIFY(m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        QCOMPARE(readFile(path()), before);
    }
};

VC_TEST_MAIN(TestEsquinWallpaperPage)
#include "tst_EsquinWallpaperPage.moc"
