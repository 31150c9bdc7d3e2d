// Icons decoded on first use answer as the icons QIcon(path) makes at once.
#include "LazyIconEngine.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QImage>
#include <QPainter>

// Checks that an icon from LazyIconEngine::icon answers every query as QIcon(path) does, and that
// a detached copy shares the picture its original decoded.
class TestLazyIconEngine : public QObject
{
    Q_OBJECT
private slots:
    void answersAsAnEagerIcon_data();
    void answersAsAnEagerIcon();
    void copiesShareOnePicture();
};

void TestLazyIconEngine::answersAsAnEagerIcon_data()
{
    QTest::addColumn<QString>("path");
    QImage wide(40, 20, QImage::Format_ARGB32);
    wide.fill(Qt::darkGreen);
    QVERIFY(wide.save(QStringLiteral("wide.png")));
    QImage small(10, 12, QImage::Format_RGB32);
    small.fill(Qt::red);
    QVERIFY(small.save(QStringLiteral("small.jpg")));
    // notes.png has a picture's name but holds text, so both icons must agree on how such a file
    // answers.
    writeFile(QStringLiteral("notes.png"), "not a picture");

    QTest::newRow("png larger than asked") << QStringLiteral("wide.png");
    QTest::newRow("jpeg smaller than asked") << QStringLiteral("small.jpg");
    QTest::newRow("resource") << QStringLiteral(":/qt-project.org/styles/commonstyle/images/up-16.png");
    QTest::newRow("missing file") << QStringLiteral("gone.png");
    QTest::newRow("no picture") << QStringLiteral("notes.png");
}

void TestLazyIconEngine::answersAsAnEagerIcon()
{
    QFETCH(QString, path);
    // If the resource were absent, both icons would be null and the row would pass without testing
    // anything; this check rules that out.
    if (path.startsWith(QLatin1Char(':')))
        QVERIFY(QFile::exists(path));
    const QIcon eager(path);
    const QIcon lazy = LazyIconEngine::icon(path);
    // Asked before anything is drawn, as a view asks when it lays out its rows.
    QCOMPARE(lazy.isNull(), eager.isNull());
    // The boxes are larger and smaller than the 40x20 and 10x12 test pictures, so both the
    // scaled-down and the never-enlarged answers are compared.
    for (const QSize& box : {QSize(32, 32), QSize(8, 8), QSize(100, 50)})
        QCOMPARE(lazy.actualSize(box), eager.actualSize(box));
    QCOMPARE(lazy.pixmap(32, 32).toImage(), eager.pixmap(32, 32).toImage());
    QCOMPARE(lazy.availableSizes(), eager.availableSizes());

    QImage painted(48, 48, QImage::Format_ARGB32);
    painted.fill(Qt::transparent);
    QImage expected = painted;
    {
        QPainter p(&painted);
        lazy.paint(&p, painted.rect());
        QPainter q(&expected);
        eager.paint(&q, expected.rect());
    }
    QCOMPARE(painted, expected);
    // Asked again after drawing: decoding must not change the answer given before it.
    QCOMPARE(lazy.isNull(), eager.isNull());
}

void TestLazyIconEngine::copiesShareOnePicture()
{
    QImage blue(16, 16, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(QStringLiteral("one.png")));
    const QIcon first = LazyIconEngine::icon(QStringLiteral("one.png"));
    QIcon second = first;
    // The copy is detached while nothing is decoded; only first decodes, on the next line.
    second.detach();
    QCOMPARE(first.pixmap(16, 16).toImage().pixelColor(4, 4), QColor(Qt::blue));
    // The copy was made before anything was decoded; it draws the same picture
    // even when the file has changed since.
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Overwriting the file to red shows that second draws what first decoded, not a fresh read.
    QVERIFY(red.save(QStringLiteral("one.png")));
    QCOMPARE(second.pixmap(16, 16).toImage().pixelColor(4, 4), QColor(Qt::blue));
}

VC_TEST_MAIN(TestLazyIconEngine)
#include "tst_LazyIconEngine.moc"
