// What the Halvic home screens have of their own: the call screen that takes
// no drop, one placement per application, right presses that delete applets
// only, a page list whose Delete asks the grid, desktop_config.xml of two
// elements whose numbers are brought into range, the bench bar that keeps
// the page shown, and the layout file name an opened package gives.
#include "AppGlobals.h"
#include "HalvicFormerFiles.h"
#include "Halvic_LayoutSetting.h"
#include "LayoutDragPayload.h"
#include "PaletteIcon.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <memory>

namespace {

const QString kApp = QStringLiteral("Gallery");
const QString kApplet = QStringLiteral("Setting DND (1x1) applet");

// Builds the resource path of a name's picture: spaces become underscores, and names containing
// "applet" take the drag picture. "Gallery" gives ":/menuicon/Halvic_Gallery.png", and "Setting
// DND (1x1) applet" gives ":/menuicon/Halvic_Setting_DND_(1x1)_applet_drag.png".
QPixmap pictureOf(const QString& name)
{
    QString file = name;
    file.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QPixmap(QStringLiteral(":/menuicon/Halvic_") + file +
                   (name.contains(QLatin1String("applet")) ? QStringLiteral("_drag.png") : QStringLiteral(".png")));
}

// The default position (15, 5) is where cell 0,0 lies, as packageEntriesReadBack shows for the
// Tetris icon, so a bare drop aims at the first cell of the shown screen.
HomeScreenGrid::DropResult drop(HomeScreenGrid& grid, const QString& name, const QPoint& pos = QPoint(15, 5))
{
    LayoutDragPayload payload;
    payload.pixmap = pictureOf(name);
    payload.displayText = name;
    payload.matchText = name;
    // The test owns the mime data and frees it when drop returns, because handleDrop receives only
    // the raw pointer.
    const std::unique_ptr<QMimeData> mime(payload.toMimeData());
    // Drags are taken only from this program's palette or grid.
    PaletteIcon entry(grid.profile().paletteEntry, QString(), name, name, nullptr);
    return grid.handleDrop(mime.get(), pos, &entry, Qt::CopyAction);
}

// Returns matches in the grid's icon order, or an empty list. Callers use value(0), which yields
// nullptr when nothing matched, and QVERIFY catches that.
QList<HomeScreenIcon*> iconsNamed(const HomeScreenGrid& grid, const QString& name)
{
    QList<HomeScreenIcon*> result;
    for (HomeScreenIcon* icon : grid.icons()) {
        if (icon->matchText() == name)
            result.append(icon);
    }
    return result;
}

// A new last screen, shown; it holds nothing and takes drops.
int showNewScreen(HomeScreenGrid& grid)
{
    grid.addNewScreen();
    // Screen numbers start at 1, so the new count is also the number of the new last screen.
    grid.singleScreenSelected(grid.screenCount());
    return grid.screenCount();
}

void pressThumbnail(ScreenListWidget& list, int thumbnail)
{
    // Thumbnails are counted from 0: in the default editor, 0 to 3 are the four screens and 4 is
    // the entry that adds a screen.
    QTest::mousePress(list.screenLabel(thumbnail), Qt::LeftButton);
}

} // namespace

// Each test gets its own editor, prompt log and tmp directory, so rows of data-driven tests never
// see one another's drops or files.
class TestHalvicLayout : public QObject
{
    Q_OBJECT

    ScriptedPrompt m_prompt;
    // Rebuilt in init and destroyed in cleanup, so every test starts from the default four-screen
    // layout.
    std::unique_ptr<Halvic_ScreenLayout> m_editor;

    // The drop widget converts to HomeScreenGrid&, which lets the helpers above and the
    // HomeScreenGrid signal spies work on it directly.
    Halvic_DropWidget& grid() const { return *m_editor->dropWidget; }
    Halvic_ScrollWidget& pageList() const { return *m_editor->scrollWidget; }

private slots:
    void init()
    {
        m_prompt.clear();
        // Both the recorded prompts and the scripted answers are dropped, so counts such as
        // m_prompt.shown.size() cover only the running test.
        m_prompt.answers.clear();
        QDir(QStringLiteral("tmp")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("tmp")));
        // Cleared before the editor is built, so a package file name set by an earlier test never
        // reaches the next editor.
        Halvic_layoutConfigFile.clear();
        m_editor = std::make_unique<Halvic_ScreenLayout>(nullptr);
    }
    void cleanup() { m_editor.reset(); }

    // The default editor has four screens and shows screen 1, the call screen, which is also home.
    // Its picture label is visible only while screen 1 is shown. Screen 1 reports empty, while
    // screen 2 already holds default icons.
    void startsOnTheCallScreen()
    {
        QCOMPARE(grid().currentScreen(), 1);
        QCOMPARE(grid().homeScreen(), 1);
        QCOMPARE(pageList().homeScreen(), 1);
        QCOMPARE(grid().screenCount(), 4);
        QVERIFY(grid().fixedScreenLabel());
        QVERIFY(!grid().fixedScreenLabel()->isHidden());
        // Words on the picture say what the screen is.
        QVERIFY(grid().fixedScreenCaption());
        QCOMPARE(grid().fixedScreenCaption()->text(),
                 QStringLiteral("The phone's call screen: it shows as it is, nothing can be placed on it."));
        QVERIFY(grid().slotScreenEmpty(1));
        QVERIFY(!grid().slotScreenEmpty(2));
        // The soft keys are pictures only: no dock key, no home button.
        QVERIFY(!grid().homeLabel());
        QVERIFY(!grid().dockSlotLabel(0));
        grid().singleScreenSelected(2);
        QVERIFY(grid().fixedScreenLabel()->isHidden());
        grid().singleScreenSelected(1);
        QVERIFY(!grid().fixedScreenLabel()->isHidden());
    }

    void callScreenRefusesEveryDrop_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("application") << kApp;
        QTest::newRow("applet") << kApplet;
    }
    // The drop lands on screen 1, the one shown at start. Each row must be refused with exactly
    // one "no room" warning.
    void callScreenRefusesEveryDrop()
    {
        QFETCH(QString, name);
        const int before = grid().icons().size();
        QSignalSpy checked(&grid(), &HomeScreenGrid::appletChanged);
        QVERIFY(!drop(grid(), name).accepted);
        QCOMPARE(grid().icons().size(), before);
        QCOMPARE(m_prompt.texts(QStringLiteral("warning")),
                 QStringList{QStringLiteral("No more room on this Home screen.")});
        // A refused drop is no edit: the menu entry and the saved state stay.
        QCOMPARE(checked.size(), 0);
        QVERIFY(grid().isSaved());
    }

    void onePlacementPerApplication_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pressFirst");
        QTest::addColumn<int>("icons");
        QTest::newRow("never pressed: replaced") << kApp << false << 1;
        QTest::newRow("pressed: kept") << kApp << true << 2;
        QTest::newRow("applet twice") << kApplet << false << 2;
        QTest::newRow("applet pressed") << kApplet << true << 2;
    }
    // An application already placed and never pressed moves to the new drop, leaving one icon.
    // Once it has been left-pressed, the old icon stays and a second appears. Applets are always
    // kept, whether pressed or not.
    void onePlacementPerApplication()
    {
        QFETCH(QString, name);
        QFETCH(bool, pressFirst);
        showNewScreen(grid());
        QVERIFY(drop(grid(), name).accepted);
        HomeScreenIcon* first = iconsNamed(grid(), name).value(0);
        QVERIFY(first);
        if (pressFirst)
            QTest::mousePress(first, Qt::LeftButton);
        // wasPressed records a left press, so it must follow pressFirst before the second drop
        // decides between moving and copying.
        QCOMPARE(first->wasPressed(), pressFirst);
        // On another screen.
        const int screen = showNewScreen(grid());
        QVERIFY(drop(grid(), name).accepted);
        const QList<HomeScreenIcon*> placed = iconsNamed(grid(), name);
        QTEST(int(placed.size()), "icons");
        // An icon's screen() counts one lower than the grid's screen numbers, matching
        // launcher:screen in the file. A second new screen numbered 6 therefore holds icons whose
        // screen() is 5.
        QCOMPARE(placed.last()->screen(), screen - 1);
    }

    void defaultIconsGiveWayToo()
    {
        // The default layout's Phone stands on screen 2, never pressed.
        QCOMPARE(iconsNamed(grid(), QStringLiteral("Phone")).size(), 1);
        showNewScreen(grid());
        QVERIFY(drop(grid(), QStringLiteral("Phone")).accepted);
        const QList<HomeScreenIcon*> phones = iconsNamed(grid(), QStringLiteral("Phone"));
        QCOMPARE(phones.size(), 1);
        // showNewScreen made grid screen 5, which an icon reports as screen() 4. The only Phone
        // left is the moved one.
        QCOMPARE(phones.first()->screen(), 4);
    }

    void rightPressDeletesAppletsOnly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("application") << kApp << false;
        QTest::newRow("applet") << kApplet << true;
    }
    void rightPressDeletesAppletsOnly()
    {
        QFETCH(QString, name);
        QFETCH(bool, deleted);
        showNewScreen(grid());
        QVERIFY(drop(grid(), name).accepted);
        // Writing first makes the grid count as saved, so the isSaved check after the press shows
        // whether the press itself was an edit.
        QVERIFY(grid().writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        HomeScreenIcon* icon = iconsNamed(grid(), name).value(0);
        QVERIFY(icon);
        // Only the applet carries a tooltip; an application's tooltip is empty.
        QCOMPARE(icon->toolTip().isEmpty(), !deleted);
        QSignalSpy clicked(icon, &HomeScreenIcon::clicked);
        QTest::mousePress(icon, Qt::RightButton);
        QCOMPARE(clicked.size(), deleted ? 1 : 0);
        QCOMPARE(iconsNamed(grid(), name).size(), deleted ? 0 : 1);
        // A right press on an applet emits clicked, removes it and leaves the grid unsaved; on an
        // application it does none of these.
        QCOMPARE(grid().isSaved(), !deleted);
    }

    void deleteAsksTheGrid_data()
    {
        QTest::addColumn<int>("select"); // thumbnail to select, 0 to 4; -1: add an empty screen
        QTest::addColumn<bool>("removed");
        QTest::newRow("call screen") << 0 << false;
        QTest::newRow("a used screen") << 1 << false;
        QTest::newRow("an empty screen") << -1 << true;
    }
    // Delete removes the selected screen only when it is empty. The call screen is refused with
    // the same "not empty" message, even though it holds no icons.
    void deleteAsksTheGrid()
    {
        QFETCH(int, select);
        QFETCH(bool, removed);
        if (select < 0)
            pressThumbnail(pageList(), 4); // the add entry
        else
            pressThumbnail(pageList(), select);
        const int count = grid().screenCount();
        QCOMPARE(pageList().screenCount(), count);
        // Pressing a screen's thumbnail only selects it, but pressing the add entry appends an
        // empty screen, which counts as an edit.
        QVERIFY(pageList().isSaved() || select < 0);
        pageList().removePageButton()->click();
        QCOMPARE(grid().screenCount(), removed ? count - 1 : count);
        QCOMPARE(pageList().screenCount(), grid().screenCount());
        // Every press of Delete leaves the list unsaved, whether the screen is removed or not.
        QVERIFY(!pageList().isSaved());
        if (removed) {
            QVERIFY(m_prompt.shown.isEmpty());
        } else {
            QCOMPARE(m_prompt.shown.size(), 1);
            QCOMPARE(m_prompt.shown.first().title, QStringLiteral("Delete"));
            QCOMPARE(m_prompt.shown.first().text, QStringLiteral("Desktop is not empty, can not be deleted!"));
        }
    }

    void deletedHomeScreenGoesBackToTheFirst()
    {
        QSignalSpy home(&grid(), &HomeScreenGrid::homeScreenChanged);
        // The add entry creates screen 5 and selects it. Marking it as home and then deleting it
        // must move home back to screen 1 in both the grid and the list.
        pressThumbnail(pageList(), 4);
        pageList().markHomeButton()->click();
        QCOMPARE(grid().homeScreen(), 5);
        pageList().removePageButton()->click();
        QCOMPARE(grid().screenCount(), 4);
        QCOMPARE(grid().homeScreen(), 1);
        QCOMPARE(pageList().homeScreen(), 1);
        QCOMPARE(home.last().at(0).toInt(), 1);
    }

    // desktop-num is brought into the range 1 to 9. home-index counts from 0, is read as home
    // screen index + 1, and is then capped at the screen count. For example, count 3 with index 7
    // gives home 8, capped to 3, and count 6 with index 4 gives home 5; zero and negative values
    // give 1.
    void desktopConfigNumbersBroughtIntoRange_data()
    {
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<int>("screens");
        QTest::addColumn<int>("home");
        QTest::newRow("no screen") << QByteArray("0") << QByteArray("0") << 1 << 1;
        QTest::newRow("twelve screens") << QByteArray("12") << QByteArray("11") << 9 << 9;
        QTest::newRow("negative") << QByteArray("-1") << QByteArray("-3") << 1 << 1;
        QTest::newRow("home past the last") << QByteArray("3") << QByteArray("7") << 3 << 3;
        QTest::newRow("in range") << QByteArray("6") << QByteArray("4") << 6 << 5;
    }
    void desktopConfigNumbersBroughtIntoRange()
    {
        QFETCH(QByteArray, count);
        QFETCH(QByteArray, index);
        QFETCH(int, screens);
        QFETCH(int, home);
        writeFile(QStringLiteral("tmp/desktop_config.xml"),
                  "<desktop-config><desktop-num>" + count + "</desktop-num><home-index>" + index +
                      "</home-index></desktop-config>");
        // The favorites file is empty, so only desktop_config.xml decides the screen count and
        // home screen read beside it.
        writeFile(QStringLiteral("tmp/layout_config.xml"), "<favorites/>");
        QSignalSpy counted(&grid(), &HomeScreenGrid::screenCountChanged);
        QVERIFY(grid().readFavorites(QStringLiteral("tmp/layout_config.xml")));
        QCOMPARE(grid().screenCount(), screens);
        QCOMPARE(grid().homeScreen(), home);
        QCOMPARE(pageList().screenCount(), screens);
        QCOMPARE(pageList().homeScreen(), home);
        QCOMPARE(counted.last().at(0).toInt(), screens);
        QVERIFY(grid().writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        // Writing puts the brought-into-range numbers back, with home-index one lower than
        // homeScreen, as an indented document with an XML declaration.
        QCOMPARE(readFile(QStringLiteral("tmp/desktop_config.xml")),
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<desktop-config>\n    <desktop-num>" +
                     QByteArray::number(screens) + "</desktop-num>\n    <home-index>" +
                     QByteArray::number(home - 1) + "</home-index>\n</desktop-config>\n");
    }

    void widestAppletThatFits_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("placed");
        QTest::newRow("465 wide") << 465 << true;
        QTest::newRow("466 wide") << 466 << false;
    }
    // A 5x3 applet picture 465 pixels wide fits a screen, but one 466 wide does not. Although it
    // is dropped at (200, 100), the applet that fits lands at cell 0,0.
    void widestAppletThatFits()
    {
        QFETCH(int, width);
        QFETCH(bool, placed);
        showNewScreen(grid());
        LayoutDragPayload payload;
        payload.pixmap = QPixmap(width, 180);
        payload.displayText = payload.matchText = QStringLiteral("Account name (5x3) applet");
        const std::unique_ptr<QMimeData> mime(payload.toMimeData());
        PaletteIcon entry(grid().profile().paletteEntry, QString(), payload.displayText, payload.displayText,
                          nullptr);
        QCOMPARE(grid().handleDrop(mime.get(), QPoint(200, 100), &entry, Qt::CopyAction).accepted, placed);
        if (placed)
            QCOMPARE(grid().icons().last()->position(), QPoint(15, 5));
    }

    void packageEntriesReadBack()
    {
        // An import, a link, an entry the dock of other models would take, on
        // a screen past the count, and a search bar the catalogue does not offer.
        QVERIFY(QDir().mkpath(QStringLiteral("config")));
        QVERIFY(QImage(40, 40, QImage::Format_ARGB32).save(QStringLiteral("config/Portal.png")));
        // Makes org.tetris and its class known to the grid, so the imported favorite reads back as
        // an icon named Tetris.
        grid().addCatalogueEntry(QStringLiteral("Tetris"), QStringLiteral("org.tetris"),
                                 QStringLiteral("org.tetris.Main"));
        writeFile(QStringLiteral("tmp/layout_config.xml"),
                  "<favorites>"
                  "<favorite launcher:packageName=\"org.tetris\" launcher:className=\"org.tetris.Main\" "
                  "launcher:screen=\"1\" launcher:x=\"0\" launcher:y=\"0\"/>"
                  "<linkwidget launcher:uri=\"http://portal.example\" launcher:title=\"@string/Portal\" "
                  "launcher:screen=\"1\" launcher:x=\"2\" launcher:y=\"0\" launcher:container=\"-100\"/>"
                  "<favorite launcher:packageName=\"com.android.contacts\" "
                  "launcher:className=\"com.android.contacts.activities.EnterChoiceActivity\" "
                  "launcher:container=\"-101\" launcher:screen=\"5\" launcher:x=\"4\" launcher:y=\"2\"/>"
                  "<search launcher:screen=\"1\" launcher:x=\"4\" launcher:y=\"0\"/>"
                  "</favorites>");
        QSignalSpy counted(&grid(), &HomeScreenGrid::screenCountChanged);
        QVERIFY(grid().readFavorites(QStringLiteral("tmp/layout_config.xml")));
        QCOMPARE(grid().icons().size(), 4);
        // Contacts stands at launcher:screen 5, past the four default screens. Because icon
        // screens count one lower, that needs grid screen 6, so the count grows to 6.
        QCOMPARE(grid().screenCount(), 6);
        QCOMPARE(pageList().screenCount(), 6);
        QCOMPARE(counted.last().at(0).toInt(), 6);
        HomeScreenIcon* contacts = iconsNamed(grid(), QStringLiteral("Contacts")).value(0);
        QVERIFY(contacts);
        QCOMPARE(contacts->screen(), 5);
        // The import keeps its picture, so its cell stays taken.
        HomeScreenIcon* tetris = iconsNamed(grid(), QStringLiteral("Tetris")).value(0);
        QVERIFY(tetris);
        QCOMPARE(tetris->pixmapSize(), QSize(72, 72));
        grid().singleScreenSelected(2);
        // Tetris is on icon screen 1, so grid screen 2 is shown before asking which cells it
        // covers.
        QCOMPARE(grid().occupiedCells({tetris}), QList<QPoint>{QPoint(15, 5)});

        QVERIFY(grid().writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        const QByteArray written = readFile(QStringLiteral("tmp/layout_config.xml"));
        // The dock container -101 of the Contacts entry is not written back; Contacts stays a
        // plain screen entry.
        QVERIFY(!written.contains("-101"));
        QVERIFY(written.contains("launcher:uri=\"http://portal.example\""));
        // Writing adds spans that were missing from the input: 1x2 for the Tetris import and 4x1
        // for the search bar.
        QVERIFY(written.contains("launcher:className=\"org.tetris.Main\" launcher:spanX=\"1\" "
                                 "launcher:spanY=\"2\" launcher:screen=\"1\" launcher:x=\"0\""));
        QVERIFY(written.contains("<search launcher:spanX=\"4\" launcher:spanY=\"1\" launcher:screen=\"1\" "
                                 "launcher:x=\"4\" launcher:y=\"0\"/>"));
        // Reading the written file again gives the same four icons, so the added spans and dropped
        // container read back cleanly.
        QVERIFY(grid().readFavorites(QStringLiteral("tmp/layout_config.xml")));
        QCOMPARE(grid().icons().size(), 4);
    }

    // The palette opens on icon page 1. Pressing the bench button for the kind already shown keeps
    // its current page. Switching to the other kind restarts that kind on page 1: after icons were
    // on page 3, they come back on page 1.
    void benchAlreadyShownKeepsItsPage()
    {
        PaletteWidget& palette = *m_editor->dragWidget;
        PaletteBenchBar& bar = *m_editor->panelWidget;
        palette.rightArrowClick_Slot();
        palette.rightArrowClick_Slot();
        QCOMPARE(palette.iconPage(), 3);
        bar.addIconButton()->click();
        QVERIFY(palette.iconsShown());
        QCOMPARE(palette.iconPage(), 3);
        bar.addWidgetButton()->click();
        QVERIFY(palette.appletsShown());
        QCOMPARE(palette.appletPage(), 1);
        palette.rightArrowClick_Slot();
        bar.addWidgetButton()->click();
        QCOMPARE(palette.appletPage(), 2);
        bar.addIconButton()->click();
        QVERIFY(palette.iconsShown());
        QCOMPARE(palette.iconPage(), 1);
    }

    void layoutFileNameFromThePackage_data()
    {
        QTest::addColumn<QString>("former");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain name") << "former_layout.xml"
                                    << "tmp/former_layout.xml";
        QTest::newRow("outside the working tree") << "../outside.xml"
                                                  << "tmp/layout_config.xml";
    }
    // Saves the fresh page's layout of 21 icons, moves it aside, then copies it to the file the
    // package name should resolve to. A plain name resolves inside tmp, while a path leaving tmp
    // falls back to layout_config.xml.
    void layoutFileNameFromThePackage()
    {
        QFETCH(QString, former);
        QFETCH(QString, file);
        Halvic::Halvic_LayoutSetting page(tmpDir + QStringLiteral("/layout_config.xml"),
                                          QStringLiteral("Layout Setting"));
        // widget() is called first, so the editor exists before saving and before screenLayout is
        // read.
        page.widget();
        QVERIFY(page.saveResult());
        QFile::rename(QStringLiteral("tmp/layout_config.xml"), QStringLiteral("tmp/saved.xml"));
        QFile::copy(QStringLiteral("tmp/saved.xml"), file);
        Halvic_layoutConfigFile = former;
        page.readFormerConfigFile();
        // Reading consumes the package name, so the global is empty afterwards.
        QVERIFY(Halvic_layoutConfigFile.isEmpty());
        QCOMPARE(page.screenLayout->dropWidget->icons().size(), 21);
        QFile::remove(file);
        // The file is removed, so the save must recreate the same file and never write outside.xml
        // into the working directory.
        QVERIFY(page.saveResult());
        QVERIFY(QFile::exists(file));
        QVERIFY(!QFile::exists(QStringLiteral("outside.xml")));
    }
};

VC_TEST_MAIN(TestHalvicLayout)
#include "tst_HalvicLayout.moc"
