// The launcher favorites file with the Fenzic data: what the writer
// produces for screens and dock, what the reader accepts, skips and keeps.

#include "FavoritesReader.h"
#include "FavoritesWriter.h"
#include "FenzicLayoutProfile.h"
#include "OutsidePicture.h"
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QImage>

namespace {

// The same catalogue file the shared layout tests use; it maps entry names to package and class
// names.
QString catalogueFixture()
{
    return QStringLiteral(VC_SOURCE_DIR "/tests/products/common/layout/testdata/layout_menuAll.xml");
}

QString data(const char* name)
{
    return QStringLiteral(VC_TESTDATA_DIR "/") + QLatin1String(name);
}

// Returns empty bytes when the file can't be opened, so a missing file compares unequal to any
// non-empty expected content.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The four dock names of the default layout, in slot order 0 to 3.
const QStringList kDefaultDock{"Phone", "Voice Mail", "Call History", "Contacts"};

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

// Wraps body in a favorites root that declares the launcher prefix, which every entry attribute
// uses.
QByteArray favorites(const QByteArray& body)
{
    return "<favorites xmlns:launcher=\"http://schemas.android.com/apk/res/com.android.launcher\">" + body +
           "</favorites>";
}

// x and y are 64-bit so that rows can write values outside the int range, as
// cellsOffTheGridAreDropped does.
QByteArray email(int screen, qlonglong x, qlonglong y)
{
    return QStringLiteral("<favorite launcher:packageName=\"com.android.email\" "
                          "launcher:className=\"com.android.email.activity.Welcome\" launcher:screen=\"%1\" "
                          "launcher:x=\"%2\" launcher:y=\"%3\"/>")
        .arg(screen)
        .arg(x)
        .arg(y)
        .toUtf8();
}

// The attributes of the n-th element named tag.
QMap<QString, QString> attributesOf(const QByteArray& xml, const QString& tag, int n = 0)
{
    QXmlStreamReader r(xml);
    int seen = 0;
    while (!r.atEnd()) {
        // seen counts only elements named tag, because the || stops before seen++ for other
        // elements; n 1 returns the second matching element. If fewer than n + 1 match, the loop
        // ends and an empty map is returned.
        if (r.readNext() != QXmlStreamReader::StartElement || r.name() != tag || seen++ != n)
            continue;
        QMap<QString, QString> result;
        for (const auto& a : r.attributes())
            result.insert(a.qualifiedName().toString(), a.value().toString());
        return result;
    }
    return {};
}

} // namespace

class TestFenzicFavoritesLayout : public QObject
{
    Q_OBJECT

    GridCatalogue m_catalogue;

private slots:
    // Every test looks names up in the catalogue, so a failed read here stops the class.
    void initTestCase() { QVERIFY(m_catalogue.read(catalogueFixture())); }

    void defaultLayoutIsTheUntouchedWrite()
    {
        // The default layout resource holds no screen items, only the four dock slots with the
        // profile's pictures. Writing no items plus kDefaultDock must reproduce that resource byte
        // for byte.
        const LayoutProfile& p = fenzicLayoutProfile();
        FavoritesReader reader(p, m_catalogue);
        QVERIFY(reader.read(p.defaultLayoutResource));
        QVERIFY(reader.layout().items.isEmpty());
        QCOMPARE(reader.layout().dock.size(), 4);
        for (int slot = 0; slot < 4; ++slot) {
            QCOMPARE(reader.layout().dock.at(slot).slot, slot);
            QCOMPARE(reader.layout().dock.at(slot).name, kDefaultDock.at(slot));
            QCOMPARE(reader.layout().dock.at(slot).picture, p.dockSlots.at(slot).picture);
        }
        FavoritesWriter writer(p, m_catalogue, true);
        QVERIFY(writer.write(QStringLiteral("layout_config.xml"), {}, kDefaultDock, 0));
        QCOMPARE(fileBytes(QStringLiteral("layout_config.xml")), fileBytes(p.defaultLayoutResource));
    }

    // Rows trace pixel positions to cells. Columns are 90 pixels apart from x 16 and rows 61 apart
    // from y 2: Gallery at (196, 63) gives x (196 − 16) / 90 = 2 and y (63 − 2) / 61 = 1, and Call
    // History at (466, 185) gives 5 and 3. The fixed account copy at y 0 is written as row 0 and
    // reads back at y 2. The expected spans follow the picture size, e.g. 72×72 gives 1 by 2 and
    // 480×240 gives 6 by 4.
    void screenEntriesRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QString>("spanX");
        QTest::addColumn<QString>("spanY");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QPoint>("readBack");
        QTest::addColumn<QString>("readPicture");
        QTest::newRow("application") << "Gallery"
                                     << "favorite" << 2 << QPoint(196, 63) << QSize(72, 72) << "1"
                                     << "2"
                                     << "2"
                                     << "1" << QPoint(196, 63) << ":/menuicon/Fenzic_Gallery.png";
        QTest::newRow("application with a blank")
            << "Call History"
            << "favorite" << 0 << QPoint(466, 185) << QSize(72, 72) << "1"
            << "2"
            << "5"
            << "3" << QPoint(466, 185) << ":/menuicon/Fenzic_Call History.png";
        QTest::newRow("applet over the whole screen")
            << "PhoneWidget applet"
            << "appwidget" << 3 << QPoint(16, 2) << QSize(480, 240) << "6"
            << "4"
            << "0"
            << "0" << QPoint(16, 2) << ":/menuicon/Fenzic_PhoneWidget_applet_drag.png";
        QTest::newRow("fixed account copy at y 0")
            << "Account(Fixed) applet"
            << "appwidget" << 8 << QPoint(16, 0) << QSize(158, 221) << "2"
            << "4"
            << "0"
            << "0" << QPoint(16, 2) << ":/menuicon/Fenzic_Account(Fixed)_applet_drag.png";
    }
    void screenEntriesRoundTrip()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(int, screen);
        QFETCH(QPoint, position);
        QFETCH(QSize, picture);
        const LayoutProfile& p = fenzicLayoutProfile();
        FavoritesWriter writer(p, m_catalogue, true);
        QVERIFY(writer.write(QStringLiteral("layout_config.xml"),
                             {item(name, kind, screen, position, picture)}, kDefaultDock, 0));
        const QByteArray xml = fileBytes(QStringLiteral("layout_config.xml"));
        const auto attrs = attributesOf(xml, kind);
        const int i = m_catalogue.indexOfName(name);
        QCOMPARE(attrs.value("launcher:packageName"), m_catalogue.records().at(i).packageName);
        QCOMPARE(attrs.value("launcher:className"), m_catalogue.records().at(i).className);
        QTEST(attrs.value("launcher:spanX"), "spanX");
        QTEST(attrs.value("launcher:spanY"), "spanY");
        QCOMPARE(attrs.value("launcher:screen"), QString::number(screen));
        QTEST(attrs.value("launcher:x"), "x");
        QTEST(attrs.value("launcher:y"), "y");
        // Exactly seven attributes: package, class, two spans, screen, x and y, so screen entries
        // carry no container.
        QCOMPARE(attrs.keys().size(), 7);

        FavoritesReader reader(p, m_catalogue);
        QVERIFY(reader.read(QStringLiteral("layout_config.xml")));
        QCOMPARE(reader.layout().items.size(), 1);
        const HomeScreenItem back = reader.layout().items.first();
        QCOMPARE(back.name, name);
        QCOMPARE(back.kind, kind);
        QCOMPARE(back.screen, screen);
        QTEST(back.position, "readBack");
        QTEST(back.picture, "readPicture");
        // The picture path read back must load as an image.
        QVERIFY(!QImage(back.picture).isNull());
    }

    void entriesInChildOrderThenDock()
    {
        const LayoutProfile& p = fenzicLayoutProfile();
        FavoritesWriter writer(p, m_catalogue, true);
        // Entries keep the given order, Clock on screen 1 before Email on screen 0, and the four
        // dock entries follow them.
        const QByteArray xml = writer.toBytes({item("Clock", "favorite", 1, {16, 2}, {72, 72}),
                                               item("Email", "favorite", 0, {106, 2}, {72, 72})},
                                              kDefaultDock, 0);
        const QList<QByteArray> lines = xml.split('\n');
        QCOMPARE(lines.size(), 10); // declaration, root, 2 entries, 4 dock, end tag, empty after the last LF
        QVERIFY(lines.at(2).startsWith("    <favorite launcher:packageName=\"com.android.deskclock\""));
        QVERIFY(lines.at(3).contains("com.android.email"));
        // The first dock entry comes right after the two screen entries and is marked with
        // container -101.
        QVERIFY(lines.at(4).contains("launcher:container=\"-101\""));
        QCOMPARE(lines.at(8), QByteArray("</favorites>"));
        QVERIFY(lines.at(9).isEmpty());
        // Lines end with LF only.
        QVERIFY(!xml.contains('\r'));
    }

    // Only menu type 0 keeps the slot's own application in dock slot 1. Types 1 and 2 write the
    // fixed voice mail class, which reads back as "Voice Mail" with the voicemail icon.
    void dockFollowsTheSoftKeyType_data()
    {
        QTest::addColumn<int>("menuType");
        QTest::addColumn<QString>("className");
        QTest::newRow("all keys shown: the slot's own application")
            << 0 << "com.android.music.MusicBrowserActivity";
        QTest::newRow("one key: the fixed application") << 1 << "com.ruzevi.module.phone.ui.VMailActivity";
        QTest::newRow("no keys: the fixed application") << 2 << "com.ruzevi.module.phone.ui.VMailActivity";
    }
    void dockFollowsTheSoftKeyType()
    {
        QFETCH(int, menuType);
        const LayoutProfile& p = fenzicLayoutProfile();
        FavoritesWriter writer(p, m_catalogue, true);
        const QByteArray xml = writer.toBytes({}, {"Phone", "Music", "Call History", "Contacts"}, menuType);
        const auto slot1 = attributesOf(xml, QStringLiteral("favorite"), 1);
        QTEST(slot1.value("launcher:className"), "className");
        QCOMPARE(slot1.value("launcher:screen"), QStringLiteral("1"));
        QCOMPARE(slot1.value("launcher:x"), QStringLiteral("1"));
        QCOMPARE(slot1.value("launcher:y"), QStringLiteral("0"));
        QCOMPARE(attributesOf(xml, QStringLiteral("favorite"), 2).value("launcher:screen"),
                 QStringLiteral("3"));

        // Writes the bytes to disk so the reader can show that the replaced class is recognised on
        // the way back.
        QFile f(QStringLiteral("layout_config.xml"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(xml);
        f.close();
        FavoritesReader reader(p, m_catalogue);
        QVERIFY(reader.read(QStringLiteral("layout_config.xml")));
        QCOMPARE(reader.layout().dock.at(1).slot, 1);
        QCOMPARE(reader.layout().dock.at(1).name,
                 menuType == 0 ? QStringLiteral("Music") : QStringLiteral("Voice Mail"));
        QCOMPARE(reader.layout().dock.at(1).picture, menuType == 0
                                                         ? QStringLiteral(":/menuicon/Fenzic_Music.png")
                                                         : QStringLiteral(":/icon/voicemail_new.png"));
    }

    void readerSkipsWhatItCannotUse()
    {
        // The same picture exists both in config and in the working directory; the link is
        // expected to take ./config/Portal.png.
        QDir().mkpath(QStringLiteral("config"));
        QImage(24, 24, QImage::Format_ARGB32).save(QStringLiteral("config/Portal.png"));
        QImage(24, 24, QImage::Format_ARGB32).save(QStringLiteral("Portal.png"));
        FavoritesReader reader(fenzicLayoutProfile(), m_catalogue);
        QVERIFY(reader.read(data("layout_favorites_mixed.xml")));
        const HomeScreenLayout& l = reader.layout();

        QStringList names;
        for (const auto& i : l.items)
            names << i.name;
        // Skipped: folder, text, entry without class, unknown class, screen 12,
        // search (no record of its class), links without uri / picture / with a path.
        QCOMPARE(names, (QStringList{"Settings", "DigitalClock applet", "Email", "Portal"}));
        // Settings stands at column 3, row 2, which is (16 + 270, 2 + 122) = (286, 124).
        QCOMPARE(l.items.at(0).position, QPoint(16 + 3 * 90, 2 + 2 * 61));
        QCOMPARE(l.items.at(0).screen, 1);
        QCOMPARE(l.items.at(1).screen, 6);
        // Without launcher:x the entry stands at pixel x 0.
        QCOMPARE(l.items.at(2).position, QPoint(0, 2 + 3 * 61));
        QCOMPARE(l.items.at(3).kind, QStringLiteral("linkwidget"));
        QCOMPARE(l.items.at(3).linkUri, QStringLiteral("http://portal.example/?a=1&b=2"));
        QCOMPARE(l.items.at(3).picture, QStringLiteral("./config/Portal.png"));

        // Dock: container "-100" still counts; the contacts class lands wherever
        // its position says; positions 2 and missing change nothing.
        QCOMPARE(l.dock.size(), 2);
        // The dock keeps file order together with each entry's slot: Music in slot 1 first, then
        // Contacts in slot 0 with the contacts icon.
        QCOMPARE(l.dock.at(0).slot, 1);
        QCOMPARE(l.dock.at(0).name, QStringLiteral("Music"));
        QCOMPARE(l.dock.at(1).slot, 0);
        QCOMPARE(l.dock.at(1).name, QStringLiteral("Contacts"));
        QCOMPARE(l.dock.at(1).picture, QStringLiteral(":/icon/contact.png"));
    }

    // The grid has 6 columns (0 to 5) and 4 rows (0 to 3), so only (5, 3) is kept, at pixel (466,
    // 185). The int extremes check that huge or negative values are dropped rather than wrapped
    // into the grid.
    void cellsOffTheGridAreDropped_data()
    {
        QTest::addColumn<qlonglong>("x");
        QTest::addColumn<qlonglong>("y");
        QTest::addColumn<bool>("kept");
        QTest::newRow("last cell") << 5LL << 3LL << true;
        QTest::newRow("column past the last") << 6LL << 0LL << false;
        QTest::newRow("row past the last") << 0LL << 4LL << false;
        QTest::newRow("negative column") << -1LL << 0LL << false;
        QTest::newRow("largest int column") << 2147483647LL << 0LL << false;
        QTest::newRow("largest int row") << 0LL << 2147483647LL << false;
        QTest::newRow("smallest int row") << 0LL << -2147483648LL << false;
    }
    void cellsOffTheGridAreDropped()
    {
        QFETCH(qlonglong, x);
        QFETCH(qlonglong, y);
        QFETCH(bool, kept);
        writeFile(QStringLiteral("layout_config.xml"), favorites(email(0, x, y)));
        FavoritesReader reader(fenzicLayoutProfile(), m_catalogue);
        QVERIFY(reader.read(QStringLiteral("layout_config.xml")));
        QCOMPARE(reader.layout().items.size(), kept ? 1 : 0);
        if (kept)
            QCOMPARE(reader.layout().items.first().position, QPoint(16 + 5 * 90, 2 + 3 * 61));
    }

    // 20,000 entries used to freeze the page for minutes: no more than the
    // grid holds comes out, the first entry on a cell keeps it, and the dock
    // after them is still read.
    void forgedFileYieldsNoMoreThanTheGridHolds()
    {
        // The loop cycles through 9 × 6 × 4 = 216 screen, column and row combinations, so later
        // entries repeat cells already taken. The contacts dock entry comes after all of them.
        const LayoutProfile& p = fenzicLayoutProfile();
        QByteArray body;
        for (int i = 0; i < 20000; ++i)
            body += email(i % 9, i / 9 % 6, i / 54 % 4);
        body += "<favorite launcher:packageName=\"com.android.contacts\" "
                "launcher:className=\"com.android.contacts.activities.EnterChoiceActivity\" "
                "launcher:container=\"-101\" launcher:screen=\"0\" launcher:x=\"0\" launcher:y=\"0\"/>";
        writeFile(QStringLiteral("layout_config.xml"), favorites(body));
        FavoritesReader reader(p, m_catalogue);
        QVERIFY(reader.read(QStringLiteral("layout_config.xml")));
        const HomeScreenLayout& l = reader.layout();
        // The item count equals the profile's capacity, and no cell appears twice.
        QCOMPARE(l.items.size(), p.maxScreens * p.columns * p.rows);
        QSet<QString> cells;
        for (const HomeScreenItem& item : l.items)
            cells.insert(
                QStringLiteral("%1 %2 %3").arg(item.screen).arg(item.position.x()).arg(item.position.y()));
        QCOMPARE(cells.size(), l.items.size());
        QCOMPARE(l.dock.size(), 1);
        QCOMPARE(l.dock.first().name, QStringLiteral("Contacts"));
    }

    void linkPictureFarBeyondAnyScreenIsLeftOut()
    {
        QDir().mkpath(QStringLiteral("config"));
        // One pixel wider than MaxPictureSide. The error line gives the size as 4097x1, the read
        // still succeeds, and the link is left out.
        QImage(MaxPictureSide + 1, 1, QImage::Format_ARGB32).save(QStringLiteral("config/Huge.png"));
        writeFile(
            QStringLiteral("layout_config.xml"),
            favorites(
                "<linkwidget launcher:uri=\"http://a.example\" launcher:title=\"@string/Huge\" "
                "launcher:screen=\"0\" launcher:x=\"0\" launcher:y=\"0\" launcher:container=\"-100\"/>"));
        FavoritesReader reader(fenzicLayoutProfile(), m_catalogue);
        // Captures stderr during the read so the exact error line can be compared.
        StderrCapture capture;
        QVERIFY(reader.read(QStringLiteral("layout_config.xml")));
        QCOMPARE(capture.take(), QByteArray("Error: Picture too large: ./config/Huge.png (4097x1)\n"));
        QVERIFY(reader.layout().items.isEmpty());
    }

    void linkWidgetKeepsItsUri()
    {
        // The catalogue has no links: the uri read from the package is what is written back.
        const LayoutProfile& p = fenzicLayoutProfile();
        // At (466, 2) the link is written as x 5. Its icon and title references are built from its
        // name, and its container is -100.
        HomeScreenItem link = item("Portal", "linkwidget", 0, {466, 2}, {24, 24});
        link.linkUri = QStringLiteral("http://portal.example/?a=1&b=2");
        FavoritesWriter writer(p, m_catalogue, true);
        QVERIFY(writer.write(QStringLiteral("layout_config.xml"), {link}, kDefaultDock, 0));
        const auto attrs =
            attributesOf(fileBytes(QStringLiteral("layout_config.xml")), QStringLiteral("linkwidget"));
        QCOMPARE(attrs.value("launcher:uri"), link.linkUri);
        QCOMPARE(attrs.value("launcher:icon"), QStringLiteral("@drawable/Portal"));
        QCOMPARE(attrs.value("launcher:title"), QStringLiteral("@string/Portal"));
        QCOMPARE(attrs.value("launcher:container"), QStringLiteral("-100"));
        QCOMPARE(attrs.value("launcher:x"), QStringLiteral("5"));

        QDir().mkpath(QStringLiteral("config"));
        QImage(24, 24, QImage::Format_ARGB32).save(QStringLiteral("config/Portal.png"));
        FavoritesReader reader(p, m_catalogue);
        QVERIFY(reader.read(QStringLiteral("layout_config.xml")));
        QCOMPARE(reader.layout().items.size(), 1);
        QCOMPARE(reader.layout().items.first().linkUri, link.linkUri);
    }

    void unknownNamesAreWrittenEmpty()
    {
        const LayoutProfile& p = fenzicLayoutProfile();
        // Built with false, the writer leaves the package name empty but still writes a class
        // attribute. Built with true, a name missing from the catalogue gets an empty class.
        FavoritesWriter unloaded(p, m_catalogue, false);
        auto attrs = attributesOf(
            unloaded.toBytes({item("Gallery", "favorite", 0, {16, 2}, {72, 72})}, kDefaultDock, 0),
            QStringLiteral("favorite"));
        QVERIFY(attrs.value("launcher:packageName").isEmpty());
        QVERIFY(attrs.contains("launcher:className"));
        FavoritesWriter writer(p, m_catalogue, true);
        attrs =
            attributesOf(writer.toBytes({item("Unknown", "favorite", 0, {16, 2}, {72, 72})}, kDefaultDock, 0),
                         QStringLiteral("favorite"));
        QVERIFY(attrs.value("launcher:className").isEmpty());
        // An item without a kind would make the file unreadable: it is left out.
        const QByteArray xml =
            writer.toBytes({item("Gallery", QString(), 0, {16, 2}, {72, 72})}, kDefaultDock, 0);
        // Parses the whole output to show it stays well-formed; only the four dock entries remain
        // as favorite elements.
        QXmlStreamReader r(xml);
        while (!r.atEnd())
            r.readNext();
        QVERIFY(!r.hasError());
        QCOMPARE(xml.count("<favorite "), 4);
    }

    void unusableFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << data("layout_no_such_file.xml");
        QTest::newRow("does not parse") << data("layout_broken.xml");
        QTest::newRow("root is menu") << data("layout_root_menu.xml");
    }
    // A missing file, one that fails to parse and one whose root is menu all make read return
    // false, with no items and no dock.
    void unusableFiles()
    {
        QFETCH(QString, path);
        FavoritesReader reader(fenzicLayoutProfile(), m_catalogue);
        QVERIFY(!reader.read(path));
        QVERIFY(reader.layout().items.isEmpty());
        QVERIFY(reader.layout().dock.isEmpty());
    }

    void failedWriteIsReported()
    {
        FavoritesWriter writer(fenzicLayoutProfile(), m_catalogue, true);
        // The parent folder does not exist, so opening fails and write returns false.
        QVERIFY(!writer.write(QStringLiteral("no_such_folder/layout_config.xml"), {}, kDefaultDock, 0));
    }
};

VC_TEST_MAIN(TestFenzicFavoritesLayout)
#include "tst_FenzicFavoritesLayout.moc"
