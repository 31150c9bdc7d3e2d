/*
 * Tests the wallpaper page over two product data sets given as `Product` rows. `profileOf` turns a
 * row into a `WallpaperProfile` that lists each default picture's resource path and stored file
 * name. `init` empties `tmpDir` and `pics`, so each test starts with no stocked pictures. A new
 * page stocks its defaults into `tmpDir/wallpaper`. The tests then drive it through the arrow
 * buttons, thumbnail labels, mouse presses and `ScriptedPrompt` answers, and check paging in
 * groups of five, the deletion guard, the size rule for a chosen picture and the refusal of an
 * oversized one.
 */
#include "AppGlobals.h"
#include "OutsidePicture.h"
#include "ScriptedPrompt.h"
#include "StderrCapture.h"
#include "TestMain.h"
#include "WallpaperPage.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

// The shared wallpaper page over each product's own default pictures (the
// compiled-in ones) and recommended size: the same paging, size rule and
// deletion guard, with other data.
namespace {
struct Product
{
    // This is the number of default pictures, numbered from 1 up to this count.
    int defaults;
    QString prefix;  // ":/wallpaper/<Product>_default"
    QList<int> pngs; // the defaults stored as PNG, the others are JPEG
    QSize kept;      // a chosen picture of this size is kept as it is
};

WallpaperProfile profileOf(const Product& p)
{
    WallpaperProfile profile;
    // For example, with pngs {1, 13, 14, 15, 16}, n=13 gives prefix + "13.png", stored as
    // "default13.png". n=2 gives prefix + "2.jpg", stored as "default2.jpg".
    for (int n = 1; n <= p.defaults; ++n) {
        const QString suffix = p.pngs.contains(n) ? QStringLiteral("png") : QStringLiteral("jpg");
        profile.defaults << WallpaperDefault{p.prefix + QStringLiteral("%1.%2").arg(n).arg(suffix),
                                             QStringLiteral("default%1.%2").arg(n).arg(suffix)};
    }
    profile.keptSize = p.kept;
    profile.chooseCaption = "caption";
    profile.chooseFilter = "filter";
    return profile;
}

// `QImage::save` picks the file format from the path's extension, so the same helper makes both
// the .jpg and the .png test files.
void makePicture(const QString& path, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path));
}

// Only a press is sent, with no release, straight to the widget. A right-button press is what the
// deletion test uses on a thumbnail.
void press(QWidget* w, Qt::MouseButton button)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

// This registers `Product` with the meta-type system, which `QTest::addColumn<Product>` needs.
Q_DECLARE_METATYPE(Product)

class TestPagesWallpaper : public QObject
{
    Q_OBJECT

    static QToolButton* arrow(WallpaperPage& page, const char* name)
    {
        // This looks the button up by object name. A name that is not found gives a null pointer,
        // and the caller would then crash.
        return page.findChild<QToolButton*>(QLatin1String(name));
    }
    static QLabel* thumb(WallpaperPage& page, int i)
    {
        return page.findChild<QLabel*>(QStringLiteral("thumbnailLabel%1").arg(i));
    }

    // One row has 16 defaults and the other 11. Their last groups hold one picture each.
    static void products()
    {
        QTest::addColumn<Product>("product");
        QTest::newRow("fenzic") << Product{
            16, QStringLiteral(":/wallpaper/Fenzic_default"), {1, 13, 14, 15, 16}, QSize(1920, 1080)};
        QTest::newRow("esquin") << Product{
            11, QStringLiteral(":/wallpaper/Esquin_default"), {1}, QSize(960, 800)};
    }

private slots:
    void init()
    {
        QDir(tmpDir).removeRecursively();
        // `pics` is relative to the working directory, not `tmpDir`, so it is cleared on its own.
        QDir(QStringLiteral("pics")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("pics")));
    }

    void stocksEveryDefaultPicture_data() { products(); }
    void stocksEveryDefaultPicture()
    {
        QFETCH(Product, product);
        WallpaperPage page(profileOf(product), "WallpaperPage");
        const QStringList files = QDir(tmpDir + QStringLiteral("/wallpaper")).entryList(QDir::Files);
        QCOMPARE(files.size(), product.defaults);
        for (const QString& f : files)
            QVERIFY2(!QImage(tmpDir + QStringLiteral("/wallpaper/") + f).isNull(), qPrintable(f));
        // Both products store default 1 as PNG, so the first picture is always default1.png.
        QCOMPARE(page.currentWallpaperPath(), tmpDir + QStringLiteral("/wallpaper/default1.png"));
        QVERIFY(!thumb(page, 0)->pixmap(Qt::ReturnByValue).isNull());
    }

    void pagesToTheLastGroupAndBack_data() { products(); }
    void pagesToTheLastGroupAndBack()
    {
        QFETCH(Product, product);
        WallpaperPage page(profileOf(product), "WallpaperPage");
        // This is the index of the last group of five: (16-1)/5 = 3 and (11-1)/5 = 2.
        const int last = (product.defaults - 1) / 5;
        QVERIFY(!arrow(page, "upToolButton")->isEnabled());
        QVERIFY(arrow(page, "downToolButton")->isEnabled());
        for (int i = 0; i < last; ++i)
            arrow(page, "downToolButton")->click();
        QCOMPARE(page.currentGroup(), last);
        QVERIFY(!arrow(page, "downToolButton")->isEnabled());
        QVERIFY(arrow(page, "upToolButton")->isEnabled());
        // This is the number of pictures in the last group: 16-15 = 1 and 11-10 = 1. Only
        // thumbnail 0 is expected to be enabled there.
        const int shown = product.defaults - 5 * last;
        for (int i = 0; i < 5; ++i)
            QCOMPARE(thumb(page, i)->isEnabled(), i < shown);
        // The last default is on show and, like every default, stays.
        ScriptedPrompt prompt;
        // A right press on a default opens the refusal prompt, and the picture count must stay at
        // `defaults`.
        press(thumb(page, shown - 1), Qt::RightButton);
        QCOMPARE(prompt.lastText(), QStringLiteral("The default picture should not be removed."));
        QCOMPARE(page.wallpapers().size(), product.defaults);
        arrow(page, "upToolButton")->click();
        QCOMPARE(page.currentGroup(), last - 1);
        // Stepping back lands on group `last - 1`. The up arrow stays enabled only if that group
        // is not group 0.
        QVERIFY(arrow(page, "upToolButton")->isEnabled() == (last > 1));
        QVERIFY(arrow(page, "downToolButton")->isEnabled());
        for (int i = 0; i < 5; ++i)
            QVERIFY(thumb(page, i)->isEnabled());
    }

    void keepsOnlyTheRecommendedSize_data()
    {
        QTest::addColumn<Product>("product");
        QTest::addColumn<QSize>("chosen");
        QTest::addColumn<QSize>("stored");
        const Product fenzic{
            16, QStringLiteral(":/wallpaper/Fenzic_default"), {1, 13, 14, 15, 16}, QSize(1920, 1080)};
        const Product esquin{11, QStringLiteral(":/wallpaper/Esquin_default"), {1}, QSize(960, 800)};
        QTest::newRow("fenzic exact") << fenzic << QSize(1920, 1080) << QSize(1920, 1080);
        // Only the profile's exact size is kept. Any other size is expected to be stored as
        // 640x272, including one pixel wider or taller.
        QTest::newRow("fenzic esquin's size") << fenzic << QSize(960, 800) << QSize(640, 272);
        QTest::newRow("esquin exact") << esquin << QSize(960, 800) << QSize(960, 800);
        QTest::newRow("esquin one wider") << esquin << QSize(961, 800) << QSize(640, 272);
        QTest::newRow("esquin one taller") << esquin << QSize(960, 801) << QSize(640, 272);
        QTest::newRow("esquin landscape") << esquin << QSize(1024, 768) << QSize(640, 272);
    }
    void keepsOnlyTheRecommendedSize()
    {
        QFETCH(Product, product);
        QFETCH(QSize, chosen);
        QFETCH(QSize, stored);
        ScriptedPrompt prompt;
        WallpaperPage page(profileOf(product), "WallpaperPage");
        makePicture(QStringLiteral("pics/chosen.jpg"), chosen);
        prompt.fileNames << QStringLiteral("pics/chosen.jpg");
        page.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
        QCOMPARE(page.wallpapers().size(), product.defaults + 1);
        QCOMPARE(QImage(page.currentWallpaperPath()).size(), stored);
        // The page asks one question only when it changes the picture's size. A kept picture
        // raises no question.
        QCOMPARE(prompt.texts(QStringLiteral("question")).size(), chosen == stored ? 0 : 1);
        // The new picture is shown on the last group, which it may have opened.
        QCOMPARE(page.currentGroup(), product.defaults / 5);
        QVERIFY(!page.getSaveFlag());
    }

    void refusesAPictureFarBeyondAnyScreen()
    {
        const Product esquin{11, QStringLiteral(":/wallpaper/Esquin_default"), {1}, QSize(960, 800)};
        ScriptedPrompt prompt;
        WallpaperPage page(profileOf(esquin), "WallpaperPage");
        // The width is one past `MaxPictureSide`. The expected message shows the resulting size,
        // 4097x8.
        makePicture(QStringLiteral("pics/huge.png"), QSize(MaxPictureSide + 1, 8));
        prompt.fileNames << QStringLiteral("pics/huge.png");
        StderrCapture capture;
        page.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
        QCOMPARE(capture.take(), QByteArray("Error: Picture too large: pics/huge.png (4097x8)\n"));
        QCOMPARE(page.wallpapers().size(), esquin.defaults);
        QVERIFY(prompt.texts(QStringLiteral("question")).isEmpty());
        // A refused picture adds nothing and raises no question, and the save flag stays set. An
        // accepted picture clears the flag instead.
        QVERIFY(page.getSaveFlag());
    }
};

VC_TEST_MAIN(TestPagesWallpaper)
#include "tst_PagesWallpaper.moc"
