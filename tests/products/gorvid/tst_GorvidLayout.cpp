// What the Gorvid home screens have of their own: the screen count and home
// screen kept in the wallpaper page's background_config.xml (read with every
// layout, brought into range, announced in order), a dock of fixed pictures
// written as four fixed favorites that are never read back as icons, a moved
// icon that never lands on its own cells, imports that only reach the trace,
// and the layout page and the wallpaper page together as the product wires
// them.
#include "AppGlobals.h"
#include "GorvidModuleReset.h"
#include "Gorvid_LayoutSetting.h"
#include "Gorvid_ScreenSetting.h"
#include "LayoutDragPayload.h"
#include "PaletteIcon.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QXmlStreamReader>

#include <memory>

namespace {

// Resource path for a palette picture, e.g. "Camera" gives ":/menuicon/Gorvid_Camera.png".
QPixmap pictureOf(const QString& name)
{
    return QPixmap(QStringLiteral(":/menuicon/Gorvid_") + name + QStringLiteral(".png"));
}

// A drag from this program's palette, or from source when given.
HomeScreenGrid::DropResult drop(HomeScreenGrid& grid, const QString& name, const QPoint& pos,
                                QObject* source = nullptr)
{
    // Palette drops copy, with a temporary PaletteIcon built from the grid profile's palette entry
    // as their source. Drops with a source move, carrying that icon's own pixmap. The MIME data
    // and the entry live only for the handleDrop call.
    LayoutDragPayload payload;
    payload.pixmap = source ? static_cast<HomeScreenIcon*>(source)->pixmap() : pictureOf(name);
    payload.displayText = name;
    payload.matchText = name;
    const std::unique_ptr<QMimeData> mime(payload.toMimeData());
    PaletteIcon entry(grid.profile().paletteEntry, QString(), name, name, nullptr);
    return grid.handleDrop(mime.get(), pos, source ? source : &entry,
                           source ? Qt::MoveAction : Qt::CopyAction);
}

// Empty attributes leave the element as "<background >", the case with no screen attributes at
// all.
void writeBackground(const QByteArray& attributes)
{
    writeFile(QStringLiteral("tmp/background_config.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<screen-display>\n    <background " + attributes +
                  ">\n        <wallpaper>wallpaper/default1.png</wallpaper>\n    </background>\n"
                  "</screen-display>\n");
}

// The elements of a favorites file, each as its name and its attributes in file order.
QStringList elementsOf(const QByteArray& xml)
{
    // Skips the favorites root and every token that is not a start element, comments included.
    // Strips "launcher:" from attribute names, so launcher:screen="0" becomes "screen=0".
    QStringList result;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement || r.name() == QLatin1String("favorites"))
            continue;
        QStringList parts{r.name().toString()};
        for (const auto& a : r.attributes())
            parts << a.qualifiedName().toString().remove(QStringLiteral("launcher:")) + QLatin1Char('=') +
                         a.value().toString();
        result << parts.join(QLatin1Char(' '));
    }
    return result;
}

// The four dock entries every save appends after the screen icons, all in container -101 with y 0
// and screen equal to x: 0, 1, 3 and 4.
const QStringList kFixedDock{
    "favorite packageName=com.ruzevi.module.phone className=com.ruzevi.module.phone.ui.VectorActivity "
    "container=-101 screen=0 x=0 y=0",
    "favorite packageName=com.ruzevi.module.phone className=com.ruzevi.module.phone.ui.VMailActivity "
    "container=-101 screen=1 x=1 y=0",
    "favorite packageName=com.ruzevi.module.callhistory "
    "className=com.ruzevi.module.callhistory.CallHistoryMainActivity container=-101 screen=3 x=3 y=0",
    "favorite packageName=com.android.contacts className=com.android.contacts.activities.PeopleActivity "
    "container=-101 screen=4 x=4 y=0"};

} // namespace

// Every page reads layout_config.xml in the working tree; init resets the module globals and
// empties the scripted prompt's record and answers.
class TestGorvidLayout : public QObject
{
    Q_OBJECT

    ScriptedPrompt m_prompt;

    std::unique_ptr<Gorvid::Gorvid_LayoutSetting> newPage() const
    {
        // Only the page object is built; callers call widget() or readFormerConfigFile() before
        // touching screenLayout.
        return std::make_unique<Gorvid::Gorvid_LayoutSetting>(tmpDir + QStringLiteral("/layout_config.xml"),
                                                              QStringLiteral("Layout Setting"));
    }

private slots:
    void init()
    {
        QVERIFY(resetGorvidModule());
        m_prompt.clear();
        m_prompt.answers.clear();
    }

    // The file's home-index counts from zero and the grid's home screen from one, so home-index 2
    // gives home 3. The count is clamped to 1..9 and the home screen to 1..count. Anything
    // unreadable falls back to 1 and 1.
    void screensFromTheWallpaperFile_data()
    {
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("home");
        QTest::newRow("as written") << QByteArray("desktop-num=\"6\" home-index=\"2\"") << 6 << 3;
        QTest::newRow("count past nine") << QByteArray("desktop-num=\"12\" home-index=\"11\"") << 9 << 9;
        QTest::newRow("home past the count") << QByteArray("desktop-num=\"3\" home-index=\"5\"") << 3 << 3;
        QTest::newRow("no screens") << QByteArray("desktop-num=\"0\" home-index=\"-4\"") << 1 << 1;
        QTest::newRow("attributes missing") << QByteArray() << 1 << 1;
        QTest::newRow("no numbers") << QByteArray("desktop-num=\"many\" home-index=\"x\"") << 1 << 1;
    }
    void screensFromTheWallpaperFile()
    {
        QFETCH(QByteArray, attributes);
        QFETCH(int, count);
        QFETCH(int, home);
        const auto page = newPage();
        page->widget();
        HomeScreenGrid* grid = page->screenLayout->dropWidget;
        // With the four screens a new page starts with, the added one makes a fifth to select.
        // That lets the current screen be checked against the clamped count: qMin(5, count).
        grid->addNewScreen();
        grid->singleScreenSelected(5);
        writeBackground(attributes);
        // An empty layout keeps icons out of the read, so only the screen values vary.
        writeFile(QStringLiteral("tmp/layout_config.xml"), "<favorites/>");
        QStringList order;
        connect(grid, &HomeScreenGrid::configScrollFromBackgroundFile, this,
                [&](int c, int h) { order << QStringLiteral("scroll %1 %2").arg(c).arg(h); });
        connect(grid, &HomeScreenGrid::homeScreenChanged, this,
                [&](int h) { order << QStringLiteral("home %1").arg(h); });
        connect(grid, &HomeScreenGrid::screenCountChanged, this,
                [&](int c) { order << QStringLiteral("count %1").arg(c); });
        page->setFormerValues();
        // The scroll signal comes first with both values, then home, then count, in every row.
        QCOMPARE(order,
                 (QStringList{QStringLiteral("scroll %1 %2").arg(count).arg(home),
                              QStringLiteral("home %1").arg(home), QStringLiteral("count %1").arg(count)}));
        QCOMPARE(grid->screenCount(), count);
        QCOMPARE(grid->homeScreen(), home);
        QCOMPARE(grid->currentScreen(), qMin(5, count));
        QCOMPARE(page->screenLayout->scrollWidget->screenCount(), count);
        QCOMPARE(page->screenLayout->scrollWidget->homeScreen(), home);
        // Reading never writes the separate desktop file.
        QVERIFY(!QFileInfo::exists(QStringLiteral("tmp/desktop_config.xml")));
    }

    void wallpaperFileMissingOrForeign()
    {
        const auto page = newPage();
        page->widget();
        HomeScreenGrid* grid = page->screenLayout->dropWidget;
        // Nothing in this test may announce a new count or home screen.
        QSignalSpy count(grid, &HomeScreenGrid::screenCountChanged);
        QSignalSpy home(grid, &HomeScreenGrid::homeScreenChanged);
        // Missing: the layout is read all the same, the screens stay.
        writeFile(QStringLiteral("tmp/layout_config.xml"), "<favorites/>");
        page->setFormerValues();
        writeFile(QStringLiteral("tmp/background_config.xml"),
                  "<desktop-config><background desktop-num=\"7\" home-index=\"3\"/></desktop-config>");
        // A file whose root is not screen-display is ignored like a missing one.
        page->setFormerValues();
        // A package's name for the wallpaper file is taken only as a plain name.
        Gorvid_backgroundConfigFile = QStringLiteral("../background_config.xml");
        writeFile(QStringLiteral("background_config.xml"),
                  "<screen-display><background desktop-num=\"7\" home-index=\"3\"/></screen-display>");
        page->setFormerValues();
        QVERIFY(count.isEmpty());
        QVERIFY(home.isEmpty());
        // The page's starting values, four screens with home 2, survive all three reads.
        QCOMPARE(grid->screenCount(), 4);
        QCOMPARE(grid->homeScreen(), 2);
        QCOMPARE(Gorvid_backgroundConfigFile, QStringLiteral("../background_config.xml"));
        // A plain one is read, and kept for the next read.
        Gorvid_backgroundConfigFile = QStringLiteral("other_background.xml");
        writeFile(QStringLiteral("tmp/other_background.xml"),
                  "<screen-display><background desktop-num=\"7\" home-index=\"3\"/></screen-display>");
        // Read from the working tree: desktop-num 7 and home-index 3 give 7 screens and home 4.
        page->setFormerValues();
        QCOMPARE(grid->screenCount(), 7);
        QCOMPARE(grid->homeScreen(), 4);
        QCOMPARE(Gorvid_backgroundConfigFile, QStringLiteral("other_background.xml"));
    }

    void removingAScreenBeforeTheHome()
    {
        const auto page = newPage();
        page->widget();
        Gorvid_ScreenLayout* editor = page->screenLayout;
        // Records the home screen the page announces to the wallpaper page.
        QSignalSpy home(page.get(), &LayoutSettingBase::homeScreenConfig);
        QVERIFY(drop(*editor->dropWidget, QStringLiteral("Camera"), QPoint(15, 5)).accepted);
        // Screen labels count from zero, so label 2 is the third screen; Camera sits on the first
        // one.
        QTest::mousePress(editor->scrollWidget->screenLabel(2), Qt::LeftButton);
        editor->scrollWidget->markHomeButton()->click(); // home 3
        QVERIFY(drop(*editor->dropWidget, QStringLiteral("Browser"), QPoint(15, 5)).accepted);
        QTest::mousePress(editor->scrollWidget->screenLabel(0), Qt::LeftButton);
        editor->scrollWidget->removePageButton()->click(); // screen 1, with its icon, unasked
        QVERIFY(m_prompt.shown.isEmpty());
        // Four screens became three, and the home screen moves down with the screen it marked: 3
        // becomes 2.
        QCOMPARE(editor->dropWidget->screenCount(), 3);
        QCOMPARE(editor->dropWidget->homeScreen(), 2);
        QCOMPARE(editor->scrollWidget->homeScreen(), 2);
        QCOMPARE(home.last().at(0).toInt(), 2);
        QCOMPARE(editor->dropWidget->icons().size(), 1);
        QCOMPARE(editor->dropWidget->icons().first()->matchText(), QStringLiteral("Browser"));
        // An icon's screen() counts from zero: Browser, placed on the third screen, now stands on
        // the second one, index 1.
        QCOMPARE(editor->dropWidget->icons().first()->screen(), 1);
        // The last screen stays.
        for (int i = 0; i < 3; ++i)
            editor->scrollWidget->removePageButton()->click();
        QCOMPARE(editor->dropWidget->screenCount(), 1);
        QCOMPARE(editor->dropWidget->homeScreen(), 1);
    }

    void movingAPlacedLink()
    {
        // A link of a package is in no catalogue: moving it keeps it, kind and address alike.
        QVERIFY(QDir().mkpath(QStringLiteral("config")));
        // A picture under the link's name in config/ is what the saved entry's
        // icon=@drawable/Portal points at.
        QVERIFY(QImage(40, 40, QImage::Format_ARGB32).save(QStringLiteral("config/Portal.png")));
        writeFile(QStringLiteral("tmp/layout_config.xml"),
                  "<favorites><linkwidget launcher:uri=\"http://portal.example/\" "
                  "launcher:title=\"@string/Portal\" "
                  "launcher:screen=\"0\" launcher:x=\"1\" launcher:y=\"0\" "
                  "launcher:container=\"-100\"/></favorites>");
        const auto page = newPage();
        page->readFormerConfigFile();
        HomeScreenGrid* grid = page->screenLayout->dropWidget;
        QCOMPARE(grid->icons().size(), 1);
        HomeScreenIcon* link = grid->icons().first();
        // Let go on its own cell: while dragged it still holds it, so it lands beside it.
        link->hide();
        // (112,8) lies on the link's own cell x=1 y=0.
        const auto result = drop(*grid, QStringLiteral("Portal"), QPoint(112, 8), link);
        QVERIFY(result.accepted);
        QCOMPARE(result.action, Qt::MoveAction);
        link->setMoved(); // as the drag ends
        QCOMPARE(grid->icons().size(), 2);
        HomeScreenIcon* moved = grid->icons().last();
        QCOMPARE(moved->type(), QStringLiteral("linkwidget"));
        // (110,70) is the cell below, saved as x=1 y=1.
        QCOMPARE(moved->position(), QPoint(110, 70));
        QVERIFY(page->saveResult());
        const QStringList elements = elementsOf(readFile(QStringLiteral("tmp/layout_config.xml")));
        QCOMPARE(elements.first(),
                 QStringLiteral("linkwidget uri=http://portal.example/ icon=@drawable/Portal "
                                "title=@string/Portal screen=0 x=1 y=1 container=-100"));
        // An unknown name from the palette changes nothing.
        QVERIFY(!drop(*grid, QStringLiteral("Unknown"), QPoint(15, 5)).accepted);
        QCOMPARE(grid->icons().size(), 2);
    }

    void dockWrittenFixedAndNeverRead()
    {
        const auto page = newPage();
        page->widget();
        HomeScreenGrid* grid = page->screenLayout->dropWidget;
        // A new page has no icons, so everything saved beyond the dock comes from the drop.
        QVERIFY(grid->icons().isEmpty());
        QVERIFY(drop(*grid, QStringLiteral("Contacts"), QPoint(15, 5)).accepted);
        QVERIFY(page->saveResult());
        const QStringList elements = elementsOf(readFile(QStringLiteral("tmp/layout_config.xml")));
        // Contacts, then the four dock entries.
        QCOMPARE(elements.size(), 5);
        QCOMPARE(elements.mid(1), kFixedDock);
        // Dock entries are known by their container wherever they stand, and
        // the last four children are screen entries like any other.
        writeFile(
            QStringLiteral("tmp/layout_config.xml"),
            "<favorites>"
            "<favorite launcher:packageName=\"com.ruzevi.module.phone\" "
            "launcher:className=\"com.ruzevi.module.phone.ui.VectorActivity\" launcher:container=\"-101\" "
            "launcher:screen=\"0\" launcher:x=\"0\" launcher:y=\"0\"/>"
            "<favorite launcher:packageName=\"com.android.browser\" "
            "launcher:className=\"com.android.browser.BrowserActivity\" launcher:screen=\"0\" "
            "launcher:x=\"2\" launcher:y=\"1\"/>"
            "<!-- a comment -->"
            "<favorite launcher:packageName=\"com.ruzevi.module.phone\" "
            "launcher:className=\"com.ruzevi.module.phone.PhoneActivity\" launcher:screen=\"1\" "
            "launcher:x=\"0\" launcher:y=\"0\"/>"
            "</favorites>");
        // Counts the icons the read announces.
        QSignalSpy applet(page.get(), &LayoutSettingBase::appletChanged);
        page->readFormerConfigFile();
        // The dock entry is skipped even as first child, and so is the comment. The two screen
        // entries load as Browser and, for the phone package's PhoneActivity, Call.
        QCOMPARE(grid->icons().size(), 2);
        QCOMPARE(grid->icons().at(0)->matchText(), QStringLiteral("Browser"));
        QCOMPARE(grid->icons().at(1)->matchText(), QStringLiteral("Call"));
        // One announcement per icon read.
        QCOMPARE(applet.size(), 2);
    }

    void layoutAndWallpaperPagesTogether()
    {
        // Wired as the product page wires them, but listed: the screens travel
        // to the wallpaper page, which writes them; a new pair reads them back.
        auto wire = [](Gorvid::Gorvid_LayoutSetting& layout, Gorvid::Gorvid_ScreenSetting& screen) {
            // Only the screen count and home screen travel from the layout page to the wallpaper
            // page, which alone writes them.
            QObject::connect(&layout, &LayoutSettingBase::screenCountConfig, &screen,
                             &Gorvid::Gorvid_ScreenSetting::changeScreenCount);
            QObject::connect(&layout, &LayoutSettingBase::homeScreenConfig, &screen,
                             &Gorvid::Gorvid_ScreenSetting::changeHomeScreen);
        };
        {
            const auto layout = newPage();
            Gorvid::Gorvid_ScreenSetting screen(tmpDir + QStringLiteral("/background_config.xml"),
                                                QStringLiteral("Screen Setting"));
            wire(*layout, screen);
            screen.widget();
            layout->widget();
            Gorvid_ScreenLayout* editor = layout->screenLayout;
            QVERIFY(drop(*editor->dropWidget, QStringLiteral("Camera"), QPoint(20, 10)).accepted);
            QTest::mousePress(editor->scrollWidget->screenLabel(4), Qt::LeftButton); // a fifth screen
            // (300,140) on the fifth screen saves as x=3 y=2 on screen 4.
            QVERIFY(drop(*editor->dropWidget, QStringLiteral("Voice Mail"), QPoint(300, 140)).accepted);
            // Marks the fifth screen home, written as home-index 4.
            editor->scrollWidget->markHomeButton()->click();
            QVERIFY(!layout->isSaved());
            QVERIFY(layout->saveResult());
            QVERIFY(screen.saveResult());
            // Both files written, the layout page counts as saved.
            QVERIFY(layout->isSaved());
        }
        // Both pages of the first pair are gone; only their files remain.
        const QStringList elements = elementsOf(readFile(QStringLiteral("tmp/layout_config.xml")));
        // The palette's Camera and Voice Mail are written as phone-package activities spanning 1
        // by 2, with no container attribute.
        QCOMPARE(elements.mid(0, 2),
                 (QStringList{
                     "favorite packageName=com.ruzevi.module.phone "
                     "className=com.ruzevi.module.phone.preset.PresetsActivity spanX=1 spanY=2 screen=0 "
                     "x=0 y=0",
                     "favorite packageName=com.ruzevi.module.phone "
                     "className=com.ruzevi.module.phone.VMailActivity spanX=1 spanY=2 screen=4 x=3 y=2"}));
        QCOMPARE(elements.mid(2), kFixedDock);
        QVERIFY(readFile(QStringLiteral("tmp/background_config.xml"))
                    .contains("<background desktop-num=\"5\" home-index=\"4\">"));
        QVERIFY(!QFileInfo::exists(QStringLiteral("tmp/desktop_config.xml")));

        // The second pair reads what the first wrote: wallpaper page first, then layout.
        const auto layout = newPage();
        Gorvid::Gorvid_ScreenSetting screen(tmpDir + QStringLiteral("/background_config.xml"),
                                            QStringLiteral("Screen Setting"));
        wire(*layout, screen);
        screen.widget();
        screen.readFormerConfigFile();
        layout->readFormerConfigFile();
        Gorvid_ScreenLayout* editor = layout->screenLayout;
        QCOMPARE(editor->dropWidget->screenCount(), 5);
        // home-index 4 read back as home screen 5.
        QCOMPARE(editor->dropWidget->homeScreen(), 5);
        QCOMPARE(editor->scrollWidget->screenCount(), 5);
        QCOMPARE(editor->scrollWidget->homeScreen(), 5);
        QCOMPARE(editor->dropWidget->icons().size(), 2);
        // Voice Mail keeps its fifth screen, index 4.
        QCOMPARE(editor->dropWidget->icons().at(1)->screen(), 4);
        // A read leaves the layout page saved.
        QVERIFY(layout->isSaved());
        // What the wallpaper page writes next is what the layout now says.
        QVERIFY(screen.saveResult());
        QVERIFY(readFile(QStringLiteral("tmp/background_config.xml"))
                    .contains("<background desktop-num=\"5\" home-index=\"4\">"));
    }
};

VC_TEST_MAIN(TestGorvidLayout)
#include "tst_GorvidLayout.moc"
