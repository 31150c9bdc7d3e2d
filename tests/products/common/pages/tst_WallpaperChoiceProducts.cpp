// Pictures the user chooses on each product's wallpaper page ("Screen
// Setting"): the size a chosen picture keeps, what names its copy, a cancelled
// choice, and deleting the picture on show. A row is a product.
#include "WallpaperPageFixture.h"

#include "OutsidePicture.h"
#include "StderrCapture.h"
#include "TestMain.h"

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
        QVERIFY(m_setting->isSaved());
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
