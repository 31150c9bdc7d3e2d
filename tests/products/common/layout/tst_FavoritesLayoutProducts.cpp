// The launcher favorites file with each product's layout data and
// catalogue: what the writer produces for screens and dock, what the
// reader accepts, skips and keeps. A row of each table is one product
// (LayoutProducts.h).

#include "FavoritesReader.h"
#include "FavoritesWriter.h"
#include "LayoutProducts.h"
#include "OutsidePicture.h"
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QImage>

namespace {

// The four dock names in slot order; each write below passes them, and reading every docked
// product's default layout must give back exactly these names in slots 0 to 3.
const QStringList kDefaultDock{"Phone", "Voice Mail", "Call History", "Contacts"};

// Sets only name, kind, screen, pixel position and picture size; every other field, such as
// linkUri, keeps what a default-constructed HomeScreenItem holds.
HomeScreenItem item(const QString& name, const QString& kind, int screen, QPoint pos, QSize picture)
{
    HomeScreenItem i;
    i.name = name;
    i.kind = kind;
    i.screen = screen;
    i.position = pos;
    i.pictureSize = picture;
    return i;
}

// Wraps entries in a favorites root that declares the launcher prefix, so the reader can resolve
// the launcher: attributes; no XML declaration is added.
QByteArray favorites(const QByteArray& body)
{
    return "<favorites xmlns:launcher=\"http://schemas.android.com/apk/res/com.android.launcher\">" + body +
           "</favorites>";
}

// An entry of the catalogue's first application.
QByteArray application(const GridCatalogue& catalogue, int screen, qlonglong x, qlonglong y)
{
    // The catalogue must have at least one record. The entry has no container or span attributes.
    // x and y are qlonglong, so off-grid values reach the file exactly as given.
    const GridCatalogue::Record& first = catalogue.records().first();
    return QStringLiteral("<favorite launcher:packageName=\"%1\" launcher:className=\"%2\" "
                          "launcher:screen=\"%3\" launcher:x=\"%4\" launcher:y=\"%5\"/>")
        .arg(first.packageName, first.className)
        .arg(screen)
        .arg(x)
        .arg(y)
        .toUtf8();
}

// The product of the current row with its catalogue read.
struct Data
{
    // QFETCH needs a "product" column in the current test's data, so Data can only be built in
    // test functions whose rows come from addProductColumn or addProductRows. Only the first test
    // checks loaded; the rest assume the catalogue was read.
    Data()
    {
        QFETCH(QString, product);
        profile = &layoutProduct(product).profile();
        loaded = catalogue.read(profile->catalogueResource);
    }
    // Points into the object layoutProduct returns, not into a copy held by Data.
    const LayoutProfile* profile = nullptr;
    GridCatalogue catalogue;
    bool loaded = false;
};

} // namespace

class TestFavoritesLayoutProducts : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every row. Linked pictures are looked up under config in the current directory,
    // as the expected "./config/Portal.png" shows. mkpath also succeeds when the folder already
    // exists.
    void init() { QDir().mkpath(QStringLiteral("config")); }

    // Only products passing hasDock get rows, since the test compares four dock slots.
    void defaultLayoutIsTheUntouchedWrite_data() { addProductRows(hasDock); }
    // The product's default layout file must match the writer byte for byte. Reading it gives no
    // screen items and four dock slots with the profile's slot pictures. Writing no items with the
    // same dock must then reproduce the resource exactly.
    void defaultLayoutIsTheUntouchedWrite()
    {
        const Data d;
        QVERIFY(d.loaded);
        const LayoutProfile& p = *d.profile;
        FavoritesReader reader(p, d.catalogue);
        QVERIFY(reader.read(p.defaultLayoutResource));
        QVERIFY(reader.layout().items.isEmpty());
        QCOMPARE(reader.layout().dock.size(), 4);
        for (int slot = 0; slot < 4; ++slot) {
            QCOMPARE(reader.layout().dock.at(slot).slot, slot);
            QCOMPARE(reader.layout().dock.at(slot).name, kDefaultDock.at(slot));
            QCOMPARE(reader.layout().dock.at(slot).picture, p.dockSlots.at(slot).picture);
        }
        FavoritesWriter writer(p, d.catalogue, true);
        QVERIFY(writer.write(QStringLiteral("layout_config.xml"), {}, kDefaultDock, 0));
        QCOMPARE(readFile(QStringLiteral("layout_config.xml")), readFile(p.defaultLayoutResource));
    }

    // spanXYcell holds the expected attribute strings. A cell is the pixel offset from the grid
    // origin divided by the cell size. A span is the picture side over the cell side, rounded up.
    // Example for the first fenzic row: (196-16)/90 = 2 and (63-2)/61 = 1. A 72-wide picture fits
    // one 90-wide cell, but 72 is taller than 61, so spanY is 2.
    void screenEntriesRoundTrip_data()
    {
        addProductColumn();
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QStringList>("spanXYcell"); // spanX, spanY, x, y
        QTest::addColumn<QPoint>("readBack");
        QTest::addColumn<QString>("readPicture");
        // Fenzic: 6 x 4 cells of 90 x 61 from (16,2).
        QTest::newRow("fenzic application")
            << "fenzic"
            << "Gallery"
            << "favorite" << 2 << QPoint(196, 63) << QSize(72, 72) << QStringList{"1", "2", "2", "1"}
            << QPoint(196, 63) << ":/menuicon/Fenzic_Gallery.png";
        // (466-16)/90 = 5 and (185-2)/61 = 3.
        QTest::newRow("fenzic application with a blank")
            << "fenzic"
            << "Call History"
            << "favorite" << 0 << QPoint(466, 185) << QSize(72, 72) << QStringList{"1", "2", "5", "3"}
            << QPoint(466, 185) << ":/menuicon/Fenzic_Call History.png";
        // 480/90 rounds up to 6 and 240/61 rounds up to 4, which is the whole 6 x 4 grid.
        QTest::newRow("fenzic applet over the whole screen")
            << "fenzic"
            << "PhoneWidget applet"
            << "appwidget" << 3 << QPoint(16, 2) << QSize(480, 240) << QStringList{"6", "4", "0", "0"}
            << QPoint(16, 2) << ":/menuicon/Fenzic_PhoneWidget_applet_drag.png";
        // y 0 lies above the grid origin at y 2, yet it is written as row 0 and read back at the
        // cell's origin (16,2). 158/90 rounds up to 2 and 221/61 rounds up to 4.
        QTest::newRow("fenzic fixed account copy at y 0")
            << "fenzic"
            << "Account(Fixed) applet"
            << "appwidget" << 8 << QPoint(16, 0) << QSize(158, 221) << QStringList{"2", "4", "0", "0"}
            << QPoint(16, 2) << ":/menuicon/Fenzic_Account(Fixed)_applet_drag.png";
        // Esquin: 5 x 3 cells of 95 x 65 from (15,5).
        QTest::newRow("esquin application")
            << "esquin"
            << "Gallery"
            << "favorite" << 2 << QPoint(205, 70) << QSize(72, 72) << QStringList{"1", "2", "2", "1"}
            << QPoint(205, 70) << ":/menuicon/Esquin_Gallery.png";
        // (395-15)/95 = 4 and (135-5)/65 = 2.
        QTest::newRow("esquin application with a blank")
            << "esquin"
            << "Call History"
            << "favorite" << 0 << QPoint(395, 135) << QSize(72, 72) << QStringList{"1", "2", "4", "2"}
            << QPoint(395, 135) << ":/menuicon/Esquin_Call History.png";
        // 420/95 rounds up to 5 and 178/65 rounds up to 3, which is the full 5 x 3 grid.
        QTest::newRow("esquin applet over the whole screen")
            << "esquin"
            << "MPK(6X1) applet"
            << "appwidget" << 3 << QPoint(15, 5) << QSize(420, 178) << QStringList{"5", "3", "0", "0"}
            << QPoint(15, 5) << ":/menuicon/Esquin_MPK(6X1)_applet_drag.png";
        // Delmor: 5 x 3 cells of 80 x 72 from (56,0).
        QTest::newRow("delmor application")
            << "delmor"
            << "Email"
            << "favorite" << 2 << QPoint(216, 72) << QSize(72, 72) << QStringList{"1", "1", "2", "1"}
            << QPoint(216, 72) << ":/menuicon/Delmor_Email.png";
        // (376-56)/80 = 4 and 144/72 = 2, the bottom-right cell of 5 x 3. A 72 x 72 picture fits
        // one 80 x 72 cell.
        QTest::newRow("delmor application in the last cell")
            << "delmor"
            << "callhistory"
            << "favorite" << 8 << QPoint(376, 144) << QSize(72, 72) << QStringList{"1", "1", "4", "2"}
            << QPoint(376, 144) << ":/menuicon/Delmor_callhistory.png";
        // Its applet shares its class: read back as an application all the same.
        QTest::newRow("delmor application whose applet shares its class")
            << "delmor"
            << "QuickSearchBox"
            << "favorite" << 1 << QPoint(136, 0) << QSize(72, 72) << QStringList{"1", "1", "1", "0"}
            << QPoint(136, 0) << ":/menuicon/Delmor_QuickSearchBox.png";
        // 368/80 rounds up to 5 and 192/72 rounds up to 3.
        QTest::newRow("delmor applet over the whole screen")
            << "delmor"
            << "Account_applet"
            << "appwidget" << 3 << QPoint(56, 0) << QSize(368, 192) << QStringList{"5", "3", "0", "0"}
            << QPoint(56, 0) << ":/menuicon/Delmor_Account_applet_drag.png";
    }
    // Writes one item with the default dock, checks its attributes, then reads the file back. The
    // position read back is the origin of the cell written, which is not always the pixel position
    // given.
    void screenEntriesRoundTrip()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(int, screen);
        QFETCH(QPoint, position);
        QFETCH(QSize, picture);
        QFETCH(QStringList, spanXYcell);
        const Data d;
        FavoritesWriter writer(*d.profile, d.catalogue, true);
        QVERIFY(writer.write(QStringLiteral("layout_config.xml"),
                             {item(name, kind, screen, position, picture)}, kDefaultDock, 0));
        const auto attrs = attributesOf(readFile(QStringLiteral("layout_config.xml")), kind);
        const int i = d.catalogue.indexOfName(name);
        QCOMPARE(attrs.value("launcher:packageName"), d.catalogue.records().at(i).packageName);
        QCOMPARE(attrs.value("launcher:className"), d.catalogue.records().at(i).className);
        QCOMPARE(attrs.value("launcher:spanX"), spanXYcell.at(0));
        QCOMPARE(attrs.value("launcher:spanY"), spanXYcell.at(1));
        QCOMPARE(attrs.value("launcher:screen"), QString::number(screen));
        QCOMPARE(attrs.value("launcher:x"), spanXYcell.at(2));
        QCOMPARE(attrs.value("launcher:y"), spanXYcell.at(3));
        // Exactly seven attributes: a screen entry carries no container attribute and nothing
        // beyond the seven checked above.
        QCOMPARE(attrs.keys().size(), 7);

        FavoritesReader reader(*d.profile, d.catalogue);
        QVERIFY(reader.read(QStringLiteral("layout_config.xml")));
        QCOMPARE(reader.layout().items.size(), 1);
        const HomeScreenItem back = reader.layout().items.first();
        QCOMPARE(back.name, name);
        QCOMPARE(back.kind, kind);
        QCOMPARE(back.screen, screen);
        // QTEST compares against the readBack column of the current row.
        QTEST(back.position, "readBack");
        QTEST(back.picture, "readPicture");
        // The expected picture path must name an image that actually loads, not just a matching
        // string.
        QVERIFY(!QImage(back.picture).isNull());
    }

    void entriesInChildOrderThenDock_data() { addProductRows(hasDock); }
    // Items come out in the order given, not sorted by screen: screen 1 is listed before screen 0
    // and stays first. The four dock entries follow them.
    void entriesInChildOrderThenDock()
    {
        const Data d;
        const LayoutProfile& p = *d.profile;
        FavoritesWriter writer(p, d.catalogue, true);
        const QByteArray xml = writer.toBytes({item("Clock", "favorite", 1, cellAt(p, 0, 0), {72, 72}),
                                               item("Email", "favorite", 0, cellAt(p, 1, 0), {72, 72})},
                                              kDefaultDock, 0);
        const QList<QByteArray> lines = xml.split('\n');
        // The split keeps an empty last piece because the document ends with a line feed.
        QCOMPARE(lines.size(), 10); // declaration, root, 2 entries, 4 dock, end tag, empty after the last LF
        QVERIFY(lines.at(2).startsWith("    <favorite launcher:packageName=\"com.android.deskclock\""));
        QVERIFY(lines.at(3).contains("com.android.email"));
        // The first dock entry follows the two screen entries directly and carries the dock
        // container.
        QVERIFY(lines.at(4).contains("launcher:container=\"-101\""));
        QCOMPARE(lines.at(8), QByteArray("</favorites>"));
        QVERIFY(lines.at(9).isEmpty());
        // Lines end with a line feed only, never a carriage return.
        QVERIFY(!xml.contains('\r'));
    }

    void readerSkipsWhatItCannotUse_data() { addProductRows(hasDock); }
    void readerSkipsWhatItCannotUse()
    {
        const Data d;
        const LayoutProfile& p = *d.profile;
        // Two Portal.png files are saved, one under config and one in the current directory. The
        // expected picture path shows that the reader takes the one under config.
        QImage(24, 24, QImage::Format_ARGB32).save(QStringLiteral("config/Portal.png"));
        QImage(24, 24, QImage::Format_ARGB32).save(QStringLiteral("Portal.png"));
        FavoritesReader reader(p, d.catalogue);
        QVERIFY(reader.read(testData("layout_favorites_mixed.xml")));
        const HomeScreenLayout& l = reader.layout();

        QStringList names;
        for (const auto& i : l.items)
            names << i.name;
        // Skipped: folder, text, entry without class, unknown class, screen 12,
        // links without uri / picture / with a path. The search bar stays,
        // though the catalogue has no record of its class.
        QCOMPARE(names, (QStringList{"Settings", "DigitalClock applet", "Email", "QuickSearchBox_applet",
                                     "Portal"}));
        // The first kept entry is converted from cell (3,2) to that cell's pixel origin.
        QCOMPARE(l.items.at(0).position, cellAt(p, 3, 2));
        QCOMPARE(l.items.at(0).screen, 1);
        QCOMPARE(l.items.at(1).screen, 6);
        // Without launcher:x the entry stands at pixel x 0.
        QCOMPARE(l.items.at(2).position, QPoint(0, cellAt(p, 0, 2).y()));
        QCOMPARE(l.items.at(3).position, cellAt(p, 0, 0));
        // The search bar's picture comes from the profile prefix and its class name, even though
        // the catalogue has no record for that class.
        QCOMPARE(l.items.at(3).picture, p.picturePrefix + QStringLiteral("QuickSearchBox_applet_drag.png"));
        // A link is kept with its uri and a picture found under config.
        QCOMPARE(l.items.at(4).kind, QStringLiteral("linkwidget"));
        QCOMPARE(l.items.at(4).linkUri, QStringLiteral("http://portal.example/?a=1&b=2"));
        QCOMPARE(l.items.at(4).picture, QStringLiteral("./config/Portal.png"));

        // Dock: container "-100" still counts; the contacts class lands wherever
        // its position says; positions 2 and missing change nothing.
        QCOMPARE(l.dock.size(), 2);
        // Dock entries keep file order, not slot order: Music, in slot 1, comes before Contacts,
        // in slot 0.
        QCOMPARE(l.dock.at(0).slot, 1);
        QCOMPARE(l.dock.at(0).name, QStringLiteral("Music"));
        QCOMPARE(l.dock.at(1).slot, 0);
        QCOMPARE(l.dock.at(1).name, QStringLiteral("Contacts"));
        // The contacts picture is a fixed resource, the same for every product.
        QCOMPARE(l.dock.at(1).picture, QStringLiteral(":/icon/contact.png"));
    }

    // Cells are given as the last column and row of each product's grid,
    // or as that plus one: -1 stands for "last", -2 for "one past the last".
    void cellsOffTheGridAreDropped_data()
    {
        // The LL suffixes matter: QFETCH requires the stored type to be exactly qlonglong, and
        // plain int literals would fail the type check.
        addProductColumn();
        QTest::addColumn<qlonglong>("x");
        QTest::addColumn<qlonglong>("y");
        QTest::addColumn<bool>("kept");
        for (const LayoutProduct& p : layoutProducts()) {
            // The Latin-1 copy is kept alive in a named variable so that n stays valid while
            // addRow uses it.
            const QByteArray name = p.name.toLatin1();
            const char* n = name.constData();
            QTest::addRow("%s last cell", n) << p.name << -1LL << -1LL << true;
            QTest::addRow("%s column past the last", n) << p.name << -2LL << 0LL << false;
            QTest::addRow("%s row past the last", n) << p.name << 0LL << -2LL << false;
            QTest::addRow("%s largest int column", n) << p.name << 2147483647LL << 0LL << false;
            QTest::addRow("%s largest int row", n) << p.name << 0LL << 2147483647LL << false;
            QTest::addRow("%s smallest int row", n) << p.name << 0LL << -2147483648LL << false;
        }
    }
    void cellsOffTheGridAreDropped()
    {
        QFETCH(qlonglong, x);
        QFETCH(qlonglong, y);
        QFETCH(bool, kept);
        const Data d;
        const LayoutProfile& p = *d.profile;
        // For 6 columns, -1 becomes 5 (last) and -2 becomes 6 (one past the grid). Any other
        // value, including the int limits, passes through unchanged. The ternary yields qlonglong.
        const auto resolve = [](qlonglong v, int count) { return v == -1 ? count - 1 : v == -2 ? count : v; };
        x = resolve(x, p.columns);
        y = resolve(y, p.rows);
        writeFile(QStringLiteral("layout_config.xml"), favorites(application(d.catalogue, 0, x, y)));
        FavoritesReader reader(p, d.catalogue);
        QVERIFY(reader.read(QStringLiteral("layout_config.xml")));
        QCOMPARE(reader.layout().items.size(), kept ? 1 : 0);
        // A kept entry at the last cell reads back at that cell's pixel origin.
        if (kept)
            QCOMPARE(reader.layout().items.first().position, cellAt(p, p.columns - 1, p.rows - 1));
    }

    // 20,000 entries used to freeze the page for minutes: no more than the
    // grid holds comes out, the first entry on a cell keeps it, and the dock
    // after them is still read.
    void forgedFileYieldsNoMoreThanTheGridHolds_data() { addProductRows(); }
    // The screen changes fastest, then the column, then the row. The first maxScreens*columns*rows
    // entries therefore cover each cell of each screen once. Every later entry repeats a cell
    // already taken, and the reader must drop it.
    void forgedFileYieldsNoMoreThanTheGridHolds()
    {
        const Data d;
        const LayoutProfile& p = *d.profile;
        QByteArray body;
        for (int i = 0; i < 20000; ++i)
            body += application(d.catalogue, i % p.maxScreens, i / p.maxScreens % p.columns,
                                i / (p.maxScreens * p.columns) % p.rows);
        // After all 20,000 entries comes a dock entry with container -101. It must still be read
        // once the grid is full.
        body += "<favorite launcher:packageName=\"com.android.contacts\" "
                "launcher:className=\"com.android.contacts.activities.EnterChoiceActivity\" "
                "launcher:container=\"-101\" launcher:screen=\"0\" launcher:x=\"0\" launcher:y=\"0\"/>";
        writeFile(QStringLiteral("layout_config.xml"), favorites(body));
        FavoritesReader reader(p, d.catalogue);
        QVERIFY(reader.read(QStringLiteral("layout_config.xml")));
        const HomeScreenLayout& l = reader.layout();
        QCOMPARE(l.items.size(), p.maxScreens * p.columns * p.rows);
        // The key is screen plus pixel position. As many keys as items means no cell was filled
        // twice.
        QSet<QString> cells;
        for (const HomeScreenItem& item : l.items)
            cells.insert(
                QStringLiteral("%1 %2 %3").arg(item.screen).arg(item.position.x()).arg(item.position.y()));
        QCOMPARE(cells.size(), l.items.size());
        // Without a dock the entry would be an ordinary one, past what the grid holds.
        QCOMPARE(l.dock.size(), p.hasDock() ? 1 : 0);
        if (p.hasDock())
            QCOMPARE(l.dock.first().name, QStringLiteral("Contacts"));
    }

    void linkPictureFarBeyondAnyScreenIsLeftOut_data() { addProductRows(); }
    void linkPictureFarBeyondAnyScreenIsLeftOut()
    {
        const Data d;
        // The expected message below gives the size as 4097x1, so it holds only while
        // MaxPictureSide is 4096.
        QImage(MaxPictureSide + 1, 1, QImage::Format_ARGB32).save(QStringLiteral("config/Huge.png"));
        // The picture is found from the title's @string name, here config/Huge.png.
        writeFile(
            QStringLiteral("layout_config.xml"),
            favorites(
                "<linkwidget launcher:uri=\"http://a.example\" launcher:title=\"@string/Huge\" "
                "launcher:screen=\"0\" launcher:x=\"0\" launcher:y=\"0\" launcher:container=\"-100\"/>"));
        FavoritesReader reader(*d.profile, d.catalogue);
        // Capture starts after the reader is built, so only the read's output is compared.
        StderrCapture capture;
        // The read still succeeds: an oversized picture drops only that entry, with a message on
        // stderr.
        QVERIFY(reader.read(QStringLiteral("layout_config.xml")));
        QCOMPARE(capture.take(), QByteArray("Error: Picture too large: ./config/Huge.png (4097x1)\n"));
        QVERIFY(reader.layout().items.isEmpty());
    }

    void linkWidgetKeepsItsUri_data() { addProductRows(); }
    void linkWidgetKeepsItsUri()
    {
        // The catalogue has no links: the uri read from the package is what is written back.
        const Data d;
        // The link goes in the last column of screen 0, so launcher:x is expected to be columns -
        // 1.
        const LayoutProfile& p = *d.profile;
        HomeScreenItem link = item("Portal", "linkwidget", 0, cellAt(p, p.columns - 1, 0), {24, 24});
        link.linkUri = QStringLiteral("http://portal.example/?a=1&b=2");
        FavoritesWriter writer(p, d.catalogue, true);
        QVERIFY(writer.write(QStringLiteral("layout_config.xml"), {link}, kDefaultDock, 0));
        const auto attrs =
            attributesOf(readFile(QStringLiteral("layout_config.xml")), QStringLiteral("linkwidget"));
        QCOMPARE(attrs.value("launcher:uri"), link.linkUri);
        // The writer derives the icon and title names from the item's name and writes the link in
        // container -100.
        QCOMPARE(attrs.value("launcher:icon"), QStringLiteral("@drawable/Portal"));
        QCOMPARE(attrs.value("launcher:title"), QStringLiteral("@string/Portal"));
        QCOMPARE(attrs.value("launcher:container"), QStringLiteral("-100"));
        QCOMPARE(attrs.value("launcher:x"), QString::number(p.columns - 1));

        // The reader skips links whose picture is missing, so the picture must exist before the
        // file is read back.
        QImage(24, 24, QImage::Format_ARGB32).save(QStringLiteral("config/Portal.png"));
        FavoritesReader reader(p, d.catalogue);
        QVERIFY(reader.read(QStringLiteral("layout_config.xml")));
        QCOMPARE(reader.layout().items.size(), 1);
        QCOMPARE(reader.layout().items.first().linkUri, link.linkUri);
    }

    void unknownNamesAreWrittenEmpty_data() { addProductRows(); }
    void unknownNamesAreWrittenEmpty()
    {
        const Data d;
        const LayoutProfile& p = *d.profile;
        const QPoint first = cellAt(p, 0, 0);
        const QString app = d.catalogue.records().first().name;
        // With false as the third argument, packageName is written empty even for a name the
        // catalogue has, though a className attribute is still present.
        FavoritesWriter unloaded(p, d.catalogue, false);
        auto attrs =
            attributesOf(unloaded.toBytes({item(app, "favorite", 0, first, {72, 72})}, kDefaultDock, 0),
                         QStringLiteral("favorite"));
        QVERIFY(attrs.value("launcher:packageName").isEmpty());
        QVERIFY(attrs.contains("launcher:className"));
        FavoritesWriter writer(p, d.catalogue, true);
        attrs =
            attributesOf(writer.toBytes({item("Unknown", "favorite", 0, first, {72, 72})}, kDefaultDock, 0),
                         QStringLiteral("favorite"));
        // With true, a name missing from the catalogue gives an empty className.
        QVERIFY(attrs.value("launcher:className").isEmpty());
        // An item without a kind would make the file unreadable: it is left out.
        const QByteArray xml = writer.toBytes({item(app, QString(), 0, first, {72, 72})}, kDefaultDock, 0);
        // Reading through to the end checks that the bytes form well-formed XML.
        QXmlStreamReader r(xml);
        while (!r.atEnd())
            r.readNext();
        QVERIFY(!r.hasError());
        // The trailing space keeps the count from matching "<favorites". Only dock entries remain,
        // so the kindless item was not written.
        QCOMPARE(xml.count("<favorite "), p.dockSlots.size() + p.fixedDockFavorites.size());
    }

    void unusableFiles_data()
    {
        addProductColumn();
        QTest::addColumn<QString>("path");
        for (const LayoutProduct& p : layoutProducts()) {
            QTest::addRow("%s missing", qPrintable(p.name)) << p.name << testData("layout_no_such_file.xml");
            QTest::addRow("%s does not parse", qPrintable(p.name)) << p.name << testData("layout_broken.xml");
            QTest::addRow("%s root is menu", qPrintable(p.name))
                << p.name << testData("layout_root_menu.xml");
        }
    }
    // Each failure must leave both items and dock empty, not partly filled.
    void unusableFiles()
    {
        QFETCH(QString, path);
        const Data d;
        FavoritesReader reader(*d.profile, d.catalogue);
        QVERIFY(!reader.read(path));
        QVERIFY(reader.layout().items.isEmpty());
        QVERIFY(reader.layout().dock.isEmpty());
    }

    void failedWriteIsReported_data() { addProductRows(); }
    void failedWriteIsReported()
    {
        const Data d;
        FavoritesWriter writer(*d.profile, d.catalogue, true);
        // The folder does not exist, so the file cannot be opened and write must return false.
        QVERIFY(!writer.write(QStringLiteral("no_such_folder/layout_config.xml"), {}, kDefaultDock, 0));
    }
};

VC_TEST_MAIN(TestFavoritesLayoutProducts)
#include "tst_FavoritesLayoutProducts.moc"
