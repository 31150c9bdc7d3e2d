// The home-screen layout machinery run over each product's layout data:
// cell arithmetic, placement, the dock (drop slots, restore zones, drag
// feedback, what it writes), the favorites and desktop_config.xml files as
// the grid writes and reads them, imported applications, and where the
// palette and the page list put their parts. A row of each table is one
// product.
//
// The products' layout data are plain data; this test compiles them in, so
// that it needs no product library and every product is checked by the same
// code.
#include "EsquinLayoutProfile.h"
#include "FenzicLayoutProfile.h"

#include "HomeScreenGrid.h"
#include "HomeScreenIcon.h"
#include "LayoutDragPayload.h"
#include "PaletteIcon.h"
#include "PaletteWidget.h"
#include "ScreenListWidget.h"
#include "ScriptedPrompt.h"
#include "TestMain.h"

#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <memory>

using Placements = QVector<QPair<QString, QPoint>>;
// Registers the list of (name, top-left) pairs with QMetaType, which QTest::addColumn<Placements>
// needs before placement_data can use it as a column.
Q_DECLARE_METATYPE(Placements)

namespace {

// Only the exact text "esquin" selects the Esquin profile; every other product string, misspelled
// ones included, falls back to Fenzic.
const LayoutProfile& profileOf(const QString& product)
{
    return product == QLatin1String("esquin") ? esquinLayoutProfile() : fenzicLayoutProfile();
}

// The shared grid with a product's data, as the product's class builds it.
class ProductGrid : public HomeScreenGrid
{
public:
    // Texts come first, then the product's default layout, so each test starts from the state
    // newEditor checks: four screens, home screen 2, saved, and the catalogue loaded.
    explicit ProductGrid(const LayoutProfile& profile) : HomeScreenGrid(profile, nullptr)
    {
        retranslate();
        loadDefaultLayout();
    }

protected:
    // Icons are parented to the grid, so they are destroyed with it and need no separate cleanup
    // in the tests.
    HomeScreenIcon* createIcon(const QString& matchText, const QString& displayText, const QString& type,
                               const QPixmap& pixmap) override
    {
        return new HomeScreenIcon(matchText, displayText, type, pixmap, this);
    }
};

class ProductPalette : public PaletteWidget
{
public:
    // m_look is a reference, so the profile must outlive the palette; the tests pass the
    // references that profileOf or the profile functions return.
    explicit ProductPalette(const LayoutProfile& profile) : PaletteWidget(profile, nullptr), m_look(profile)
    {
        // Called from this body, init() sees the object as a ProductPalette, so its virtual create
        // calls reach the overrides below, and m_look is already bound by then.
        init();
    }

protected:
    // Application entries take one picture; the applet overload below also takes a preview
    // picture.
    PaletteIcon* createAppEntry(const QPixmap& pixmap, const QString& text, const QString& name) override
    {
        return new PaletteIcon(m_look.paletteEntry, pixmap, text, name, this);
    }
    PaletteIcon* createAppletEntry(const QPixmap& preview, const QPixmap& pixmap, const QString& text,
                                   const QString& name) override
    {
        return new PaletteIcon(m_look.paletteEntry, preview, pixmap, text, name, this);
    }

private:
    const LayoutProfile& m_look;
};

// What the palette drags for a catalogue name.
QPixmap dragPicture(const LayoutProfile& p, const QString& name)
{
    // Application names map straight to a file: "Gallery" gives prefix + "Gallery.png", and "Call
    // History" keeps its space. Names with "applet" swap spaces for underscores and add "_drag":
    // "DigitalClock applet" gives prefix + "DigitalClock_applet_drag.png".
    if (!name.contains(QLatin1String("applet")))
        return QPixmap(p.picturePrefix + name + QStringLiteral(".png"));
    QString file = name;
    file.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QPixmap(p.picturePrefix + file + QStringLiteral("_drag.png"));
}

// Builds the payload the palette would drag, with one name as both match and display text. The
// default hot spot is (0,0), so pos is then where the picture's top-left lands.
HomeScreenGrid::DropResult drop(HomeScreenGrid& grid, const QString& name, const QPoint& pos,
                                const QPoint& hotSpot = QPoint())
{
    LayoutDragPayload payload;
    payload.pixmap = dragPicture(grid.profile(), name);
    payload.hotSpot = hotSpot;
    payload.displayText = name;
    payload.matchText = name;
    // The mime data is deleted when this helper returns, right after handleDrop has run.
    const std::unique_ptr<QMimeData> mime(payload.toMimeData());
    // No source widget is passed; the result's accepted flag is what the tests read.
    return grid.handleDrop(mime.get(), pos, nullptr, Qt::CopyAction);
}

QImage labelImage(QLabel* label)
{
    // The pixmap becomes an image so that the QCOMPAREs below check pixels, not pixmap identity.
    return label->pixmap(Qt::ReturnByValue).toImage();
}

QImage dockImage(const QString& resource)
{
    // Scales to 34 x 34, the dock key size in newEditor, without smoothing; a dock label matches
    // only if it shows the resource scaled exactly this way.
    return QPixmap(resource).scaled(34, 34, Qt::IgnoreAspectRatio, Qt::FastTransformation).toImage();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // An unreadable or missing file yields an empty array, so a comparison with expected content
    // fails instead of crashing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The attributes of the n-th element named tag.
QMap<QString, QString> attributesOf(const QByteArray& xml, const QString& tag, int n = 0)
{
    // Because of short-circuiting, seen grows only for start elements whose name matches tag, so n
    // counts those alone: n = 1 yields the second favorite. Keys are qualified names such as
    // "launcher:className". Fewer than n + 1 matches, or a parse error ending the reader, gives an
    // empty map.
    QXmlStreamReader r(xml);
    int seen = 0;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement || r.name() != tag || seen++ != n)
            continue;
        QMap<QString, QString> result;
        for (const auto& a : r.attributes())
            result.insert(a.qualifiedName().toString(), a.value().toString());
        return result;
    }
    return {};
}

void addProducts()
{
    // Every data table shares this first column; the test functions fetch it to pick the profile.
    QTest::addColumn<QString>("product");
}

} // namespace

class TestLayoutProducts : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedPrompt> m_prompt;

private slots:
    // Runs before every data row: a fresh prompt recorder, so shown and texts() hold only this
    // row's messages, and an emptied tmp directory, so no layout or desktop_config.xml from an
    // earlier row leaks in.
    void init()
    {
        m_prompt = std::make_unique<ScriptedPrompt>();
        QDir(QStringLiteral("tmp")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("tmp")));
    }
    void cleanup() { m_prompt.reset(); }

    // Esquin cells are 95 x 65 in a 5 x 3 grid. A width of 95 is 1 span and 96 is 2. 475 = 5 × 95
    // is the widest; 476 would need a sixth column, so the text falls back to "1". Heights: 130 is
    // 2 rows, 131 is 3, and 196 exceeds 3 × 65 and falls back to "1". Column 395 = 15 + 4 × 95
    // gives "4"; row 135 = 5 + 2 × 65 gives "2". Fenzic: 541 > 6 × 90, 244 = 4 × 61, 466 = 16 + 5
    // × 90.
    void cellArithmetic_data()
    {
        addProducts();
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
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
        QTest::newRow("esquin span y 130") << "esquin"
                                           << "spanY" << 130 << "2";
        QTest::newRow("esquin span y 131") << "esquin"
                                           << "spanY" << 131 << "3";
        QTest::newRow("esquin span y 195") << "esquin"
                                           << "spanY" << 195 << "3";
        QTest::newRow("esquin span y 196") << "esquin"
                                           << "spanY" << 196 << "1";
        QTest::newRow("esquin column 395") << "esquin"
                                           << "column" << 395 << "4";
        QTest::newRow("esquin row 135") << "esquin"
                                        << "row" << 135 << "2";
        QTest::newRow("fenzic span x 541") << "fenzic"
                                           << "spanX" << 541 << "1";
        QTest::newRow("fenzic span y 244") << "fenzic"
                                           << "spanY" << 244 << "4";
        QTest::newRow("fenzic column 466") << "fenzic"
                                           << "column" << 466 << "5";
    }
    void cellArithmetic()
    {
        QFETCH(QString, product);
        QFETCH(QString, what);
        QFETCH(int, value);
        ProductGrid grid(profileOf(product));
        // Any other value of what falls through to the row text.
        const QString text = what == QLatin1String("spanX")    ? grid.spanXText(value)
                             : what == QLatin1String("spanY")  ? grid.spanYText(value)
                             : what == QLatin1String("column") ? grid.cellColumnText(value)
                                                               : grid.cellRowText(value);
        QTEST(text, "text");
    }

    // Esquin has 5 × 3 = 15 cells and Fenzic 6 × 4 = 24. The second column starts one cell width
    // in: 15 + 95 = 110 and 16 + 90 = 106. The last cells are (15 + 4 × 95, 5 + 2 × 65) = (395,
    // 135) and (16 + 5 × 90, 2 + 3 × 61) = (466, 185).
    void newEditor_data()
    {
        addProducts();
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("cells");
        QTest::addColumn<QPoint>("secondColumn");
        QTest::addColumn<QPoint>("lastCell");
        QTest::addColumn<QRect>("firstDockKey");
        QTest::addColumn<QRect>("homeKey");
        QTest::addColumn<QRect>("dockBar");
        QTest::newRow("esquin") << "esquin" << QSize(480, 250) << 15 << QPoint(110, 5) << QPoint(395, 135)
                                << QRect(103, 208, 34, 34) << QRect(223, 208, 34, 34)
                                << QRect(0, 200, 480, 50);
        QTest::newRow("fenzic") << "fenzic" << QSize(542, 294) << 24 << QPoint(106, 2) << QPoint(466, 185)
                                << QRect(114, 253, 34, 34) << QRect(254, 253, 34, 34)
                                << QRect(0, 246, 542, 48);
    }
    void newEditor()
    {
        QFETCH(QString, product);
        QFETCH(int, cells);
        ProductGrid grid(profileOf(product));
        QTEST(grid.size(), "size");
        QCOMPARE(grid.cellPoints().size(), cells);
        const int rows = profileOf(product).rows;
        // Cell points run down each column first, so index rows is the top of the second column;
        // for Esquin, rows is 3 and at(3) is (110, 5).
        QTEST(grid.cellPoints().at(rows), "secondColumn");
        QTEST(grid.cellPoints().last(), "lastCell");
        QTEST(grid.dockSlotLabel(0)->geometry(), "firstDockKey");
        QTEST(grid.homeLabel()->geometry(), "homeKey");
        QTEST(grid.navigationBar()->geometry(), "dockBar");
        // Four screens at start, with home screen 2 and current screen 1.
        QCOMPARE(grid.screenCount(), 4);
        QCOMPARE(grid.homeScreen(), 2);
        QCOMPARE(grid.currentScreen(), 1);
        QVERIFY(grid.isSaved());
        QVERIFY(grid.isCatalogueLoaded());
        QCOMPARE(grid.dockSlotName(1), QStringLiteral("Voice Mail"));
        QCOMPARE(grid.dockSlotLabel(3)->toolTip(), QStringLiteral("Right-click restore default"));
        QVERIFY(grid.homeLabel()->toolTip().isEmpty());
    }

    // Distances here are |dx| + |dy| from the released top-left to each free cell's top-left.
    // Released at (60,40), the cell (15,70) is 45 + 30 = 75 away, while (15,5) and (110,70) are 80
    // and (110,5) is 85. In the tie rows, (0,70) is 15 + 65 = 80 from both (15,5) and (15,135),
    // and the later cell wins; on Fenzic, (61,2) is 45 from both x 16 and x 106.
    void placement_data()
    {
        addProducts();
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("topLeft"); // where the picture's top-left was released
        QTest::addColumn<Placements>("before");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QPoint>("cell");
        const QString app = QStringLiteral("Gallery");
        const QString fourColumns = QStringLiteral("MPK(4X1) applet");
        // Esquin: 5 x 3 cells of 95 x 65 from (15,5).
        QTest::newRow("esquin nearest cell")
            << "esquin" << app << QPoint(100, 60) << Placements() << true << QPoint(110, 70);
        QTest::newRow("esquin 75 away wins over 80 and 85")
            << "esquin" << app << QPoint(60, 40) << Placements() << true << QPoint(15, 70);
        QTest::newRow("esquin released on a taken cell")
            << "esquin" << app << QPoint(15, 5) << Placements{{app, {15, 5}}} << true << QPoint(15, 70);
        QTest::newRow("esquin the only free cell")
            << "esquin" << app << QPoint(0, 70)
            << Placements{{fourColumns, {110, 5}}, {app, {15, 70}}, {app, {15, 135}}} << true
            << QPoint(15, 5);
        QTest::newRow("esquin tie goes to the later cell")
            << "esquin" << app << QPoint(0, 70) << Placements{{fourColumns, {110, 5}}, {app, {15, 70}}}
            << true << QPoint(15, 135);
        // A three-column applet can only start in columns 0 to 2, so a release at x 400 ends at
        // (205,5). A release at (300,100) cannot start in the bottom row, because two rows no
        // longer fit; (205,70) is 95 + 30 = 125 away against 190 for (205,5).
        QTest::newRow("esquin 3 x 2 applet kept inside the screen")
            << "esquin" << QStringLiteral("DigitalClock applet") << QPoint(400, 5) << Placements() << true
            << QPoint(205, 5);
        QTest::newRow("esquin 3 x 2 applet above the dock")
            << "esquin" << QStringLiteral("DigitalClock applet") << QPoint(300, 100) << Placements() << true
            << QPoint(205, 70);
        // Only (395,135) is free. Per the row's name, the picture counts as 60 tall, so from y 135
        // it ends at 195 instead of 207, clear of the dock bar that starts at y 200.
        QTest::newRow("esquin 72 x 72 counts as 60 x 60 in the last cell")
            << "esquin" << app << QPoint(100, 100)
            << Placements{{QStringLiteral("MPK(4X1) applet"), {15, 5}}, {app, {395, 5}}, {app, {395, 70}}}
            << true << QPoint(395, 135);
        // This applet is written as 5 × 3 in favoritesRoundTrip, so (15,5) is its only fitting
        // cell, and a single icon anywhere leaves no room.
        QTest::newRow("esquin five-column applet only in column 0")
            << "esquin" << QStringLiteral("MPK(6X1) applet") << QPoint(300, 100) << Placements() << true
            << QPoint(15, 5);
        QTest::newRow("esquin no room for a five-column applet")
            << "esquin" << QStringLiteral("MPK(6X1) applet") << QPoint(15, 5) << Placements{{app, {395, 135}}}
            << false << QPoint();
        // Fenzic: 6 x 4 cells of 90 x 61 from (16,2).
        QTest::newRow("fenzic tie goes to the later cell")
            << "fenzic" << app << QPoint(61, 2) << Placements() << true << QPoint(106, 2);
        QTest::newRow("fenzic no room")
            << "fenzic" << app << QPoint(200, 100)
            << Placements{{QStringLiteral("PhoneWidget applet"), {16, 2}}} << false << QPoint();
    }
    // Each setup drop must land exactly on its given cell, so that a later mismatch points at the
    // measured drop alone.
    void placement()
    {
        QFETCH(QString, product);
        QFETCH(QString, name);
        QFETCH(QPoint, topLeft);
        QFETCH(Placements, before);
        QFETCH(bool, placed);
        ProductGrid grid(profileOf(product));
        for (const auto& first : before) {
            QVERIFY(drop(grid, first.first, first.second).accepted);
            QCOMPARE(grid.icons().last()->position(), first.second);
        }
        // Writing marks the grid as saved (dockRestoreZones relies on the same), so the isSaved
        // check below reflects only the measured drop.
        QVERIFY(grid.writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        // The spy starts after the setup drops, and exactly one appletChanged is expected whether
        // the drop is placed or refused.
        QSignalSpy applet(&grid, &HomeScreenGrid::appletChanged);
        // Released with the hot spot inside the picture: the top-left decides.
        const QPoint hotSpot(10, 12);
        // With topLeft (100,60), the release point is (110,72); the grid has to subtract the hot
        // spot to get back the picture's top-left.
        const auto result = drop(grid, name, topLeft + hotSpot, hotSpot);
        QCOMPARE(result.accepted, placed);
        QCOMPARE(applet.size(), 1);
        QVERIFY(!grid.isSaved());
        if (placed) {
            QTEST(grid.icons().last()->position(), "cell");
            // The logical cell and the widget's geometry must agree, and the icon goes to screen
            // 0.
            QTEST(grid.icons().last()->pos(), "cell");
            QCOMPARE(grid.icons().last()->screen(), 0);
            QVERIFY(m_prompt->shown.isEmpty());
        } else {
            // A refused drop adds no icon and raises exactly this one warning.
            QCOMPARE(grid.icons().size(), before.size());
            QCOMPARE(m_prompt->texts(QStringLiteral("warning")),
                     QStringList{QStringLiteral("No more room on this Home screen.")});
        }
    }

    void appletCoversItsCells()
    {
        ProductGrid grid(esquinLayoutProfile());
        QVERIFY(drop(grid, QStringLiteral("DigitalClock applet"), QPoint(300, 100)).accepted);
        // Occupied cells are listed by their top-lefts, column by column: the 3 × 2 clock from
        // (205,70) covers columns at x 205, 300 and 395 and rows at y 70 and 135.
        QCOMPARE(grid.occupiedCells(grid.icons()),
                 (QList<QPoint>{{205, 70}, {205, 135}, {300, 70}, {300, 135}, {395, 70}, {395, 135}}));
    }

    // On Esquin, x up to 150 selects slot 0, 151 to 240 slot 1, 241 to 330 slot 2, and 331 onward
    // slot 3; on Fenzic, slot 1 begins at 167.
    void dockSlotByDropX_data()
    {
        addProducts();
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("slot");
        QTest::newRow("esquin 150") << "esquin" << 150 << 0;
        QTest::newRow("esquin 151") << "esquin" << 151 << 1;
        QTest::newRow("esquin 240") << "esquin" << 240 << 1;
        QTest::newRow("esquin 241") << "esquin" << 241 << 2;
        QTest::newRow("esquin 330") << "esquin" << 330 << 2;
        QTest::newRow("esquin 331") << "esquin" << 331 << 3;
        QTest::newRow("fenzic 166") << "fenzic" << 166 << 0;
        QTest::newRow("fenzic 167") << "fenzic" << 167 << 1;
        QTest::newRow("fenzic 377") << "fenzic" << 377 << 3;
    }
    void dockSlotByDropX()
    {
        QFETCH(QString, product);
        QFETCH(int, x);
        QFETCH(int, slot);
        const LayoutProfile& p = profileOf(product);
        ProductGrid grid(p);
        // Dropped on the dock band while its keys are hidden: the entry still changes.
        grid.slotMenuType(2);
        // A drop on the band's first row at dockBoundaryY edits the dock slot and reports not
        // accepted; no icon is added.
        QVERIFY(!drop(grid, QStringLiteral("Music"), QPoint(x, p.dockBoundaryY)).accepted);
        QCOMPARE(grid.dockSlotName(slot), QStringLiteral("Music"));
        QVERIFY(grid.icons().isEmpty());
        // The key pictures are checked only after the keys are shown again with type 0.
        grid.slotMenuType(0);
        QCOMPARE(labelImage(grid.dockSlotLabel(slot)),
                 dockImage(p.picturePrefix + QStringLiteral("Music.png")));
        // One pixel above the band is the screen.
        QVERIFY(drop(grid, QStringLiteral("Music"), QPoint(x, p.dockBoundaryY - 1)).accepted);
        // A name the dock holds already is refused, in any slot.
        m_prompt->clear();
        // 3 - slot is never slot itself (0 and 3 swap, 1 and 2 swap), so the repeated name is
        // tried on another slot, one pixel left of that slot's dropMaxX.
        drop(grid, QStringLiteral("Music"), QPoint(p.dockSlots.at(3 - slot).dropMaxX - 1, p.dockBoundaryY));
        QCOMPARE(grid.dockSlotName(3 - slot), p.dockSlots.at(3 - slot).name);
        QCOMPARE(m_prompt->texts(QStringLiteral("warning")),
                 QStringList{QString::fromUtf8("Menu items can\xe2\x80\x99t be repeated.")});
    }

    // On Esquin, slot 0 answers from x 103 to 137 (the key spans 103 to 136) and from y 201 to
    // 249; y 200 belongs to the screen. The home key at 223 to 256 restores nothing. On Fenzic,
    // slot 0 reaches x 148 = 114 + 34 but not 149.
    void dockRestoreZones_data()
    {
        addProducts();
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("restoredSlot"); // -1: none
        QTest::newRow("esquin 137") << "esquin" << QPoint(137, 201) << 0;
        QTest::newRow("esquin 103") << "esquin" << QPoint(103, 249) << 0;
        QTest::newRow("esquin 140") << "esquin" << QPoint(140, 220) << -1;
        QTest::newRow("esquin 150") << "esquin" << QPoint(150, 220) << -1;
        QTest::newRow("esquin y 200") << "esquin" << QPoint(120, 200) << -1;
        QTest::newRow("esquin 197") << "esquin" << QPoint(197, 220) << 1;
        QTest::newRow("esquin 283") << "esquin" << QPoint(283, 220) << 2;
        QTest::newRow("esquin middle key") << "esquin" << QPoint(230, 220) << -1;
        QTest::newRow("esquin 377") << "esquin" << QPoint(377, 220) << 3;
        QTest::newRow("fenzic 148") << "fenzic" << QPoint(148, 247) << 0;
        QTest::newRow("fenzic 149") << "fenzic" << QPoint(149, 247) << -1;
    }
    // Every slot first gets a non-default name, so a restore shows up as the default name and
    // picture coming back.
    void dockRestoreZones()
    {
        QFETCH(QString, product);
        QFETCH(QPoint, pos);
        QFETCH(int, restoredSlot);
        const LayoutProfile& p = profileOf(product);
        ProductGrid grid(p);
        const QStringList others{QStringLiteral("Gallery"), QStringLiteral("Email"), QStringLiteral("Clock"),
                                 QStringLiteral("Browser")};
        for (int slot = 0; slot < 4; ++slot)
            drop(grid, others.at(slot), QPoint(p.dockSlots.at(slot).label.x(), p.dockBoundaryY));
        QVERIFY(grid.writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        // The left press comes first and must change nothing; only the right press may restore, as
        // the slot's tooltip says.
        grid.handlePress(Qt::LeftButton, pos);
        grid.handlePress(Qt::RightButton, pos);
        for (int slot = 0; slot < 4; ++slot) {
            QCOMPARE(grid.dockSlotName(slot),
                     slot == restoredSlot ? p.dockSlots.at(slot).name : others.at(slot));
            QCOMPARE(labelImage(grid.dockSlotLabel(slot)),
                     dockImage(slot == restoredSlot
                                   ? p.dockSlots.at(slot).picture
                                   : p.picturePrefix + others.at(slot) + QStringLiteral(".png")));
        }
        // A restore changes what the dock writes.
        QCOMPARE(grid.isSaved(), restoredSlot < 0);
    }

    // The band starts one row below the screen: y 201 on Esquin and 247 on Fenzic. On Esquin, y
    // 245 is already outside it again.
    void dockFeedbackBand_data()
    {
        addProducts();
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("editPicture");
        QTest::newRow("esquin 200") << "esquin" << 200 << false;
        QTest::newRow("esquin 201") << "esquin" << 201 << true;
        QTest::newRow("esquin 244") << "esquin" << 244 << true;
        QTest::newRow("esquin 245") << "esquin" << 245 << false;
        QTest::newRow("fenzic 246") << "fenzic" << 246 << false;
        QTest::newRow("fenzic 247") << "fenzic" << 247 << true;
    }
    // A payload with only a match text is enough for a drag move, which is accepted both on and
    // off the band.
    void dockFeedbackBand()
    {
        QFETCH(QString, product);
        QFETCH(int, y);
        QFETCH(bool, editPicture);
        const LayoutProfile& p = profileOf(product);
        ProductGrid grid(p);
        LayoutDragPayload payload;
        payload.matchText = QStringLiteral("Gallery");
        const std::unique_ptr<QMimeData> mime(payload.toMimeData());
        QVERIFY(grid.handleDragMove(mime.get(), QPoint(200, y), nullptr, Qt::CopyAction).accepted);
        // While over the band, all four keys show the edit picture; elsewhere each keeps its own.
        // The home key is unchanged in both cases.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(labelImage(grid.dockSlotLabel(i)),
                     dockImage(editPicture ? p.dockEditPicture : p.dockSlots.at(i).picture));
        }
        QCOMPARE(labelImage(grid.homeLabel()), dockImage(p.homePicture));
    }

    // Esquin writes Music's class in slot 1 for every menu type; Fenzic writes it only when all
    // keys are shown and otherwise keeps the Voice Mail class.
    void dockWriteRule_data()
    {
        addProducts();
        QTest::addColumn<int>("menuType");
        QTest::addColumn<QString>("className");
        const QString music = QStringLiteral("com.android.music.MusicBrowserActivity");
        const QString voiceMail = QStringLiteral("com.ruzevi.module.phone.ui.VMailActivity");
        QTest::newRow("esquin all keys") << "esquin" << 0 << music;
        QTest::newRow("esquin one key") << "esquin" << 1 << music;
        QTest::newRow("esquin no keys") << "esquin" << 2 << music;
        QTest::newRow("fenzic all keys") << "fenzic" << 0 << music;
        QTest::newRow("fenzic one key") << "fenzic" << 1 << voiceMail;
        QTest::newRow("fenzic no keys") << "fenzic" << 2 << voiceMail;
    }
    void dockWriteRule()
    {
        QFETCH(QString, product);
        QFETCH(int, menuType);
        QFETCH(QString, className);
        const LayoutProfile& p = profileOf(product);
        ProductGrid grid(p);
        drop(grid, QStringLiteral("Music"), QPoint(p.dockSlots.at(1).label.x(), p.dockBoundaryY));
        grid.slotMenuType(menuType);
        QVERIFY(grid.writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        const QByteArray xml = readFile(QStringLiteral("tmp/layout_config.xml"));
        // The second favorite element is dock slot 1: container -101, with screen attribute 1.
        const auto slot1 = attributesOf(xml, QStringLiteral("favorite"), 1);
        QCOMPARE(slot1.value("launcher:className"), className);
        QCOMPARE(slot1.value("launcher:container"), QStringLiteral("-101"));
        QCOMPARE(slot1.value("launcher:screen"), QStringLiteral("1"));

        // A fresh grid has to map the written class back to a slot name and recover the menu type.
        ProductGrid reread(p);
        QVERIFY(reread.readFavorites(QStringLiteral("tmp/layout_config.xml")));
        QCOMPARE(reread.dockSlotName(1), className == QLatin1String("com.android.music.MusicBrowserActivity")
                                             ? QStringLiteral("Music")
                                             : QStringLiteral("Voice Mail"));
        QCOMPARE(reread.menuType(), menuType);
    }

    void untouchedEditorWritesTheDefaultLayout_data()
    {
        addProducts();
        QTest::newRow("esquin") << "esquin";
        QTest::newRow("fenzic") << "fenzic";
    }
    void untouchedEditorWritesTheDefaultLayout()
    {
        QFETCH(QString, product);
        const LayoutProfile& p = profileOf(product);
        ProductGrid grid(p);
        // An untouched grid writes a file byte-equal to the product's default resource: four
        // favorite elements, LF line ends only.
        QVERIFY(grid.writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        const QByteArray written = readFile(QStringLiteral("tmp/layout_config.xml"));
        QCOMPARE(written, readFile(p.defaultLayoutResource));
        QCOMPARE(written.count("<favorite "), 4);
        QVERIFY(!written.contains('\r'));
        // desktop_config.xml is written beside it. Its home-index is homeScreen() - 1: home screen
        // 2 is written as 1.
        QCOMPARE(readFile(QStringLiteral("tmp/desktop_config.xml")),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<desktop-config>\n"
                            "    <desktop-num>4</desktop-num>\n    <home-index>1</home-index>\n"
                            "    <menuType>0</menuType>\n    <change-softkey>0</change-softkey>\n"
                            "</desktop-config>\n"));
    }

    // Cell indices come from pixels: Browser at (110,70) is ((110 - 15)/95, (70 - 5)/65) = (1,1),
    // and Fenzic Gallery at (196,63) is ((196 - 16)/90, (63 - 2)/61) = (2,1). Applications are
    // written 1 × 2. Screen 8 lies beyond the initial four screens.
    void favoritesRoundTrip_data()
    {
        addProducts();
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QStringList>("spanXYcell"); // spanX, spanY, x, y
        QTest::newRow("esquin application")
            << "esquin"
            << "Browser" << 1 << QPoint(110, 70) << "favorite" << QStringList{"1", "2", "1", "1"};
        QTest::newRow("esquin application in the last cell")
            << "esquin"
            << "Call History" << 8 << QPoint(395, 135) << "favorite" << QStringList{"1", "2", "4", "2"};
        QTest::newRow("esquin five by three applet")
            << "esquin"
            << "MPK(6X1) applet" << 0 << QPoint(15, 5) << "appwidget" << QStringList{"5", "3", "0", "0"};
        QTest::newRow("esquin two by one applet")
            << "esquin"
            << "Music applet" << 2 << QPoint(300, 135) << "appwidget" << QStringList{"2", "1", "3", "2"};
        QTest::newRow("fenzic application")
            << "fenzic"
            << "Gallery" << 2 << QPoint(196, 63) << "favorite" << QStringList{"1", "2", "2", "1"};
    }
    // Screens are added until index screen exists (for 8, five are added, 4 to 9).
    // singleScreenSelected takes screen + 1. The drop has no hot spot, so cell is the released
    // top-left.
    void favoritesRoundTrip()
    {
        QFETCH(QString, product);
        QFETCH(QString, name);
        QFETCH(int, screen);
        QFETCH(QPoint, cell);
        QFETCH(QString, element);
        QFETCH(QStringList, spanXYcell);
        const LayoutProfile& p = profileOf(product);
        ProductGrid grid(p);
        while (grid.screenCount() < screen + 1)
            grid.addNewScreen();
        grid.singleScreenSelected(screen + 1);
        QVERIFY(drop(grid, name, cell).accepted);
        QVERIFY(grid.writeFavorites(QStringLiteral("tmp/layout_config.xml")));

        // The first element of the expected kind must carry the catalogue record's package and
        // class.
        const auto attrs = attributesOf(readFile(QStringLiteral("tmp/layout_config.xml")), element);
        const GridCatalogue& c = grid.catalogue();
        const auto& record = c.records().at(c.indexOfName(name));
        QCOMPARE(attrs.value("launcher:packageName"), record.packageName);
        QCOMPARE(attrs.value("launcher:className"), record.className);
        QCOMPARE(attrs.value("launcher:spanX"), spanXYcell.at(0));
        QCOMPARE(attrs.value("launcher:spanY"), spanXYcell.at(1));
        QCOMPARE(attrs.value("launcher:screen"), QString::number(screen));
        QCOMPARE(attrs.value("launcher:x"), spanXYcell.at(2));
        QCOMPARE(attrs.value("launcher:y"), spanXYcell.at(3));

        // Reading rebuilds one icon with the written type, screen and cell and the drag picture's
        // size. Only screen-0 icons are visible. The page count grows to hold the icon but never
        // drops below 4. A single appletChanged names the item, for applications too, and the grid
        // counts as saved.
        ProductGrid reread(p);
        QSignalSpy applet(&reread, &HomeScreenGrid::appletChanged);
        QVERIFY(reread.readFavorites(QStringLiteral("tmp/layout_config.xml")));
        QCOMPARE(reread.icons().size(), 1);
        HomeScreenIcon* icon = reread.icons().first();
        QCOMPARE(icon->matchText(), name);
        QCOMPARE(icon->type(), element);
        QCOMPARE(icon->screen(), screen);
        QCOMPARE(icon->position(), cell);
        QCOMPARE(icon->pixmapSize(), dragPicture(p, name).size());
        QCOMPARE(icon->isHidden(), screen != 0);
        QCOMPARE(reread.screenCount(), qMax(4, screen + 1));
        QCOMPARE(applet.size(), 1);
        QCOMPARE(applet.first().at(0).toString(), name);
        QVERIFY(reread.isSaved());
    }

    void desktopConfigRoundTrip_data()
    {
        addProducts();
        QTest::newRow("esquin") << "esquin";
        QTest::newRow("fenzic") << "fenzic";
    }
    void desktopConfigRoundTrip()
    {
        QFETCH(QString, product);
        const LayoutProfile& p = profileOf(product);
        {
            ProductGrid grid(p);
            // Two added screens make 6; home screen 3 is written as home-index 2.
            grid.addNewScreen();
            grid.addNewScreen();
            grid.configHomeScreen(3);
            grid.slotMenuType(1);
            grid.slotChangeLayout(true);
            QVERIFY(grid.writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        }
        const QByteArray desktop = readFile(QStringLiteral("tmp/desktop_config.xml"));
        QVERIFY(desktop.contains("<desktop-num>6</desktop-num>"));
        QVERIFY(desktop.contains("<home-index>2</home-index>"));
        QVERIFY(desktop.contains("<menuType>1</menuType>"));
        QVERIFY(desktop.contains("<change-softkey>1</change-softkey>"));

        // A new editor already starts from the working tree's values; reading
        // the package announces them to the page list and the soft-key options.
        ProductGrid grid(p);
        QCOMPARE(grid.screenCount(), 6);
        QSignalSpy scroll(&grid, &HomeScreenGrid::configScrollFromBackgroundFile);
        QSignalSpy type(&grid, &HomeScreenGrid::signalParseMenuType);
        QSignalSpy softKey(&grid, &HomeScreenGrid::signalParseChangeLayout);
        QVERIFY(grid.readFavorites(QStringLiteral("tmp/layout_config.xml")));
        QCOMPARE(scroll.size(), 1);
        // The scroll signal carries the screen count and the home screen in the grid's own
        // numbering: 6 and 3.
        QCOMPARE(scroll.first().at(0).toInt(), 6);
        QCOMPARE(scroll.first().at(1).toInt(), 3);
        QCOMPARE(type.first().at(0).toInt(), 1);
        QCOMPARE(softKey.first().at(0).toBool(), true);
        QCOMPARE(grid.homeScreen(), 3);
        // With menu type 1, the home key is visible and dock slot 0 is not.
        QVERIFY(grid.homeLabel()->isVisibleTo(&grid));
        QVERIFY(!grid.dockSlotLabel(0)->isVisibleTo(&grid));
    }

    void importedNameListsStayInStep_data()
    {
        addProducts();
        QTest::newRow("esquin") << "esquin";
        QTest::newRow("fenzic") << "fenzic";
    }
    // The import reuses a built-in name and package. Removing it, and then removing it again after
    // a drop, must leave every built-in record as it was and keep only Tetris appended.
    void importedNameListsStayInStep()
    {
        QFETCH(QString, product);
        ProductGrid grid(profileOf(product));
        const auto builtIn = grid.catalogue().records();
        // An import named like a built-in application, with a built-in package.
        grid.addCatalogueEntry(QStringLiteral("Music"), QStringLiteral("com.android.browser"),
                               QStringLiteral("org.music.Main"));
        grid.addCatalogueEntry(QStringLiteral("Tetris"), QStringLiteral("org.tetris"),
                               QStringLiteral("org.tetris.Main"));
        grid.removeCatalogueEntry(QStringLiteral("Music"), QStringLiteral("com.android.browser"),
                                  QStringLiteral("org.music.Main"));
        // The dropped Music must resolve to the built-in record, which is what the favorites check
        // at the end reads.
        QVERIFY(drop(grid, QStringLiteral("Music"), QPoint(200, 100)).accepted);
        // The menu deletes a second import of that name: the built-in record stays.
        grid.removeCatalogueEntry(QStringLiteral("Music"), QStringLiteral("com.android.browser"),
                                  QStringLiteral("org.music.Main"));
        const auto now = grid.catalogue().records();
        QCOMPARE(now.size(), builtIn.size() + 1);
        for (int i = 0; i < builtIn.size(); ++i) {
            QCOMPARE(now.at(i).name, builtIn.at(i).name);
            QCOMPARE(now.at(i).packageName, builtIn.at(i).packageName);
            QCOMPARE(now.at(i).className, builtIn.at(i).className);
            QCOMPARE(now.at(i).kind, builtIn.at(i).kind);
        }
        QCOMPARE(now.last().name, QStringLiteral("Tetris"));
        QCOMPARE(now.last().className, QStringLiteral("org.tetris.Main"));
        QCOMPARE(grid.icons().size(), 1);
        QVERIFY(grid.writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        const auto attrs =
            attributesOf(readFile(QStringLiteral("tmp/layout_config.xml")), QStringLiteral("favorite"));
        QCOMPARE(attrs.value("launcher:packageName"), QStringLiteral("com.android.music"));
        QCOMPARE(attrs.value("launcher:className"), QStringLiteral("com.android.music.MusicBrowserActivity"));
    }

    // Esquin shows 4 applets per page, so 15 applets need 4 pages (12 < 15 ≤ 16); Fenzic shows 5,
    // so 17 need 4 (15 < 17 ≤ 20). The right arrow ends at the palette's right edge: 440 + 40 =
    // 480 and 514 + 28 = 542.
    void paletteParts_data()
    {
        addProducts();
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("apps");
        QTest::addColumn<int>("appPages");
        QTest::addColumn<int>("applets");
        QTest::addColumn<int>("appletPages");
        QTest::addColumn<QPoint>("seventhApp");
        QTest::addColumn<QPoint>("sixthApplet");
        QTest::addColumn<QList<int>>("firstAppletPage");
        QTest::addColumn<QRect>("rightArrow");
        QTest::addColumn<QSize>("appEntry");
        QTest::addColumn<QSize>("appletEntry");
        QTest::addColumn<QRect>("appletPicture");
        QTest::newRow("esquin") << "esquin" << QSize(480, 80) << 26 << 6 << 15 << 4 << QPoint(120, 0)
                                << QPoint(150, 0) << QList<int>{0, 1, 2, 3} << QRect(440, 0, 40, 80)
                                << QSize(80, 80) << QSize(100, 80) << QRect(20, 24, 60, 50);
        QTest::newRow("fenzic") << "fenzic" << QSize(542, 92) << 28 << 6 << 17 << 4 << QPoint(137, 0)
                                << QPoint(40, 0) << QList<int>{0, 1, 2, 3, 4} << QRect(514, 0, 28, 92)
                                << QSize(97, 92) << QSize(97, 92) << QRect(5, 24, 80, 56);
    }
    // The palette is built in its constructor, so sizes and positions can be read right away.
    void paletteParts()
    {
        QFETCH(QString, product);
        QFETCH(QList<int>, firstAppletPage);
        ProductPalette palette(profileOf(product));
        QTEST(palette.size(), "size");
        QTEST(int(palette.iconList().size()), "apps");
        QTEST(palette.iconPageCount(), "appPages");
        QTEST(int(palette.appletList().size()), "applets");
        QTEST(palette.appletPageCount(), "appletPages");
        QTEST(palette.iconList().at(6)->pos(), "seventhApp");
        QTEST(palette.appletList().at(5)->pos(), "sixthApplet");
        QTEST(palette.rightArrowButton()->geometry(), "rightArrow");
        // The arrow's icon is sized to fill the whole button.
        QCOMPARE(palette.rightArrowButton()->iconSize(), palette.rightArrowButton()->size());
        QTEST(palette.iconList().first()->size(), "appEntry");
        QTEST(palette.appletList().first()->size(), "appletEntry");
        QTEST(palette.appletList().first()->iconLabel()->geometry(), "appletPicture");
        QCOMPARE(palette.iconList().first()->iconLabel()->pixmap(Qt::ReturnByValue).size(), QSize(48, 48));

        // After receiveBenchChangeSignal(1), the visible applet entries must be exactly the first
        // page's indices.
        palette.receiveBenchChangeSignal(1);
        QList<int> shown;
        for (int i = 0; i < palette.appletList().size(); ++i) {
            if (!palette.appletList().at(i)->isHidden())
                shown << i;
        }
        QCOMPARE(shown, firstAppletPage);
        QVERIFY(palette.rightArrowButton()->isEnabled());
        QVERIFY(!palette.leftArrowButton()->isEnabled());
        // The last applet page holds what is left.
        for (int page = 1; page < palette.appletPageCount(); ++page)
            palette.rightArrowButton()->click();
        QVERIFY(!palette.rightArrowButton()->isEnabled());
        QVERIFY(!palette.appletList().last()->isHidden());
    }

    void importedPaletteEntryComesAndGoes_data()
    {
        addProducts();
        QTest::newRow("esquin") << "esquin";
        QTest::newRow("fenzic") << "fenzic";
    }
    void importedPaletteEntryComesAndGoes()
    {
        QFETCH(QString, product);
        const LayoutProfile& p = profileOf(product);
        ProductPalette palette(p);
        const int apps = palette.iconList().size();
        // Adding the same import twice yields one entry, which shows importedAppPicture at 72 ×
        // 72.
        palette.addThirdPartyApp(QStringLiteral("Music"), QString(), QString(), QSize(1, 1));
        palette.addThirdPartyApp(QStringLiteral("Music"), QString(), QString(), QSize(1, 1));
        QCOMPARE(palette.iconList().size(), apps + 1);
        QCOMPARE(palette.iconList().last()->pixmap().toImage(), QPixmap(p.importedAppPicture).toImage());
        QCOMPARE(QPixmap(p.importedAppPicture).size(), QSize(72, 72));
        // The import goes; the built-in entry of the same name stays, also
        // when the menu deletes a second import of that name.
        palette.removeThirdPartyApp(QStringLiteral("Music"), QString(), QString());
        palette.removeThirdPartyApp(QStringLiteral("Music"), QString(), QString());
        QCOMPARE(palette.iconList().size(), apps);
        int music = 0;
        for (PaletteIcon* entry : palette.iconList())
            music += entry->matchText() == QLatin1String("Music") ? 1 : 0;
        QCOMPARE(music, 1);
        QVERIFY(palette.thirdPartyApps().isEmpty());
    }

    void pageListParts_data()
    {
        addProducts();
        QTest::addColumn<QRect>("firstThumbnail");
        QTest::addColumn<QRect>("up");
        QTest::addColumn<QRect>("down");
        QTest::newRow("esquin") << "esquin" << QRect(14, 72, 113, 42) << QRect(60, 47, 24, 12)
                                << QRect(60, 326, 24, 12);
        QTest::newRow("fenzic") << "fenzic" << QRect(14, 102, 113, 42) << QRect(60, 57, 24, 12)
                                << QRect(60, 386, 24, 12);
    }
    void pageListParts()
    {
        QFETCH(QString, product);
        QFETCH(QRect, firstThumbnail);
        const LayoutProfile& p = profileOf(product);
        // The list is built from the profile's screen limit and page-list data, with no parent.
        ScreenListWidget list(p.maxScreens, p.screenList, nullptr);
        QCOMPARE(list.screenLabel(0)->geometry(), firstThumbnail);
        // Screen label 4 sits 200 pixels below label 0, at the same x.
        QCOMPARE(list.screenLabel(4)->geometry(), firstThumbnail.translated(0, 200));
        QTEST(list.upButton()->geometry(), "up");
        QTEST(list.downButton()->geometry(), "down");
        // The mark-home and remove-page buttons have the same geometry on both products.
        QCOMPARE(list.markHomeButton()->geometry(), QRect(5, 5, 73, 35));
        QCOMPARE(list.removePageButton()->geometry(), QRect(85, 5, 51, 35));
    }
};

// The test class is declared in this .cpp, so its moc output is included right after.
VC_TEST_MAIN(TestLayoutProducts)
#include "tst_LayoutProducts.moc"
