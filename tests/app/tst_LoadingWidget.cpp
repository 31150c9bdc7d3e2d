/*
 * Checks the shared editor overlay and its spinner. `LoadingWidget::instance` hands out one
 * current overlay for every caller until that overlay is stopped. Stopping it, or letting its
 * time-out run out, hides it, and the next `instance` call makes a new one. A stale stop or
 * time-out from an earlier overlay must never hide the current one. The spinner tests render the
 * widget into an image and read single pixels to check which bars are drawn and how opaque they
 * are. Each test gets a fresh 850×550 editor that is shown, because the checks depend on
 * visibility.
 */
#include "LoadingWidget.h"
#include "QProgressIndicatorY.h"
#include "TestMain.h"

#include <QImage>
#include <QPointer>

class TestLoadingWidget : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The editor is shown so that `isVisible()` on its children can become true once an
        // overlay is started.
        m_editor = new QWidget;
        m_editor->resize(850, 550);
        m_editor->show();
    }

    // Destroying the editor also retires any overlay a test left current.
    void cleanup() { delete m_editor; }

    void instanceIsSharedUntilStopped()
    {
        // A second parent that is never used: while an overlay is current, `instance` returns it
        // whatever parent is passed.
        QWidget other;
        LoadingWidget* overlay = LoadingWidget::instance(m_editor);
        QCOMPARE(LoadingWidget::instance(&other), overlay);
        QCOMPARE(overlay->parentWidget(), m_editor);
        QVERIFY(overlay->isInitialized());
        QVERIFY(overlay->isStopped());
        QVERIFY(!overlay->isVisible());
        // The overlay is placed at the editor's top-left and is 50 pixels shorter than the
        // 550-pixel editor.
        QCOMPARE(overlay->geometry(), QRect(0, 0, 850, 500));
        QVERIFY(!overlay->isWindow());
    }

    void stopHidesAndNextInstanceIsNew()
    {
        // `QPointer` turns null if the overlay is deleted, so the test can check that stopping
        // only hides it.
        QPointer<LoadingWidget> overlay = LoadingWidget::instance(m_editor);
        overlay->start(120000);
        QVERIFY(overlay->isVisible());
        QVERIFY(!overlay->isStopped());

        overlay->stop();
        QVERIFY(!overlay->isVisible());
        QVERIFY(overlay->isStopped());
        LoadingWidget* next = LoadingWidget::instance(m_editor);
        QVERIFY(overlay); // stays a hidden child of the editor
        QVERIFY(next != overlay);
        QVERIFY(!next->isVisible());
    }

    void shortStartHidesItself()
    {
        LoadingWidget* overlay = LoadingWidget::instance(m_editor);
        // A 100 ms time-out, well inside the default wait of `QTRY_VERIFY`, which keeps polling
        // with the event loop running until the overlay has hidden itself.
        overlay->start(100);
        QVERIFY(overlay->isVisible());
        QTRY_VERIFY(!overlay->isVisible());
        QVERIFY(overlay->isStopped());
        QVERIFY(LoadingWidget::instance(m_editor) != overlay);
    }

    void secondStartRestartsTheTimeout()
    {
        LoadingWidget* overlay = LoadingWidget::instance(m_editor);
        // The second start must replace the 200 ms time-out. If it did not, the overlay would be
        // hidden and retired before the 500 ms wait ends.
        overlay->start(200);
        overlay->start(120000);
        QTest::qWait(500);
        QVERIFY(overlay->isVisible());
        QCOMPARE(LoadingWidget::instance(m_editor), overlay);
    }

    void earlierTimeoutLeavesLaterOverlayAlone()
    {
        LoadingWidget* earlier = LoadingWidget::instance(m_editor);
        earlier->start(200);
        // The earlier overlay's 200 ms timer was armed before the stop, so it may still fire
        // during the wait below.
        earlier->stop();

        LoadingWidget* later = LoadingWidget::instance(m_editor);
        later->start(120000);
        QTest::qWait(500); // well past the earlier overlay's time-out

        QVERIFY(later->isVisible());
        QCOMPARE(LoadingWidget::instance(m_editor), later);
        // The caller's stop still reaches the overlay it started.
        LoadingWidget::instance(m_editor)->stop();
        QVERIFY(!later->isVisible());
    }

    void staleStopLeavesCurrentOverlayAlone()
    {
        LoadingWidget* earlier = LoadingWidget::instance(m_editor);
        earlier->stop();
        LoadingWidget* later = LoadingWidget::instance(m_editor);
        later->start(120000);
        // A second stop on an overlay that is already retired must not reach the one that replaced
        // it.
        earlier->stop();
        QVERIFY(later->isVisible());
        QCOMPARE(LoadingWidget::instance(m_editor), later);
    }

    void destroyedParentClearsTheOverlay()
    {
        auto* page = new QWidget;
        page->show();
        LoadingWidget* overlay = LoadingWidget::instance(page);
        overlay->start(120000);
        // Deleting the page also deletes its running overlay, so `instance` must not hand that
        // dead overlay out again.
        delete page;

        LoadingWidget* fresh = LoadingWidget::instance(m_editor);
        QCOMPARE(fresh->parentWidget(), m_editor);
        fresh->start(120000);
        QVERIFY(fresh->isVisible());
        fresh->stop();
    }

    void spinnerDrawsTwelveFadingBars()
    {
        QProgressIndicatorY spinner;
        spinner.resize(spinner.sizeHint());
        QCOMPARE(spinner.size(), QSize(50, 50));
        spinner.setColor(Qt::black);

        // Each render starts from a fully transparent image, so every alpha read afterwards comes
        // only from what the spinner painted.
        auto render = [&spinner] {
            QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            spinner.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };

        // Stopped and not displayed when stopped: nothing at all.
        const QImage blank = render();
        // Every one of the 2500 pixels must stay fully transparent.
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x)
                QCOMPARE(qAlpha(blank.pixel(x, y)), 0);

        spinner.setDisplayedWhenStopped(true);
        const QImage bars = render();
        // The first bar points up from the centre (24, 24): 3 wide, from y 0 to 15, opaque.
        QCOMPARE(qAlpha(bars.pixel(24, 2)), 255);
        // Both ends of the first bar are opaque, while the centre column below it stays clear.
        QCOMPARE(qAlpha(bars.pixel(24, 13)), 255);
        QCOMPARE(qAlpha(bars.pixel(24, 17)), 0); // inside the inner circle
        QCOMPARE(qAlpha(bars.pixel(24, 24)), 0);
        QCOMPARE(qAlpha(bars.pixel(28, 5)), 0); // beside the first bar
        // The bar pointing down is the seventh: half transparent.
        QVERIFY(qAbs(qAlpha(bars.pixel(23, 40)) - 128) <= 2);
    }

    void spinnerDelayAndAnimation()
    {
        QProgressIndicatorY spinner;
        QCOMPARE(spinner.animationDelay(), 40);
        // `setProperty` returns true only for a declared property, so this also checks that
        // "delay" is exposed to the meta-object system.
        QVERIFY(spinner.setProperty("delay", 100));
        QCOMPARE(spinner.animationDelay(), 100);
        QVERIFY(!spinner.isAnimated()); // a stopped spinner only stores the delay

        spinner.startAnimation();
        QVERIFY(spinner.isAnimated());
        // Changing the delay while running leaves the animation running.
        spinner.setAnimationDelay(20);
        QVERIFY(spinner.isAnimated());
        spinner.stopAnimation();
        QVERIFY(!spinner.isAnimated());
    }

private:
    // Recreated in `init` and deleted in `cleanup` for every test.
    QWidget* m_editor = nullptr;
};

VC_TEST_MAIN(TestLoadingWidget)
#include "tst_LoadingWidget.moc"
