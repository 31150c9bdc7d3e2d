// The Fenzic drag palette: entries built from the catalogue (and the
// pictures they need), paging, benches, imported applications, check marks;
// and the drag payload its entries carry.

#include "Fenzic_DragIcon.h"
#include "Fenzic_DragWidget.h"
#include "LayoutDragPayload.h"
#include "TestMain.h"

#include <QDomDocument>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>

namespace {

QString catalogueFixture()
{
    // The catalogue path is built by joining string literals at compile time, so the fixture lives
    // in the source tree rather than the working directory.
    return QStringLiteral(VC_SOURCE_DIR "/tests/products/common/layout/testdata/layout_menuAll.xml");
}

QStringList keys(const QList<PaletteIcon*>& list)
{
    // Collects matchText, the catalogue key that entries are matched by, in list order.
    QStringList result;
    for (PaletteIcon* entry : list)
        result << entry->matchText();
    return result;
}

QStringList captions(const QList<PaletteIcon*>& list)
{
    // Collects displayText, the caption shown to the user. It can differ from the key, for example
    // "VtMessage" is captioned "SMS".
    QStringList result;
    for (PaletteIcon* entry : list)
        result << entry->displayText();
    return result;
}

// Indexes of the visible entries of a list.
QList<int> shown(const QList<PaletteIcon*>& list)
{
    // Paging is checked through which indexes are visible; hidden entries still keep their place
    // in the list.
    QList<int> result;
    for (int i = 0; i < list.size(); ++i) {
        if (!list.at(i)->isHidden())
            result << i;
    }
    return result;
}

// A palette over a catalogue of n applications (and no applets).
void fillWithApps(Fenzic_DragWidget& palette, int n)
{
    // Writes apps.xml into the working directory with items App0 to App(n-1) and no applet names,
    // so every entry lands in iconList. With n = 0 the file is just "<menu></menu>". A failing
    // QVERIFY here returns only from this helper, not from the calling test.
    QFile file(QStringLiteral("apps.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<menu>");
    for (int i = 0; i < n; ++i)
        file.write(QStringLiteral("<item func-name=\"App%1\"/>").arg(i).toUtf8());
    file.write("</menu>");
    file.close();
    palette.reloadCatalogue(QStringLiteral("apps.xml"));
    QCOMPARE(palette.iconList().size(), n);
}

} // namespace

class TestFenzicPaletteLayout : public QObject
{
    Q_OBJECT

private slots:
    void builtInCatalogueGivesEveryEntryItsPictures()
    {
        Fenzic_DragWidget palette(nullptr);
        palette.reloadCatalogue(catalogueFixture());
        // There are 28 application entries and 17 applets. Key indexes 17 to 19 pin the catalogue
        // order.
        QCOMPARE(palette.iconList().size(), 28);
        QCOMPARE(palette.appletList().size(), 17);
        QCOMPARE(keys(palette.iconList()).mid(17, 3), (QStringList{"FileManager", "Calendar", "Calculator"}));
        QCOMPARE(keys(palette.appletList()).first(), QStringLiteral("MPK(6X1) applet"));
        for (PaletteIcon* entry : palette.iconList()) {
            QVERIFY2(!entry->displayText().isEmpty(), qPrintable(entry->matchText()));
            // Every application picture comes out 72x72, whatever the source size.
            QCOMPARE(entry->pixmap().size(), QSize(72, 72));
        }
        // Drag pictures decide how many cells an applet covers.
        const QMap<QString, QSize> dragSizes{
            {"MPK(4X1) applet", {245, 240}},
            {"MPK(2X1) applet", {158, 222}},
            {"MPK(6X1) applet", {321, 220}},
            {"DigitalClock applet", {250, 110}},
            {"AnalogClock applet", {74, 110}},
            {"Calendar applet", {154, 164}},
            {"Music applet", {160, 40}},
            {"SystemSettings(5X1) applet", {243, 48}},
            {"SystemSettings(3X1) applet", {145, 47}},
            {"RSSNews applet", {240, 175}},
            {"PhoneWidget applet", {480, 240}},
            {"Bookmarks(2X2) applet", {160, 110}},
            {"WeatherForecast applet", {241, 175}},
            {"Account(6X1) applet", {323, 167}},
            {"Account(4X1) applet", {320, 120}},
            {"Account(2X1) applet", {158, 115}},
            {"Account(Fixed) applet", {158, 221}},
        };
        for (PaletteIcon* entry : palette.appletList()) {
            QVERIFY2(!entry->displayText().isEmpty(), qPrintable(entry->matchText()));
            // An applet's pixmap is its drag picture, whose size varies per applet, while its
            // label shows a separate thumbnail.
            QCOMPARE(entry->pixmap().size(), dragSizes.value(entry->matchText()));
            QVERIFY(!entry->iconLabel()->pixmap(Qt::ReturnByValue).isNull());
        }
        // These load two resource pictures directly, checking that names containing spaces and
        // parentheses resolve.
        QCOMPARE(QPixmap(QStringLiteral(":/menuicon/Fenzic_Account(2X1)_applet.png")).size(),
                 QSize(178, 130));
        QCOMPARE(QPixmap(QStringLiteral(":/menuicon/Fenzic_Call History.png")).size(), QSize(72, 72));
    }

    void entryRules()
    {
        Fenzic_DragWidget palette(nullptr);
        palette.reloadCatalogue(QStringLiteral(VC_TESTDATA_DIR "/layout_palette_variants.xml"));
        // Keys are kept as written, including case and duplicates, for example "settings" twice.
        QCOMPARE(keys(palette.iconList()), (QStringList{"Voice Mail", "VtMessage", "Music", "Clock",
                                                        "settings", "settings", "Unlisted"}));
        QCOMPARE(captions(palette.iconList()),
                 (QStringList{"Voice Mail", "SMS", "Music", "Clock", "Settings", "Settings", ""}));
        QCOMPARE(keys(palette.appletList()), (QStringList{"Account(2X1) applet", "Music_applet",
                                                          "RSSNews applet", "x_applet", "Settings_applet"}));
        // Captions come from a lookup by key rather than from the key text: "Account(2X1) applet"
        // is captioned "Account(2X2)", and "Unlisted" gets an empty caption.
        QCOMPARE(captions(palette.appletList()),
                 (QStringList{"Account(2X2)", "Music", "RSSNews", "Settings", "Settings"}));
        // Voice Mail keeps its blank in the picture name; an unknown name has no picture.
        QCOMPARE(palette.iconList().at(0)->pixmap().size(), QSize(72, 72));
        QVERIFY(palette.iconList().at(6)->pixmap().isNull());
        // 158x115 matches the Account(2X1) drag size listed in the built-in catalogue test.
        QCOMPARE(palette.appletList().at(0)->pixmap().size(), QSize(158, 115));
    }

    void combinedFormKeysAreCaseSensitive()
    {
        Fenzic_DragWidget palette(nullptr);
        // The missing file leaves an empty palette, so only the two hand-built elements are
        // present.
        palette.reloadCatalogue(QStringLiteral("missing.xml"));
        QDomDocument doc;
        doc.setContent(QStringLiteral("<menu><item func-name=\"Settings\" applet-name=\"S_applet\"/>"
                                      "<item func-name=\"settings\"/></menu>"));
        for (QDomNode n = doc.documentElement().firstChild(); !n.isNull(); n = n.nextSibling())
            palette.buildPaletteEntry(n.toElement());
        // Both elements land in iconList, including the one that carries an applet-name, and both
        // captions come back empty.
        QCOMPARE(captions(palette.iconList()), (QStringList{"", ""}));
    }

    void entryShapes()
    {
        Fenzic_DragIcon app(QPixmap(72, 72), QStringLiteral("Clock"), QStringLiteral("Clock"), nullptr);
        // An application entry starts hidden and checked at 97x92. Its picture is scaled to 48x48
        // at (24, 24), below a 97x24 text strip.
        QCOMPARE(app.size(), QSize(97, 92));
        QVERIFY(app.isHidden());
        QVERIFY(app.isChecked());
        QCOMPARE(app.iconLabel()->geometry(), QRect(24, 24, 48, 48));
        QCOMPARE(app.iconLabel()->pixmap(Qt::ReturnByValue).size(), QSize(48, 48));
        QCOMPARE(app.textLabel()->geometry(), QRect(0, 0, 97, 24));
        Fenzic_DragIcon applet(QPixmap(178, 130), QPixmap(245, 240), QStringLiteral("DigitalClock applet"),
                               QStringLiteral("DigitalClock applet"), nullptr);
        QCOMPARE(applet.iconLabel()->geometry(), QRect(5, 24, 80, 56));
        // The 178x130 thumbnail is scaled with its aspect ratio kept: 56 high gives 178*56/130 =
        // 76.7, which truncates to 76 wide.
        QCOMPARE(applet.iconLabel()->pixmap(Qt::ReturnByValue).size(), QSize(76, 56));
        // The label drops "applet" and keeps the blank before it, while "Music_applet" below loses
        // "_applet" entirely. displayText still returns the full string.
        QCOMPARE(applet.textLabel()->text(), QStringLiteral("DigitalClock "));
        QCOMPARE(applet.pixmap().size(), QSize(245, 240));
        applet.setDisplayText(QStringLiteral("Music_applet"));
        QCOMPARE(applet.textLabel()->text(), QStringLiteral("Music"));
        QCOMPARE(applet.displayText(), QStringLiteral("Music_applet"));
    }

    void payloadRoundTrip()
    {
        LayoutDragPayload out;
        out.pixmap = QPixmap(40, 30);
        out.pixmap.fill(Qt::red);
        out.hotSpot = QPoint(10, 5);
        // A 40x30 rect has its bottom-right corner at (39, 29), so (10, 5) minus that gives the
        // offset.
        out.bottomRightOffset = out.hotSpot - out.pixmap.rect().bottomRight(); // (-29, -24)
        out.displayText = QStringLiteral("SMS");
        out.matchText = QStringLiteral("VtMessage");
        // The test takes ownership of the returned QMimeData.
        const std::unique_ptr<QMimeData> mime(out.toMimeData());
        QCOMPARE(mime->formats(), QStringList{QStringLiteral("Drag-Icon")});
        LayoutDragPayload in;
        QVERIFY(LayoutDragPayload::fromMimeData(mime.get(), in));
        QCOMPARE(in.pixmap.size(), QSize(40, 30));
        QCOMPARE(in.hotSpot, QPoint(10, 5));
        QCOMPARE(in.bottomRightOffset, QPoint(-29, -24));
        QCOMPARE(in.displayText, QStringLiteral("SMS"));
        QCOMPARE(in.matchText, QStringLiteral("VtMessage"));
        QMimeData other;
        other.setText(QStringLiteral("x"));
        // MIME data without the "Drag-Icon" format is rejected.
        QVERIFY(!LayoutDragPayload::fromMimeData(&other, in));
    }

    void pagingTwelveEntries()
    {
        Fenzic_DragWidget palette(nullptr);
        fillWithApps(palette, 12);
        // There are five entries per page, so 12 entries give 3 pages of 5, 5 and 2.
        QCOMPARE(palette.iconPageCount(), 3);
        QCOMPARE(shown(palette.iconList()), (QList<int>{0, 1, 2, 3, 4}));
        QVERIFY(!palette.leftArrowButton()->isEnabled());
        QVERIFY(palette.rightArrowButton()->isEnabled());
        // Slot x positions are 40 + 97 * slot, using the 97-wide entries. Entry 6 is slot 1 of
        // page 2: 40 + 97 = 137. Hidden entries are still positioned.
        QCOMPARE(palette.iconList().at(6)->pos(), QPoint(137, 0));
        palette.rightArrowButton()->click();
        palette.rightArrowButton()->click();
        QCOMPARE(shown(palette.iconList()), (QList<int>{10, 11}));
        QVERIFY(!palette.rightArrowButton()->isEnabled());
        QVERIFY(palette.leftArrowButton()->isEnabled());
        // Calling the slot on the last page leaves the page at 3.
        palette.rightArrowClick_Slot();
        QCOMPARE(palette.iconPage(), 3);
        palette.leftArrowButton()->click();
        QCOMPARE(shown(palette.iconList()), (QList<int>{5, 6, 7, 8, 9}));
        QVERIFY(palette.rightArrowButton()->isEnabled());
    }

    void arrowsForFiveAndSix_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("right");
        // Five entries fit on one page and six need two. With no entries there is still one page
        // and both arrows stay off.
        QTest::newRow("five") << 5 << false;
        QTest::newRow("six") << 6 << true;
        QTest::newRow("none") << 0 << false;
    }
    void arrowsForFiveAndSix()
    {
        QFETCH(int, entries);
        Fenzic_DragWidget palette(nullptr);
        fillWithApps(palette, entries);
        QVERIFY(!palette.leftArrowButton()->isEnabled());
        QTEST(palette.rightArrowButton()->isEnabled(), "right");
        QCOMPARE(palette.iconPageCount(), 1 + (entries > 5 ? 1 : 0));
    }

    void benches()
    {
        Fenzic_DragWidget palette(nullptr);
        palette.reloadCatalogue(catalogueFixture());
        QVERIFY(palette.iconsShown());
        palette.rightArrowButton()->click();
        palette.rightArrowButton()->click();
        QCOMPARE(palette.iconPage(), 3);
        // Choosing the icon bench again resets the icon page from 3 to 1.
        palette.receiveBenchChangeSignal(0);
        QCOMPARE(palette.iconPage(), 1);
        palette.receiveBenchChangeSignal(1);
        QVERIFY(palette.appletsShown());
        QVERIFY(!palette.iconsShown());
        QVERIFY(shown(palette.iconList()).isEmpty());
        QCOMPARE(shown(palette.appletList()), (QList<int>{0, 1, 2, 3, 4}));
        palette.rightArrowButton()->click();
        // Choosing the applet bench again keeps applet page 2.
        palette.receiveBenchChangeSignal(1);
        QCOMPARE(palette.appletPage(), 2);
        // An unlisted bench value leaves the applets showing.
        palette.receiveBenchChangeSignal(7);
        QVERIFY(palette.appletsShown());
    }

    void importedApplications()
    {
        Fenzic_DragWidget palette(nullptr);
        fillWithApps(palette, 5);
        palette.addThirdPartyApp(QStringLiteral("Tetris"), QStringLiteral("org.tetris"),
                                 QStringLiteral("org.tetris.Main"), QSize(1, 1));
        QCOMPARE(palette.iconList().size(), 6);
        PaletteIcon* tetris = palette.iconList().last();
        QCOMPARE(tetris->displayText(), QStringLiteral("Tetris"));
        QCOMPARE(tetris->pixmap().size(), QSize(72, 72));
        QVERIFY(palette.rightArrowButton()->isEnabled());
        // The import is the sixth entry, so it goes to slot 0 of page 2 at (40, 0) and the right
        // arrow turns on.
        QCOMPARE(tetris->pos(), QPoint(40, 0));
        // The menu announces it again on every reread: still one entry.
        palette.addThirdPartyApp(QStringLiteral("Tetris"), QString(), QString(), QSize(1, 1));
        QCOMPARE(palette.iconList().size(), 6);
        // Imports are matched by name, so empty ids do not create a duplicate.
        QCOMPARE(palette.thirdPartyApps(), QStringList{QStringLiteral("Tetris")});

        // While applets show, a new entry stays hidden.
        palette.receiveBenchChangeSignal(1);
        palette.addThirdPartyApp(QStringLiteral("Chess"), QString(), QString(), QSize(1, 1));
        QVERIFY(palette.iconList().last()->isHidden());

        palette.removeThirdPartyApp(QStringLiteral("Tetris"), QString(), QString());
        QCOMPARE(keys(palette.iconList()).last(), QStringLiteral("Chess"));
        // After Tetris is removed, Chess moves up to index 5 and is repositioned into that slot.
        QCOMPARE(palette.iconList().last()->pos(), QPoint(40, 0));
        // Only an entry whose caption and key both are the name goes.
        palette.removeThirdPartyApp(QStringLiteral("App0"), QString(), QString());
        // App0's caption is not "App0", so it stays.
        QCOMPARE(palette.iconList().size(), 6);
    }

    void removalLeavesThePageAsItWas()
    {
        Fenzic_DragWidget palette(nullptr);
        fillWithApps(palette, 6);
        palette.addThirdPartyApp(QStringLiteral("Tetris"), QString(), QString(), QSize(1, 1));
        palette.removeThirdPartyApp(QStringLiteral("Tetris"), QString(), QString());
        // The add and remove leave page one showing entries 0 to 4.
        QCOMPARE(shown(palette.iconList()), (QList<int>{0, 1, 2, 3, 4}));
    }

    void checkMarksFollowTheMenu()
    {
        Fenzic_DragWidget palette(nullptr);
        palette.reloadCatalogue(catalogueFixture());
        // Entries are found by matchText. Only Gallery is unchecked and the rest keep their marks.
        palette.changeIconCheckState(QStringLiteral("Gallery"), false);
        for (PaletteIcon* entry : palette.iconList())
            QCOMPARE(entry->isChecked(), entry->matchText() != QLatin1String("Gallery"));
        palette.changeIconCheckState(QStringLiteral("Gallery"), true);
        for (PaletteIcon* entry : palette.iconList())
            QVERIFY(entry->isChecked());
        // An unknown name changes nothing and must not fail.
        palette.changeIconCheckState(QStringLiteral("Nothing"), false);
    }

    void languageChangeRecaptionsFromKeys()
    {
        Fenzic_DragWidget palette(nullptr);
        palette.reloadCatalogue(catalogueFixture());
        palette.addThirdPartyApp(QStringLiteral("Tetris"), QString(), QString(), QSize(1, 1));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&palette, &change);
        // Captions are rebuilt from keys, so entry 4 becomes "SMS" and applet 0 becomes
        // "MPK(4X4)". The imported Tetris keeps its own name.
        QCOMPARE(palette.iconList().at(4)->displayText(), QStringLiteral("SMS"));
        QCOMPARE(palette.appletList().at(0)->displayText(), QStringLiteral("MPK(4X4)"));
        QCOMPARE(palette.iconList().last()->displayText(), QStringLiteral("Tetris"));
    }

    void unreadableCatalogueLeavesAnEmptyPalette()
    {
        Fenzic_DragWidget palette(nullptr);
        palette.reloadCatalogue(QStringLiteral("missing.xml"));
        QVERIFY(palette.iconList().isEmpty());
        QVERIFY(palette.appletList().isEmpty());
        // With no entries there is no page to move to, so both arrows stay off.
        QVERIFY(!palette.leftArrowButton()->isEnabled());
        QVERIFY(!palette.rightArrowButton()->isEnabled());
    }
};

VC_TEST_MAIN(TestFenzicPaletteLayout)
#include "tst_FenzicPaletteLayout.moc"
