// The Corvad home screens: where a dropped applet lands, how many the screens
// take, the question before an applet the menu lacks (with a real menu wired
// as the page wires it), typed positions, removals, layout_config.xml written
// and read, and the palette's pages.
#include "AppGlobals.h"
#include "AppletCaption.h"
#include "CorvadApplets.h"
#include "CorvadModule.h"
#include "DragIcon.h"
#include "DragWidget.h"
#include "DropIcon.h"
#include "DropWidget.h"
#include "LayoutDragPayload.h"
#include "Menu.h"
#include "MenuRow.h"
#include "AppTreeWidget.h"
#include "ScreenLayout.h"
#include "ScriptedPrompt.h"
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>
#include <memory>

namespace {

// The applet mask the menu test expects from a fully ticked catalogue, thirteen bits. init
// restores it before each test, so no drop needs the load question unless a test clears a bit.
const int kAll = 0x1FFF;

// Looks up a palette button by its applet name, which can differ from the caption it shows.
// Returns null when no button has that name; dropFromPalette uses the result without a check, so
// the name must exist.
DragIcon* button(ScreenLayout& layout, const QString& name)
{
    for (DragIcon* b : layout.dragWidget->appletButtons()) {
        if (b->appletName() == name)
            return b;
    }
    return nullptr;
}

// A drag from a palette button grabbed at grab, dropped at pos.
bool dropFromPalette(ScreenLayout& layout, const QString& name, const QPoint& pos, const QPoint& grab = {10, 10})
{
    DragIcon* source = button(layout, name);
    // Builds the payload a palette drag carries. The hot spot is the grab point inside the
    // picture, and bottomRightOffset runs from the picture's bottom-right corner to that point.
    // With the default grab (10, 10) on the 341 by 280 weather picture, whose bottom-right is
    // (340, 279), it is (-330, -269).
    LayoutDragPayload payload;
    payload.pixmap = source->picture();
    payload.hotSpot = grab;
    payload.bottomRightOffset = grab - source->picture().rect().bottomRight();
    payload.displayText = source->text();
    payload.matchText = name;
    std::unique_ptr<QMimeData> mime(payload.toMimeData());
    Qt::DropAction action = Qt::IgnoreAction;
    // handleDrop is called directly rather than through a drag event, and its result says whether
    // an icon was placed. The source must be a button of this layout's own palette, as
    // foreignDragsAreRefused shows.
    return layout.dropWidget->handleDrop(mime.get(), pos, source, &action);
}

// Applet names of the placed icons, in the order placedApplets gives them.
QStringList placedNames(ScreenLayout& layout)
{
    QStringList names;
    for (DropIcon* icon : layout.dropWidget->placedApplets())
        names << icon->name();
    return names;
}

// Wraps a body in the XML declaration and a root element, screen-layout unless another is given.
// The body sits on one line between the tags, which the reader accepts.
QByteArray layoutFile(const QByteArray& body, const QByteArray& root = "screen-layout")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">" + body + "</" + root + ">\n";
}

} // namespace

class TestCorvadLayout : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function. The tmp tree is rebuilt from scratch and every applet
    // counts as loaded again.
    void init()
    {
        QDir(QStringLiteral("tmp")).removeRecursively();
        QVERIFY(freshWorkingTree());
        Corvad::flagApplet = kAll;
    }

    // Drops use the default grab (10, 10), and the icon's widget position is the drop point minus
    // the grab, held inside the band. (300, 60) gives (290, 50) unchanged. (5, 20) gives (-5, 10),
    // raised to the band's corner at (0, 35). (795, 400) gives (785, 390), held at (440, 106). The
    // stored position is always the widget position 35 pixels higher.
    void dropKeepsThePictureInTheBand_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QPoint>("widget");
        QTest::addColumn<QPoint>("stored");
        QTest::newRow("above and left") << QPoint(5, 20) << QPoint(0, 35) << QPoint(0, 0);
        QTest::newRow("below and right") << QPoint(795, 400) << QPoint(440, 106) << QPoint(440, 71);
        QTest::newRow("inside") << QPoint(300, 60) << QPoint(290, 50) << QPoint(290, 15);
    }

    void dropKeepsThePictureInTheBand()
    {
        QFETCH(QPoint, pos);
        ScreenLayout layout;
        // The expected clamps follow from this picture size; a Weather picture of another size
        // would move them.
        QCOMPARE(button(layout, "Weather")->picture().size(), QSize(341, 280));
        QVERIFY(dropFromPalette(layout, "Weather", pos));
        DropIcon* icon = layout.dropWidget->placedApplets().value(0);
        QVERIFY(icon);
        QTEST(icon->pos(), "widget");
        QTEST(icon->position(), "stored");
        QFETCH(QPoint, stored);
        // The x and y fields show the stored position, not the widget one. The placed icon enables
        // OK, and the drop leaves the screens unsaved.
        QCOMPARE(layout.dropWidget->xLineEdit->text(), QString::number(stored.x()));
        QCOMPARE(layout.dropWidget->yLineEdit->text(), QString::number(stored.y()));
        QVERIFY(layout.dropWidget->okButton->isEnabled());
        QVERIFY(!layout.dropWidget->isSaved());
    }

    void placingLimits_data()
    {
        QTest::addColumn<QStringList>("drops");
        QTest::addColumn<int>("placed");
        // Eleven drops of which ten land: the limit here is the total. Three each of Weather,
        // Stock and Info plus BLF make the ten.
        QTest::newRow("ten at most") << QStringList{"Weather", "Weather", "Weather", "Stock", "Stock", "Stock",
                                                    "Info",    "Info",    "Info",    "BLF",   "Horoscope"}
                                     << 10;
        // Weather stops at three copies.
        QTest::newRow("three weathers") << QStringList{"Weather", "Weather", "Weather", "Weather"} << 3;
        // Phonebook and NewsVideos each stop at one copy, so four drops place two.
        QTest::newRow("one phonebook") << QStringList{"Phonebook", "Phonebook", "NewsVideos", "NewsVideos"} << 2;
        QTest::newRow("one radio") << QStringList{"InternetRadio", "InternetRadio"} << 1;
    }

    void placingLimits()
    {
        QFETCH(QStringList, drops);
        ScreenLayout layout;
        // Every drop lands on the same point and its result is ignored. Only the final count
        // matters, so icons may overlap.
        for (const QString& name : drops)
            dropFromPalette(layout, name, QPoint(100, 100));
        QTEST(layout.dropWidget->placedApplets().size(), "placed");
    }

    void loadQuestionTicksTheMenu_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("cancel") << false;
        QTest::newRow("ok") << true;
    }

    void loadQuestionTicksTheMenu()
    {
        QFETCH(bool, ok);
        // Supplies the queued answer to the question and records each text shown, by kind.
        ScriptedPrompt prompt;
        Menu menu;
        ScreenLayout layout;
        // Screens to menu: a loaded drop ticks the applet's row. Menu to screens: an unticked row
        // takes that applet's icons away.
        connect(layout.dropWidget, &DropWidget::appletChanged, &menu, &Menu::setAppletCheckState);
        connect(&menu, &Menu::appletStateChanged, layout.dropWidget, &DropWidget::changeAppletFromMenu);
        QTreeWidgetItem* stock = MenuRow::findByKey(menu.treeWidget->invisibleRootItem(), "applet", "stock_applet");
        // Unticking the stock row clears bit 0x0400 of the applet mask, so the stock drop must ask
        // before it loads.
        stock->setCheckState(0, Qt::Unchecked);
        QVERIFY(!(Corvad::flagApplet & 0x0400));
        prompt.answers << (ok ? QMessageBox::Ok : QMessageBox::Cancel);
        // Cancel refuses the drop and leaves the row unticked. OK ticks the row through the menu
        // and places the icon.
        QCOMPARE(dropFromPalette(layout, "Stock", QPoint(100, 100)), ok);
        QCOMPARE(prompt.texts("question"),
                 QStringList{"The applet need to be loaded first.Are you sure to load the applet?"});
        QCOMPARE(stock->checkState(0), ok ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(placedNames(layout), ok ? QStringList{"Stock"} : QStringList{});
        // A loaded applet comes without a question; unticking it in the
        // menu takes every copy away.
        prompt.clear();
        QVERIFY(dropFromPalette(layout, "Weather", QPoint(300, 100)));
        QVERIFY(dropFromPalette(layout, "Weather", QPoint(400, 100)));
        QVERIFY(prompt.shown.isEmpty());
        // The write makes the screens saved, so the later unsaved state can only come from the
        // menu removing the weather icons.
        QVERIFY(layout.dropWidget->writeLayoutFile("tmp/layout_config.xml"));
        MenuRow::findByKey(menu.treeWidget->invisibleRootItem(), "applet", "weather_applet")
            ->setCheckState(0, Qt::Unchecked);
        // Both weather copies go, not just one.
        QVERIFY(!placedNames(layout).contains("Weather"));
        QVERIFY(!layout.dropWidget->isSaved());
    }

    void foreignDragsAreRefused()
    {
        ScreenLayout layout;
        ScreenLayout other;
        DragIcon* stranger = button(other, "Weather");
        LayoutDragPayload payload;
        payload.pixmap = stranger->picture();
        payload.matchText = QStringLiteral("Weather");
        std::unique_ptr<QMimeData> mime(payload.toMimeData());
        Qt::DropAction action = Qt::IgnoreAction;
        // The same payload is refused when its source button belongs to another layout's palette,
        // and when no source is given at all.
        QVERIFY(!layout.dropWidget->handleDrop(mime.get(), QPoint(100, 100), stranger, &action));
        QVERIFY(!layout.dropWidget->handleDrop(mime.get(), QPoint(100, 100), nullptr, &action));
        QVERIFY(layout.dropWidget->placedApplets().isEmpty());
    }

    void typedPositionsStayInTheBand()
    {
        ScreenLayout layout;
        QVERIFY(dropFromPalette(layout, "Weather", QPoint(100, 100)));
        // Writing first marks the screens saved before the typed edit.
        QVERIFY(layout.dropWidget->writeLayoutFile("tmp/layout_config.xml"));
        DropWidget* screens = layout.dropWidget;
        screens->xLineEdit->clear();
        // Keys are typed rather than set, so the fields' own input rules apply. The y field ends
        // as 40 with its third digit refused, and OK brings x 700 back to 440, the same right edge
        // a drop reaches.
        QTest::keyClicks(screens->xLineEdit, "700");
        screens->yLineEdit->clear();
        QTest::keyClicks(screens->yLineEdit, "400");
        QCOMPARE(screens->yLineEdit->text(), QStringLiteral("40"));
        screens->okButton->click();
        DropIcon* icon = screens->placedApplets().first();
        // A stored y of 40 puts the widget at 75, the same 35-pixel offset a drop uses.
        QCOMPARE(icon->position(), QPoint(440, 40));
        QCOMPARE(icon->pos(), QPoint(440, 75));
        QCOMPARE(screens->xLineEdit->text(), QStringLiteral("440"));
        QVERIFY(!screens->isSaved());
    }

    void rightPressRemovesAtOnce()
    {
        ScreenLayout layout;
        QVERIFY(dropFromPalette(layout, "Weather", QPoint(100, 100)));
        QVERIFY(dropFromPalette(layout, "Stock", QPoint(300, 100)));
        QVERIFY(layout.dropWidget->writeLayoutFile("tmp/layout_config.xml"));
        DropIcon* weather = layout.dropWidget->placedApplets().first();
        // A right press takes the icon out of placedApplets at once and clears the position
        // fields, so a write straight after leaves it out of the file.
        QTest::mousePress(weather, Qt::RightButton);
        // Not yet deleted, already gone from the screens and the file.
        QCOMPARE(placedNames(layout), QStringList{"Stock"});
        QVERIFY(!layout.dropWidget->isSaved());
        QVERIFY(layout.dropWidget->xLineEdit->text().isEmpty());
        QVERIFY(layout.dropWidget->writeLayoutFile("tmp/layout_config.xml"));
        QVERIFY(!readFile("tmp/layout_config.xml").contains("Weather"));
    }

    void layoutFileGolden()
    {
        ScreenLayout layout;
        DropWidget* screens = layout.dropWidget;
        // A layout with nothing placed is written as a self-closing root.
        QVERIFY(screens->writeLayoutFile("tmp/layout_config.xml"));
        QCOMPARE(readFile("tmp/layout_config.xml"),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<screen-layout/>\n"));
        QVERIFY(dropFromPalette(layout, "Weather", QPoint(10, 45)));
        // The three drops are separated by press and release pairs on rightSlide, and the golden
        // file records the outcome.
        QTest::mousePress(screens->rightSlide, Qt::LeftButton);
        QTest::mouseRelease(screens->rightSlide, Qt::LeftButton);
        QVERIFY(dropFromPalette(layout, "Stock", QPoint(110, 145)));
        QTest::mousePress(screens->rightSlide, Qt::LeftButton);
        QTest::mouseRelease(screens->rightSlide, Qt::LeftButton);
        QVERIFY(dropFromPalette(layout, "Weather", QPoint(210, 95)));
        QVERIFY(screens->writeLayoutFile("tmp/layout_config.xml"));
        const QByteArray golden = readFile(QStringLiteral(VC_TESTDATA_DIR) + "/layout_golden.xml");
        // Compared as lists of lines, so a failure reports the first line that differs.
        QCOMPARE(QString::fromUtf8(readFile("tmp/layout_config.xml")).split('\n'),
                 QString::fromUtf8(golden).split('\n'));
        // Read back and written again: the same file.
        ScreenLayout again;
        // The file just written is read into a new layout and written again. The bytes must equal
        // the golden file, so the reader keeps everything the writer puts out.
        QVERIFY(again.dropWidget->readLayoutFile("tmp/layout_config.xml"));
        QVERIFY(again.dropWidget->writeLayoutFile("tmp/again.xml"));
        QCOMPARE(readFile("tmp/again.xml"), golden);
    }

    void layoutReader_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<QPoint>>("positions"); // stored
        QTest::addColumn<QList<int>>("screens");
        // One instance gives screen 2 at (5, 6).
        const QByteArray one = "<instance><desktop-id>2</desktop-id><pos-x>5</pos-x><pos-y>6</pos-y></instance>";
        // Each instance inside an enabled element becomes its own icon, two here.
        QTest::newRow("enabled") << layoutFile("<Stock enable=\"1\">" + one + one + "</Stock>") << true
                                 << QStringList{"Stock", "Stock"} << QList<QPoint>{{5, 6}, {5, 6}} << QList<int>{2, 2};
        // Only enable="1" places instances: an element with no attribute, or with yes, places
        // nothing.
        QTest::newRow("not enabled") << layoutFile("<Stock/><Info enable=\"yes\">" + one + "</Info>") << true
                                     << QStringList{} << QList<QPoint>{} << QList<int>{};
        // A name the palette lacks is still placed.
        QTest::newRow("unknown name") << layoutFile("<Foo enable=\"1\">" + one + "</Foo>") << true
                                      << QStringList{"Foo"} << QList<QPoint>{{5, 6}} << QList<int>{2};
        // An instance with no desktop-id or positions gives screen 0 at (0, 0).
        QTest::newRow("no screen, no position")
            << layoutFile("<Info enable=\"1\"><instance/></Info>") << true << QStringList{"Info"}
            << QList<QPoint>{{0, 0}} << QList<int>{0};
        // An x beyond int range and the smallest int as y both end as (0, 0), while the screen
        // number is still read.
        QTest::newRow("far away") << layoutFile("<Stock enable=\"1\"><instance><desktop-id>1</desktop-id>"
                                                "<pos-x>99999999999</pos-x><pos-y>-2147483648</pos-y></instance>"
                                                "</Stock>")
                                  << true << QStringList{"Stock"} << QList<QPoint>{{0, 0}} << QList<int>{1};
        // A wrong root and unparsable XML both make the read fail.
        QTest::newRow("other root") << layoutFile("", "layout") << false << QStringList{} << QList<QPoint>{}
                                    << QList<int>{};
        QTest::newRow("malformed") << QByteArray("<screen-layout>") << false << QStringList{} << QList<QPoint>{}
                                   << QList<int>{};
    }

    void layoutReader()
    {
        QFETCH(QByteArray, content);
        writeFile("tmp/layout_config.xml", content);
        ScreenLayout layout;
        // A Weather drop comes before every read, and no row expects it afterwards. Each read,
        // failing ones included, leaves only what the file gives.
        QVERIFY(dropFromPalette(layout, "Weather", QPoint(100, 100)));
        // Captures what the failing rows write to stderr for the rest of the test.
        StderrCapture err;
        QTEST(layout.dropWidget->readLayoutFile("tmp/layout_config.xml"), "ok");
        QFETCH(QStringList, names);
        QFETCH(QList<QPoint>, positions);
        QFETCH(QList<int>, screens);
        QCOMPARE(placedNames(layout), names);
        // Index i of names, positions and screens all describe the same placed icon.
        for (int i = 0; i < names.size(); ++i) {
            DropIcon* icon = layout.dropWidget->placedApplets().at(i);
            QCOMPARE(icon->position(), positions.at(i));
            QCOMPARE(icon->desktopId(), screens.at(i));
        }
    }

    // The cards carry no words: each placed applet shows its translated
    // name over its own picture, and the palette's captions are light on
    // the dark strip.
    void placedAppletsShowTheirNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // One row per catalogue applet, named by its applet name, with its display name as the
        // expected caption.
        for (const CorvadApplet& applet : CorvadApplets::all())
            QTest::newRow(applet.name) << QString::fromLatin1(applet.name) << QString::fromLatin1(applet.displayName);
    }
    void placedAppletsShowTheirNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        ScreenLayout layout;
        DragIcon* source = button(layout, name);
        QCOMPARE(source->text(), caption);
        // ensurePolished applies the style first, so the palette colour read is the one the button
        // shows. A lightness above 200 out of 255 counts as light.
        source->ensurePolished();
        QVERIFY(source->palette().color(source->foregroundRole()).lightness() > 200);
        QVERIFY(!source->picture().isNull());
        // With the default grab this lands at (0, 30), which the band raises to its top edge, as
        // in the first clamp row.
        QVERIFY(dropFromPalette(layout, name, QPoint(10, 40)));
        DropIcon* icon = layout.dropWidget->placedApplets().value(0);
        QVERIFY(icon);
        // The caption is an AppletCaption child of the placed icon, visible with it and carrying
        // the same display name as the palette button.
        const AppletCaption* shown = icon->findChild<AppletCaption*>();
        QVERIFY(shown && shown->isVisibleTo(icon));
        QCOMPARE(shown->text(), caption);
    }

    // Its own picture: another product's 542 by 92 strip was clamped at x 239.
    void radioHasItsOwnPicture()
    {
        ScreenLayout layout;
        // At 300 by 300 no clamp applies here: (300, 60) minus the grab gives (290, 50) unchanged.
        QCOMPARE(button(layout, "InternetRadio")->picture().size(), QSize(300, 300));
        QVERIFY(dropFromPalette(layout, "InternetRadio", QPoint(300, 60)));
        QCOMPARE(layout.dropWidget->placedApplets().value(0)->pos(), QPoint(290, 50));
    }

    void palettePages()
    {
        ScreenLayout layout;
        DragWidget* palette = layout.dragWidget;
        // Captions of the buttons that are not hidden, in palette order, which is what the current
        // page shows.
        const auto shown = [palette] {
            QStringList names;
            for (DragIcon* b : palette->appletButtons()) {
                if (!b->isHidden())
                    names << b->text();
            }
            return names;
        };
        QCOMPARE(shown(), QStringList({"Weather", "RSS News", "Currency", "Phonebook", "Radio", "News Videos"}));
        // Pages count from 1, and left on page 1 stays there. Of the three right clicks from page
        // 1, the last is absorbed by page 3, the final page.
        palette->leftArrow->click();
        QCOMPARE(palette->page(), 1);
        palette->rightArrow->click();
        palette->rightArrow->click();
        palette->rightArrow->click();
        QCOMPARE(palette->page(), 3);
        // Page 3 holds BLF alone, at (100, 0).
        QCOMPARE(shown(), QStringList{"BLF"});
        QCOMPARE(button(layout, "BLF")->pos(), QPoint(100, 0));
        palette->leftArrow->click();
        // One page back from 3 shows page 2's six buttons.
        QCOMPARE(shown(), QStringList({"Info", "World Clock", "Digit Clock", "Photo Frame", "Stock", "Horoscope"}));
    }
};

VC_TEST_MAIN(TestCorvadLayout)
#include "tst_CorvadLayout.moc"
