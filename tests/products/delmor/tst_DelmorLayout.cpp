// What the Delmor home screens and wallpaper page have of their own: the
// numbered indicators, placed items that do not drag, the screen count and
// home screen kept in background_config.xml or the file a package names
// (brought into range, followed on removals), links with a placeholder
// picture, and the wallpaper page writing the count and home it was given.
// Cells, shapes, placement, refused drops, captions and files are in the
// tables of every product (tests/products/common/layout).
#include "AppGlobals.h"
#include "DelmorModuleReset.h"
#include "Delmor_LayoutSetting.h"
#include "Delmor_ScreenConfig.h"
#include "Delmor_ScreenSetting.h"
#include "LayoutDragPayload.h"
#include "PaletteIcon.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace {

// Names containing "_applet" use the _drag picture, others the plain one; "Email" gives
// ":/menuicon/Delmor_Email.png".
QPixmap pictureOf(const QString& name)
{
    return QPixmap(
        QStringLiteral(":/menuicon/Delmor_") + name +
        (name.contains(QLatin1String("_applet")) ? QStringLiteral("_drag.png") : QStringLiteral(".png")));
}

// Builds the payload a palette drag carries and passes it to the grid's drop handler as a copy,
// returning the grid's verdict.
HomeScreenGrid::DropResult drop(HomeScreenGrid& grid, const QString& name, const QPoint& pos,
                                PaletteIcon* source = nullptr)
{
    LayoutDragPayload payload;
    payload.pixmap = pictureOf(name);
    payload.displayText = name;
    payload.matchText = name;
    // The mime data is owned here and deleted on return; handleDrop uses it only during the call.
    const std::unique_ptr<QMimeData> mime(payload.toMimeData());
    // Without a given source, a temporary palette entry from the grid's profile stands in; it
    // lives only for the call.
    PaletteIcon entry(grid.profile().paletteEntry, QString(), name, name, nullptr);
    return grid.handleDrop(mime.get(), pos, source ? source : &entry, Qt::CopyAction);
}

// The attributes go into the background element unchecked, so a row can give out-of-range counts
// and homes.
void writeBackground(const QByteArray& attributes)
{
    writeFile(QStringLiteral("tmp/background_config.xml"),
              "<screen-display><background " + attributes +
                  "><wallpaper>wallpaper/default1.png</wallpaper>"
                  "</background></screen-display>");
}

} // namespace

class TestDelmorLayout : public QObject
{
    Q_OBJECT

    ScriptedPrompt m_prompt;
    std::unique_ptr<Delmor::Delmor_LayoutSetting> m_page;

    Delmor_ScreenLayout* editor() const { return m_page->screenLayout; }
    HomeScreenGrid* grid() const { return editor()->dropWidget; }
    // The grid with no icon on any screen, screen 1 shown.
    void emptyScreens()
    {
        // An empty favorites element loads as a layout without icons, which the tests then fill by
        // drops.
        writeFile(QStringLiteral("tmp/layout_config.xml"), "<favorites/>");
        m_page->setFormerValues();
        QVERIFY(grid()->icons().isEmpty());
    }

private slots:
    void init()
    {
        QVERIFY(resetDelmorModule());
        // Prompt records and scripted answers are cleared so none carry over from an earlier test.
        m_prompt.clear();
        m_prompt.answers.clear();
        m_page = std::make_unique<Delmor::Delmor_LayoutSetting>(tmpDir + QStringLiteral("/layout_config.xml"),
                                                                QStringLiteral("Layout Setting"));
        // widget() builds the page's widgets; editor() and grid() read members it sets.
        m_page->widget();
    }
    void cleanup() { m_page.reset(); }

    // Indicators stand 25 apart (15 wide, 10 between); the current one is 32 wide with 10 after
    // it, and later ones are packed right so the last ends at 470, e.g. four, last: 438 + 32 =
    // 470.
    void indicators_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("xs"); // of indicators 1 to count
        QTest::newRow("four, first") << 4 << 1 << QList<int>{10, 52, 430, 455};
        QTest::newRow("four, second") << 4 << 2 << QList<int>{10, 35, 430, 455};
        QTest::newRow("four, last") << 4 << 4 << QList<int>{10, 35, 413, 438};
        QTest::newRow("one") << 1 << 1 << QList<int>{10};
        QTest::newRow("nine, fifth") << 9 << 5 << QList<int>{10, 35, 60, 85, 110, 380, 405, 430, 455};
    }
    void indicators()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(QList<int>, xs);
        // Screens are added or the last one removed until the grid has exactly the row's count.
        while (grid()->screenCount() < count)
            grid()->addNewScreen();
        while (grid()->screenCount() > count)
            grid()->removeExistScreen(grid()->screenCount());
        grid()->singleScreenSelected(current);
        // All nine indicators exist whatever the count; only the first count are visible.
        for (int k = 1; k <= 9; ++k) {
            QLabel* indicator = grid()->screenIndicator(k);
            QCOMPARE(indicator->text(), QString::number(k));
            QCOMPARE(indicator->isVisibleTo(grid()), k <= count);
            if (k > count)
                continue;
            QCOMPARE(indicator->x(), xs.at(k - 1));
            // The current indicator sits higher (208 against 225), is wider (32 against 15) and
            // alone uses the pressed style.
            QCOMPARE(indicator->y(), k == current ? 208 : 225);
            QCOMPARE(indicator->width(), k == current ? 32 : 15);
            QCOMPARE(indicator->styleSheet().contains(QLatin1String("Desk_Screen_pressed")), k == current);
        }
        // A count below the screen shown moves nothing.
        const QPoint before = grid()->screenIndicator(1)->pos();
        grid()->layoutScreenIndicators(current - 1);
        QCOMPARE(grid()->screenIndicator(1)->pos(), before);
    }

    void placedItemsDoNotDrag()
    {
        emptyScreens();
        // Dropped at (56, 0) on the empty screen one, the Email icon is accepted.
        QVERIFY(drop(*grid(), QStringLiteral("Email"), QPoint(56, 0)).accepted);
        HomeScreenIcon* icon = grid()->icons().first();
        QVERIFY(!icon->drags());
        QTest::mousePress(icon, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // Built by hand so the move carries the left button as held, 55 pixels from the press,
        // which would start a drag on an icon that drags.
        QMouseEvent move(QEvent::MouseMove, QPoint(60, 60), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(icon, &move);
        QVERIFY(!icon->isHidden());
        QVERIFY(!icon->isMoved());
        // A right press removes it.
        QTest::mousePress(icon, Qt::RightButton);
        QVERIFY(grid()->icons().isEmpty());
        // Removing an icon is an edit and marks the grid unsaved.
        QVERIFY(!grid()->isSaved());
    }

    void screenOperations()
    {
        emptyScreens();
        // One Email icon per screen, so the surviving icons' screens show which screen was removed
        // and how the rest shifted.
        for (int screen = 1; screen <= 4; ++screen) {
            grid()->singleScreenSelected(screen);
            QVERIFY(drop(*grid(), QStringLiteral("Email"), QPoint(56, 0)).accepted);
        }
        ScreenListWidget* list = editor()->scrollWidget;
        QSignalSpy count(grid(), &HomeScreenGrid::screenCountChanged);
        QSignalSpy home(m_page.get(), &LayoutSettingBase::homeScreenConfig);
        // Screen 2 of 4, the home screen: its icon goes, later ones move up,
        // and the home screen is the first on the grid, the list and the
        // wallpaper page.
        QTest::mousePress(list->screenLabel(1), Qt::LeftButton);
        list->removePageButton()->click();
        QCOMPARE(count.size(), 1);
        // A single screenCountChanged with the new count 3.
        QCOMPARE(count.first().at(0).toInt(), 3);
        QList<int> screens;
        for (HomeScreenIcon* icon : grid()->icons())
            screens << icon->screen();
        // Icon screens are zero-based: the icons of screens 1, 3 and 4 are now on 0, 1 and 2.
        QCOMPARE(screens, (QList<int>{0, 1, 2}));
        QCOMPARE(grid()->homeScreen(), 1);
        QCOMPARE(list->homeScreen(), 1);
        QCOMPARE(home.last().at(0).toInt(), 1);
        // Screen 1 while the home screen is 3: the home screen is 2 after.
        QTest::mousePress(list->screenLabel(2), Qt::LeftButton);
        list->markHomeButton()->click();
        QTest::mousePress(list->screenLabel(0), Qt::LeftButton);
        list->removePageButton()->click();
        QCOMPARE(grid()->screenCount(), 2);
        QCOMPARE(grid()->homeScreen(), 2);
        QCOMPARE(list->homeScreen(), 2);
        QCOMPARE(home.last().at(0).toInt(), 2);
        // With two screens, indicator 2 is visible and 3 hidden.
        QVERIFY(grid()->screenIndicator(2)->isVisibleTo(grid()));
        QVERIFY(!grid()->screenIndicator(3)->isVisibleTo(grid()));
    }

    void screensFromTheWallpaperFile_data()
    {
        // home-index is zero-based: 0 gives home 1. A count of 0 is raised to one screen; 12 is
        // lowered to nine, and home index 10 to home 9.
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("home");
        QTest::newRow("three, home first") << QByteArray("desktop-num=\"3\" home-index=\"0\"") << 3 << 1;
        QTest::newRow("none") << QByteArray("desktop-num=\"0\" home-index=\"0\"") << 1 << 1;
        QTest::newRow("twelve") << QByteArray("desktop-num=\"12\" home-index=\"10\"") << 9 << 9;
    }
    void screensFromTheWallpaperFile()
    {
        QFETCH(QByteArray, attributes);
        QFETCH(int, count);
        QFETCH(int, home);
        // A screen is added and screen 5 shown before reading, so the test sees whether the shown
        // screen survives the file's count.
        grid()->addNewScreen();
        grid()->singleScreenSelected(5);
        writeBackground(attributes);
        // An empty layout leaves the background file as the only source of screens.
        writeFile(QStringLiteral("tmp/layout_config.xml"), "<favorites/>");
        QStringList order;
        // The three slots record the grid's signals in the order they are emitted.
        connect(grid(), &HomeScreenGrid::configScrollFromBackgroundFile, this,
                [&](int c, int h) { order << QStringLiteral("scroll %1 %2").arg(c).arg(h); });
        connect(grid(), &HomeScreenGrid::homeScreenChanged, this,
                [&](int h) { order << QStringLiteral("home %1").arg(h); });
        connect(grid(), &HomeScreenGrid::screenCountChanged, this,
                [&](int c) { order << QStringLiteral("count %1").arg(c); });
        m_page->setFormerValues();
        QCOMPARE(order,
                 (QStringList{QStringLiteral("scroll %1 %2").arg(count).arg(home),
                              QStringLiteral("home %1").arg(home), QStringLiteral("count %1").arg(count)}));
        // Screen 5 stays shown when the file allows it and drops to the last screen when not:
        // three gives 3, twelve gives 5.
        QCOMPARE(grid()->currentScreen(), qMin(5, count));
        // Never an indicator past the ninth, and only as many as screens.
        for (int k = 1; k <= 9; ++k)
            QCOMPARE(grid()->screenIndicator(k)->isVisibleTo(grid()), k <= count);
        // screenIndicator(10) gives null, as there are only nine.
        QVERIFY(!grid()->screenIndicator(10));
    }

    void screensFromTheFileThePackageNames()
    {
        // The wallpaper page writes the name a package gives its file; the
        // grid reads that one, a plain name in the working tree only.
        writeFile(QStringLiteral("tmp/layout_config.xml"), "<favorites/>");
        writeBackground("desktop-num=\"3\" home-index=\"0\"");
        writeFile(QStringLiteral("tmp/other_background.xml"),
                  "<screen-display><background desktop-num=\"7\" home-index=\"3\"/></screen-display>");
        Delmor_backgroundConfigFile = QStringLiteral("../other_background.xml");
        m_page->setFormerValues();
        QCOMPARE(grid()->screenCount(), 3);
        Delmor_backgroundConfigFile = QStringLiteral("other_background.xml");
        m_page->setFormerValues();
        // The named file's desktop-num 7 and home-index 3 give seven screens with home 4.
        QCOMPARE(grid()->screenCount(), 7);
        QCOMPARE(grid()->homeScreen(), 4);
    }

    void linksKeepWhatThePackageGave()
    {
        // Its picture is not on this computer: a placeholder stands in.
        writeFile(QStringLiteral("tmp/layout_config.xml"),
                  "<favorites><linkwidget launcher:uri=\"http://portal.example/\" "
                  "launcher:icon=\"@drawable/globe\" "
                  "launcher:title=\"@string/Portal\" launcher:screen=\"0\" launcher:x=\"1\" launcher:y=\"0\" "
                  "launcher:container=\"-100\"/></favorites>");
        // The icon named by the link has no picture here, yet the loaded icon still has a non-null
        // pixmap.
        m_page->readFormerConfigFile();
        QCOMPARE(grid()->icons().size(), 1);
        QVERIFY(!grid()->icons().first()->pixmap().isNull());
        // The save writes the link's attributes unchanged and in the same order, with the launcher
        // namespace declared on the root.
        QVERIFY(m_page->saveResult());
        QCOMPARE(
            readFile(QStringLiteral("tmp/layout_config.xml")),
            QByteArray(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<favorites "
                "xmlns:launcher=\"http://schemas.android.com/apk/res/com.android.launcher\">\n"
                "    <linkwidget launcher:uri=\"http://portal.example/\" launcher:icon=\"@drawable/globe\" "
                "launcher:title=\"@string/Portal\" launcher:screen=\"0\" launcher:x=\"1\" launcher:y=\"0\" "
                "launcher:container=\"-100\"/>\n</favorites>\n"));
    }

    void wallpaperFileCarriesTheScreens()
    {
        Delmor::Delmor_ScreenSetting screen(tmpDir + QStringLiteral("/background_config.xml"),
                                            QStringLiteral("Screen Setting"));
        // These connections carry the layout page's screen count and home screen to the wallpaper
        // page.
        QObject::connect(m_page.get(), &LayoutSettingBase::screenCountConfig, &screen,
                         &Delmor::Delmor_ScreenSetting::changeScreenCount);
        QObject::connect(m_page.get(), &LayoutSettingBase::homeScreenConfig, &screen,
                         &Delmor::Delmor_ScreenSetting::changeHomeScreen);
        screen.widget();
        grid()->addNewScreen();
        // After one added screen the file shows desktop-num 5, and home 3 is written as home-index
        // 2 since the index is zero-based.
        grid()->configHomeScreen(3);
        QVERIFY(screen.saveResult());
        QCOMPARE(readFile(QStringLiteral("tmp/background_config.xml")),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<screen-display>\n"
                            "    <background desktop-num=\"5\" home-index=\"2\">\n"
                            "        <wallpaper>wallpaper/default1.png</wallpaper>\n    </background>\n"
                            "</screen-display>\n"));
        // The wallpaper profile lists 14 default pictures, the last default14.png.
        QCOMPARE(Delmor_ScreenConfig::profile().defaults.size(), 14);
        QCOMPARE(Delmor_ScreenConfig::profile().defaults.last().name, QStringLiteral("default14.png"));
    }
};

VC_TEST_MAIN(TestDelmorLayout)
#include "tst_DelmorLayout.moc"
