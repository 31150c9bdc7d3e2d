// Each product's home-screen grid editor with the product's own catalogue:
// names, captions and applet pictures, the home-screen picture, cell
// arithmetic, the placed icons, placement, moves and deletions, the screens
// and the home screen, the dock (drop slots, repeats, restore zones, drag
// feedback, what it writes) and the soft-key type, and imported
// applications. A row of each table is one
// product (LayoutProducts.h); what the grid reads and writes is in
// tst_LayoutFilesProducts.

#include "AppletCaption.h"
#include "GridGeometry.h"
#include "LayoutProducts.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDomDocument>
#include <QSignalSpy>

using Placements = QVector<QPair<QString, QPoint>>;
// Placements is a list of (name, top-left) pairs that placement() drops before the drop under
// test. The alias keeps the template's comma out of the macro argument, where the preprocessor
// would split it. The declaration lets QTest keep the type in a data column and QFETCH read it
// back.
Q_DECLARE_METATYPE(Placements)
using PinnedSizes = QMap<QString, QSize>;
// PinnedSizes maps a resource path to the pixel size its picture must have. Like Placements, it is
// declared so that appletPicturesCoverTheirCells_data can carry it in a column.
Q_DECLARE_METATYPE(PinnedSizes)

namespace {

// The names a new grid shows in its four dock slots, left to right. newEditor and
// dockRefusesARepeat compare every slot with this list, so a change to a product's default dock
// needs the same change here.
const QStringList kDefaultDock{"Phone", "Voice Mail", "Call History", "Contacts"};

// The grid of the current row's product, an empty screen shown.
std::unique_ptr<HomeScreenGrid> newGrid()
{
    // QFETCH reads the current data row, so this helper only works inside a test function whose
    // table has a "product" column. newEditor's rows show what it returns: four screens, current
    // screen 1, home screen 2, no icons and a saved state.
    QFETCH(QString, product);
    auto grid = layoutProduct(product).newGrid();
    showEmptyScreen(*grid);
    return grid;
}

const LayoutProfile& rowProfile()
{
    // Same rule as newGrid, but no grid is built. Tests that only need the row's profile numbers
    // or resource paths call this instead.
    QFETCH(QString, product);
    return layoutProduct(product).profile();
}

void writeLayout(HomeScreenGrid& grid)
{
    // QVERIFY in a void helper returns from the helper only. A failed write marks the test failed,
    // but the caller keeps running. Every test writes the same path, so each write replaces the
    // last. isSaved() is true after it, and the later checks of unsaved edits start from that.
    QVERIFY(grid.writeFavorites(QStringLiteral("tmp/layout_config.xml")));
}

} // namespace

// Each private slot named X_data fills a table, and X runs once per row. m_prompt records every
// message the grid shows (kind, title, text) and answers questions from its answers queue. Tests
// read shown and texts() to check warnings, and call clear() to forget messages caused by their
// own setup.
class TestDropLayoutProducts : public QObject
{
    Q_OBJECT

    ScriptedPrompt m_prompt;

private slots:
    // Runs before every data row, so each row starts from an empty working tree, and the prompt is
    // passed in fresh for that row.
    void init() { startFromEmptyWorkingTree(m_prompt); }

    void nameTablesFromTheCatalogue_data()
    {
        // Adds the "product" column that newGrid and rowProfile fetch. Every table in this class
        // starts with it.
        addProductColumn();
        QTest::addColumn<QString>("kinds"); // of the records in order: f a favorite, a an appwidget
        QTest::addColumn<QStringList>("dockNamesNotInCatalogue");
        QTest::addColumn<QStringList>("firstItemClassApplet");
        QTest::addColumn<QStringList>("sharedClasses"); // an application's and the applet it carries
        // Builds the expected kind string, all favorites then all applets. For example, kinds(28,
        // 17) is 28 'f' followed by 17 'a', 45 records in all.
        const auto kinds = [](int items, int applets) {
            return QString(items, QLatin1Char('f')) + QString(applets, QLatin1Char('a'));
        };
        // The first record's name and class, then the name of the first applet in the catalogue.
        // The fenzic and esquin rows share these three values.
        const QStringList settings{"Settings", "com.android.settings.Settings", "MPK(6X1) applet"};
        QTest::newRow("fenzic") << "fenzic" << kinds(28, 17) << QStringList() << settings << QStringList();
        // Esquin's dock has a Voice Mail slot whose name the catalogue lacks. The dock loop below
        // skips that slot and requires that it is missing.
        QTest::newRow("esquin") << "esquin" << kinds(26, 15) << QStringList{"Voice Mail"} << settings
                                << QStringList();
        // Halvic's first record is its phone application, and its first applet is the 5x3 account
        // applet.
        QTest::newRow("halvic") << "halvic" << kinds(20, 12) << QStringList()
                                << QStringList{"Phone", "com.ruzevi.module.phone.DialMainActivity",
                                               "Account name (5x3) applet"}
                                << QStringList();
        // No applet: the third value is not looked at.
        QTest::newRow("gorvid") << "gorvid" << kinds(16, 0) << QStringList()
                                << QStringList{"Call", "com.ruzevi.module.phone.PhoneActivity", QString()}
                                << QStringList();
        // An application's applet right after it (settings, Music,
        // QuickSearchBox, calendar, alarmclock), the four applets last; the
        // search applet has no class of its own.
        const QString delmor = QStringLiteral("fa"
                                              "ffffffff"
                                              "fa"
                                              "f"
                                              "fa"
                                              "fffff"
                                              "fa"
                                              "f"
                                              "fa"
                                              "aaaa");
        // Counting the string gives 29 records, 20 favorites and 9 applets. With one class shared
        // by an application and its applet, the test expects 28 distinct classes.
        QTest::newRow("delmor") << "delmor" << delmor << QStringList()
                                << QStringList{"settings", "com.android.settings.Settings", "settings_applet"}
                                << QStringList{"com.android.quicksearchbox.SearchActivity"};
    }
    void nameTablesFromTheCatalogue()
    {
        QFETCH(QString, kinds);
        QFETCH(QStringList, dockNamesNotInCatalogue);
        QFETCH(QStringList, firstItemClassApplet);
        QFETCH(QStringList, sharedClasses);
        const auto grid = newGrid();
        // The catalogue must be read while the grid is built. Every later check here reads records
        // straight from it.
        QVERIFY(grid->isCatalogueLoaded());
        const auto& r = grid->catalogue().records();
        QString read;
        for (const auto& record : r)
            read += record.kind == QLatin1String("favorite") ? QLatin1Char('f') : QLatin1Char('a');
        QCOMPARE(read, kinds);
        // The first record is checked by name and by class, the class being what the favorites
        // file writes.
        QCOMPARE(r.at(0).name, firstItemClassApplet.at(0));
        QCOMPARE(r.at(0).className, firstItemClassApplet.at(1));
        // Only rows with an applet check its name. indexOf finds the first 'a', which is index 28
        // for fenzic and index 1 for delmor, and that record's name must be the row's third value.
        if (kinds.contains(QLatin1Char('a')))
            QCOMPARE(r.at(kinds.indexOf(QLatin1Char('a'))).name, firstItemClassApplet.at(2));
        // The reader finds entries by class: every class names one entry, but
        // for the application and applet that share one, which the reader
        // tells apart by the element.
        QSet<QString> classes;
        for (const auto& record : r)
            classes.insert(record.className);
        // Each shared class counts once for two records, and any other repeated class makes the
        // sizes differ. For delmor, 29 records minus one shared class gives 28.
        QCOMPARE(classes.size(), r.size() - sharedClasses.size());
        for (const QString& shared : sharedClasses) {
            // firstIndexOfClass must land on the application, as the kind check shows.
            // lastIndexOfClass must be exactly one further on, so the applet directly follows the
            // application that shares its class.
            const int application = grid->catalogue().firstIndexOfClass(shared);
            QCOMPARE(r.at(application).kind, QStringLiteral("favorite"));
            QCOMPARE(grid->catalogue().lastIndexOfClass(shared), application + 1);
            QCOMPARE(r.at(application + 1).kind, QStringLiteral("appwidget"));
        }
        // What the dock writes for its slots' own applications is what the catalogue says.
        for (const LayoutDockSlot& slot : grid->profile().dockSlots) {
            const int i = grid->catalogue().indexOfName(slot.name);
            // A slot name missing from the catalogue must be listed in the row, and every listed
            // name must indeed be missing. For slots that are found, the package and class the
            // dock writes must equal the catalogue record's.
            QCOMPARE(i < 0, dockNamesNotInCatalogue.contains(slot.name));
            if (i < 0)
                continue;
            QCOMPARE(r.at(i).packageName, slot.packageName);
            QCOMPARE(r.at(i).className, slot.className);
        }
    }

    void captions_data()
    {
        addProductColumn();
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // Every product shows a name it has no caption for, such as an imported Tetris, unchanged.
        for (const LayoutProduct& p : layoutProducts())
            QTest::addRow("%s imported application", qPrintable(p.name)) << p.name << "Tetris"
                                                                         << "Tetris";
        // The caption tables these products share.
        for (const char* n : {"fenzic", "esquin", "halvic", "gorvid"}) {
            // For these four products the tables keep an own name as it is, turn VtMessage into
            // SMS, drop the trailing " applet", and keep the older QuickSearchBox form.
            QTest::addRow("%s own caption", n) << n << "Call History"
                                               << "Call History";
            QTest::addRow("%s SMS", n) << n << "VtMessage"
                                       << "SMS";
            QTest::addRow("%s applet", n) << n << "Calendar applet"
                                          << "Calendar";
            QTest::addRow("%s older catalogue form", n) << n << "QuickSearchBox"
                                                        << "QuickSearchBox";
        }
        // The MPK and Account captions give the applet's size in cells.
        QTest::newRow("fenzic cells in the caption") << "fenzic"
                                                     << "MPK(6X1) applet"
                                                     << "MPK(4X4)";
        // The fenzic captions agree with the drag pictures pinned in
        // appletPicturesCoverTheirCells_data. Over 90 x 61 cells, MPK(6X1)'s 321 x 220 rounds up
        // to 4 x 4, and Account(4X1)'s 320 x 120 to 4 x 2.
        QTest::newRow("fenzic account") << "fenzic"
                                        << "Account(4X1) applet"
                                        << "Account(4X2)";
        QTest::newRow("fenzic fixed account") << "fenzic"
                                              << "Account(Fixed) applet"
                                              << "Account(Fixed)";
        // Esquin's MPK picture of 420 x 178 over 95 x 65 cells rounds up to 5 x 3, and that is the
        // size the caption shows.
        QTest::newRow("esquin cells in the caption") << "esquin"
                                                     << "MPK(6X1) applet"
                                                     << "MPK(5X3)";
        QTest::newRow("esquin account") << "esquin"
                                        << "Account(4X1) applet"
                                        << "Account(5X2)";
        // Halvic captions only lose the " applet" ending, since the catalogue's names already give
        // the right cells.
        QTest::newRow("halvic cells in the caption") << "halvic"
                                                     << "MPK (2x3) applet"
                                                     << "MPK (2x3)";
        QTest::newRow("halvic account") << "halvic"
                                        << "Account name (5x2) applet"
                                        << "Account name (5x2)";
        QTest::newRow("halvic call history") << "halvic"
                                             << "CallHistory"
                                             << "CallHistory";
        // Gorvid has Esquin's cell size and an MPK picture of 420 x 178, hence the same MPK(5X3).
        QTest::newRow("gorvid cells in the caption") << "gorvid"
                                                     << "MPK(6X1) applet"
                                                     << "MPK(5X3)";
        // Names of the catalogue that no table captions show as they are.
        QTest::newRow("gorvid call history") << "gorvid"
                                             << "CallHistory"
                                             << "CallHistory";
        // The lookup is by exact name, so a catalogue name in a letter case the tables do not hold
        // is shown unchanged.
        QTest::newRow("gorvid market in other letter case") << "gorvid"
                                                            << "VT market"
                                                            << "VT market";
        // Delmor's catalogue names are keys of its own tables.
        const struct
        {
            const char* name;
            const char* caption;
        } delmor[] = {{"callhistory", "Call History"},
                      {"Phone", "Call"},
                      {"calendar", "Calendar"},
                      {"QuickSearchBox", "Search"},
                      {"Calendar_applet", "Calendar"},
                      {"RunningAppWidget_applet", "RunningApp_applet"},
                      {"Weather_applet", "Weather_applet"},
                      {"Call History", "Call History"},
                      {"Calendar applet", "Calendar applet"}};
        // Delmor's rows show its tables are keyed by exact catalogue name. "callhistory" maps but
        // "Call History" does not. "Calendar_applet" gives "Calendar", while "Calendar applet"
        // with a space stays as it is. Applet names keep or change their "_applet" ending only as
        // the table says, not by one general rule.
        for (const auto& c : delmor)
            QTest::addRow("delmor %s", c.name) << "delmor" << c.name << c.caption;
    }
    void captions()
    {
        QFETCH(QString, name);
        const auto grid = newGrid();
        // displayTitle is looked up on a grid of the row's product, so the same name can give
        // different captions on different rows.
        QTEST(grid->displayTitle(name), "caption");
    }

    void appletPicturesCoverTheirCells_data()
    {
        addProductColumn();
        QTest::addColumn<int>("applets");
        QTest::addColumn<bool>("spansAsCatalogue"); // the pictures were drawn to the catalogue's cells
        QTest::addColumn<PinnedSizes>("pinned");    // resource -> size
        const QString f = QStringLiteral(":/menuicon/Fenzic_");
        // Fenzic's pictures were not drawn to the catalogue's cells. For example, MPK(6X1) at 321
        // x 220 covers 4 x 4, so the span comparison is skipped. Its 17 applets match kinds(28,
        // 17).
        QTest::newRow("fenzic") << "fenzic" << 17 << false
                                << PinnedSizes{{f + "MPK(4X1)_applet_drag.png", {245, 240}},
                                               {f + "MPK(2X1)_applet_drag.png", {158, 222}},
                                               {f + "MPK(6X1)_applet_drag.png", {321, 220}},
                                               {f + "DigitalClock_applet_drag.png", {250, 110}},
                                               {f + "AnalogClock_applet_drag.png", {74, 110}},
                                               {f + "Calendar_applet_drag.png", {154, 164}},
                                               {f + "Music_applet_drag.png", {160, 40}},
                                               {f + "SystemSettings(5X1)_applet_drag.png", {243, 48}},
                                               {f + "SystemSettings(3X1)_applet_drag.png", {145, 47}},
                                               {f + "RSSNews_applet_drag.png", {240, 175}},
                                               {f + "PhoneWidget_applet_drag.png", {480, 240}},
                                               {f + "Bookmarks(2X2)_applet_drag.png", {160, 110}},
                                               {f + "WeatherForecast_applet_drag.png", {241, 175}},
                                               {f + "Account(6X1)_applet_drag.png", {323, 167}},
                                               {f + "Account(4X1)_applet_drag.png", {320, 120}},
                                               {f + "Account(2X1)_applet_drag.png", {158, 115}},
                                               {f + "Account(Fixed)_applet_drag.png", {158, 221}},
                                               {f + "Account(2X1)_applet.png", {178, 130}},
                                               {f + "Call History.png", {72, 72}},
                                               {f + "ThirdApp.png", {72, 72}}};
        // Esquin's 15 applets match kinds(26, 15). Only the picture the placement rows rely on and
        // the third-party icon are pinned.
        QTest::newRow("esquin") << "esquin" << 15 << true
                                << PinnedSizes{{":/menuicon/Esquin_MPK(6X1)_applet_drag.png", {420, 178}},
                                               {":/menuicon/Esquin_ThirdApp.png", {72, 72}}};
        const QString h = QStringLiteral(":/menuicon/Halvic_");
        // 428 x 180 over 95 x 65 cells gives 5 x 3, the largest applet. 250 x 180 gives 3 x 3. The
        // 12 applets match kinds(20, 12).
        QTest::newRow("halvic") << "halvic" << 12 << true
                                << PinnedSizes{{h + "Account_name_(5x3)_applet_drag.png", {428, 180}},
                                               {h + "Weather_Forecast_(3x3)_applet_drag.png", {250, 180}},
                                               {h + "File Manager.png", {72, 72}},
                                               {h + "ThirdApp.png", {72, 72}}};
        // The catalogue has no applet; the pictures are there for one that has.
        const QString g = QStringLiteral(":/menuicon/Gorvid_");
        QTest::newRow("gorvid") << "gorvid" << 0 << false
                                << PinnedSizes{{g + "MPK(6X1)_applet_drag.png", {420, 178}},
                                               {g + "Account(6X1)_applet_drag.png", {429, 180}},
                                               {g + "SystemSettings(5X1)_applet_drag.png", {249, 55}},
                                               {g + "Voice Mail.png", {72, 72}},
                                               {g + "ThirdApp.png", {72, 72}}};
        // 80 k - 32 by 72 k - 24 for k cells, also the applets the
        // catalogue's applications carry.
        const QString d = QStringLiteral(":/menuicon/Delmor_");
        // With the formula above, Account at 368 x 192 is k = 5 by k = 3. QuickSearchBox at 288 x
        // 48 is 4 by 1, and alarmclock at 128 x 192 is 2 by 3. Four applets stand alone in the
        // catalogue, and these pictures also cover the applets the applications carry.
        QTest::newRow("delmor") << "delmor" << 4 << true
                                << PinnedSizes{{d + "Account_applet_drag.png", {368, 192}},
                                               {d + "RunningAppWidget_applet_drag.png", {128, 48}},
                                               {d + "settings_applet_drag.png", {128, 48}},
                                               {d + "Music_applet_drag.png", {368, 48}},
                                               {d + "QuickSearchBox_applet_drag.png", {288, 48}},
                                               {d + "Calendar_applet_drag.png", {208, 192}},
                                               {d + "alarmclock_applet_drag.png", {128, 192}},
                                               {d + "ThirdApp.png", {72, 72}}};
    }
    void appletPicturesCoverTheirCells()
    {
        // The drag picture decides how many cells an applet covers and what
        // the favorites file says; every one fits on a screen.
        QFETCH(bool, spansAsCatalogue);
        QFETCH(PinnedSizes, pinned);
        const LayoutProfile& p = rowProfile();
        // The catalogue resource is parsed here directly rather than through a grid, so the spans
        // are compared with the raw attribute values.
        QFile file(p.catalogueResource);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument doc;
        QVERIFY(doc.setContent(&file));
        int applets = 0;
        // Walks only the root's direct "applet" children, in document order. Each one found counts
        // toward the applet total.
        for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("applet")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("applet"))) {
            const QString name = e.attribute(QStringLiteral("func-name"));
            // A missing or unreadable drag picture has an empty size, and the failure names the
            // applet.
            const QSize size = dragPicture(p, name).size();
            QVERIFY2(!size.isEmpty(), qPrintable(name));
            // Only for products whose pictures follow the catalogue. The cell arithmetic applied
            // to the picture's width and height must give the catalogue's applet-width and
            // applet-height.
            if (spansAsCatalogue) {
                QCOMPARE(GridGeometry::spanX(p, size.width()),
                         e.attribute(QStringLiteral("applet-width")).toInt());
                QCOMPARE(GridGeometry::spanY(p, size.height()),
                         e.attribute(QStringLiteral("applet-height")).toInt());
            }
            // The picture must fit between the first cell's left and top edges and the placement
            // limits, so every applet has at least the first cell as a possible origin.
            QVERIFY(size.width() <= p.placeMaxRight - p.cellOrigin.x());
            QVERIFY(size.height() <= p.placeMaxBottom - p.cellOrigin.y());
            ++applets;
        }
        // The count must equal the row's applet total, which is also the number of 'a' records in
        // nameTablesFromTheCatalogue.
        QTEST(applets, "applets");
        // A missing resource loads as a null pixmap of size 0 x 0 and fails the compare, so the
        // pinned names also guard that the files exist.
        for (auto it = pinned.cbegin(); it != pinned.cend(); ++it)
            QCOMPARE(QPixmap(it.key()).size(), it.value());
    }

    // The home screen is drawn to the grid's own size, so that the cells it
    // shows are where items snap; one scaled from another grid is not.
    void homeScreenPictureIsTheGridsOwn_data() { addProductRows(); }
    void homeScreenPictureIsTheGridsOwn()
    {
        const LayoutProfile& p = rowProfile();
        // Exact equality: a background of any other size would be scaled, and its drawn cells
        // would no longer sit where items snap.
        QCOMPARE(QPixmap(p.gridBackground).size(), p.gridSize);
    }

    // Where a placed application is larger than the room its cell leaves,
    // the cell's frame on the home screen lies under its picture: beside a
    // placed icon no edge of it shows.
    void placedIconHidesItsCellFrame_data()
    {
        addProductColumn();
        for (const LayoutProduct& product : layoutProducts()) {
            const LayoutProfile& p = product.profile();
            // The width left to the last column, from its left edge to placeMaxRight. Only
            // products whose placed application picture is wider than that get a row.
            const int roomRight = p.placeMaxRight - p.cellOrigin.x() - (p.columns - 1) * p.cellSize.width();
            if (roomRight < p.placedIcon.appSize.width())
                QTest::newRow(qPrintable(product.name)) << product.name;
        }
    }
    void placedIconHidesItsCellFrame()
    {
        const LayoutProfile& p = rowProfile();
        // Converting to ARGB32 makes pixel() return comparable QRgb values whatever format the
        // resource file uses.
        const QImage screen = QImage(p.gridBackground).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!screen.isNull());
        const QRect picture = p.placedIcon.appPicture;
        // Visits every cell origin as cellOrigin plus column and row times the cell size, in the
        // same pitch the cell arithmetic uses.
        for (int c = 0; c < p.columns; ++c) {
            for (int r = 0; r < p.rows; ++r) {
                const QPoint origin(p.cellOrigin.x() + c * p.cellSize.width(),
                                    p.cellOrigin.y() + r * p.cellSize.height());
                // The backdrop runs from top to bottom: a row left of the
                // picture is one colour unless a frame crosses it.
                for (int y = origin.y(); y < origin.y() + picture.bottom(); ++y) {
                    // For each pixel row down to the picture's bottom, every pixel from the cell's
                    // left edge up to the picture's left must match the edge pixel of that row. A
                    // frame line there would break the run.
                    for (int x = origin.x(); x < origin.x() + picture.left(); ++x)
                        QVERIFY2(screen.pixel(x, y) == screen.pixel(origin.x(), y),
                                 qPrintable(QStringLiteral("cell %1,%2 at %3,%4").arg(c).arg(r).arg(x).arg(y)));
                }
            }
        }
    }

    void cellArithmetic_data()
    {
        addProductColumn();
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // spanX rounds a width up to whole 95-pixel cells: 95 gives 1, 96 gives 2, 475 gives 5.
        // 476 would need 6 of the 5 columns and gives "1".
        QTest::newRow("esquin span x 95") << "esquin"
                                          << "spanX" << 95 << "1";
        QTest::newRow("esquin span x 96") << "esquin"
                                          << "spanX" << 96 << "2";
        QTest::newRow("esquin span x 190") << "esquin"
                                           << "spanX" << 190 << "2";
        QTest::newRow("esquin span x 475") << "esquin"
                                           << "spanX" << 475 << "5";
        QTest::newRow("esquin span x 476") << "esquin"
                                           << "spanX" << 476 << "1";
        // spanY does the same with 65-pixel rows: 130 gives 2, 131 gives 3, and 196, past three
        // rows, gives "1".
        QTest::newRow("esquin span y 130") << "esquin"
                                           << "spanY" << 130 << "2";
        QTest::newRow("esquin span y 131") << "esquin"
                                           << "spanY" << 131 << "3";
        QTest::newRow("esquin span y 195") << "esquin"
                                           << "spanY" << 195 << "3";
        QTest::newRow("esquin span y 196") << "esquin"
                                           << "spanY" << 196 << "1";
        // A column is (x - 15) / 95, so 395 gives 4. A row is (y - 5) / 65, so 135 gives 2.
        QTest::newRow("esquin column 395") << "esquin"
                                           << "column" << 395 << "4";
        QTest::newRow("esquin row 135") << "esquin"
                                        << "row" << 135 << "2";
        // Fenzic has 6 x 4 cells of 90 x 61 from (16,2). 91 gives 2. 541 is past 6 x 90 = 540 and
        // gives 1. 244 is exactly 4 x 61. Column (466 - 16) / 90 is 5, and row (185 - 2) / 61 is
        // 3.
        QTest::newRow("fenzic span x 91") << "fenzic"
                                          << "spanX" << 91 << "2";
        QTest::newRow("fenzic span x 541") << "fenzic"
                                           << "spanX" << 541 << "1";
        QTest::newRow("fenzic span y 244") << "fenzic"
                                           << "spanY" << 244 << "4";
        QTest::newRow("fenzic span y 245") << "fenzic"
                                           << "spanY" << 245 << "1";
        QTest::newRow("fenzic column 466") << "fenzic"
                                           << "column" << 466 << "5";
        QTest::newRow("fenzic row 185") << "fenzic"
                                        << "row" << 185 << "3";
        // Halvic: 5 x 3 cells of 95 x 65 from (15,5), as Esquin's.
        const struct
        {
            const char* what;
            int value;
            const char* text;
        } halvic[] = {{"spanX", 95, "1"},  {"spanX", 96, "2"},  {"spanX", 475, "5"}, {"spanX", 476, "1"},
                      {"spanX", 0, "1"},   {"spanY", 65, "1"},  {"spanY", 66, "2"},  {"spanY", 195, "3"},
                      {"spanY", 196, "1"}, {"column", 15, "0"}, {"column", 14, "0"}, {"column", 395, "4"},
                      {"row", 135, "2"}};
        // Halvic and gorvid get the same rows because both use Esquin's cell size. A width of 0
        // still gives one cell, and x 14, left of the origin at 15, still gives column 0.
        for (const char* product : {"halvic", "gorvid"}) {
            for (const auto& c : halvic)
                QTest::addRow("%s %s %d", product, c.what, c.value) << product << c.what << c.value << c.text;
        }
        // Delmor: 5 x 3 cells of 80 x 72 from (56,0).
        const struct
        {
            const char* what;
            int value;
            const char* text;
        } delmor[] = {{"spanX", 48, "1"},  {"spanX", 81, "2"},   {"spanX", 128, "2"},  {"spanX", 368, "5"},
                      {"spanX", 399, "5"}, {"spanX", 400, "1"},  {"spanX", 0, "1"},    {"spanY", 48, "1"},
                      {"spanY", 73, "2"},  {"spanY", 192, "3"},  {"spanY", 215, "3"},  {"spanY", 216, "1"},
                      {"column", 56, "0"}, {"column", 135, "0"}, {"column", 136, "1"}, {"column", 376, "4"},
                      {"row", 0, "0"},     {"row", 143, "1"},    {"row", 144, "2"}};
        // Delmor's expected values follow width / 80 + 1 in integer division rather than rounding
        // up. 81 and 128 give 2, and 399 gives 5. 400 gives 6, past five columns, so 1. Heights
        // work the same: 215 gives 3, 216 gives 1. Column (135 - 56) / 80 is 0, (136 - 56) / 80 is
        // 1, and row 143 / 72 is 1.
        for (const auto& c : delmor)
            QTest::addRow("delmor %s %d", c.what, c.value) << "delmor" << c.what << c.value << c.text;
    }
    void cellArithmetic()
    {
        QFETCH(QString, what);
        QFETCH(int, value);
        const auto grid = newGrid();
        // The "what" column picks the method. Any value other than spanX, spanY or column goes to
        // cellRowText. Results are compared as text.
        const QString text = what == QLatin1String("spanX")    ? grid->spanXText(value)
                             : what == QLatin1String("spanY")  ? grid->spanYText(value)
                             : what == QLatin1String("column") ? grid->cellColumnText(value)
                                                               : grid->cellRowText(value);
        QTEST(text, "text");
    }

    void newEditor_data()
    {
        addProductColumn();
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("cells");
        QTest::addColumn<QPoint>("firstCell");
        QTest::addColumn<QPoint>("secondCell");
        QTest::addColumn<QPoint>("lastCell");
        QTest::addColumn<QRect>("firstDockKey"); // invalid: no dock
        QTest::addColumn<QRect>("homeKey");
        QTest::addColumn<QRect>("dockBar");
        // Esquin's second cell (15,70) lies under the first, so its cells are listed column by
        // column. The 34 x 34 dock keys sit at y 208, inside the bar that runs from y 200 down to
        // 249.
        QTest::newRow("esquin") << "esquin" << QSize(480, 250) << 15 << QPoint(15, 5) << QPoint(15, 70)
                                << QPoint(395, 135) << QRect(103, 208, 34, 34) << QRect(223, 208, 34, 34)
                                << QRect(0, 200, 480, 50);
        // Fenzic has 24 = 6 x 4 cells, also listed column by column. Its bar runs from y 246 to
        // 293, and its keys start at y 253.
        QTest::newRow("fenzic") << "fenzic" << QSize(542, 294) << 24 << QPoint(16, 2) << QPoint(16, 63)
                                << QPoint(466, 185) << QRect(114, 253, 34, 34) << QRect(254, 253, 34, 34)
                                << QRect(0, 246, 542, 48);
        // Cells in row order; nothing below them.
        QTest::newRow("delmor") << "delmor" << QSize(480, 240) << 15 << QPoint(56, 0) << QPoint(136, 0)
                                << QPoint(376, 144) << QRect() << QRect() << QRect();
    }
    void newEditor()
    {
        QFETCH(int, cells);
        QFETCH(QRect, firstDockKey);
        const auto grid = newGrid();
        QTEST(grid->size(), "size");
        QCOMPARE(grid->cellPoints().size(), cells);
        QTEST(grid->cellPoints().first(), "firstCell");
        QTEST(grid->cellPoints().at(1), "secondCell");
        QTEST(grid->cellPoints().last(), "lastCell");
        // Every product starts with four screens, home screen 2 and current screen 1.
        // currentScreen() counts from 1, while an icon's screen() counts from 0, as placement
        // shows.
        QCOMPARE(grid->screenCount(), 4);
        QCOMPARE(grid->homeScreen(), 2);
        QCOMPARE(grid->currentScreen(), 1);
        QVERIFY(grid->isSaved());
        QVERIFY(grid->isCatalogueLoaded());
        QVERIFY(grid->icons().isEmpty());
        // An invalid first key means the product has no dock. Slot and home labels are null and
        // the bar has an empty geometry, and the test ends there.
        if (!firstDockKey.isValid()) {
            QVERIFY(!grid->dockSlotLabel(0));
            QVERIFY(!grid->homeLabel());
            QVERIFY(grid->navigationBar()->geometry().isEmpty());
            return;
        }
        QCOMPARE(grid->dockSlotLabel(0)->geometry(), firstDockKey);
        QTEST(grid->homeLabel()->geometry(), "homeKey");
        QTEST(grid->navigationBar()->geometry(), "dockBar");
        // The home button stands between the second and the third slot.
        QVERIFY(grid->dockSlotLabel(1)->x() < grid->homeLabel()->x());
        QVERIFY(grid->homeLabel()->x() < grid->dockSlotLabel(2)->x());
        // A new dock holds the default names in slot order, Voice Mail included, even where the
        // catalogue lacks it.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(grid->dockSlotName(i), kDefaultDock.at(i));
        // Only the last slot's tooltip is pinned here. The home key must have none.
        QCOMPARE(grid->dockSlotLabel(3)->toolTip(), QStringLiteral("Right-click restore default"));
        QVERIFY(grid->homeLabel()->toolTip().isEmpty());
    }

    void placedIconShapes_data()
    {
        addProductColumn();
        QTest::addColumn<QString>("applet");
        QTest::addColumn<QSize>("appletSize");
        QTest::addColumn<QRect>("appPicture"); // the application's frame ends at its caption
        QTest::addColumn<QRect>("appCaption");
        QTest::addColumn<bool>("drags");
        // The 40 x 40 picture is centred over the 75-wide caption: (75 - 40) / 2 rounds down to
        // 17. The application widget is 75 x 60, the caption's bottom 59 plus one.
        const QRect picture(17, 0, 40, 40);
        const QRect caption(0, 40, 75, 20);
        QTest::newRow("fenzic") << "fenzic"
                                << "DigitalClock applet" << QSize(250, 110) << picture << caption << true;
        QTest::newRow("esquin") << "esquin"
                                << "MPK(6X1) applet" << QSize(420, 178) << picture << caption << true;
        QTest::newRow("halvic") << "halvic"
                                << "MPK (4x3) applet" << QSize(340, 180) << picture << caption << true;
        QTest::newRow("gorvid") << "gorvid"
                                << "MPK(4X1) applet" << QSize(340, 180) << picture << caption << true;
        // Removed with a right press and dropped anew, never dragged.
        QTest::newRow("delmor") << "delmor"
                                << "Account_applet" << QSize(368, 192) << QRect(11, 0, 48, 48)
                                << QRect(0, 48, 70, 32) << false;
    }
    void placedIconShapes()
    {
        QFETCH(QString, product);
        QFETCH(QString, applet);
        QFETCH(QRect, appCaption);
        const LayoutProduct& described = layoutProduct(product);
        const LayoutProfile& p = described.profile();
        // The arguments are name, display text, kind and picture. The applet call below shows the
        // second one becomes the caption's text.
        const auto app =
            described.newPlacedIcon(QStringLiteral("Settings"), QStringLiteral("Settings"),
                                    QStringLiteral("favorite"), dragPicture(p, QStringLiteral("Settings")));
        // An application's size comes from its caption rect, not from the drag picture it was
        // given.
        QCOMPARE(app->size(), QSize(appCaption.width(), appCaption.bottom() + 1));
        QTEST(app->iconLabel()->geometry(), "appPicture");
        QCOMPARE(app->textLabel()->geometry(), appCaption);
        QTEST(app->drags(), "drags");
        QCOMPARE(app->toolTip(), QStringLiteral("Right click to delete"));
        const auto placed = described.newPlacedIcon(applet, QStringLiteral("Caption"),
                                                    QStringLiteral("appwidget"), dragPicture(p, applet));
        // An applet takes its drag picture's size, for example 420 x 178 for Esquin's MPK applet,
        // and has no text label. Its name shows only through caption().
        QTEST(placed->size(), "appletSize");
        QVERIFY(!placed->textLabel());
        QCOMPARE(placed->toolTip(), QStringLiteral("Right click to delete"));
        // The pictures carry no words: the name stands over the applet, in
        // the language of the moment, without the catalogues' "applet".
        const AppletCaption* caption = placed->caption();
        QVERIFY(caption && caption->isVisibleTo(placed.get()));
        QCOMPARE(caption->text(), QStringLiteral("Caption"));
        // The caption must lie within the applet's own rect, drawn over the picture rather than
        // beside it.
        QVERIFY(placed->rect().contains(caption->geometry()));
        // setDisplayText drops the "_applet" ending from what the caption shows. A text without
        // that ending, such as "Other", is both stored and shown as given.
        placed->setDisplayText(QStringLiteral("Weather_applet"));
        QCOMPARE(caption->text(), QStringLiteral("Weather"));
        placed->setDisplayText(QStringLiteral("Other"));
        QCOMPARE(placed->displayText(), QStringLiteral("Other"));
        QCOMPARE(caption->text(), QStringLiteral("Other"));
        QTEST(placed->drags(), "drags");
        // Only the lower-case word makes an applet.
        const auto capital = described.newPlacedIcon(QStringLiteral("Big Applet"), QString(),
                                                     QStringLiteral("favorite"), QPixmap(200, 100));
        // Despite a 200 x 100 picture, "Big Applet" with kind "favorite" gets the application's
        // size, 75 x 60 on most rows.
        QCOMPARE(capital->size(), app->size());
    }

    void placement_data()
    {
        addProductColumn();
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("pos"); // where it was released
        QTest::addColumn<QPoint>("hotSpot");
        QTest::addColumn<Placements>("before");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QSize>("picture"); // valid: dragged with a picture of this size
        const QString app = QStringLiteral("Gallery");
        const QString fourColumns = QStringLiteral("MPK(4X1) applet");
        // Released with the hot spot inside the picture: the top-left decides.
        const QPoint hot(10, 12);
        // Esquin: 5 x 3 cells of 95 x 65 from (15,5).
        QTest::newRow("esquin nearest cell") << "esquin" << app << QPoint(100, 60) + hot << hot
                                             << Placements() << true << QPoint(110, 70) << QSize();
        // Distances are summed as |dx| + |dy| from the top-left (60,40). (15,70) is 45 + 30 = 75,
        // (15,5) and (110,70) are 80, and (110,5) is 85.
        QTest::newRow("esquin 75 away wins over 80 and 85")
            << "esquin" << app << QPoint(60, 40) + hot << hot << Placements() << true << QPoint(15, 70)
            << QSize();
        // (15,5) is taken by the same application. The next free cells are (15,70) at 0 + 65 = 65
        // and (110,5) at 95 + 0, so (15,70) wins.
        QTest::newRow("esquin released on a taken cell")
            << "esquin" << app << QPoint(15, 5) + hot << hot << Placements{{app, {15, 5}}} << true
            << QPoint(15, 70) << QSize();
        // With the rest of the first column taken, (15,5) is 15 + 65 = 80 from (0,70), while
        // (110,70) is 110 away.
        QTest::newRow("esquin the only free cell")
            << "esquin" << app << QPoint(0, 70) + hot << hot
            << Placements{{fourColumns, {110, 5}}, {app, {15, 70}}, {app, {15, 135}}} << true << QPoint(15, 5)
            << QSize();
        // (15,5) and (15,135) are both 15 + 65 = 80 from (0,70). (15,135) comes later in the
        // column-by-column order and wins.
        QTest::newRow("esquin tie goes to the later cell")
            << "esquin" << app << QPoint(0, 70) + hot << hot
            << Placements{{fourColumns, {110, 5}}, {app, {15, 70}}} << true << QPoint(15, 135) << QSize();
        // Released at x 400, the three-column applet's origin moves left to 205, so its columns
        // 205, 300 and 395 stay on the screen.
        QTest::newRow("esquin 3 x 2 applet kept inside the screen")
            << "esquin" << QStringLiteral("DigitalClock applet") << QPoint(400, 5) + hot << hot
            << Placements() << true << QPoint(205, 5) << QSize();
        // Released at (300,100), the two-row applet takes origin (205,70), covering rows 70 and
        // 135. appletCoversItsCells checks exactly these six cells.
        QTest::newRow("esquin 3 x 2 applet above the dock")
            << "esquin" << QStringLiteral("DigitalClock applet") << QPoint(300, 100) + hot << hot
            << Placements() << true << QPoint(205, 70) << QSize();
        // The row expects the last cell (395,135) though other cells are free nearer. The
        // application is measured there at 60 x 60 rather than its picture's 72 x 72.
        QTest::newRow("esquin 72 x 72 counts as 60 x 60 in the last cell")
            << "esquin" << app << QPoint(100, 100) + hot << hot
            << Placements{{fourColumns, {15, 5}}, {app, {395, 5}}, {app, {395, 70}}} << true
            << QPoint(395, 135) << QSize();
        // Esquin's MPK(6X1) picture of 420 x 178 spans 5 x 3, the whole screen, so wherever it is
        // released only (15,5) can hold it.
        QTest::newRow("esquin five-column applet only in column 0")
            << "esquin" << QStringLiteral("MPK(6X1) applet") << QPoint(300, 100) + hot << hot << Placements()
            << true << QPoint(15, 5) << QSize();
        // One application in the last cell leaves no origin with 5 x 3 free cells, so the drop is
        // refused with the warning checked in placement().
        QTest::newRow("esquin no room for a five-column applet")
            << "esquin" << QStringLiteral("MPK(6X1) applet") << QPoint(15, 5) + hot << hot
            << Placements{{app, {395, 135}}} << false << QPoint() << QSize();
        // Fenzic: 6 x 4 cells of 90 x 61 from (16,2).
        QTest::newRow("fenzic exact cell") << "fenzic" << app << QPoint(196, 63) << QPoint() << Placements()
                                           << true << QPoint(196, 63) << QSize();
        // The hot spot (24,27) is taken from the release point (220,90), giving the top-left
        // (196,63).
        QTest::newRow("fenzic hot spot moves the top-left")
            << "fenzic" << app << QPoint(220, 90) << QPoint(24, 27) << Placements() << true << QPoint(196, 63)
            << QSize();
        // (205,80) is 9 + 17 = 26 from (196,63), nearer than any other cell.
        QTest::newRow("fenzic snaps to nearest") << "fenzic" << app << QPoint(205, 80) << QPoint()
                                                 << Placements() << true << QPoint(196, 63) << QSize();
        // (61,2) is 45 from both (16,2) and (106,2). (106,2) is later in the cell order.
        QTest::newRow("fenzic tie goes to the later cell")
            << "fenzic" << app << QPoint(61, 2) << QPoint() << Placements() << true << QPoint(106, 2)
            << QSize();
        // y 245 is one pixel above Fenzic's dock bar at 246, so the drop is still a placement, in
        // the nearest cell (466,185).
        QTest::newRow("fenzic y 245 is the screen area")
            << "fenzic" << app << QPoint(466, 245) << QPoint() << Placements() << true << QPoint(466, 185)
            << QSize();
        // A second copy of an application already on the screen is accepted, in the nearest free
        // cell.
        QTest::newRow("fenzic the same application again")
            << "fenzic" << app << QPoint(16, 2) << QPoint() << Placements{{app, {16, 2}}} << true
            << QPoint(16, 63) << QSize();
        // The 2x2 applet cannot start at the taken (16,2) and lands at (16,63), the nearest origin
        // whose four cells are free.
        QTest::newRow("fenzic applet skips a covered origin")
            << "fenzic" << QStringLiteral("Bookmarks(2X2) applet") << QPoint(16, 2) << QPoint()
            << Placements{{QStringLiteral("Clock"), {16, 2}}} << true << QPoint(16, 63) << QSize();
        // PhoneWidget's 480 x 240 picture rounds up to 6 x 4 cells, the whole screen, so a single
        // icon anywhere refuses it.
        QTest::newRow("fenzic whole-screen applet with one icon there")
            << "fenzic" << QStringLiteral("PhoneWidget applet") << QPoint(16, 2) << QPoint()
            << Placements{{QStringLiteral("Clock"), {16, 2}}} << false << QPoint() << QSize();
        // Once the whole-screen applet is there, no cell is free for anything.
        QTest::newRow("fenzic full screen")
            << "fenzic" << app << QPoint(210, 112) << hot
            << Placements{{QStringLiteral("PhoneWidget applet"), {16, 2}}} << false << QPoint() << QSize();
        // Halvic: as Esquin's cells, on a screen after the call screen.
        const QString account = QStringLiteral("Account name (5x3) applet");
        // With (15,70) taken, (15,5) and (110,70) are both 40 + 40 = 55 + 25 = 80 from (55,45).
        // The later one wins.
        QTest::newRow("halvic nearest free, the later of two at 80")
            << "halvic" << app << QPoint(55, 45) << QPoint()
            << Placements{{QStringLiteral("Phone"), {15, 70}}} << true << QPoint(110, 70) << QSize();
        // Halvic's account picture of 428 x 180 spans 5 x 3, so any release point gives the first
        // cell.
        QTest::newRow("halvic five by three applet only at the first cell")
            << "halvic" << account << QPoint(300, 100) << QPoint() << Placements() << true << QPoint(15, 5)
            << QSize();
        // The one icon in the last cell leaves no 5 x 3 origin.
        QTest::newRow("halvic five by three applet with one icon there")
            << "halvic" << account << QPoint(15, 5) << QPoint()
            << Placements{{QStringLiteral("Phone"), {395, 135}}} << false << QPoint() << QSize();
        // Gorvid: as Esquin's cells; its catalogue has applications only.
        const QString camera = QStringLiteral("Camera");
        // (20,10) is 5 + 5 = 10 from (15,5).
        QTest::newRow("gorvid nearest cell") << "gorvid" << camera << QPoint(20, 10) << QPoint()
                                             << Placements() << true << QPoint(15, 5) << QSize();
        // (15,5) is taken. (15,70) and (110,5) are both 80 from (62,37), and (110,5) comes later.
        QTest::newRow("gorvid tie goes to the later cell")
            << "gorvid" << camera << QPoint(62, 37) << QPoint() << Placements{{camera, {15, 5}}} << true
            << QPoint(110, 5) << QSize();
        // With (110,5) also taken, (15,70) at 47 + 33 = 80 beats (110,70) at 48 + 33 = 81.
        QTest::newRow("gorvid tie with both taken")
            << "gorvid" << camera << QPoint(62, 37) << QPoint()
            << Placements{{camera, {15, 5}}, {camera, {110, 5}}} << true << QPoint(15, 70) << QSize();
        // By the cell arithmetic an 86-pixel width is one column, yet the row expects column 3 for
        // a release at the last column. The picture's right edge is checked as well as its span.
        QTest::newRow("gorvid 86 wide never in the last column")
            << "gorvid" << camera << QPoint(395, 5) << QPoint() << Placements() << true << QPoint(300, 5)
            << QSize(86, 60);
        // Fills all 15 cells with the same 95 x 65 pitch the cell arithmetic uses.
        Placements full;
        for (int c = 0; c < 5; ++c) {
            for (int r = 0; r < 3; ++r)
                full.append({camera, QPoint(15 + 95 * c, 5 + 65 * r)});
        }
        QTest::newRow("gorvid full screen")
            << "gorvid" << camera << QPoint(200, 100) << QPoint() << full << false << QPoint() << QSize();
        // Delmor: 5 x 3 cells of 80 x 72 from (56,0) in row order; a picture
        // must end at x 424 and y 192, an application counting as 48 x 48.
        const QString email = QStringLiteral("Email");
        const QString fullScreen = QStringLiteral("Account_applet");
        // (140,75) is 4 + 3 from (136,72).
        QTest::newRow("delmor nearest cell") << "delmor" << email << QPoint(140, 75) << QPoint()
                                             << Placements() << true << QPoint(136, 72) << QSize();
        // An application counts as 48 x 48, so in the last cell it ends exactly at the limits: 376
        // + 48 = 424 and 144 + 48 = 192.
        QTest::newRow("delmor application in the last cell")
            << "delmor" << email << QPoint(380, 150) << QPoint() << Placements() << true << QPoint(376, 144)
            << QSize();
        // With (136,72) taken, (136,0) and (56,72) are both 76 from (100,40). (56,72) comes later
        // in row order.
        QTest::newRow("delmor tie goes to the later cell in row order")
            << "delmor" << email << QPoint(100, 40) << QPoint() << Placements{{email, {136, 72}}} << true
            << QPoint(56, 72) << QSize();
        // settings_applet is 128 wide, two columns. At 376 it would end at 504, past 424. At 296
        // it ends at 296 + 128 = 424.
        QTest::newRow("delmor two-column applet never in the last column")
            << "delmor" << QStringLiteral("settings_applet") << QPoint(376, 0) << QPoint() << Placements()
            << true << QPoint(296, 0) << QSize();
        // Account_applet at 368 x 192 spans 5 x 3, so only the first cell holds it.
        QTest::newRow("delmor five by three applet only at the first cell")
            << "delmor" << fullScreen << QPoint(200, 100) << QPoint() << Placements() << true << QPoint(56, 0)
            << QSize();
        // The one icon in the last cell blocks the only 5 x 3 origin.
        QTest::newRow("delmor five by three applet with one icon there")
            << "delmor" << fullScreen << QPoint(56, 0) << QPoint() << Placements{{email, {376, 144}}} << false
            << QPoint() << QSize();
        // Calendar_applet at 208 x 192 spans 3 x 3 from row 0. The icon at (216,0) blocks origins
        // 56, 136 and 216, and 296 would end at 504.
        QTest::newRow("delmor three by three applet needs three free columns")
            << "delmor" << QStringLiteral("Calendar_applet") << QPoint(56, 0) << QPoint()
            << Placements{{email, {216, 0}}} << false << QPoint() << QSize();
        // After the whole-screen applet, even the last cell is taken.
        QTest::newRow("delmor full screen")
            << "delmor" << email << QPoint(376, 144) << QPoint() << Placements{{fullScreen, {56, 0}}} << false
            << QPoint() << QSize();
    }
    void placement()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, pos);
        QFETCH(QPoint, hotSpot);
        QFETCH(Placements, before);
        QFETCH(bool, placed);
        QFETCH(QSize, picture);
        const auto grid = newGrid();
        // Each setup drop must land exactly at the point given, so the setup itself does not rely
        // on snapping.
        for (const auto& first : before) {
            QVERIFY(dropName(*grid, first.first, first.second).accepted);
            QCOMPARE(grid->icons().last()->position(), first.second);
        }
        writeLayout(*grid);
        m_prompt.clear();
        // The spy is made after the setup and the write, so it counts only the drop under test.
        QSignalSpy applet(grid.get(), &HomeScreenGrid::appletChanged);

        HomeScreenGrid::DropResult result;
        // A valid picture size builds a payload with a plain pixmap of that size, so the placement
        // sees that width instead of the catalogue's picture. The palette entry serves as the
        // drag's source.
        if (picture.isValid()) {
            const auto mime = payloadOf(name, QPixmap(picture), hotSpot);
            const auto entry = paletteEntry(grid->profile(), name);
            result = grid->handleDrop(mime.get(), pos, entry.get(), Qt::CopyAction);
        } else {
            result = dropName(*grid, name, pos, nullptr, hotSpot);
        }
        QCOMPARE(result.accepted, placed);
        // A refused drop is no edit: neither the layout nor the menu entry.
        QCOMPARE(applet.size(), placed ? 1 : 0);
        if (placed) {
            // The signal carries the dropped name and true.
            QCOMPARE(applet.first().at(0).toString(), name);
            QCOMPARE(applet.first().at(1).toBool(), true);
        }
        // An accepted drop is an unsaved edit, while a refused one leaves the written state.
        QCOMPARE(grid->isSaved(), !placed);
        if (placed) {
            QCOMPARE(result.action, Qt::CopyAction);
            QCOMPARE(grid->icons().size(), before.size() + 1);
            HomeScreenIcon* icon = grid->icons().last();
            QTEST(icon->position(), "cell");
            QTEST(icon->pos(), "cell");
            // The new icon sits on the shown screen. icon->screen() counts from 0, one less than
            // currentScreen().
            QCOMPARE(icon->screen(), grid->currentScreen() - 1);
            QVERIFY(!icon->isHidden());
            QVERIFY(m_prompt.shown.isEmpty());
        } else {
            QCOMPARE(grid->icons().size(), before.size());
            // A refusal shows exactly one warning, with the title and text pinned here.
            QCOMPARE(m_prompt.shown.size(), 1);
            QCOMPARE(m_prompt.shown.first().kind, QStringLiteral("warning"));
            QCOMPARE(m_prompt.shown.first().title, QStringLiteral("Desktop"));
            QCOMPARE(m_prompt.shown.first().text, QStringLiteral("No more room on this Home screen."));
        }
    }

    void appletCoversItsCells_data()
    {
        addProductColumn();
        QTest::addColumn<QList<QPoint>>("cells");
        // The 3 x 2 applet released at (300,100) covers these six cells, listed column by column.
        QTest::newRow("esquin") << "esquin" << QList<QPoint>{{205, 70},  {205, 135}, {300, 70},
                                                             {300, 135}, {395, 70},  {395, 135}};
    }
    void appletCoversItsCells()
    {
        const auto grid = newGrid();
        QVERIFY(dropName(*grid, QStringLiteral("DigitalClock applet"), QPoint(300, 100)).accepted);
        // occupiedCells is computed from the icons passed in, here every icon on the grid.
        QTEST(grid->occupiedCells(grid->icons()), "cells");
    }

    // Rows come only from products for which rightPressDeletesAll holds.
    void rightPressDeletesAfterTelling_data() { addProductRows(rightPressDeletesAll); }
    void rightPressDeletesAfterTelling()
    {
        const auto grid = newGrid();
        const QString app = catalogueApp(*grid, 0);
        QVERIFY(dropName(*grid, app, cellAt(grid->profile(), 2, 1)).accepted);
        writeLayout(*grid);
        QVERIFY(grid->isSaved());
        HomeScreenIcon* icon = grid->icons().first();
        QString seen;
        // The clicked signal fires with left false while the icon can still be read, before the
        // grid removes it.
        connect(icon, &HomeScreenIcon::clicked, this, [&](HomeScreenIcon* i, bool left) {
            if (!left)
                seen = i->matchText();
        });
        // The delete needs no confirmation: right after the press there are no icons and the grid
        // is unsaved.
        QTest::mousePress(icon, Qt::RightButton);
        QCOMPARE(seen, app);
        QVERIFY(grid->icons().isEmpty());
        QVERIFY(!grid->isSaved());
        // The QPointer can be made after the press because the icon is not destroyed at once. It
        // goes null only after the deferred deletions below run.
        QPointer<HomeScreenIcon> gone(icon);
        // qWait(0) lets pending events run, and the explicit DeferredDelete pass then destroys
        // objects marked for later deletion.
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
    }

    void refusedDragBringsTheIconBack_data() { addProductRows(dragsPlacedItems); }
    void refusedDragBringsTheIconBack()
    {
        const auto grid = newGrid();
        const QString app = catalogueApp(*grid, 0);
        QVERIFY(dropName(*grid, app, cellAt(grid->profile(), 2, 1)).accepted);
        HomeScreenIcon* icon = grid->icons().first();
        QTest::mousePress(icon, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // Less than the start distance, or without the left button: no drag.
        const int distance = QApplication::startDragDistance();
        // One pixel short of startDragDistance from the press at (5,5): no drag starts.
        QMouseEvent near(QEvent::MouseMove, QPointF(5 + distance - 1, 5), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(icon, &near);
        // Far enough, but with only the right button held: no drag starts either.
        QMouseEvent right(QEvent::MouseMove, QPointF(40, 40), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(icon, &right);
        QVERIFY(!icon->isHidden());
        // Here nothing takes the drop: the icon shows itself again, not moved.
        QMouseEvent far(QEvent::MouseMove, QPointF(5 + distance, 5), Qt::NoButton, Qt::LeftButton,
                        Qt::NoModifier);
        // Exactly startDragDistance with the left button starts a drag. With no target taking it,
        // the icon shows again and is not marked moved.
        QCoreApplication::sendEvent(icon, &far);
        QVERIFY(!icon->isHidden());
        QVERIFY(!icon->isMoved());
        QCOMPARE(grid->icons().size(), 1);
    }

    void moveWithinTheScreen_data()
    {
        addProductColumn();
        QTest::addColumn<QString>("applet"); // two columns or three wide, two rows high
        QTest::newRow("fenzic") << "fenzic"
                                << "Bookmarks(2X2) applet";
        QTest::newRow("esquin") << "esquin"
                                << "Bookmarks(3X2) applet";
    }
    void moveWithinTheScreen()
    {
        QFETCH(QString, applet);
        const auto grid = newGrid();
        const LayoutProfile& p = grid->profile();
        QVERIFY(dropName(*grid, applet, cellAt(p, 0, 0)).accepted);
        HomeScreenIcon* source = grid->icons().first();
        // The hover payload uses the placed applet's own pixmap, so it is measured like the placed
        // one.
        const auto hover = payloadOf(applet, source->pixmap());
        // With the placed icon as source, the drag move reports MoveAction rather than copy.
        QCOMPARE(
            grid->handleDragMove(hover.get(), cellAt(p, 1, 0) + QPoint(14, 8), source, Qt::MoveAction).action,
            Qt::MoveAction);
        // The dragged icon hides itself: its cells count as free for its own drop.
        source->hide();
        // Passing the source makes the drop a move. The source's own cells count as free because
        // it is hidden.
        const auto result = dropName(*grid, applet, cellAt(p, 1, 0), source);
        QVERIFY(result.accepted);
        QCOMPARE(result.action, Qt::MoveAction);
        // The move adds a new icon at the end of icons(), at the new cell and keeping the
        // appwidget kind. The source still exists until a later placement.
        HomeScreenIcon* moved = grid->icons().last();
        QCOMPARE(moved->position(), cellAt(p, 1, 0));
        QCOMPARE(moved->type(), QStringLiteral("appwidget"));
        // The drag ends as a move: the old icon stays hidden and is not written.
        source->setMoved();
        // Switching to screen 2 and back must not show the moved source again.
        grid->singleScreenSelected(2);
        grid->singleScreenSelected(1);
        QVERIFY(source->isHidden());
        writeLayout(*grid);
        // The written file holds one appwidget: the hidden, moved source is skipped.
        QCOMPARE(readFile(QStringLiteral("tmp/layout_config.xml")).count("<appwidget "), 1);
        // The next placement closes it.
        QVERIFY(dropName(*grid, QStringLiteral("Clock"), grid->cellPoints().last()).accepted);
        QVERIFY(!grid->icons().contains(source));
    }

    void movedLinkKeepsItsKindAndUri_data() { addProductRows(dragsPlacedItems); }
    void movedLinkKeepsItsKindAndUri()
    {
        // Makes the picture the link's title names, in the config folder, before the grid reads
        // the file.
        QVERIFY(QDir().mkpath(QStringLiteral("config")));
        QVERIFY(QImage(40, 40, QImage::Format_ARGB32).save(QStringLiteral("config/Portal.png")));
        // One linkwidget on screen 1 at x 1, y 1, in container -100, not the dock's -101.
        writeFile(QStringLiteral("tmp/layout_config.xml"),
                  "<?xml version=\"1.0\"?>\n<favorites>\n<linkwidget launcher:uri=\"http://portal.example\" "
                  "launcher:title=\"@string/Portal\" launcher:screen=\"1\" launcher:x=\"1\" launcher:y=\"1\" "
                  "launcher:container=\"-100\"/>\n</favorites>\n");
        const auto grid = newGrid();
        QVERIFY(grid->readFavorites(QStringLiteral("tmp/layout_config.xml")));
        // Selection counts from 1, so selecting 2 shows the screen the file calls 1, where the
        // link is.
        grid->singleScreenSelected(2);
        HomeScreenIcon* link = grid->icons().first();
        QCOMPARE(link->type(), QStringLiteral("linkwidget"));
        link->hide();
        const auto mime = payloadOf(QStringLiteral("Portal"), link->pixmap());
        // Dropped at column 4, row 2 with the link as source. The file then says x 4 and y 2.
        QVERIFY(grid->handleDrop(mime.get(), cellAt(grid->profile(), 4, 2), link, Qt::MoveAction).accepted);
        link->setMoved();
        HomeScreenIcon* moved = grid->icons().last();
        QCOMPARE(moved->type(), QStringLiteral("linkwidget"));
        QCOMPARE(moved->linkUri(), QStringLiteral("http://portal.example"));
        writeLayout(*grid);
        const QByteArray xml = readFile(QStringLiteral("tmp/layout_config.xml"));
        QCOMPARE(xml.count("<linkwidget "), 1);
        QVERIFY(xml.contains("launcher:uri=\"http://portal.example\""));
        // The moved link keeps its uri and is written once, at its new cell.
        QVERIFY(xml.contains("launcher:x=\"4\" launcher:y=\"2\""));
    }

    void unknownNameIsRefused_data() { addProductRows(); }
    void unknownNameIsRefused()
    {
        // Without a kind the favorites file could not name the entry's element.
        const auto grid = newGrid();
        QSignalSpy applet(grid.get(), &HomeScreenGrid::appletChanged);
        // A name the catalogue lacks is refused without a warning, a signal or an edit.
        QVERIFY(!dropName(*grid, QStringLiteral("Nowhere"), grid->cellPoints().first()).accepted);
        QVERIFY(applet.isEmpty());
        QVERIFY(grid->icons().isEmpty());
        QVERIFY(grid->isSaved());
        QMimeData other;
        // Mime data without the payload format is refused.
        QVERIFY(!grid->handleDrop(&other, grid->cellPoints().first(), nullptr, Qt::CopyAction).accepted);
        // From this program's palette, in the payload's format, but not one.
        QMimeData broken;
        // The payload format with bytes that do not parse as a payload is refused, even from a
        // real palette entry.
        broken.setData(LayoutDragPayload::mimeType(), "\x01\x02");
        const auto entry = paletteEntry(grid->profile(), catalogueApp(*grid, 0));
        QVERIFY(!grid->handleDrop(&broken, grid->cellPoints().first(), entry.get(), Qt::CopyAction).accepted);
        QVERIFY(applet.isEmpty());
        QVERIFY(grid->icons().isEmpty());
        QVERIFY(grid->isSaved());
        // None of the three refusals shows a message.
        QVERIFY(m_prompt.shown.isEmpty());
    }

    // Only a drag that starts in this program's palette or on a grid is
    // taken: another program can put the payload's format on its drag, but
    // its drag has no source here.
    void dropsFromElsewhereAreRefused_data()
    {
        addProductColumn();
        QTest::addColumn<QString>("from");
        for (const LayoutProduct& p : layoutProducts()) {
            for (const char* from : {"another program", "another widget", "palette", "placed icon"}) {
                // Where placed items never drag, only the palette starts a drag.
                if (!dragsPlacedItems(p.profile()) && QByteArray(from) == "placed icon")
                    continue;
                QTest::addRow("%s %s", qPrintable(p.name), from) << p.name << QString::fromLatin1(from);
            }
        }
    }
    void dropsFromElsewhereAreRefused()
    {
        QFETCH(QString, product);
        QFETCH(QString, from);
        const LayoutProduct& described = layoutProduct(product);
        const auto grid = described.newGrid();
        showEmptyScreen(*grid);
        const LayoutProfile& p = grid->profile();
        const QString name = catalogueApp(*grid, 0);
        const QPixmap picture = dragPicture(p, name);
        const auto entry = paletteEntry(p, name);
        QLabel widget;
        const auto placed = described.newPlacedIcon(name, name, QStringLiteral("item"), picture);
        // A null source stands for a drag from another program. A plain QLabel is a widget of this
        // program but neither a palette entry nor a placed icon.
        QObject* source = nullptr;
        if (from == QLatin1String("another widget"))
            source = &widget;
        else if (from == QLatin1String("palette"))
            source = entry.get();
        else if (from == QLatin1String("placed icon"))
            source = placed.get();
        // Only the palette entry and the placed icon count as this program's sources.
        const bool own = source && source != &widget;
        const auto mime = payloadOf(name, picture);
        // The drag move and the drop agree: both accept exactly the program's own sources. An
        // accepted drop places one icon, signals once and unsaves.
        QCOMPARE(grid->handleDragMove(mime.get(), cellAt(p, 1, 1), source, Qt::CopyAction).accepted, own);
        QSignalSpy applet(grid.get(), &HomeScreenGrid::appletChanged);
        QCOMPARE(grid->handleDrop(mime.get(), cellAt(p, 1, 1), source, Qt::CopyAction).accepted, own);
        QCOMPARE(grid->icons().size(), own ? 1 : 0);
        QCOMPARE(applet.count(), own ? 1 : 0);
        QCOMPARE(grid->isSaved(), !own);
    }

    void uncheckedEntryAsksFirst_data()
    {
        addProductColumn();
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("placed");
        for (const LayoutProduct& p : layoutProducts()) {
            // Each product gets both answers: Cancel refuses the drop, Ok places it.
            QTest::addRow("%s Cancel", qPrintable(p.name)) << p.name << int(QMessageBox::Cancel) << false;
            QTest::addRow("%s Ok", qPrintable(p.name)) << p.name << int(QMessageBox::Ok) << true;
        }
    }
    void uncheckedEntryAsksFirst()
    {
        QFETCH(QString, product);
        QFETCH(int, answer);
        QFETCH(bool, placed);
        const LayoutProduct& described = layoutProduct(product);
        const LayoutProfile& p = described.profile();
        const auto grid = described.newGrid();
        showEmptyScreen(*grid);
        const QString app = catalogueApp(*grid, 1);
        // The entry is built from the application's drag picture path and its name twice.
        const auto entry = described.newAppEntry(dragPicturePath(p, app), app, app);
        // An unchecked entry means its application is not loaded in the menu, so a drop from it
        // asks first.
        entry->setChecked(false);
        QSignalSpy applet(grid.get(), &HomeScreenGrid::appletChanged);
        // The queued answer is taken by the one question the drop shows.
        m_prompt.answers.enqueue(QMessageBox::StandardButton(answer));
        const auto result = dropName(*grid, app, cellAt(p, 0, 0), entry.get());
        QCOMPARE(m_prompt.shown.size(), 1);
        QCOMPARE(m_prompt.shown.first().kind, QStringLiteral("question"));
        QVERIFY(m_prompt.shown.first().title.isEmpty());
        // The question's text is compared word for word, and its title is empty.
        QCOMPARE(m_prompt.shown.first().text,
                 QStringLiteral("The applet need to be loaded first.Are you sure to load the applet?"));
        QCOMPARE(result.accepted, placed);
        QCOMPARE(applet.size(), placed ? 1 : 0);
        QCOMPARE(grid->icons().size(), placed ? 1 : 0);
        QCOMPARE(grid->isSaved(), !placed);
        // After an Ok the grid places the icon but does not check the entry itself.
        QVERIFY(!entry->isChecked()); // the menu checks it, through appletChanged

        // A checked entry never asks.
        m_prompt.clear();
        entry->setChecked(true);
        QVERIFY(dropName(*grid, app, cellAt(p, 2, 0), entry.get()).accepted);
        QVERIFY(m_prompt.shown.isEmpty());
    }

    void uncheckedMenuEntryLeavesTheScreens_data() { addProductRows(placesApplicationsTwice); }
    void uncheckedMenuEntryLeavesTheScreens()
    {
        const auto grid = newGrid();
        const QString app = catalogueApp(*grid, 0);
        const QString other = catalogueApp(*grid, 1);
        const LayoutProfile& p = grid->profile();
        // The first application goes on screen 1, then again on screen 2 next to the second
        // application, so two copies are checked.
        dropName(*grid, app, cellAt(p, 0, 0));
        grid->singleScreenSelected(2);
        dropName(*grid, app, cellAt(p, 0, 0));
        dropName(*grid, other, cellAt(p, 1, 0));
        writeLayout(*grid);
        // Passing true leaves both copies on their screens.
        grid->removeUncheckedApplet(app, true);
        QCOMPARE(iconsNamed(*grid, app).size(), 2);
        // Passing false removes every copy on every screen and leaves the other application alone.
        grid->removeUncheckedApplet(app, false);
        QCOMPARE(iconsNamed(*grid, app).size(), 0);
        QCOMPARE(grid->icons().size(), 1);
        // The screens changed until an Undo of the menu brings the icons
        // back, so the next save must not drop them unasked.
        QVERIFY(!grid->isSaved());
    }

    // The menu's Undo: icons an untick took come back to their cells once
    // the menu shows their entry again; a cell taken since gives them the
    // nearest free one, and an entry still hidden keeps them off. Only the
    // first leaves the layout as it was written.
    void undoOfTheMenuPutsBackWhatUnticksTook_data() { addProductRows(placesApplicationsTwice); }
    void undoOfTheMenuPutsBackWhatUnticksTook()
    {
        const auto grid = newGrid();
        const QString app = catalogueApp(*grid, 0);
        const QString other = catalogueApp(*grid, 1);
        const LayoutProfile& p = grid->profile();
        // screen() counts from 0, so the shown screen is currentScreen() - 1.
        const int screen = grid->currentScreen() - 1;
        dropName(*grid, app, cellAt(p, 0, 0));
        dropName(*grid, other, cellAt(p, 1, 0));
        writeLayout(*grid);
        // Lists (screen, cell) for every icon of a name, in icons() order, for comparing whole
        // placements at once.
        const auto placesOf = [&grid](const QString& name) {
            QList<QPair<int, QPoint>> at;
            for (HomeScreenIcon* icon : iconsNamed(*grid, name))
                at.append({icon->screen(), icon->position()});
            return at;
        };
        const QList<QPair<int, QPoint>> written{{screen, cellAt(p, 0, 0)}};
        QCOMPARE(placesOf(app), written);

        // Unticked, ticked again, then Undo: the icon returns to its written cell, both icons are
        // there, and the layout is as written, so it is saved.
        grid->removeUncheckedApplet(app, false);
        grid->removeUncheckedApplet(app, true);
        grid->putBackUntickedIcons();
        QCOMPARE(placesOf(app), written);
        QCOMPARE(grid->icons().size(), 2);
        QVERIFY(grid->isSaved());

        // Unticked and then Undo while the entry stays hidden: the icon stays off and the grid is
        // unsaved.
        grid->removeUncheckedApplet(app, false);
        grid->putBackUntickedIcons(); // the Undo left the entry hidden
        QVERIFY(placesOf(app).isEmpty());
        QVERIFY(!grid->isSaved());
        // A second Undo with nothing taken changes nothing.
        grid->putBackUntickedIcons(); // nothing more to put back
        QVERIFY(placesOf(app).isEmpty());

        // Third case: the application is written at (0,0), unticked, and the other application
        // takes (0,0) before the tick. The Undo puts it in a different free cell and leaves the
        // grid unsaved.
        writeLayout(*grid);
        dropName(*grid, app, cellAt(p, 0, 0));
        writeLayout(*grid);
        grid->removeUncheckedApplet(app, false);
        dropName(*grid, other, cellAt(p, 0, 0));
        grid->removeUncheckedApplet(app, true);
        grid->putBackUntickedIcons();
        const auto moved = placesOf(app);
        QCOMPARE(moved.size(), 1);
        QVERIFY(moved.first().second != cellAt(p, 0, 0));
        QVERIFY(!grid->isSaved());
    }

    void screensAddedAndLimited_data() { addProductRows(); }
    void screensAddedAndLimited()
    {
        const auto grid = newGrid();
        QSignalSpy count(grid.get(), &HomeScreenGrid::screenCountChanged);
        // A new screen becomes current at once: 5 of 5, with the new count signalled.
        grid->addNewScreen();
        QCOMPARE(grid->screenCount(), 5);
        QCOMPARE(grid->currentScreen(), 5);
        QCOMPARE(count.takeFirst().at(0).toInt(), 5);
        // Screens can be added up to the profile's maximum of 9.
        while (grid->screenCount() < 9)
            grid->addNewScreen();
        QCOMPARE(grid->profile().maxScreens, 9);
        count.clear();
        // At the maximum, adding does nothing and emits nothing.
        grid->addNewScreen();
        QCOMPARE(grid->screenCount(), 9);
        QVERIFY(count.isEmpty());
    }

    void screenRemovalRenumbers_data() { addProductRows(takesDropsOnEveryScreen); }
    void screenRemovalRenumbers()
    {
        const auto grid = newGrid();
        const QString app = catalogueApp(*grid, 0);
        // Removing screen 4 leaves three, and each then gets one icon.
        grid->removeExistScreen(4); // three screens
        for (int screen = 1; screen <= 3; ++screen) {
            grid->singleScreenSelected(screen);
            dropName(*grid, app, grid->cellPoints().first());
        }
        QSignalSpy count(grid.get(), &HomeScreenGrid::screenCountChanged);
        QSignalSpy home(grid.get(), &HomeScreenGrid::homeScreenChanged);
        // Removing screen 2 takes its icon. The icon of screen 3 moves down to index 1, so the
        // indices read 0 and 1.
        grid->removeExistScreen(2);
        QList<int> screens;
        for (HomeScreenIcon* icon : grid->icons())
            screens << icon->screen();
        // The surviving icons keep their order in icons().
        QCOMPARE(screens, (QList<int>{0, 1}));
        QCOMPARE(grid->currentScreen(), 2);
        QCOMPARE(grid->screenCount(), 2);
        QCOMPARE(count.takeFirst().at(0).toInt(), 2);
        // The home screen (2) was the one removed: the mark goes to screen 1, as the page list shows it.
        QCOMPARE(grid->homeScreen(), 1);
        QCOMPARE(home.takeFirst().at(0).toInt(), 1);
        // A removal past the last screen does nothing.
        grid->removeExistScreen(5);
        QCOMPARE(grid->screenCount(), 2);
    }

    void homeScreenFollowsRemovals_data()
    {
        addProductColumn();
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("newHome");
        QTest::addColumn<bool>("signalled");
        for (const LayoutProduct& p : layoutProducts()) {
            const QByteArray name = p.name.toUtf8();
            const char* n = name.constData();
            // Home 3 with screen 1 removed: the home screen moves down to 2.
            QTest::addRow("%s earlier screen removed", n) << p.name << 3 << 1 << 2 << true;
            // The home screen itself removed: the mark goes to screen 1.
            QTest::addRow("%s home removed", n) << p.name << 3 << 3 << 1 << true;
            // A screen after the home screen removed: home stays 2 and no signal fires.
            QTest::addRow("%s later screen removed", n) << p.name << 2 << 4 << 2 << false;
            // Home on the last screen, which is removed: the mark goes to 1, not to the new last
            // screen.
            QTest::addRow("%s last screen was home", n) << p.name << 4 << 4 << 1 << true;
        }
    }
    void homeScreenFollowsRemovals()
    {
        QFETCH(int, home);
        QFETCH(int, removed);
        const auto grid = newGrid();
        grid->configHomeScreen(home);
        QSignalSpy spy(grid.get(), &HomeScreenGrid::homeScreenChanged);
        grid->removeExistScreen(removed);
        QTEST(grid->homeScreen(), "newHome");
        QTEST(!spy.isEmpty(), "signalled");
        // After any removal the home screen is still among the screens.
        QVERIFY(grid->homeScreen() <= grid->screenCount());
    }

    void homeScreenStaysAmongTheScreens_data() { addProductRows(); }
    void homeScreenStaysAmongTheScreens()
    {
        const auto grid = newGrid();
        QSignalSpy spy(grid.get(), &HomeScreenGrid::homeScreenChanged);
        // With four screens, 12 clamps to 4, and the signal carries the clamped value.
        grid->configHomeScreen(12);
        QCOMPARE(grid->homeScreen(), 4);
        QCOMPARE(spy.takeFirst().at(0).toInt(), 4);
        // 0 clamps up to the first screen.
        grid->configHomeScreen(0);
        QCOMPARE(grid->homeScreen(), 1);
    }

    void dockSlotByDropX_data()
    {
        addProductColumn();
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("slot");
        // Esquin's slots change every 90 pixels: up to 150 is slot 0, 151 to 240 slot 1, 241 to
        // 330 slot 2, and from 331 slot 3.
        QTest::newRow("esquin 150") << "esquin" << 150 << 0;
        QTest::newRow("esquin 151") << "esquin" << 151 << 1;
        QTest::newRow("esquin 240") << "esquin" << 240 << 1;
        QTest::newRow("esquin 241") << "esquin" << 241 << 2;
        QTest::newRow("esquin 330") << "esquin" << 330 << 2;
        QTest::newRow("esquin 331") << "esquin" << 331 << 3;
        // Fenzic's slots change every 105 pixels, at 166/167, 271/272 and 376/377.
        QTest::newRow("fenzic 166") << "fenzic" << 166 << 0;
        QTest::newRow("fenzic 167") << "fenzic" << 167 << 1;
        QTest::newRow("fenzic 271") << "fenzic" << 271 << 1;
        QTest::newRow("fenzic 272") << "fenzic" << 272 << 2;
        QTest::newRow("fenzic 376") << "fenzic" << 376 << 2;
        QTest::newRow("fenzic 377") << "fenzic" << 377 << 3;
    }
    void dockSlotByDropX()
    {
        QFETCH(int, x);
        QFETCH(int, slot);
        const auto grid = newGrid();
        const LayoutProfile& p = grid->profile();
        // Dropped on the dock band while its keys are hidden: the entry still changes.
        grid->slotMenuType(2);
        QSignalSpy applet(grid.get(), &HomeScreenGrid::appletChanged);
        // A dock drop is reported as not accepted, since no icon is placed, but it signals once
        // and unsaves.
        QVERIFY(!dropName(*grid, QStringLiteral("Music"), QPoint(x, p.dockBoundaryY)).accepted);
        QCOMPARE(applet.size(), 1);
        QCOMPARE(grid->dockSlotName(slot), QStringLiteral("Music"));
        // The slot's picture is 72 x 72.
        QCOMPARE(grid->dockSlotPixmap(slot).size(), QSize(72, 72));
        QVERIFY(grid->icons().isEmpty());
        QVERIFY(!grid->isSaved());
        // Back at type 0 the slot label shows the product's Music picture.
        grid->slotMenuType(0);
        QCOMPARE(labelImage(grid->dockSlotLabel(slot)),
                 dockImage(p.picturePrefix + QStringLiteral("Music.png")));
        // One pixel above the band is the screen.
        QVERIFY(dropName(*grid, QStringLiteral("Music"), QPoint(x, p.dockBoundaryY - 1)).accepted);
        // A name the dock holds already is refused, in any slot.
        m_prompt.clear();
        // dropMaxX - 1 of the mirror slot lies inside that slot. Music is already in the first
        // slot, so this drop is refused and the slot keeps its default.
        dropName(*grid, QStringLiteral("Music"),
                 QPoint(p.dockSlots.at(3 - slot).dropMaxX - 1, p.dockBoundaryY));
        QCOMPARE(grid->dockSlotName(3 - slot), p.dockSlots.at(3 - slot).name);
        QCOMPARE(m_prompt.texts(QStringLiteral("warning")),
                 QStringList{QString::fromUtf8("Menu items can\xe2\x80\x99t be repeated.")});
    }

    void dockRefusesARepeat_data() { addProductRows(hasDock); }
    void dockRefusesARepeat()
    {
        const auto grid = newGrid();
        QSignalSpy applet(grid.get(), &HomeScreenGrid::appletChanged);
        // Contacts already sits in slot 3 by default, so putting it into slot 0 is refused.
        const auto result = dropName(*grid, QStringLiteral("Contacts"), dockPoint(grid->profile(), 0));
        QVERIFY(!result.accepted);
        QCOMPARE(applet.size(), 0);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(grid->dockSlotName(i), kDefaultDock.at(i));
        QCOMPARE(m_prompt.shown.size(), 1);
        // Here the repeat warning carries the "Custom menu" title, and the layout stays saved.
        QCOMPARE(m_prompt.shown.first().title, QStringLiteral("Custom menu"));
        QCOMPARE(m_prompt.shown.first().text, QString::fromUtf8("Menu items can\xe2\x80\x99t be repeated."));
        QVERIFY(grid->isSaved());
    }

    void dockRestoreZones_data()
    {
        addProductColumn();
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("restoredSlot"); // -1: none
        const int right = Qt::RightButton;
        // Esquin's zone for slot 0 runs from x 103 to 137 and from y 201 to 249.
        QTest::newRow("esquin 137") << "esquin" << right << QPoint(137, 201) << 0;
        QTest::newRow("esquin 103") << "esquin" << right << QPoint(103, 249) << 0;
        // 140 and 150 lie between slot 0's zone and slot 1's.
        QTest::newRow("esquin 140") << "esquin" << right << QPoint(140, 220) << -1;
        QTest::newRow("esquin 150") << "esquin" << right << QPoint(150, 220) << -1;
        // y 200 is the bar's top edge, outside the zone.
        QTest::newRow("esquin y 200") << "esquin" << right << QPoint(120, 200) << -1;
        QTest::newRow("esquin 197") << "esquin" << right << QPoint(197, 220) << 1;
        QTest::newRow("esquin 283") << "esquin" << right << QPoint(283, 220) << 2;
        QTest::newRow("esquin middle key") << "esquin" << right << QPoint(230, 220) << -1;
        QTest::newRow("esquin 377") << "esquin" << right << QPoint(377, 220) << 3;
        // Fenzic's key at 114 is 34 wide. Its QRect right() is 147, yet 148 still restores and 149
        // does not.
        QTest::newRow("fenzic right edge of the zone") << "fenzic" << right << QPoint(148, 247) << 0;
        QTest::newRow("fenzic left edge of the zone") << "fenzic" << right << QPoint(114, 290) << 0;
        // One past the zone's right edge.
        QTest::newRow("fenzic one past the zone") << "fenzic" << right << QPoint(149, 247) << -1;
        QTest::newRow("fenzic above the dock band") << "fenzic" << right << QPoint(148, 246) << -1;
        // Only the right button restores.
        QTest::newRow("fenzic left button") << "fenzic" << int(Qt::LeftButton) << QPoint(130, 260) << -1;
    }
    void dockRestoreZones()
    {
        QFETCH(int, button);
        QFETCH(QPoint, pos);
        QFETCH(int, restoredSlot);
        const auto grid = newGrid();
        const LayoutProfile& p = grid->profile();
        const QStringList others{QStringLiteral("Gallery"), QStringLiteral("Email"), QStringLiteral("Clock"),
                                 QStringLiteral("Browser")};
        // All four slots get other names first, then the layout is written, so any restore is an
        // unsaved edit.
        for (int slot = 0; slot < 4; ++slot)
            dropName(*grid, others.at(slot), dockPoint(p, slot));
        writeLayout(*grid);
        // A left press comes first on every row and restores nothing. The row's own button
        // follows.
        QTest::mousePress(grid.get(), Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mousePress(grid.get(), Qt::MouseButton(button), Qt::NoModifier, pos);
        for (int slot = 0; slot < 4; ++slot) {
            QCOMPARE(grid->dockSlotName(slot),
                     slot == restoredSlot ? p.dockSlots.at(slot).name : others.at(slot));
            QCOMPARE(labelImage(grid->dockSlotLabel(slot)),
                     dockImage(slot == restoredSlot
                                   ? p.dockSlots.at(slot).picture
                                   : p.picturePrefix + others.at(slot) + QStringLiteral(".png")));
        }
        // A restore changes what the dock writes.
        QCOMPARE(grid->isSaved(), restoredSlot < 0);
        // A right press that finds the slot's default there is no edit; after
        // a left press the slot there still holds another name.
        writeLayout(*grid);
        // A second right press at the same point. Where a slot was just restored it finds its
        // default and is no edit. After a left-button row it still restores, so the grid is
        // unsaved. Points outside every zone change nothing.
        grid->handlePress(Qt::RightButton, pos);
        QCOMPARE(grid->isSaved(), button == Qt::RightButton);
    }

    void dockFeedbackBand_data()
    {
        addProductColumn();
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("editPicture");
        // Esquin shows the edit picture for y 201 to 244. 200 and 245 are outside.
        QTest::newRow("esquin 200") << "esquin" << 200 << false;
        QTest::newRow("esquin 201") << "esquin" << 201 << true;
        QTest::newRow("esquin 244") << "esquin" << 244 << true;
        QTest::newRow("esquin 245") << "esquin" << 245 << false;
        // Fenzic's band runs from 247 to 289.
        QTest::newRow("fenzic 246") << "fenzic" << 246 << false;
        QTest::newRow("fenzic 247") << "fenzic" << 247 << true;
        QTest::newRow("fenzic 289") << "fenzic" << 289 << true;
        QTest::newRow("fenzic 290") << "fenzic" << 290 << false;
    }
    void dockFeedbackBand()
    {
        QFETCH(int, y);
        QFETCH(bool, editPicture);
        const auto grid = newGrid();
        const LayoutProfile& p = grid->profile();
        // In the band every slot shows the edit picture, outside it its default. The home key
        // shows its own picture either way.
        auto showsFeedback = [&] {
            for (int i = 0; i < 4; ++i) {
                QCOMPARE(labelImage(grid->dockSlotLabel(i)),
                         dockImage(editPicture ? p.dockEditPicture : p.dockSlots.at(i).picture));
            }
            QCOMPARE(labelImage(grid->homeLabel()), dockImage(p.homePicture));
        };
        const QPixmap gallery = dragPicture(p, QStringLiteral("Gallery"));
        const auto mime = payloadOf(QStringLiteral("Gallery"), gallery);
        const auto entry = paletteEntry(p, QStringLiteral("Gallery"));
        // A drag of Gallery from the palette at x 200 and the row's y. It is accepted as a copy
        // wherever it is.
        const auto result = grid->handleDragMove(mime.get(), QPoint(200, y), entry.get(), Qt::CopyAction);
        QVERIFY(result.accepted);
        QCOMPARE(result.action, Qt::CopyAction);
        showsFeedback();
        // Without the payload format the drag is not taken, but the feedback still shows.
        QMimeData other;
        other.setText(QStringLiteral("x"));
        // Text-only mime data is refused, yet the band's pictures stay as they were.
        QVERIFY(!grid->handleDragMove(&other, QPoint(200, y), entry.get(), Qt::CopyAction).accepted);
        showsFeedback();
    }

    void dockWriteRule_data()
    {
        addProductColumn();
        QTest::addColumn<int>("menuType");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("readBack");
        const QString music = QStringLiteral("com.android.music.MusicBrowserActivity");
        const QString voiceMail = QStringLiteral("com.ruzevi.module.phone.ui.VMailActivity");
        // Esquin writes the slot's own application, Music, in every soft-key type.
        QTest::newRow("esquin all keys") << "esquin" << 0 << music << "Music";
        QTest::newRow("esquin one key") << "esquin" << 1 << music << "Music";
        QTest::newRow("esquin no keys") << "esquin" << 2 << music << "Music";
        // Fenzic writes Music only when all keys show. In the other two types slot 1 writes its
        // fixed voice mail class, and the file reads back as Voice Mail.
        QTest::newRow("fenzic all keys: the slot's own application") << "fenzic" << 0 << music << "Music";
        QTest::newRow("fenzic one key: the fixed application") << "fenzic" << 1 << voiceMail << "Voice Mail";
        QTest::newRow("fenzic no keys: the fixed application") << "fenzic" << 2 << voiceMail << "Voice Mail";
    }
    void dockWriteRule()
    {
        QFETCH(QString, product);
        QFETCH(int, menuType);
        QFETCH(QString, className);
        QFETCH(QString, readBack);
        const auto grid = newGrid();
        const LayoutProfile& p = grid->profile();
        // Music goes into slot 1 before the type is chosen, so the type alone decides what is
        // written.
        dropName(*grid, QStringLiteral("Music"), dockPoint(p, 1));
        grid->slotMenuType(menuType);
        writeLayout(*grid);
        const QByteArray xml = readFile(QStringLiteral("tmp/layout_config.xml"));
        const auto slot1 = attributesOf(xml, QStringLiteral("favorite"), 1);
        QCOMPARE(slot1.value("launcher:className"), className);
        // Container -101 marks the dock. Slot 1 is written as screen 1, x 1, y 0.
        QCOMPARE(slot1.value("launcher:container"), QStringLiteral("-101"));
        QCOMPARE(slot1.value("launcher:screen"), QStringLiteral("1"));
        QCOMPARE(slot1.value("launcher:x"), QStringLiteral("1"));
        QCOMPARE(slot1.value("launcher:y"), QStringLiteral("0"));
        // Dock positions skip the home key's.
        QCOMPARE(attributesOf(xml, QStringLiteral("favorite"), 2).value("launcher:screen"),
                 QStringLiteral("3"));

        // A fresh grid reads the file back. The slot name, the slot picture and the menu type must
        // match what was written.
        const auto reread = layoutProduct(product).newGrid();
        QVERIFY(reread->readFavorites(QStringLiteral("tmp/layout_config.xml")));
        QCOMPARE(reread->dockSlotName(1), readBack);
        QCOMPARE(reread->dockSlotPixmap(1).toImage(),
                 QPixmap(readBack == QLatin1String("Music") ? p.picturePrefix + QStringLiteral("Music.png")
                                                            : p.dockSlots.at(1).picture)
                     .toImage());
        QCOMPARE(reread->menuType(), menuType);
    }

    void softKeyTypeShowsTheDock_data() { addProductRows(hasDock); }
    void softKeyTypeShowsTheDock()
    {
        const auto grid = newGrid();
        const LayoutProfile& p = grid->profile();
        // Type 1 hides the four slot keys, and the home key shows its single-key picture.
        grid->slotMenuType(1);
        for (int i = 0; i < 4; ++i)
            QVERIFY(grid->dockSlotLabel(i)->isHidden());
        QVERIFY(!grid->homeLabel()->isHidden());
        QCOMPARE(labelImage(grid->homeLabel()), dockImage(p.singleKeyHomePicture));
        // Type 2 also hides the home key.
        grid->slotMenuType(2);
        QVERIFY(grid->homeLabel()->isHidden());
        // Type 0 shows all keys again, with the usual home picture.
        grid->slotMenuType(0);
        for (int i = 0; i < 4; ++i)
            QVERIFY(!grid->dockSlotLabel(i)->isHidden());
        QCOMPARE(labelImage(grid->homeLabel()), dockImage(p.homePicture));
    }

    void softKeyChangesAreUnsavedEdits_data() { addProductRows(hasSoftKeys); }
    void softKeyChangesAreUnsavedEdits()
    {
        const auto grid = newGrid();
        writeLayout(*grid);
        // Type 0 and slotChangeLayout(false) match the written state of a new grid, so they are no
        // edit.
        grid->slotMenuType(0);
        grid->slotChangeLayout(false);
        QVERIFY(grid->isSaved());
        // Type 2 differs from what was written, so it is an unsaved edit.
        grid->slotMenuType(2);
        QVERIFY(!grid->isSaved());
        writeLayout(*grid);
        // slotChangeLayout(true) also counts as an edit.
        grid->slotChangeLayout(true);
        QVERIFY(!grid->isSaved());
    }

    void importedApplicationComesAndGoes_data() { addProductRows(); }
    void importedApplicationComesAndGoes()
    {
        const auto grid = newGrid();
        const LayoutProfile& p = grid->profile();
        // The record count before the import, compared once the import is removed.
        const int records = grid->catalogue().size();
        grid->addCatalogueEntry(QStringLiteral("Tetris"), QStringLiteral("org.tetris"),
                                QStringLiteral("org.tetris.Main"));
        // Imported applications use the product's generic picture, 72 x 72.
        const QPixmap imported(p.importedAppPicture);
        QCOMPARE(imported.size(), QSize(72, 72));
        // The import is placed on screens 2 and 3, so its removal must reach more than one screen.
        for (int screen : {2, 3}) {
            grid->singleScreenSelected(screen);
            const auto mime = payloadOf(QStringLiteral("Tetris"), imported);
            const auto entry = paletteEntry(p, QStringLiteral("Tetris"));
            QVERIFY(grid->handleDrop(mime.get(), cellAt(p, 0, 0), entry.get(), Qt::CopyAction).accepted);
        }
        writeLayout(*grid);
        QVERIFY(readFile(QStringLiteral("tmp/layout_config.xml"))
                    .contains("launcher:className=\"org.tetris.Main\""));
        grid->removeCatalogueEntry(QStringLiteral("Tetris"), QStringLiteral("org.tetris"),
                                   QStringLiteral("org.tetris.Main"));
        // Removing the import takes its record and both icons.
        QCOMPARE(grid->catalogue().size(), records);
        QVERIFY(grid->icons().isEmpty());
    }

    void importedNameListsStayInStep_data()
    {
        addProductColumn();
        QTest::addColumn<QString>("application"); // of the catalogue
        QTest::addColumn<QString>("packageName");
        QTest::addColumn<QString>("className");
        QTest::newRow("fenzic") << "fenzic"
                                << "Music"
                                << "com.android.music"
                                << "com.android.music.MusicBrowserActivity";
        QTest::newRow("esquin") << "esquin"
                                << "Music"
                                << "com.android.music"
                                << "com.android.music.MusicBrowserActivity";
        QTest::newRow("halvic") << "halvic"
                                << "Recorder"
                                << "com.ruzevi.module.recorder"
                                << "com.ruzevi.module.recorder.MainActivity";
        QTest::newRow("gorvid") << "gorvid"
                                << "Browser"
                                << "com.android.browser"
                                << "com.android.browser.BrowserActivity";
        QTest::newRow("delmor") << "delmor"
                                << "webbrowser"
                                << "com.android.browser"
                                << "com.android.browser.BrowserActivity";
    }
    void importedNameListsStayInStep()
    {
        QFETCH(QString, application);
        const auto grid = newGrid();
        const auto builtIn = grid->catalogue().records();
        // An import named like a built-in application, with a built-in package.
        grid->addCatalogueEntry(application, QStringLiteral("com.android.browser"),
                                QStringLiteral("org.music.Main"));
        // A second import, Tetris, stays and must end up as the last record.
        grid->addCatalogueEntry(QStringLiteral("Tetris"), QStringLiteral("org.tetris"),
                                QStringLiteral("org.tetris.Main"));
        // The first removal takes the import of the built-in name. The drop after it must still
        // find the built-in record.
        grid->removeCatalogueEntry(application, QStringLiteral("com.android.browser"),
                                   QStringLiteral("org.music.Main"));
        QVERIFY(dropName(*grid, application, cellAt(grid->profile(), 2, 1)).accepted);
        // The menu deletes a second import of that name: the built-in record stays.
        grid->removeCatalogueEntry(application, QStringLiteral("com.android.browser"),
                                   QStringLiteral("org.music.Main"));
        const auto now = grid->catalogue().records();
        // The built-in records keep their order and fields, and only Tetris is added after them.
        QCOMPARE(now.size(), builtIn.size() + 1);
        for (int i = 0; i < builtIn.size(); ++i) {
            QCOMPARE(now.at(i).name, builtIn.at(i).name);
            QCOMPARE(now.at(i).packageName, builtIn.at(i).packageName);
            QCOMPARE(now.at(i).className, builtIn.at(i).className);
            QCOMPARE(now.at(i).kind, builtIn.at(i).kind);
        }
        QCOMPARE(now.last().name, QStringLiteral("Tetris"));
        QCOMPARE(now.last().className, QStringLiteral("org.tetris.Main"));
        QCOMPARE(grid->icons().size(), 1);
        writeLayout(*grid);
        const auto attrs =
            attributesOf(readFile(QStringLiteral("tmp/layout_config.xml")), QStringLiteral("favorite"));
        // The placed icon writes the built-in record's package and class, not the removed
        // import's.
        QTEST(attrs.value("launcher:packageName"), "packageName");
        QTEST(attrs.value("launcher:className"), "className");
    }
};

VC_TEST_MAIN(TestDropLayoutProducts)
#include "tst_DropLayoutProducts.moc"
