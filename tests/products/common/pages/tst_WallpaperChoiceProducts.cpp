// Pictures the user chooses on each product's wallpaper page ("Screen
// Setting"): the size a chosen picture keeps, what names its copy, a cancelled
// choice, and deleting the picture on show. A row is a product.
#include "WallpaperPageFixture.h"

#include "OutsidePicture.h"
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QPainter>

#include <QRegularExpression>

class TestWallpaperChoiceProducts : public QObject, private WallpaperPageFixture
{
    Q_OBJECT

private slots:
    void init() { open(); }
    void cleanup() { close(); }

    // Only a picture of exactly the recommended size is kept as it is.
    void choosingKeepsOnlyTheRecommendedSize_data()
    {
        QTest::addColumn<ProfiledPageProduct>("product");
        QTest::addColumn<QSize>("chosen");
        QTest::addColumn<bool>("kept");
        for (const ProfiledPageProduct& p : profiledPageProducts()) {
            const QSize size = p.keptSize;
            productRow(p, "exact") << size << true;
            productRow(p, "one wider") << QSize(size.width() + 1, size.height()) << false;
            productRow(p, "one taller") << QSize(size.width(), size.height() + 1) << false;
            productRow(p, "turned") << size.transposed() << false;
            productRow(p, "smaller") << size / 2 << false;
        }
    }
    void choosingKeepsOnlyTheRecommendedSize()
    {
        QFETCH(QSize, chosen);
        QFETCH(bool, kept);
        makePicture(QStringLiteral("pics/Sunset.PNG"), chosen);
        chooseFile(QStringLiteral("pics/Sunset.PNG"));
        QCOMPARE(m_page->wallpapers().size(), defaults() + 1);
        // The copy is named after the moment it was made and keeps the suffix.
        const QString copy = m_page->wallpapers().last();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{17}\\.PNG$")).match(copy).hasMatch(),
                 qPrintable(copy));
        QCOMPARE(m_page->currentWallpaperPath(), inFolder(copy));
        QCOMPARE(QImage(m_page->currentWallpaperPath()).size(), kept ? chosen : QSize(640, 272));
        QCOMPARE(m_prompt->texts(QStringLiteral("question")).size(), kept ? 0 : 1);
        // The message names the size to choose next time.
        if (!kept)
            QVERIFY(m_prompt->texts(QStringLiteral("question")).first().contains(
                QStringLiteral("%1 x %2").arg(m_product.keptSize.width()).arg(m_product.keptSize.height())));
        // The new picture is shown on the last group, which it may have opened.
        QCOMPARE(m_page->currentGroup(), groupOf(defaults()));
        QVERIFY(!m_setting->isSaved());
    }

    void choosingIsKeyedByTheWholePath_data() { addProductRows(); }
    void choosingIsKeyedByTheWholePath()
    {
        QVERIFY(QDir().mkpath(QStringLiteral("pics/a")));
        QVERIFY(QDir().mkpath(QStringLiteral("pics/b")));
        makePicture(QStringLiteral("pics/a/pic.png"), m_product.keptSize);
        makePicture(QStringLiteral("pics/b/pic.png"), m_product.keptSize);
        chooseFile(QStringLiteral("pics/a/pic.png"));
        QTest::qWait(2); // copies are named after the millisecond
        chooseFile(QStringLiteral("pics/b/pic.png"));
        QCOMPARE(m_page->wallpapers().size(), defaults() + 2);
        const QString second = m_page->currentWallpaperPath();
        chooseFile(QStringLiteral("pics/a/pic.png"));
        QCOMPARE(m_page->wallpapers().size(), defaults() + 2);
        QVERIFY(m_page->currentWallpaperPath() != second);
    }

    void refusesAPictureFarBeyondAnyScreen_data() { addProductRows(); }
    void refusesAPictureFarBeyondAnyScreen()
    {
        makePicture(QStringLiteral("pics/huge.png"), QSize(MaxPictureSide + 1, 8));
        StderrCapture capture;
        chooseFile(QStringLiteral("pics/huge.png"));
        QCOMPARE(capture.take(), QByteArray("Error: Picture too large: pics/huge.png (4097x8)\n"));
        QCOMPARE(m_page->wallpapers(), m_product.wallpapers);
        QVERIFY(m_prompt->texts(QStringLiteral("question")).isEmpty());
        // Told in a box that names the picture's size and the limit.
        const QStringList told = m_prompt->texts(QStringLiteral("warning"));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QStringLiteral("4097 x 8")) && told.first().contains(QStringLiteral("4096 x 4096")),
                 qPrintable(told.first()));
        QVERIFY(m_setting->isSaved());
    }

    // A file that is no picture a phone shows is refused with a message,
    // and nothing reaches the wallpaper folder.
    void refusesWhatIsNoPicture_data()
    {
        addProductRows<QByteArray>("content",
                                   {{"text named .png", "just some notes"},
                                    {"drawing named .png", "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" "
                                                           "width=\"640\" height=\"272\"/>"},
                                    {"cut-off PNG", QByteArray("\x89PNG\r\n\x1a\n", 8)},
                                    {"empty file", QByteArray()}});
    }
    void refusesWhatIsNoPicture()
    {
        QFETCH(QByteArray, content);
        writeFile(QStringLiteral("pics/wallpaper.png"), content);
        const QStringList before = QDir(tmpDir + QStringLiteral("/wallpaper")).entryList(QDir::Files);
        chooseFile(QStringLiteral("pics/wallpaper.png"));
        QCOMPARE(QDir(tmpDir + QStringLiteral("/wallpaper")).entryList(QDir::Files), before);
        QCOMPARE(m_page->wallpapers(), m_product.wallpapers);
        QCOMPARE(m_page->currentWallpaperPath(), inFolder(m_product.wallpapers.first()));
        const QStringList told = m_prompt->texts(QStringLiteral("warning"));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QStringLiteral("wallpaper.png")), qPrintable(told.first()));
        QVERIFY(m_prompt->texts(QStringLiteral("question")).isEmpty());
        QVERIFY(m_setting->isSaved());
    }

    // A photo of another shape than the recommended one keeps the size the
    // phone is given, filled without distortion: its middle stays, its edges go.
    void aPhotoOfAnotherShapeIsFilledNotSqueezed_data() { addProductRows(); }
    void aPhotoOfAnotherShapeIsFilledNotSqueezed()
    {
        // 4:3; left half red, right half blue, a green band over the top fifth.
        QImage photo(800, 600, QImage::Format_RGB32);
        {
            QPainter painter(&photo);
            painter.fillRect(0, 0, 400, 600, Qt::red);
            painter.fillRect(400, 0, 400, 600, Qt::blue);
            painter.fillRect(0, 0, 800, 120, Qt::green);
        }
        QVERIFY(photo.save(QStringLiteral("pics/photo.png")));
        chooseFile(QStringLiteral("pics/photo.png"));
        const QImage stored(m_page->currentWallpaperPath());
        QCOMPARE(stored.size(), QSize(640, 272));
        // Squeezed, the top rows would be the green band.
        QCOMPARE(QColor(stored.pixel(10, 2)), QColor(Qt::red));
        QCOMPARE(QColor(stored.pixel(630, 2)), QColor(Qt::blue));
        QCOMPARE(QColor(stored.pixel(315, 136)), QColor(Qt::red));
        QCOMPARE(QColor(stored.pixel(325, 136)), QColor(Qt::blue));
        QCOMPARE(m_prompt->texts(QStringLiteral("question")).size(), 1);
    }

    void cancelledChooseNamesTheSizeAndChangesNothing_data() { addProductRows(); }
    void cancelledChooseNamesTheSizeAndChangesNothing()
    {
        choose()->click();
        QCOMPARE(m_prompt->shown.size(), 1);
        QCOMPARE(m_prompt->shown.first().kind, QStringLiteral("open"));
        QCOMPARE(m_prompt->shown.first().title, m_product.chooseCaption);
        QCOMPARE(m_page->wallpapers(), m_product.wallpapers);
        QVERIFY(m_setting->isSaved());
    }

    void deletingTheShownPictureFallsBackToTheFirstDefault_data() { addProductRows(); }
    void deletingTheShownPictureFallsBackToTheFirstDefault()
    {
        makePicture(QStringLiteral("pics/p.png"), m_product.keptSize);
        chooseFile(QStringLiteral("pics/p.png"));
        QVERIFY(m_setting->saveResult());
        const QString copy = m_page->currentWallpaperPath();
        QLabel* shown = thumb(defaults() % WallpaperPage::ThumbnailCount);
        m_prompt->answers << QMessageBox::Cancel;
        press(shown, Qt::RightButton);
        QVERIFY(QFile::exists(copy));
        press(shown, Qt::RightButton);
        QVERIFY(!QFile::exists(copy));
        QCOMPARE(m_page->currentWallpaperPath(), inFolder(QStringLiteral("default1.png")));
        QCOMPARE(m_page->wallpapers(), m_product.wallpapers);
        QVERIFY(!m_setting->isSaved());
    }
};

VC_TEST_MAIN(TestWallpaperChoiceProducts)
#include "tst_WallpaperChoiceProducts.moc"
