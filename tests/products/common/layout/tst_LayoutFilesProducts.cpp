// What each product's grid editor writes and reads: the launcher favorites
// file in the launcher's form, a file of the phone read back, files it
// cannot use, the saved state around a write, and desktop_config.xml with
// the announcements it makes. A row of each table is one product
// (LayoutProducts.h).

#include "LayoutProducts.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QImage>
#include <QSignalSpy>

namespace {

// Reads the product column of the running data row, so it works only inside a test whose data
// function added that column.
std::unique_ptr<HomeScreenGrid> newGrid()
{
    QFETCH(QString, product);
    return layoutProduct(product).newGrid();
}

// QVERIFY in a helper returns only from the helper: after a failed write the calling test goes on,
// with the failure already recorded.
void writeLayout(HomeScreenGrid& grid)
{
    QVERIFY(grid.writeFavorites(QStringLiteral("tmp/layout_config.xml")));
}

// Messages on the debug output, for the lines of skipped entries.
QStringList g_messages;
// Appends every message whatever its type; it is installed around a single read, so the list holds
// that read's output.
void collect(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_messages << text;
}

} // namespace

class TestLayoutFilesProducts : public QObject
{
    Q_OBJECT

    ScriptedPrompt m_prompt;

private slots:
    // Turns on debug output of the vc.products category for the whole run, so the lines about
    // skipped entries are produced at all.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("vc.products.debug=true")); }
    // Runs before each row: every row starts from an empty working tree, with a config folder for
    // pictures such as config/Portal.png.
    void init()
    {
        startFromEmptyWorkingTree(m_prompt);
        QVERIFY(QDir().mkpath(QStringLiteral("config")));
    }

    void untouchedEditorWritesTheDefaultLayout_data()
    {
        addProductColumn();
        QTest::addColumn<int>("favorites");
        QTest::addColumn<int>("appwidgets");
        QTest::addColumn<QByteArray>("desktop");
        // The full four-element desktop file, expected from the products with soft keys.
        const QByteArray softKeys = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<desktop-config>\n"
                                    "    <desktop-num>4</desktop-num>\n    <home-index>1</home-index>\n"
                                    "    <menuType>0</menuType>\n    <change-softkey>0</change-softkey>\n"
                                    "</desktop-config>\n";
        QTest::newRow("fenzic") << "fenzic" << 4 << 0 << softKeys;
        QTest::newRow("esquin") << "esquin" << 4 << 0 << softKeys;
        // No dock: the screens' own entries, and the screen count and home screen only.
        QTest::newRow("halvic") << "halvic" << 19 << 2
                                << QByteArray(
                                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<desktop-config>\n"
                                       "    <desktop-num>4</desktop-num>\n    <home-index>0</home-index>\n"
                                       "</desktop-config>\n");
        // The dock's four fixed entries; the screens are the wallpaper page's to write.
        QTest::newRow("gorvid") << "gorvid" << 4 << 0 << QByteArray();
        // No dock at all; the default's applications gain their spans.
        QTest::newRow("delmor") << "delmor" << 8 << 6 << QByteArray();
    }
    void untouchedEditorWritesTheDefaultLayout()
    {
        const auto grid = newGrid();
        writeLayout(*grid);
        const QByteArray written = readFile(QStringLiteral("tmp/layout_config.xml"));
        // The whole file has to equal the profile's default layout as written; the counts below
        // fix how many of each element that default holds.
        QCOMPARE(written, defaultLayoutAsWritten(grid->profile()));
        QTEST(int(written.count("<favorite ")), "favorites");
        QTEST(int(written.count("<appwidget ")), "appwidgets");
        // No carriage returns: the file keeps LF line endings on every platform.
        QVERIFY(!written.contains('\r'));
        // For gorvid and delmor the expected content is empty, since they write no
        // desktop_config.xml.
        QTEST(readFile(QStringLiteral("tmp/desktop_config.xml")), "desktop");
    }

    void favoritesRoundTrip_data()
    {
        addProductColumn();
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
        QTest::newRow("halvic application")
            << "halvic"
            << "File Manager" << 1 << QPoint(110, 70) << "favorite" << QStringList{"1", "2", "1", "1"};
        QTest::newRow("halvic five by three applet") << "halvic"
                                                     << "Account name (5x3) applet" << 2 << QPoint(15, 5)
                                                     << "appwidget" << QStringList{"5", "3", "0", "0"};
        QTest::newRow("halvic two by one applet on the last screen")
            << "halvic"
            << "System Setting (2x1) applet" << 8 << QPoint(300, 135) << "appwidget"
            << QStringList{"2", "1", "3", "2"};
        QTest::newRow("gorvid application")
            << "gorvid"
            << "Voice Mail" << 1 << QPoint(110, 70) << "favorite" << QStringList{"1", "2", "1", "1"};
        QTest::newRow("gorvid application in the last cell of the last screen")
            << "gorvid"
            << "Downloads" << 8 << QPoint(395, 135) << "favorite" << QStringList{"1", "2", "4", "2"};
        QTest::newRow("delmor application")
            << "delmor"
            << "webbrowser" << 1 << QPoint(136, 72) << "favorite" << QStringList{"1", "1", "1", "1"};
        QTest::newRow("delmor application in the last cell of the last screen")
            << "delmor"
            << "callhistory" << 8 << QPoint(376, 144) << "favorite" << QStringList{"1", "1", "4", "2"};
        QTest::newRow("delmor five by three applet")
            << "delmor"
            << "Account_applet" << 2 << QPoint(56, 0) << "appwidget" << QStringList{"5", "3", "0", "0"};
        QTest::newRow("delmor two by one applet in the last row")
            << "delmor"
            << "settings_applet" << 0 << QPoint(296, 144) << "appwidget" << QStringList{"2", "1", "3", "2"};
    }
    void favoritesRoundTrip()
    {
        QFETCH(QString, product);
        QFETCH(QString, name);
        QFETCH(int, screen);
        QFETCH(QPoint, cell);
        QFETCH(QString, element);
        QFETCH(QStringList, spanXYcell);
        const auto grid = newGrid();
        showEmptyScreen(*grid);
        // A new editor has 4 screens; screens are added until the zero-based index exists, five
        // more for screen 8.
        while (grid->screenCount() < screen + 1)
            grid->addNewScreen();
        // singleScreenSelected counts from 1 while launcher:screen counts from 0, so screen 8 is
        // selected as 9 and written as 8.
        grid->singleScreenSelected(screen + 1);
        QVERIFY(dropName(*grid, name, cell).accepted);
        writeLayout(*grid);

        // The attributes of the written element of this kind; package and class have to be the
        // catalogue's own for this name.
        const auto attrs = attributesOf(readFile(QStringLiteral("tmp/layout_config.xml")), element);
        const GridCatalogue& c = grid->catalogue();
        const auto& record = c.records().at(c.indexOfName(name));
        QCOMPARE(attrs.value("launcher:packageName"), record.packageName);
        QCOMPARE(attrs.value("launcher:className"), record.className);
        QCOMPARE(attrs.value("launcher:spanX"), spanXYcell.at(0));
        QCOMPARE(attrs.value("launcher:spanY"), spanXYcell.at(1));
        QCOMPARE(attrs.value("launcher:screen"), QString::number(screen));
        QCOMPARE(attrs.value("launcher:x"), spanXYcell.at(2));
        QCOMPARE(attrs.value("launcher:y"), spanXYcell.at(3));

        // A second editor of the same product reads the file back, so nothing left in the first
        // grid can make the checks pass.
        const auto reread = layoutProduct(product).newGrid();
        QSignalSpy applet(reread.get(), &HomeScreenGrid::appletChanged);
        QVERIFY(reread->readFavorites(QStringLiteral("tmp/layout_config.xml")));
        QCOMPARE(reread->icons().size(), 1);
        HomeScreenIcon* icon = reread->icons().first();
        QCOMPARE(icon->matchText(), name);
        QCOMPARE(icon->type(), element);
        QCOMPARE(icon->screen(), screen);
        QCOMPARE(icon->position(), cell);
        QCOMPARE(icon->pixmapSize(), dragPicture(grid->profile(), name).size());
        // Only the current screen's icons show; a freshly read editor is on index 0, so an icon on
        // any other screen is hidden.
        QCOMPARE(icon->isHidden(), screen != 0);
        // The 4 screens of a new editor are kept unless an entry lies further out: index 8 raises
        // the count to 9.
        QCOMPARE(reread->screenCount(), qMax(4, screen + 1));
        // appletChanged fires once for the placed entry and carries its name, for applications as
        // well as applets.
        QCOMPARE(applet.size(), 1);
        QCOMPARE(applet.first().at(0).toString(), name);
        QVERIFY(reread->isSaved());
    }

    void writtenInTheLauncherForm_data()
    {
        addProductColumn();
        QTest::addColumn<QString>("written");
        QTest::newRow("fenzic") << "fenzic" << testData("layout_fenzic_written.xml");
        QTest::newRow("esquin") << "esquin" << testData("layout_esquin_written.xml");
    }
    void writtenInTheLauncherForm()
    {
        // A link read from a package, an application, an applet and a dock entry.
        QFETCH(QString, written);
        QVERIFY(QImage(40, 40, QImage::Format_ARGB32).save(QStringLiteral("config/Portal.png")));
        // &amp; is the escaped & inside the attribute; the stored expected file fixes how the link
        // is written back.
        writeFile(QStringLiteral("tmp/layout_config.xml"),
                  "<favorites><linkwidget launcher:uri=\"http://portal.example/?a=1&amp;b=2\" "
                  "launcher:title=\"@string/Portal\" launcher:screen=\"3\" launcher:x=\"2\" launcher:y=\"0\" "
                  "launcher:container=\"-100\"/></favorites>");
        const auto grid = newGrid();
        const LayoutProfile& p = grid->profile();
        QVERIFY(grid->readFavorites(QStringLiteral("tmp/layout_config.xml")));
        grid->singleScreenSelected(2);
        QVERIFY(dropName(*grid, QStringLiteral("Email"), cellAt(p, 1, 1)).accepted);
        grid->singleScreenSelected(1);
        QVERIFY(dropName(*grid, QStringLiteral("MPK(6X1) applet"), cellAt(p, 0, 0)).accepted);
        // The result of the dock drop is not checked here; the whole-file comparison below covers
        // it.
        dropName(*grid, QStringLiteral("Music"), dockPoint(p, 1));
        writeLayout(*grid);
        // Compared byte for byte with the product's stored file.
        QCOMPARE(readFile(QStringLiteral("tmp/layout_config.xml")), readFile(written));
    }

    void readingPlacesAndAnnounces_data() { addProductRows(hasDock); }
    void readingPlacesAndAnnounces()
    {
        writeFile(
            QStringLiteral("tmp/layout_config.xml"),
            "<?xml version=\"1.0\"?>\n<favorites>\n"
            "<favorite launcher:packageName=\"com.android.email\" "
            "launcher:className=\"com.android.email.activity.Welcome\" "
            "launcher:screen=\"0\" launcher:x=\"2\" launcher:y=\"1\"/>\n"
            "<appwidget launcher:packageName=\"com.android.deskclock\" "
            "launcher:className=\"com.android.alarmclock.DigitalAppWidgetProvider\" launcher:screen=\"6\" "
            "launcher:x=\"1\" launcher:y=\"1\"/>\n"
            "<favorite launcher:packageName=\"com.android.music\" "
            "launcher:className=\"com.android.music.MusicBrowserActivity\" "
            "launcher:container=\"-101\" launcher:screen=\"3\" launcher:x=\"3\" launcher:y=\"0\"/>\n"
            "</favorites>\n");
        const auto grid = newGrid();
        // Placed before the read and before the spies exist, so the spies see only the read; after
        // it only the file's 2 screen entries remain as icons.
        dropName(*grid, QStringLiteral("Gallery"), grid->cellPoints().first());
        QSignalSpy applet(grid.get(), &HomeScreenGrid::appletChanged);
        QSignalSpy count(grid.get(), &HomeScreenGrid::screenCountChanged);
        QSignalSpy scroll(grid.get(), &HomeScreenGrid::configScrollFromBackgroundFile);
        QVERIFY(grid->readFavorites(QStringLiteral("tmp/layout_config.xml")));
        QVERIFY(grid->isSaved());
        // Two announcements for the two screen entries; the dock entry makes none.
        QCOMPARE(applet.size(), 2);
        QCOMPARE(applet.at(0).at(0).toString(), QStringLiteral("Email"));
        QCOMPARE(applet.at(1).at(0).toString(), QStringLiteral("DigitalClock applet"));
        QCOMPARE(grid->icons().size(), 2);
        // x 2, y 1 from the file is turned back into the pixel position of that cell.
        QCOMPARE(grid->icons().at(0)->pos(), cellAt(grid->profile(), 2, 1));
        QCOMPARE(grid->icons().at(0)->displayText(), QStringLiteral("Email"));
        QVERIFY(!grid->icons().at(0)->isHidden());
        // The applet on screen index 6 stays hidden until screen 7 is selected, as checked at the
        // end.
        QVERIFY(grid->icons().at(1)->isHidden());
        // The entry with container -101 goes into the dock rather than onto a screen.
        QCOMPARE(grid->dockSlotName(2), QStringLiteral("Music"));
        // The entry on screen index 6 raised the count to 7, and the page list
        // and the wallpaper page hear of it.
        QCOMPARE(grid->screenCount(), 7);
        QCOMPARE(count.size(), 1);
        QCOMPARE(count.first().at(0).toInt(), 7);
        QCOMPARE(scroll.size(), 1);
        QCOMPARE(scroll.first().at(0).toInt(), 7);
        grid->singleScreenSelected(7);
        QVERIFY(!grid->icons().at(1)->isHidden());
    }

    void readingAFileOfThePhone_data()
    {
        addProductColumn();
        QTest::addColumn<QString>("firstDockSlotWrittenAs"); // Voice Mail, read into the first slot
        QTest::newRow("fenzic") << "fenzic"
                                << "Voice Mail";
        // Voice Mail is not in the Esquin catalogue: in slot 0 it is written
        // as the slot's own application.
        QTest::newRow("esquin") << "esquin"
                                << "Phone";
    }
    void readingAFileOfThePhone()
    {
        QFETCH(QString, product);
        QVERIFY(QFile::copy(testData("layout_favorites_phone.xml"), QStringLiteral("tmp/layout_config.xml")));
        const auto grid = newGrid();
        const LayoutProfile& p = grid->profile();
        QSignalSpy applet(grid.get(), &HomeScreenGrid::appletChanged);
        QSignalSpy count(grid.get(), &HomeScreenGrid::screenCountChanged);
        g_messages.clear();
        // The old handler is put back right after the read and before any check, so a failing
        // check never leaves collect installed.
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        const bool read = grid->readFavorites(QStringLiteral("tmp/layout_config.xml"));
        qInstallMessageHandler(previous);
        QVERIFY(read);
        // These lines come from entries the read skips, yet the read as a whole still succeeds.
        QVERIFY(g_messages.contains(QStringLiteral("Error: could not find app name in list.")));
        QVERIFY(g_messages.contains(QStringLiteral("Error: Layout file node parse error.")));

        const QList<HomeScreenIcon*> icons = grid->icons();
        QCOMPARE(icons.size(), 3);
        HomeScreenIcon* browser = icons.at(0);
        QCOMPARE(browser->matchText(), QStringLiteral("Browser"));
        QCOMPARE(browser->displayText(), QStringLiteral("Browser"));
        QCOMPARE(browser->pos(), cellAt(p, 3, 1));
        QCOMPARE(browser->screen(), 2);
        QCOMPARE(browser->pixmap().toImage(), dragPicture(p, QStringLiteral("Browser")).toImage());
        // Browser is on zero-based screen 2, so it stays hidden until screen 3 is selected.
        QVERIFY(browser->isHidden());
        grid->singleScreenSelected(3);
        QVERIFY(!browser->isHidden());
        QCOMPARE(icons.at(1)->matchText(), QStringLiteral("MPK(6X1) applet"));
        QCOMPARE(icons.at(1)->type(), QStringLiteral("appwidget"));
        QCOMPARE(icons.at(1)->pixmapSize(), dragPicture(p, QStringLiteral("MPK(6X1) applet")).size());
        // Without launcher:x the entry stands at pixel 0.
        QCOMPARE(icons.at(2)->position(), QPoint(0, cellAt(p, 0, 2).y()));
        QCOMPARE(applet.size(), 3);
        // Screen index 5 raised the count to 6, and the page list hears it.
        QCOMPARE(grid->screenCount(), 6);
        // The last emission carries the final count.
        QCOMPARE(count.last().at(0).toInt(), 6);

        // Dock: any container counts; screen 2 names the home key and changes nothing.
        QCOMPARE(grid->dockSlotName(0), QStringLiteral("Voice Mail"));
        QCOMPARE(grid->dockSlotPixmap(0).toImage(),
                 QPixmap(QStringLiteral(":/icon/voicemail_new.png")).toImage());
        QCOMPARE(grid->dockSlotName(2), QStringLiteral("Call History"));
        QCOMPARE(grid->dockSlotName(3), QStringLiteral("Browser"));

        writeLayout(*grid);
        // Written and read by a second editor: only the first dock slot can differ between
        // products, and the other slots and the 3 icons come back.
        const auto reread = layoutProduct(product).newGrid();
        QVERIFY(reread->readFavorites(QStringLiteral("tmp/layout_config.xml")));
        QTEST(reread->dockSlotName(0), "firstDockSlotWrittenAs");
        QCOMPARE(reread->dockSlotName(1), QStringLiteral("Voice Mail"));
        QCOMPARE(reread->dockSlotName(3), QStringLiteral("Browser"));
        QCOMPARE(reread->icons().size(), 3);
    }

    void unusableFileLeavesEmptyScreens_data() { addProductRows(emptiesOnFailedRead); }
    void unusableFileLeavesEmptyScreens()
    {
        writeFile(QStringLiteral("tmp/layout_config.xml"), "<?xml version=\"1.0\"?>\n<menu/>\n");
        const auto grid = newGrid();
        showEmptyScreen(*grid);
        // The editor gets a placed icon first, so the test can see the failed read clear it.
        QVERIFY(dropName(*grid, QStringLiteral("Gallery"), grid->cellPoints().first()).accepted);
        // For these products a failed read clears the icons and leaves the layout unsaved.
        QVERIFY(!grid->readFavorites(QStringLiteral("tmp/layout_config.xml")));
        QVERIFY(grid->icons().isEmpty());
        QVERIFY(!grid->isSaved());
    }

    void unusableFileKeepsTheScreens_data() { addProductRows(keepsLayoutOnFailedRead); }
    void unusableFileKeepsTheScreens()
    {
        const auto grid = newGrid();
        showEmptyScreen(*grid);
        const QString app = catalogueApp(*grid, 1);
        QVERIFY(dropName(*grid, app, grid->cellPoints().first()).accepted);
        // Saved once with one icon, then changed with a new screen and a second icon, so the state
        // after each failed read can be told apart from the saved file.
        writeLayout(*grid);
        grid->addNewScreen();
        QVERIFY(dropName(*grid, app, grid->cellPoints().last()).accepted);
        const int screens = grid->screenCount();
        // A wrong root and a cut-off document both fail; the icons, the screen count and the
        // unsaved mark all stay.
        for (const QByteArray& content :
             {QByteArray("<?xml version=\"1.0\"?>\n<menu/>\n"), QByteArray("<favorites")}) {
            writeFile(QStringLiteral("tmp/layout_config.xml"), content);
            QVERIFY(!grid->readFavorites(QStringLiteral("tmp/layout_config.xml")));
            QCOMPARE(grid->icons().size(), 2);
            QCOMPARE(grid->screenCount(), screens);
            QVERIFY(!grid->isSaved());
        }
        // A missing file fails the same way and keeps both icons.
        QVERIFY(!grid->readFavorites(QStringLiteral("tmp/missing.xml")));
        QCOMPARE(grid->icons().size(), 2);
    }

    void writingMarksSavedOnlyWhenWritten_data() { addProductRows(); }
    void writingMarksSavedOnlyWhenWritten()
    {
        const auto grid = newGrid();
        showEmptyScreen(*grid);
        QVERIFY(
            dropName(*grid, grid->catalogue().records().first().name, grid->cellPoints().first()).accepted);
        QSignalSpy reset(grid.get(), &HomeScreenGrid::resetScrollSaveFlag);
        // A failed write leaves the layout unsaved and does not emit resetScrollSaveFlag.
        QVERIFY(!grid->writeFavorites(QStringLiteral("no_such_folder/layout_config.xml")));
        QVERIFY(!grid->isSaved());
        QVERIFY(reset.isEmpty());
        // Products that write no desktop file count as saved after the favorites file alone.
        if (!writesDesktopConfig(grid->profile())) {
            writeLayout(*grid);
            QVERIFY(grid->isSaved());
            QCOMPARE(reset.size(), 1);
            QVERIFY(!QFileInfo::exists(QStringLiteral("tmp/desktop_config.xml")));
            return;
        }
        // desktop_config.xml belongs to the page too: without it nothing counts as saved.
        QVERIFY(QDir(QStringLiteral("tmp")).removeRecursively());
        // With tmp removed, layout_config.xml in the working folder can be written but
        // tmp/desktop_config.xml cannot, and the whole write reports false.
        QVERIFY(!grid->writeFavorites(QStringLiteral("layout_config.xml")));
        QVERIFY(!grid->isSaved());
        QVERIFY(reset.isEmpty());
        QVERIFY(QDir().mkpath(QStringLiteral("tmp")));
        writeLayout(*grid);
        QVERIFY(grid->isSaved());
        QCOMPARE(reset.size(), 1);
        QVERIFY(QFileInfo::exists(QStringLiteral("tmp/desktop_config.xml")));
    }

    void unreadableCatalogue_data() { addProductRows(hasDock); }
    void unreadableCatalogue()
    {
        // The grid starts from the compiled-in catalogue; without one the file
        // names no application, and the dock writes its slots' own.
        const auto grid = newGrid();
        QVERIFY(dropName(*grid, QStringLiteral("Gallery"), grid->cellPoints().first()).accepted);
        // Reading a missing catalogue fails and leaves the grid with no catalogue loaded.
        QVERIFY(!grid->readCatalogue(QStringLiteral("missing.xml")));
        QVERIFY(!grid->isCatalogueLoaded());
        writeLayout(*grid);
        const QByteArray xml = readFile(QStringLiteral("tmp/layout_config.xml"));
        // The placed Gallery is still written, with empty package and class.
        QVERIFY(xml.contains("<favorite launcher:packageName=\"\" launcher:className=\"\""));
        // The dock slot is still written with its own application's class.
        QVERIFY(xml.contains("launcher:className=\"com.ruzevi.module.phone.ui.VectorActivity\""));
    }

    void desktopConfigRoundTrip_data() { addProductRows(hasSoftKeys); }
    void desktopConfigRoundTrip()
    {
        QFETCH(QString, product);
        {
            // Inner scope: this editor is destroyed before the second one is built from the files
            // it wrote.
            const auto grid = newGrid();
            grid->addNewScreen();
            grid->addNewScreen();
            // Two screens added to the 4 give 6; home screen 3 is written as home-index 2.
            grid->configHomeScreen(3);
            grid->slotMenuType(1);
            grid->slotChangeLayout(true);
            writeLayout(*grid);
        }
        const QByteArray desktop = readFile(QStringLiteral("tmp/desktop_config.xml"));
        QVERIFY(desktop.contains("<desktop-num>6</desktop-num>"));
        QVERIFY(desktop.contains("<home-index>2</home-index>"));
        QVERIFY(desktop.contains("<menuType>1</menuType>"));
        QVERIFY(desktop.contains("<change-softkey>1</change-softkey>"));

        // A new editor already starts from the working tree's values; reading
        // the package announces them to the page list and the soft-key options.
        const auto grid = newGrid();
        // A new editor reads desktop_config.xml from the working tree when it is built.
        QCOMPARE(grid->screenCount(), 6);
        QSignalSpy scroll(grid.get(), &HomeScreenGrid::configScrollFromBackgroundFile);
        QSignalSpy type(grid.get(), &HomeScreenGrid::signalParseMenuType);
        QSignalSpy softKey(grid.get(), &HomeScreenGrid::signalParseChangeLayout);
        QVERIFY(grid->readFavorites(QStringLiteral("tmp/layout_config.xml")));
        QCOMPARE(scroll.size(), 1);
        QCOMPARE(scroll.first().at(0).toInt(), 6);
        // The scroll announcement carries the count and then the one-based home screen.
        QCOMPARE(scroll.first().at(1).toInt(), 3);
        QCOMPARE(type.first().at(0).toInt(), 1);
        QCOMPARE(softKey.first().at(0).toBool(), true);
        QCOMPARE(grid->homeScreen(), 3);
        QVERIFY(grid->homeLabel()->isVisibleTo(grid.get()));
        QVERIFY(!grid->dockSlotLabel(0)->isVisibleTo(grid.get()));
    }

    void desktopConfigSignals_data() { addProductRows(hasSoftKeys); }
    void desktopConfigSignals()
    {
        writeFile(QStringLiteral("tmp/desktop_config.xml"),
                  "<desktop-config><desktop-num>2</desktop-num><home-index>1</home-index>"
                  "<change-softkey>1</change-softkey></desktop-config>");
        const auto grid = newGrid();
        // Screen 3 is current before the read.
        grid->singleScreenSelected(3);
        QStringList order;
        connect(grid.get(), &HomeScreenGrid::configScrollFromBackgroundFile, this,
                [&](int c, int h) { order << QStringLiteral("scroll %1 %2").arg(c).arg(h); });
        connect(grid.get(), &HomeScreenGrid::homeScreenChanged, this,
                [&](int h) { order << QStringLiteral("home %1").arg(h); });
        connect(grid.get(), &HomeScreenGrid::screenCountChanged, this,
                [&](int c) { order << QStringLiteral("count %1").arg(c); });
        connect(grid.get(), &HomeScreenGrid::signalParseMenuType, this,
                [&](int t) { order << QStringLiteral("type %1").arg(t); });
        connect(grid.get(), &HomeScreenGrid::signalParseChangeLayout, this,
                [&](bool on) { order << QStringLiteral("softkey %1").arg(on); });
        QVERIFY(grid->readDesktopConfig());
        // Announcements come in the order scroll, home, count, type, soft key; home-index 1 gives
        // home 2, and the missing menuType announces 0.
        QCOMPARE(order, (QStringList{"scroll 2 2", "home 2", "count 2", "type 0", "softkey 1"}));
        // The current screen 3 lies past the new count of 2, so it drops to 2.
        QCOMPARE(grid->currentScreen(), 2);
        QVERIFY(grid->changeSoftKey());

        // A damaged file cannot give the editor screens it cannot have.
        writeFile(QStringLiteral("tmp/desktop_config.xml"),
                  "<desktop-config><desktop-num>12</desktop-num><home-index>11</home-index>"
                  "<menuType>7</menuType></desktop-config>");
        // The damaged values are held to 9 screens: count 12 becomes 9, home-index 11 gives 12 and
        // is held to 9, and menuType 7 becomes 0.
        QVERIFY(grid->readDesktopConfig());
        QCOMPARE(grid->screenCount(), 9);
        QCOMPARE(grid->homeScreen(), 9);
        QCOMPARE(grid->menuType(), 0);

        QVERIFY(QFile::remove(QStringLiteral("tmp/desktop_config.xml")));
        order.clear();
        // Without the file the read fails and announces nothing.
        QVERIFY(!grid->readDesktopConfig());
        QVERIFY(order.isEmpty());
    }
};

VC_TEST_MAIN(TestLayoutFilesProducts)
#include "tst_LayoutFilesProducts.moc"
