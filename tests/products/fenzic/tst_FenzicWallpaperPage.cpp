/*
 * Exercises the wallpaper page of the screen setting through QTest slots, each run against a
 * freshly emptied tmpDir so the setting lays out its sixteen default pictures again. Tests queue
 * file names and message-box answers on a ScriptedPrompt and read back the texts it was given. The
 * page is found as a child of the setting's widget, and its buttons, thumbnails and checkbox are
 * looked up by object name. Each test checks up to three things: the page's wallpaper list and
 * selection, the setting's saved flag, and the XML that saveResult writes to
 * background_config.xml.
 */
#include "AppGlobals.h"
#include "FenzicFormerFiles.h"
#include "Fenzic_ScreenSetting.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

namespace {
// Writes a solid red picture of the given size so that tests control its exact dimensions. If the
// save fails, QVERIFY records the failure and returns only from this helper, so the calling test
// keeps running.
void makePicture(const QString& path, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path));
}
// Sends the press synchronously at (5,5) inside the widget, with the pressed button also given as
// the held-buttons state, so a thumbnail can react to left or right clicks without a real mouse.
void press(QWidget* w, Qt::MouseButton button)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

class TestFenzicWallpaperPage : public QObject
{
    Q_OBJECT
    Fenzic::Fenzic_ScreenSetting* m_setting = nullptr;
    Fenzic_ScreenConfig* m_page = nullptr;
    ScriptedPrompt* m_prompt = nullptr;

    // Each lookup returns null when no child has that object name, so a renamed widget shows up as
    // a crash in the test that uses it.
    QToolButton* button(const char* name) { return m_page->findChild<QToolButton*>(QLatin1String(name)); }
    QLabel* thumb(int i) { return m_page->findChild<QLabel*>(QStringLiteral("thumbnailLabel%1").arg(i)); }
    QCheckBox* box() { return m_page->findChild<QCheckBox*>(QStringLiteral("checkbox")); }
    QString path() const { return tmpDir + QStringLiteral("/background_config.xml"); }

private slots:
    // Removing tmpDir first means no test sees pictures, copies or XML that an earlier test left
    // behind.
    void init()
    {
        QDir(tmpDir).removeRecursively();
        m_prompt = new ScriptedPrompt;
        m_setting = new Fenzic::Fenzic_ScreenSetting(tmpDir + QStringLiteral("/background_config.xml"),
                                                     QStringLiteral("Screen Setting"));
        m_setting->widget();
        m_page = m_setting->widget()->findChild<Fenzic_ScreenConfig*>();
        QVERIFY(m_page);
    }
    void cleanup()
    {
        // The setting is deleted before the prompt, and objects queued with deleteLater are then
        // flushed so none of them outlive this test.
        delete m_setting;
        delete m_prompt;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The former-file name is a global, so it is cleared to keep a name set by one test from
        // changing where the next test reads.
        Fenzic_backgroundConfigFile.clear();
    }

    void opensWithTheSixteenDefaultsAndWritesTheDefaultFile()
    {
        // Sixteen defaults are copied into the wallpaper folder. The list starts with
        // default1.png, and default7.jpg sits at index 6, so defaults do not all share one
        // extension.
        const QStringList files = QDir(tmpDir + QStringLiteral("/wallpaper")).entryList(QDir::Files);
        QCOMPARE(files.size(), 16);
        QCOMPARE(m_page->wallpapers().first(), QStringLiteral("default1.png"));
        QCOMPARE(m_page->wallpapers().at(6), QStringLiteral("default7.jpg"));
        QCOMPARE(m_page->currentWallpaperPath(), tmpDir + QStringLiteral("/wallpaper/default1.png"));
        QVERIFY(m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        QVERIFY(readFile(path()).contains("<wallpaper>wallpaper/default1.png</wallpaper>"));
        QVERIFY(readFile(path()).contains("<disable-change-wallpaper>0</disable-change-wallpaper>"));
        // Opening the page also creates these four sibling folders next to the wallpaper folder.
        for (const char* d : {"icon", "webfile", "apk", "input_method"})
            QVERIFY(QDir(tmpDir + QLatin1Char('/') + QLatin1String(d)).exists());
    }

    // The sixteen pictures are shown five per group, so there are four groups: 0–4, 5–9, 10–14 and
    // 15. In the last group only the first thumbnail holds a picture, and the rest are disabled.
    void pagesThroughFourGroups()
    {
        QVERIFY(!button("upToolButton")->isEnabled());
        QVERIFY(button("downToolButton")->isEnabled());
        for (int i = 0; i < 3; ++i)
            button("downToolButton")->click();
        QCOMPARE(m_page->currentGroup(), 3);
        QVERIFY(!button("downToolButton")->isEnabled());
        QVERIFY(thumb(0)->isEnabled());
        QVERIFY(!thumb(1)->isEnabled());
        for (int i = 0; i < 3; ++i)
            button("upToolButton")->click();
        QCOMPARE(m_page->currentGroup(), 0);
        QVERIFY(!button("upToolButton")->isEnabled());
        QVERIFY(button("downToolButton")->isEnabled());
    }

    // A left press on thumbnail 2 of group 0 selects default3.jpg and marks the page unsaved. A
    // save then writes the path relative to the config folder and clears the flag.
    void leftPressSelectsAndMarksUnsaved()
    {
        press(thumb(2), Qt::LeftButton);
        QCOMPARE(m_page->currentWallpaperPath(), tmpDir + QStringLiteral("/wallpaper/default3.jpg"));
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        QVERIFY(readFile(path()).contains("<wallpaper>wallpaper/default3.jpg</wallpaper>"));
        QVERIFY(m_setting->isSaved());
    }

    // A right press asks to delete a picture. For a default picture the deletion is refused with a
    // message, the file stays and the page stays saved.
    void defaultPictureIsNotDeleted()
    {
        button("downToolButton")->click(); // default6 .. default10
        press(thumb(1), Qt::RightButton);  // default7.jpg
        QCOMPARE(m_prompt->lastText(), QStringLiteral("The default picture should not be removed."));
        QVERIFY(QFile::exists(tmpDir + QStringLiteral("/wallpaper/default7.jpg")));
        QVERIFY(m_setting->isSaved());
    }

    // Only a picture of exactly 1920x1080 is copied at its own size. Any other size, even a single
    // pixel taller or a portrait picture, is stored at 640x272, and the user gets one question
    // message about it.
    void choosingKeepsExactSizeAndRescalesOthers_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<bool>("message");
        QTest::newRow("exact") << QSize(1920, 1080) << QSize(1920, 1080) << false;
        QTest::newRow("one taller") << QSize(1920, 1081) << QSize(640, 272) << true;
        QTest::newRow("portrait") << QSize(1080, 1920) << QSize(640, 272) << true;
    }
    void choosingKeepsExactSizeAndRescalesOthers()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, stored);
        QFETCH(bool, message);
        QVERIFY(QDir().mkpath(QStringLiteral("pics")));
        makePicture(QStringLiteral("pics/Sunset.PNG"), size);
        m_prompt->fileNames << QStringLiteral("pics/Sunset.PNG");
        // With a file name queued, clicking the choose button copies the picture into the
        // wallpaper folder as a seventeenth entry. The copy's name is seventeen digits, and the
        // source extension keeps its case, so ".PNG" stays upper case.
        m_page->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
        QCOMPARE(m_page->wallpapers().size(), 17);
        const QString copy = m_page->wallpapers().last();
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{17}\\.PNG$")).match(copy).hasMatch());
        QCOMPARE(m_page->currentWallpaperPath(), tmpDir + QStringLiteral("/wallpaper/") + copy);
        QCOMPARE(QImage(m_page->currentWallpaperPath()).size(), stored);
        QCOMPARE(m_prompt->texts(QStringLiteral("question")).size(), message ? 1 : 0);
        // The new entry is index 16, and 16 / 5 = 3, so the page jumps to group 3 to show it.
        QCOMPARE(m_page->currentGroup(), 3);
        QVERIFY(!m_setting->isSaved());
    }

    // Copies are remembered by the full source path. a/pic.png and b/pic.png share a file name but
    // each gets its own copy, giving 16 + 2 = 18 entries. Choosing a/pic.png again reselects its
    // first copy and adds nothing.
    void choosingIsKeyedByTheWholePath()
    {
        QVERIFY(QDir().mkpath(QStringLiteral("a")));
        QVERIFY(QDir().mkpath(QStringLiteral("b")));
        makePicture(QStringLiteral("a/pic.png"), QSize(1920, 1080));
        makePicture(QStringLiteral("b/pic.png"), QSize(1920, 1080));
        auto* choose = m_page->findChild<QPushButton*>(QStringLiteral("pushButton"));
        m_prompt->fileNames << QStringLiteral("a/pic.png");
        choose->click();
        QTest::qWait(2); // copies are named after the millisecond
        m_prompt->fileNames << QStringLiteral("b/pic.png");
        choose->click();
        QCOMPARE(m_page->wallpapers().size(), 18);
        const QString second = m_page->currentWallpaperPath();
        m_prompt->fileNames << QStringLiteral("a/pic.png");
        choose->click();
        QCOMPARE(m_page->wallpapers().size(), 18);
        QVERIFY(m_page->currentWallpaperPath() != second);
    }

    void cancelledChooseChangesNothing()
    {
        // No file name is queued, so the choose dialog yields nothing, and the list and the saved
        // state stay as they were.
        m_page->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
        QCOMPARE(m_page->wallpapers().size(), 16);
        QVERIFY(m_setting->isSaved());
    }

    void deletingTheShownPictureFallsBackToTheFirstDefault()
    {
        QVERIFY(QDir().mkpath(QStringLiteral("pics")));
        makePicture(QStringLiteral("pics/p.png"), QSize(1920, 1080));
        m_prompt->fileNames << QStringLiteral("pics/p.png");
        m_page->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
        QVERIFY(m_setting->saveResult());
        const QString copy = m_page->currentWallpaperPath();
        // Group 3 shows default16 and the copy.
        m_prompt->answers << QMessageBox::Cancel;
        // The first right press meets the queued Cancel answer, and the copy survives. The second
        // press has no scripted answer left, the copy is deleted, and the selection falls back to
        // default1.png.
        press(thumb(1), Qt::RightButton);
        QVERIFY(QFile::exists(copy));
        press(thumb(1), Qt::RightButton);
        QVERIFY(!QFile::exists(copy));
        QCOMPARE(m_page->currentWallpaperPath(), tmpDir + QStringLiteral("/wallpaper/default1.png"));
        QCOMPARE(m_page->wallpapers().size(), 16);
        QVERIFY(!m_setting->isSaved());
    }

    // The stored wallpaper path is interpreted in several ways. A relative path is kept. For an
    // absolute path only the file name is used, and it is written back under wallpaper/. A bare
    // "wallpaper/" selects no file. "wallpaper/.." falls back to default1.png.
    void readsAPackagesFile_data()
    {
        QTest::addColumn<QByteArray>("wallpaper");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("relative") << QByteArray("wallpaper/default4.jpg") << "default4.jpg"
                                  << QByteArray("wallpaper/default4.jpg");
        QTest::newRow("absolute") << QByteArray("D:/pictures/a.png") << "a.png"
                                  << QByteArray("wallpaper/a.png");
        QTest::newRow("trailing slash") << QByteArray("wallpaper/") << "" << QByteArray("wallpaper/");
        QTest::newRow("dot dot") << QByteArray("wallpaper/..") << "default1.png"
                                 << QByteArray("wallpaper/default1.png");
    }
    void readsAPackagesFile()
    {
        QFETCH(QByteArray, wallpaper);
        QFETCH(QString, current);
        QFETCH(QByteArray, written);
        // disable-change-wallpaper set to 1 must check the page's checkbox. Reading leaves the
        // page marked saved, and the next save writes the normalised path.
        writeFile(path(), "<screen-display><background><wallpaper>" + wallpaper +
                               "</wallpaper></background><config><disable-change-wallpaper>1"
                               "</disable-change-wallpaper></config></screen-display>");
        m_setting->readFormerConfigFile();
        QCOMPARE(m_page->currentWallpaperPath(), tmpDir + QStringLiteral("/wallpaper/") + current);
        QVERIFY(box()->isChecked());
        QVERIFY(m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        QVERIFY(readFile(path()).contains("<wallpaper>" + written + "</wallpaper>"));
    }

    // Opening a package copies back any default picture that is missing, but leaves an existing
    // default file alone even when its content differs.
    void openRestoresMissingDefaultsAndKeepsChangedOnes()
    {
        QVERIFY(m_setting->saveResult());
        QVERIFY(QFile::remove(tmpDir + QStringLiteral("/wallpaper/default7.jpg")));
        writeFile(tmpDir + QStringLiteral("/wallpaper/default3.jpg"), "changed");
        m_setting->readFormerConfigFile();
        QVERIFY(QFile::exists(tmpDir + QStringLiteral("/wallpaper/default7.jpg")));
        QCOMPARE(readFile(tmpDir + QStringLiteral("/wallpaper/default3.jpg")), QByteArray("changed"));
    }

    // With no config file on disk, reading leaves the checkbox, the chosen picture and the unsaved
    // state just as the user left them.
    void missingFileKeepsThePage()
    {
        box()->setChecked(true);
        press(thumb(3), Qt::LeftButton);
        m_setting->readFormerConfigFile();
        QVERIFY(box()->isChecked());
        QCOMPARE(m_page->currentWallpaperPath(), tmpDir + QStringLiteral("/wallpaper/default4.jpg"));
        QVERIFY(!m_setting->isSaved());
    }

    // setFormerValues brings back the last saved checkbox state and picture, returns the view to
    // group 0, and clears the unsaved flag.
    void undoRestoresTheSavedValues()
    {
        QVERIFY(m_setting->saveResult());
        box()->setChecked(true);
        button("downToolButton")->click();
        press(thumb(0), Qt::LeftButton);
        QVERIFY(!m_setting->isSaved());
        m_setting->setFormerValues();
        QVERIFY(!box()->isChecked());
        QCOMPARE(m_page->currentWallpaperPath(), tmpDir + QStringLiteral("/wallpaper/default1.png"));
        QCOMPARE(m_page->currentGroup(), 0);
        QVERIFY(m_setting->isSaved());
    }

    void failedWriteIsNotSaved()
    {
        box()->setChecked(true);
        // A path whose folders do not exist makes the write fail, so saveResult reports false and
        // the page stays unsaved.
        m_setting->filePath = QStringLiteral("no/such/folder/background_config.xml");
        QVERIFY(!m_setting->saveResult());
        QVERIFY(!m_setting->isSaved());
    }

    // A plain former file name is joined onto the config folder. A name containing parent-folder
    // steps is ignored in favour of background_config.xml. In both cases the global is emptied
    // after it is read.
    void formerFileNameMustBeAPlainName_data()
    {
        QTest::addColumn<QString>("former");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "bg.xml"
                               << "./tmp/bg.xml";
        QTest::newRow("outside") << "../../evil.xml"
                                 << "./tmp/background_config.xml";
    }
    void formerFileNameMustBeAPlainName()
    {
        QFETCH(QString, former);
        QFETCH(QString, path);
        Fenzic_backgroundConfigFile = former;
        m_setting->readFormerConfigFile();
        QCOMPARE(m_setting->filePath, path);
        QVERIFY(Fenzic_backgroundConfigFile.isEmpty());
    }

    void layoutReportsReachThePage()
    {
        // The layout's screen count and home screen signals are forwarded to the page, which keeps
        // the last values it received.
        emit m_setting->changeScreenCount(7);
        emit m_setting->changeHomeScreen(3);
        QCOMPARE(m_page->layoutScreenCount(), 7);
        QCOMPARE(m_page->layoutHomeScreen(), 3);
    }
};

VC_TEST_MAIN(TestFenzicWallpaperPage)
#include "tst_FenzicWallpaperPage.moc"
