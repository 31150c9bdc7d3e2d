// The Corvad wallpaper page: background_config.xml written and read (only
// pictures of the package's wallpaper folder are taken), the size limit of an
// added picture, two pictures of one name, and deleting a picture in use.
#include "AppGlobals.h"
#include "ScreenConfig.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QImage>
#include <QTabWidget>

namespace {

// Wraps wallpaper children in a background element with desktop-num 4 under the given root,
// screen-display unless the "any root" row passes another.
QByteArray backgroundFile(const QByteArray& children, const QByteArray& root = "screen-display")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + "><background desktop-num=\"4\">" + children +
           "</background></" + root + ">\n";
}

// Collects the wallpaper path of each of the four screens, 0 to 3, in order.
QStringList entries(const ScreenConfig& page)
{
    QStringList out;
    for (int i = 0; i < 4; ++i)
        out << page.wallpaper(i);
    return out;
}

// The four screens' paths when nothing from a file is taken.
const QStringList kDefaults = {"wallpaper/default1.jpg", "wallpaper/default2.jpg", "wallpaper/default3.jpg",
                               "wallpaper/default4.jpg"};

} // namespace

class TestCorvadWallpaper : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QDir(QStringLiteral("tmp")).removeRecursively();
        QVERIFY(freshWorkingTree());
    }

    void writesTheFourScreens()
    {
        // A new page lists the four default pictures first and counts as saved; writing it gives
        // their paths relative to the package folder, indented four spaces per level.
        ScreenConfig page;
        QVERIFY(page.isSaved());
        QCOMPARE(page.pictureNames().mid(0, 4),
                 QStringList({"default1.jpg", "default2.jpg", "default3.jpg", "default4.jpg"}));
        QVERIFY(page.writeBackgroundFile("tmp/background_config.xml"));
        QCOMPARE(readFile("tmp/background_config.xml"),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<screen-display>\n"
                            "    <background desktop-num=\"4\">\n"
                            "        <wallpaper>wallpaper/default1.jpg</wallpaper>\n"
                            "        <wallpaper>wallpaper/default2.jpg</wallpaper>\n"
                            "        <wallpaper>wallpaper/default3.jpg</wallpaper>\n"
                            "        <wallpaper>wallpaper/default4.jpg</wallpaper>\n"
                            "    </background>\n"
                            "</screen-display>\n"));
    }

    void reader_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("saved");
        const QByteArray mine = "<wallpaper>wallpaper/mine.png</wallpaper>";
        // Six children fill the four screens and the last two are dropped.
        QTest::newRow("six children") << backgroundFile(mine + mine + mine + mine + mine + mine)
                                      << QStringList{"wallpaper/mine.png", "wallpaper/mine.png", "wallpaper/mine.png", "wallpaper/mine.png"} << true;
        // The comment takes screen 1's place: children are matched to screens by position, so
        // screens 1 and 3 keep their defaults.
        QTest::newRow("a comment") << backgroundFile(mine + "<!-- x -->" + mine)
                                   << QStringList{"wallpaper/mine.png", "wallpaper/default2.jpg", "wallpaper/mine.png",
                                                  "wallpaper/default4.jpg"}
                                   << true;
        // A path climbing out of the folder, an absolute path, a missing file and an empty entry
        // are each refused, leaving every default.
        QTest::newRow("outside the folder")
            << backgroundFile("<wallpaper>wallpaper/../../secret.png</wallpaper><wallpaper>/etc/passwd</wallpaper>"
                              "<wallpaper>wallpaper/missing.png</wallpaper><wallpaper></wallpaper>")
            << kDefaults << true;
        // Any root element is read as long as it holds a background element.
        QTest::newRow("any root") << backgroundFile(mine, "other")
                                  << QStringList{"wallpaper/mine.png", "wallpaper/default2.jpg",
                                                 "wallpaper/default3.jpg", "wallpaper/default4.jpg"}
                                  << true;
        // Without a background element the defaults stay and the read still counts as saved; only
        // the unterminated document leaves the page unsaved.
        QTest::newRow("no background") << QByteArray("<screen-display><x/></screen-display>") << kDefaults << true;
        QTest::newRow("malformed") << QByteArray("<screen-display>") << kDefaults << false;
    }

    void reader()
    {
        QFETCH(QByteArray, content);
        // mine.png sits in the package's wallpaper folder; secret.png is written where
        // tmp/wallpaper/../../secret.png resolves, so that entry is refused by its path although
        // the file exists.
        writePicture("tmp/wallpaper/mine.png", Qt::red);
        writePicture("secret.png", Qt::blue);
        writeFile("tmp/background_config.xml", content);
        ScreenConfig page;
        // Making the page unsaved first lets the "saved" column show whether reading sets it back.
        page.pressSlot(0, Qt::LeftButton); // unsaved
        page.readBackgroundFile("tmp/background_config.xml");
        QTEST(entries(page), "expected");
        QTEST(page.isSaved(), "saved");
        // mine.png is offered whether or not the file named it, since it lies in the wallpaper
        // folder.
        QVERIFY(page.pictureNames().contains("mine.png"));
    }

    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("added");
        // 5 MiB is 5 × 1024 × 1024 = 5242880 bytes, the largest size taken.
        QTest::newRow("5 MiB") << qint64(5242880) << true;
        QTest::newRow("one byte more") << qint64(5242881) << false;
    }

    void sizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, added);
        writePicture("big/p.png", Qt::green);
        QFile file("big/p.png");
        QVERIFY(file.open(QIODevice::ReadWrite));
        // resize pads or cuts the saved picture to exactly the tested size, so only the byte count
        // differs between rows.
        QVERIFY(file.resize(size));
        file.close();
        ScriptedPrompt prompt;
        prompt.fileNames << QStringLiteral("big/p.png");
        ScreenConfig page;
        QMetaObject::invokeMethod(&page, "on_pushButton_clicked");
        // Taken: a fifth picture, the page unsaved and no question; refused: four pictures, still
        // saved, and one question with the limit message.
        QCOMPARE(page.pictureNames().size(), added ? 5 : 4);
        QCOMPARE(page.isSaved(), !added);
        QCOMPARE(prompt.texts("question"),
                 added ? QStringList{} : QStringList{"Error : Single picture size limit is 5M!"});
        if (added)
            QVERIFY(page.wallpaper(0).endsWith(".png"));
    }

    // What is no picture is refused with a message; a photo of another shape
    // fills the screen's 800 x 480 without distortion.
    void chosenPictureIsJudgedAndFilled()
    {
        // notes.png has a picture's extension but holds plain text, so only its content can get it
        // refused.
        QDir().mkpath("pics");
        QFile text("pics/notes.png");
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("just some notes");
        text.close();
        // Scaled to the screen's width the 400 × 300 photo becomes 800 × 600, 120 rows too tall;
        // its green rows 0 to 19 become rows 0 to 39, so red at (400, 1) shows at least 40 scaled
        // rows were cut from the top.
        QImage photo(400, 300, QImage::Format_RGB32);
        photo.fill(Qt::red);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 400; ++x)
                photo.setPixel(x, y, qRgb(0, 255, 0)); // cut off when filled
        QVERIFY(photo.save("pics/photo.png"));
        ScriptedPrompt prompt;
        prompt.fileNames << QStringLiteral("pics/notes.png") << QStringLiteral("pics/photo.png");
        ScreenConfig page;
        const QStringList before = QDir("tmp/wallpaper").entryList(QDir::Files);
        // The first click takes notes.png from the queue: nothing is copied into the wallpaper
        // folder, one warning names the file and the page stays saved.
        QMetaObject::invokeMethod(&page, "on_pushButton_clicked");
        QCOMPARE(page.pictureNames().size(), 4);
        QCOMPARE(QDir("tmp/wallpaper").entryList(QDir::Files), before);
        QCOMPARE(prompt.texts("warning").size(), 1);
        QVERIFY(prompt.texts("warning").first().contains("notes.png"));
        QVERIFY(page.isSaved());
        // The second click takes photo.png and stores it for screen 0.
        QMetaObject::invokeMethod(&page, "on_pushButton_clicked");
        const QImage stored(tmpDir + "/" + page.wallpaper(0));
        QCOMPARE(stored.size(), QSize(800, 480));
        QCOMPARE(stored.pixelColor(400, 1), QColor(Qt::red));
    }

    void sameNameFromTwoFolders()
    {
        // Two files of one name but different colours, so the stored copies can be told apart by
        // their first pixel.
        writePicture("a/p.png", Qt::red);
        writePicture("b/p.png", Qt::blue);
        ScriptedPrompt prompt;
        prompt.fileNames << QStringLiteral("a/p.png") << QStringLiteral("b/p.png") << QStringLiteral("a/p.png");
        ScreenConfig page;
        // The first click puts a/p.png on screen 0; with tab 1 current the next takes b/p.png for
        // screen 1.
        QMetaObject::invokeMethod(&page, "on_pushButton_clicked");
        page.tabWidget->setCurrentIndex(1);
        QTest::qWait(2); // stored names carry the time
        QMetaObject::invokeMethod(&page, "on_pushButton_clicked");
        QVERIFY(page.wallpaper(0) != page.wallpaper(1));
        QCOMPARE(QImage(tmpDir + "/" + page.wallpaper(0)).pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(QImage(tmpDir + "/" + page.wallpaper(1)).pixelColor(0, 0), QColor(Qt::blue));
        // The same file again is the picture stored before.
        page.tabWidget->setCurrentIndex(2);
        // a/p.png once more, for screen 2: six names are the four defaults and two stored copies,
        // with no third copy.
        QMetaObject::invokeMethod(&page, "on_pushButton_clicked");
        QCOMPARE(page.wallpaper(2), page.wallpaper(0));
        QCOMPARE(page.pictureNames().size(), 6);
    }

    void deletingAPictureInUse()
    {
        // With the four defaults listed first, slot 4 is mine.png, and tab 1 makes screen 1 the
        // one it goes to.
        writePicture("tmp/wallpaper/mine.png", Qt::red);
        ScriptedPrompt prompt;
        ScreenConfig page;
        page.tabWidget->setCurrentIndex(1);
        page.pressSlot(4, Qt::LeftButton);
        QCOMPARE(page.wallpaper(1), QStringLiteral("wallpaper/mine.png"));
        // Writing first leaves the page saved, so the unsaved state checked below comes from the
        // deletion.
        QVERIFY(page.writeBackgroundFile("tmp/background_config.xml"));
        prompt.answers << QMessageBox::Ok;
        // A right click with Ok queued deletes the file and returns screen 1 to default2.jpg.
        page.pressSlot(4, Qt::RightButton);
        QVERIFY(!QFile::exists("tmp/wallpaper/mine.png"));
        QCOMPARE(page.wallpaper(1), QStringLiteral("wallpaper/default2.jpg"));
        QVERIFY(!page.isSaved());
        // The defaults stay.
        prompt.clear();
        // Slot 0 is a default picture: its right click only brings up the refusal.
        page.pressSlot(0, Qt::RightButton);
        QCOMPARE(prompt.texts("question"), QStringList{"The default picture should not be removed."});
    }
};

VC_TEST_MAIN(TestCorvadWallpaper)
#include "tst_CorvadWallpaper.moc"
