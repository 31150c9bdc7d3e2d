// The Esquin grid editor and palette with the Esquin catalogue: its name
// tables and captions, the applet pictures against the cells the catalogue
// gives them, the palette's pages and entries, the favorites file in the
// launcher's form, and a catalogue that cannot be read. What every product
// shares with other data is tested in tst_LayoutProducts.

#include "EsquinLayoutProfile.h"
#include "Esquin_DragIcon.h"
#include "Esquin_DragWidget.h"
#include "Esquin_DropIcon.h"
#include "Esquin_DropWidget.h"
#include "GridGeometry.h"
#include "LayoutDragPayload.h"
#include "ScriptedPrompt.h"
#include "TestMain.h"

#include <QDomDocument>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QToolButton>

#include <memory>

namespace {

QString commonData(const char* name)
{
    return QStringLiteral(VC_SOURCE_DIR "/tests/products/common/layout/testdata/") + QLatin1String(name);
}

// Picks the resource picture for a palette drag. Applications use Esquin_<name>.png. Names
// containing "applet" use Esquin_<name>_drag.png with spaces turned into underscores, so "MPK(6X1)
// applet" gives Esquin_MPK(6X1)_applet_drag.png.
QPixmap dragPicture(const QString& name)
{
    if (!name.contains(QLatin1String("applet")))
        return QPixmap(QStringLiteral(":/menuicon/Esquin_") + name + QStringLiteral(".png"));
    QString file = name;
    file.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QPixmap(QStringLiteral(":/menuicon/Esquin_") + file + QStringLiteral("_drag.png"));
}

// Builds the payload a palette drag would carry and hands it to the grid as a copy drop, returning
// whether the grid accepted it. Without a picture, the name's drag picture is used.
bool drop(Esquin_DropWidget& grid, const QString& name, const QPoint& pos, const QPixmap& picture = QPixmap())
{
    LayoutDragPayload p;
    p.pixmap = picture.isNull() ? dragPicture(name) : picture;
    p.displayText = name;
    p.matchText = name;
    // The unique_ptr owns the mime data for the whole call; handleDrop gets only the raw pointer.
    const std::unique_ptr<QMimeData> mime(p.toMimeData());
    return grid.handleDrop(mime.get(), pos, nullptr, Qt::CopyAction).accepted;
}

// Returns the whole file, or an empty array when the file cannot be opened, so a missing file
// compares equal to an empty one.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// matchText of each entry, in list order.
QStringList keys(const QList<PaletteIcon*>& list)
{
    QStringList result;
    for (PaletteIcon* entry : list)
        result << entry->matchText();
    return result;
}

// Indices of the entries that are not hidden, which are the ones on the palette's current page.
QList<int> shown(const QList<PaletteIcon*>& list)
{
    QList<int> result;
    for (int i = 0; i < list.size(); ++i) {
        if (!list.at(i)->isHidden())
            result << i;
    }
    return result;
}

// Messages on the debug output, for the lines of skipped entries.
QStringList g_messages;
// Message handler that ignores the type and context and keeps only the text.
void collect(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_messages << text;
}

} // namespace

class TestEsquinDropLayout : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedPrompt> m_prompt;

private slots:
    void init()
    {
        m_prompt = std::make_unique<ScriptedPrompt>();
        // A fresh relative tmp directory; the favorites tests read and write layout_config.xml
        // there.
        QDir(QStringLiteral("tmp")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("tmp")));
        // Turns on the debug category, so the lines for skipped entries reach the handler in
        // readingAFileOfThePhone.
        QLoggingCategory::setFilterRules(QStringLiteral("vc.products.debug=true"));
    }
    void cleanup() { m_prompt.reset(); }

    void nameTablesFromTheCatalogue()
    {
        Esquin_DropWidget grid(nullptr);
        QVERIFY(grid.isCatalogueLoaded());
        const auto& r = grid.catalogue().records();
        // 41 records: the first 26 are favorites and the remaining 15 are appwidgets.
        QCOMPARE(r.size(), 41);
        for (int i = 0; i < 41; ++i)
            QCOMPARE(r.at(i).kind, i < 26 ? QStringLiteral("favorite") : QStringLiteral("appwidget"));
        QCOMPARE(r.at(0).name, QStringLiteral("Settings"));
        QCOMPARE(r.at(0).className, QStringLiteral("com.android.settings.Settings"));
        // Index 26 is the first appwidget record.
        QCOMPARE(r.at(26).name, QStringLiteral("MPK(6X1) applet"));
        // The reader finds entries by class: every class names one entry.
        QSet<QString> classes;
        for (const auto& record : r)
            classes.insert(record.className);
        QCOMPARE(classes.size(), 41);
        // Phone, Call History and Contacts are what the dock writes for its slots.
        for (const LayoutDockSlot& slot : esquinLayoutProfile().dockSlots) {
            // indexOfName gives -1 for a name that has no record. Voice Mail is the only dock slot
            // treated that way, and every other slot must match its record's package and class.
            const int i = grid.catalogue().indexOfName(slot.name);
            if (slot.name == QLatin1String("Voice Mail")) {
                QCOMPARE(i, -1);
                continue;
            }
            QCOMPARE(r.at(i).packageName, slot.packageName);
            QCOMPARE(r.at(i).className, slot.className);
        }
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("own caption") << "Call History"
                                     << "Call History";
        // Some records show a caption that differs from their name.
        QTest::newRow("SMS") << "VtMessage"
                             << "SMS";
        // Applet captions drop the word "applet".
        QTest::newRow("applet") << "Calendar applet"
                                << "Calendar";
        // A caption can name other cells than the name does: "MPK(6X1) applet" shows as MPK(5X3).
        QTest::newRow("cells in the caption") << "MPK(6X1) applet"
                                              << "MPK(5X3)";
        QTest::newRow("account") << "Account(4X1) applet"
                                 << "Account(5X2)";
        // Names the catalogue does not know keep their own text.
        QTest::newRow("imported application") << "Tetris"
                                              << "Tetris";
        QTest::newRow("older catalogue form") << "QuickSearchBox"
                                              << "QuickSearchBox";
    }
    void captions()
    {
        QFETCH(QString, name);
        Esquin_DropWidget grid(nullptr);
        QTEST(grid.displayTitle(name), "caption");
    }

    void appletPicturesCoverTheirCells()
    {
        // The drag picture decides how many cells an applet covers and what
        // the favorites file says: the cells the catalogue gives it.
        QFile file(QStringLiteral(":/Esquin_menuAll.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument doc;
        QVERIFY(doc.setContent(&file));
        const LayoutProfile& p = esquinLayoutProfile();
        int applets = 0;
        // Walks each applet element of the compiled-in catalogue. GridGeometry turns the picture's
        // pixel size into a span using the profile, and that span must equal the applet-width and
        // applet-height attributes.
        for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("applet")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("applet"))) {
            const QString name = e.attribute(QStringLiteral("func-name"));
            const QSize size = dragPicture(name).size();
            QVERIFY2(!size.isEmpty(), qPrintable(name));
            QCOMPARE(GridGeometry::spanX(p, size.width()),
                     e.attribute(QStringLiteral("applet-width")).toInt());
            QCOMPARE(GridGeometry::spanY(p, size.height()),
                     e.attribute(QStringLiteral("applet-height")).toInt());
            // The picture must also fit between the cell origin and the placement limits, or the
            // applet could not be placed at all.
            QVERIFY(size.width() <= p.placeMaxRight - p.cellOrigin.x());
            QVERIFY(size.height() <= p.placeMaxBottom - p.cellOrigin.y());
            ++applets;
        }
        // 15 applets, the same count the palette's applet list holds.
        QCOMPARE(applets, 15);
        // Pins two sizes: the MPK(6X1) drag picture is 420 by 178 and an application icon is 72 by
        // 72.
        QCOMPARE(dragPicture(QStringLiteral("MPK(6X1) applet")).size(), QSize(420, 178));
        QCOMPARE(QPixmap(QStringLiteral(":/menuicon/Esquin_ThirdApp.png")).size(), QSize(72, 72));
    }

    void paletteFromTheCatalogue()
    {
        Esquin_DragWidget palette(nullptr);
        // 26 icons at five a page need six pages, the sixth holding only index 25. 15 applets at
        // four a page need four pages.
        QCOMPARE(palette.iconList().size(), 26);
        QCOMPARE(palette.iconPageCount(), 6);
        QCOMPARE(palette.appletList().size(), 15);
        QCOMPARE(palette.appletPageCount(), 4);
        // Catalogue order is kept: Call History and Phone sit at positions 2 and 3.
        QCOMPARE(keys(palette.iconList()).mid(2, 2), (QStringList{"Call History", "Phone"}));
        QCOMPARE(palette.iconList().at(4)->displayText(), QStringLiteral("SMS"));
        QCOMPARE(palette.appletList().at(0)->displayText(), QStringLiteral("MPK(5X3)"));
        // Application entries carry 72 by 72 pictures. Applet entries keep their full drag
        // picture, while their label still shows a picture.
        for (PaletteIcon* entry : palette.iconList())
            QCOMPARE(entry->pixmap().size(), QSize(72, 72));
        for (PaletteIcon* entry : palette.appletList()) {
            QCOMPARE(entry->pixmap().size(), dragPicture(entry->matchText()).size());
            QVERIFY(!entry->iconLabel()->pixmap(Qt::ReturnByValue).isNull());
        }
        QCOMPARE(shown(palette.iconList()), (QList<int>{0, 1, 2, 3, 4}));
        // On the first page, left is disabled and right is enabled.
        QVERIFY(!palette.leftArrowButton()->isEnabled());
        QVERIFY(palette.rightArrowButton()->isEnabled());
        // The sixth page holds one entry.
        for (int page = 1; page < 6; ++page)
            palette.rightArrowButton()->click();
        QCOMPARE(shown(palette.iconList()), QList<int>{25});
    }

    void benches()
    {
        Esquin_DragWidget palette(nullptr);
        palette.rightArrowButton()->click();
        palette.rightArrowButton()->click();
        // After two right clicks, bench 0 shows icon page 1. Pages count from 1, as applet page 2
        // after a single click shows below.
        palette.receiveBenchChangeSignal(0);
        QCOMPARE(palette.iconPage(), 1);
        palette.receiveBenchChangeSignal(1);
        palette.rightArrowButton()->click();
        // Applet page 2 shows entries 4 to 7, four to a page.
        QCOMPARE(shown(palette.appletList()), (QList<int>{4, 5, 6, 7}));
        // "Add Widget" again keeps the applets' page; "Add Icon" and back starts over.
        palette.receiveBenchChangeSignal(1);
        QCOMPARE(palette.appletPage(), 2);
        palette.receiveBenchChangeSignal(0);
        QCOMPARE(shown(palette.iconList()), (QList<int>{0, 1, 2, 3, 4}));
        palette.receiveBenchChangeSignal(1);
        QCOMPARE(palette.appletPage(), 1);
        // An import while the applets show stays hidden, and the pages grow.
        palette.addThirdPartyApp(QStringLiteral("Tetris"), QString(), QString(), QSize(1, 1));
        // A 27th icon still fits in six pages. As the sixth page's second entry, it is placed at
        // (120, 0).
        QVERIFY(palette.iconList().last()->isHidden());
        QCOMPARE(palette.iconPageCount(), 6);
        QCOMPARE(palette.iconList().last()->pos(), QPoint(120, 0));
    }

    void checkMarksByExactName()
    {
        Esquin_DragWidget palette(nullptr);
        // Only the entry whose matchText is exactly Calendar loses its check; the Calendar applet,
        // whose name only contains that word, stays checked.
        palette.changeIconCheckState(QStringLiteral("Calendar"), false);
        for (PaletteIcon* entry : palette.iconList())
            QCOMPARE(entry->isChecked(), entry->matchText() != QLatin1String("Calendar"));
        for (PaletteIcon* entry : palette.appletList())
            QVERIFY(entry->isChecked());
    }

    void entryShapes()
    {
        // An application entry is 80 by 80, with a 24-pixel caption above a 48-pixel icon, and it
        // starts hidden.
        Esquin_DragIcon app(QPixmap(72, 72), QStringLiteral("Clock"), QStringLiteral("Clock"), nullptr);
        QCOMPARE(app.size(), QSize(80, 80));
        QVERIFY(app.isHidden());
        QCOMPARE(app.iconLabel()->geometry(), QRect(16, 24, 48, 48));
        QCOMPARE(app.textLabel()->geometry(), QRect(0, 0, 80, 24));
        // An applet entry takes a preview and a drag picture. Its label fits the 240 by 102
        // preview into 60 by 50, which keeps the aspect at 60 by 25, while pixmap() returns the
        // 420 by 178 drag picture.
        Esquin_DragIcon applet(QPixmap(240, 102), QPixmap(420, 178), QStringLiteral("MPK(6X1) applet"),
                               QStringLiteral("MPK(6X1) applet"), nullptr);
        QCOMPARE(applet.size(), QSize(100, 80));
        QCOMPARE(applet.iconLabel()->geometry(), QRect(20, 24, 60, 50));
        QCOMPARE(applet.iconLabel()->pixmap(Qt::ReturnByValue).size(), QSize(60, 25));
        QCOMPARE(applet.textLabel()->geometry(), QRect(0, 0, 100, 20));
        // The label drops the word "applet" but keeps the space before it.
        QCOMPARE(applet.textLabel()->text(), QStringLiteral("MPK(6X1) "));
        QCOMPARE(applet.displayText(), QStringLiteral("MPK(6X1) applet"));
        QCOMPARE(applet.pixmap().size(), QSize(420, 178));
        // A new caption loses every "applet", as the first one did.
        applet.setDisplayText(QStringLiteral("Music applet"));
        QCOMPARE(applet.textLabel()->text(), QStringLiteral("Music "));

        // A placed grid entry takes the full size of its picture, has no caption label and offers
        // deletion through its tooltip.
        Esquin_DropIcon placed(QStringLiteral("MPK(6X1) applet"), QStringLiteral("MPK(5X3)"),
                               QStringLiteral("appwidget"), QPixmap(420, 178), nullptr);
        QCOMPARE(placed.size(), QSize(420, 178));
        QVERIFY(!placed.textLabel());
        QCOMPARE(placed.toolTip(), QStringLiteral("Right click to delete"));
    }

    void readingAFileOfThePhone()
    {
        QVERIFY(QFile::copy(commonData("layout_esquin_favorites_read.xml"),
                            QStringLiteral("tmp/layout_config.xml")));
        Esquin_DropWidget grid(nullptr);
        QSignalSpy applet(&grid, &Esquin_DropWidget::appletChanged);
        QSignalSpy count(&grid, &Esquin_DropWidget::screenCountChanged);
        g_messages.clear();
        // collect is installed only around the read, and the previous handler is restored straight
        // after, so the check covers just the two error lines this read produces.
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        const bool read = grid.readFavorites(QStringLiteral("tmp/layout_config.xml"));
        qInstallMessageHandler(previous);
        QVERIFY(read);
        QVERIFY(g_messages.contains(QStringLiteral("Error: could not find app name in list.")));
        QVERIFY(g_messages.contains(QStringLiteral("Error: Layout file node parse error.")));

        const QList<HomeScreenIcon*> icons = grid.icons();
        // Three entries are kept; the error lines above come from the entries that were skipped.
        QCOMPARE(icons.size(), 3);
        HomeScreenIcon* browser = icons.at(0);
        QCOMPARE(browser->matchText(), QStringLiteral("Browser"));
        QCOMPARE(browser->displayText(), QStringLiteral("Browser"));
        // Browser reports screen 2 but becomes visible only when screen 3 is selected, so screen()
        // and singleScreenSelected number screens differently.
        QCOMPARE(browser->pos(), QPoint(300, 70));
        QCOMPARE(browser->screen(), 2);
        QCOMPARE(browser->pixmap().toImage(),
                 QPixmap(QStringLiteral(":/menuicon/Esquin_Browser.png")).toImage());
        QVERIFY(browser->isHidden());
        grid.singleScreenSelected(3);
        QVERIFY(!browser->isHidden());
        QCOMPARE(icons.at(1)->matchText(), QStringLiteral("MPK(6X1) applet"));
        QCOMPARE(icons.at(1)->type(), QStringLiteral("appwidget"));
        // The applet's picture size comes from its drag picture, 420 by 178.
        QCOMPARE(icons.at(1)->pixmapSize(), QSize(420, 178));
        // Without launcher:x the entry stands at pixel 0.
        QCOMPARE(icons.at(2)->position(), QPoint(0, 135));
        // One appletChanged signal for each of the three entries read.
        QCOMPARE(applet.size(), 3);
        // Screen index 5 raised the count to 6, and the page list hears it.
        QCOMPARE(grid.screenCount(), 6);
        QCOMPARE(count.last().at(0).toInt(), 6);

        // Dock: any container counts; screen 2 names the home key and changes nothing.
        QCOMPARE(grid.dockSlotName(0), QStringLiteral("Voice Mail"));
        QCOMPARE(grid.dockSlotPixmap(0).toImage(),
                 QPixmap(QStringLiteral(":/icon/voicemail_new.png")).toImage());
        QCOMPARE(grid.dockSlotName(2), QStringLiteral("Call History"));
        QCOMPARE(grid.dockSlotName(3), QStringLiteral("Browser"));

        // Voice Mail is not in the Esquin catalogue: in slot 0 it is written
        // as the slot's own application.
        QVERIFY(grid.writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        Esquin_DropWidget reread(nullptr);
        QVERIFY(reread.readFavorites(QStringLiteral("tmp/layout_config.xml")));
        // Read back, slot 0 holds Phone and Voice Mail appears in slot 1.
        QCOMPARE(reread.dockSlotName(0), QStringLiteral("Phone"));
        QCOMPARE(reread.dockSlotName(1), QStringLiteral("Voice Mail"));
        QCOMPARE(reread.dockSlotName(3), QStringLiteral("Browser"));
        QCOMPARE(reread.icons().size(), 3);
    }

    void writtenInTheLauncherForm()
    {
        // A link read from a package, an application, an applet and a dock entry.
        QVERIFY(QDir().mkpath(QStringLiteral("config")));
        // Saved as config/Portal.png, to go with the link's @string/Portal title.
        QVERIFY(QImage(40, 40, QImage::Format_ARGB32).save(QStringLiteral("config/Portal.png")));
        QFile link(QStringLiteral("tmp/layout_config.xml"));
        QVERIFY(link.open(QIODevice::WriteOnly));
        link.write(
            "<favorites><linkwidget launcher:uri=\"http://portal.example/?a=1&amp;b=2\" "
            "launcher:title=\"@string/Portal\" launcher:screen=\"3\" launcher:x=\"2\" launcher:y=\"0\" "
            "launcher:container=\"-100\"/></favorites>");
        link.close();
        Esquin_DropWidget grid(nullptr);
        QVERIFY(grid.readFavorites(QStringLiteral("tmp/layout_config.xml")));
        // Email lands on screen 2 and the applet on screen 1. Music's drop is not checked, yet the
        // written file must still match the fixture.
        grid.singleScreenSelected(2);
        QVERIFY(drop(grid, QStringLiteral("Email"), QPoint(110, 70)));
        grid.singleScreenSelected(1);
        QVERIFY(drop(grid, QStringLiteral("MPK(6X1) applet"), QPoint(15, 5)));
        drop(grid, QStringLiteral("Music"), QPoint(200, 220));
        QVERIFY(grid.writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        // Byte-for-byte comparison against the stored launcher-form file.
        QCOMPARE(readFile(QStringLiteral("tmp/layout_config.xml")),
                 readFile(commonData("layout_esquin_written.xml")));
    }

    void unreadableCatalogue()
    {
        // Palette and grid both start from the compiled-in catalogue; without
        // one the palette is empty and the file names no application.
        Esquin_DragWidget palette(nullptr);
        // An unreadable catalogue empties both lists but still counts one page, with both arrows
        // disabled.
        palette.reloadCatalogue(QStringLiteral("missing.xml"));
        QVERIFY(palette.iconList().isEmpty());
        QVERIFY(palette.appletList().isEmpty());
        QCOMPARE(palette.iconPageCount(), 1);
        QVERIFY(!palette.leftArrowButton()->isEnabled());
        QVERIFY(!palette.rightArrowButton()->isEnabled());

        Esquin_DropWidget grid(nullptr);
        // The drop happens while the compiled-in catalogue is still loaded; the failed read
        // afterwards unloads it.
        QVERIFY(drop(grid, QStringLiteral("Gallery"), QPoint(15, 5)));
        QVERIFY(!grid.readCatalogue(QStringLiteral("missing.xml")));
        QVERIFY(!grid.isCatalogueLoaded());
        QVERIFY(grid.writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        const QByteArray xml = readFile(QStringLiteral("tmp/layout_config.xml"));
        // With no catalogue, the dropped Gallery is written with an empty package and class, while
        // the dock still writes its own fixed class.
        QVERIFY(xml.contains("<favorite launcher:packageName=\"\" launcher:className=\"\""));
        QVERIFY(xml.contains("launcher:className=\"com.ruzevi.module.phone.ui.VectorActivity\""));
    }
};

VC_TEST_MAIN(TestEsquinDropLayout)
#include "tst_EsquinDropLayout.moc"
