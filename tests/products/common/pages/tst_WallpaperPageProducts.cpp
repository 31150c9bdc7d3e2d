// The wallpaper page ("Screen Setting") of each product on screen, driven
// through the product's own page class: the default pictures it stocks and
// the file it starts with, the preview, paging, the guard on the defaults,
// and the layout page's reports. A row is a product.
#include "WallpaperPageFixture.h"

#include "BackgroundConfigFile.h"

#include "TestFiles.h"
#include "TestMain.h"

class TestWallpaperPageProducts : public QObject, private WallpaperPageFixture
{
    Q_OBJECT

private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void opensWithTheDefaultsAndWritesTheDefaultFile_data() { addProductRows(); }
    void opensWithTheDefaultsAndWritesTheDefaultFile()
    {
        QCOMPARE(m_page->metaObject()->className(), m_product.wallpaperEditor.constData());
        QCOMPARE(m_page->wallpapers(), m_product.wallpapers);
        const QStringList files = QDir(tmpDir + QStringLiteral("/wallpaper")).entryList(QDir::Files);
        QCOMPARE(files.size(), defaults());
        for (const QString& f : files)
            QVERIFY2(!QImage(inFolder(f)).isNull(), qPrintable(f));
        for (const char* d : {"icon", "webfile", "apk", "input_method"})
            QVERIFY(QDir(tmpDir + QLatin1Char('/') + QLatin1String(d)).exists());
        QCOMPARE(m_page->currentWallpaperPath(), inFolder(QStringLiteral("default1.png")));
        m_setting->widget()->show();
        QVERIFY(!thumb(0)->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        const QByteArray config =
            m_product.disableChangeRow
                ? QByteArray("    <config>\n"
                             "        <disable-change-wallpaper>0</disable-change-wallpaper>\n"
                             "    </config>\n")
                : QByteArray();
        const QByteArray background =
            m_product.screenAttributes ? QByteArray("    <background desktop-num=\"4\" home-index=\"1\">\n")
                                       : QByteArray("    <background>\n");
        QCOMPARE(readFile(path()), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                              "<screen-display>\n") +
                                       background +
                                       "        <wallpaper>wallpaper/default1.png</wallpaper>\n"
                                       "    </background>\n" +
                                       config + "</screen-display>\n");
    }

    // The defaults come from ./config, so an administrator's own picture
    // there is what a new package carries.
    void defaultsAreTakenFromConfig_data() { addProductRows(); }
    void defaultsAreTakenFromConfig()
    {
        close();
        QDir(tmpDir).removeRecursively();
        const QString first = m_product.wallpapers.first();
        makePicture(configPicture(first), QSize(40, 30));
        openPage();
        QCOMPARE(readFile(inFolder(first)), readFile(configPicture(first)));
        QCOMPARE(QImage(inFolder(first)).size(), QSize(40, 30));
    }

    // Whatever its size, a picture is shown whole, undistorted and inside
    // the preview's frame.
    void previewShowsTheWholePicture_data()
    {
        addProductRows<QSize>("picture", {{"wide", QSize(1920, 1080)},
                                          {"the box's size", QSize(640, 272)},
                                          {"nearly square", QSize(960, 800)},
                                          {"upright", QSize(300, 900)},
                                          {"small", QSize(64, 32)}});
    }
    void previewShowsTheWholePicture()
    {
        QFETCH(QSize, picture);
        makePicture(inFolder(QStringLiteral("shown.png")), picture);
        writeFile(path(), "<screen-display><background><wallpaper>wallpaper/shown.png</wallpaper>"
                          "</background></screen-display>");
        m_setting->readFormerConfigFile();
        QCOMPARE(m_page->currentWallpaperPath(), inFolder(QStringLiteral("shown.png")));
        const auto* preview = m_page->findChild<QLabel*>(QStringLiteral("previewLabel"));
        // A page behind other tabs decodes nothing until it is shown.
        QVERIFY(preview->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(thumb(0)->pixmap(Qt::ReturnByValue).isNull());
        m_setting->widget()->show();
        QVERIFY(!thumb(0)->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(thumb(0)->pixmap(Qt::ReturnByValue).size(), thumb(0)->size());
        QCOMPARE(preview->size(), QSize(640, 272));
        QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(),
                 picture.scaled(preview->contentsRect().size(), Qt::KeepAspectRatio));
        QCOMPARE(preview->alignment(), Qt::AlignCenter);
    }

    void pagesToTheLastGroupAndBack_data() { addProductRows(); }
    void pagesToTheLastGroupAndBack()
    {
        const int last = groupOf(defaults() - 1);
        QVERIFY(!button("upToolButton")->isEnabled());
        // One group of defaults has nowhere to page to.
        QCOMPARE(button("downToolButton")->isEnabled(), last > 0);
        for (int i = 0; i < last; ++i)
            button("downToolButton")->click();
        QCOMPARE(m_page->currentGroup(), last);
        QVERIFY(!button("downToolButton")->isEnabled());
        QCOMPARE(button("upToolButton")->isEnabled(), last > 0);
        const int shown = defaults() - WallpaperPage::ThumbnailCount * last;
        for (int i = 0; i < WallpaperPage::ThumbnailCount; ++i)
            QCOMPARE(thumb(i)->isEnabled(), i < shown);
        // The last default is on show and, like every default, stays.
        press(thumb(shown - 1), Qt::RightButton);
        QCOMPARE(m_prompt->lastText(), QStringLiteral("The default picture should not be removed."));
        QVERIFY(QFile::exists(inFolder(m_product.wallpapers.last())));
        QCOMPARE(m_page->wallpapers().size(), defaults());
        QVERIFY(m_setting->isSaved());
        for (int i = 0; i < last; ++i)
            button("upToolButton")->click();
        QCOMPARE(m_page->currentGroup(), 0);
        QVERIFY(!button("upToolButton")->isEnabled());
        QCOMPARE(button("downToolButton")->isEnabled(), last > 0);
        for (int i = 0; i < WallpaperPage::ThumbnailCount; ++i)
            QCOMPARE(thumb(i)->isEnabled(), i < defaults());
    }

    // The layout's reports change no choice of the page; only a product that
    // keeps its screens in this file writes them, the home screen counted from 0.
    void layoutReportsReachThePage_data() { addProductRows(); }
    void layoutReportsReachThePage()
    {
        QVERIFY(m_setting->saveResult());
        const QByteArray before = readFile(path());
        emit m_setting->changeScreenCount(7);
        emit m_setting->changeHomeScreen(3);
        QCOMPARE(m_page->layoutScreenCount(), 7);
        QCOMPARE(m_page->layoutHomeScreen(), 3);
        QVERIFY(m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        if (!m_product.screenAttributes) {
            QCOMPARE(readFile(path()), before);
            return;
        }
        QVERIFY(readFile(path()).contains("<background desktop-num=\"7\" home-index=\"2\">"));
        const BackgroundConfigRead read = BackgroundConfigFile::read(path());
        QCOMPARE(read.desktopNum.value_or(-1), 7);
        QCOMPARE(read.homeIndex.value_or(-1), 2);
    }
};

VC_TEST_MAIN(TestWallpaperPageProducts)
#include "tst_WallpaperPageProducts.moc"
