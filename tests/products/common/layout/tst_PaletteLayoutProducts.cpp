// Each product's drag palette and its entries: what the product's catalogue
// puts on the two benches and where, paging and bench switching, imported
// applications, check marks, captions and their retranslation, and the
// shape of an entry. A row of each table is one product (LayoutProducts.h).

#include "LayoutProducts.h"
#include "TestMain.h"

#include <QDomDocument>
#include <QImage>
#include <QToolButton>

namespace {

// Reads the "product" column of the current data row, so it can only be called from a test whose
// _data function adds that column.
std::unique_ptr<PaletteWidget> newPalette()
{
    QFETCH(QString, product);
    return layoutProduct(product).newPalette();
}

// A palette over a catalogue of n applications (and no applets).
void fillWithApps(PaletteWidget& palette, int n)
{
    // Writes apps.xml in the working directory, replacing any earlier file; with n equal to 0 the
    // file is just "<menu></menu>".
    QFile file(QStringLiteral("apps.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<menu>");
    for (int i = 0; i < n; ++i)
        file.write(QStringLiteral("<item func-name=\"App%1\"/>").arg(i).toUtf8());
    file.write("</menu>");
    file.close();
    // The QVERIFY and QCOMPARE checks here return only from this helper, so a failure is recorded
    // but the calling test keeps running.
    palette.reloadCatalogue(QStringLiteral("apps.xml"));
    QCOMPARE(palette.iconList().size(), n);
}

// Consecutive integers starting at first, for example range(25, 3) is {25, 26, 27}; a count of 0
// gives an empty list.
QList<int> range(int first, int count)
{
    QList<int> result;
    for (int i = 0; i < count; ++i)
        result << first + i;
    return result;
}

} // namespace

class TestPaletteLayoutProducts : public QObject
{
    Q_OBJECT

private slots:
    // The page sizes follow from the ranges. Fenzic's 28 applications at 5 a page make 6 pages,
    // the last holding 25 to 27. Delmor's 20 at 6 a page make 4 pages, the last holding 18 and 19.
    // Applets go 5 a page in fenzic and 4 a page elsewhere.
    void paletteFromTheCatalogue_data()
    {
        addProductColumn();
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("apps");
        QTest::addColumn<int>("appPages");
        QTest::addColumn<int>("applets");
        QTest::addColumn<int>("appletPages");
        QTest::addColumn<int>("keyIndex");
        QTest::addColumn<QStringList>("keys"); // from keyIndex on
        QTest::addColumn<QString>("firstApplet");
        QTest::addColumn<QString>("firstAppletCaption");
        QTest::addColumn<QPoint>("seventhApp");
        QTest::addColumn<QPoint>("sixthApplet");
        QTest::addColumn<QList<int>>("firstAppletPage");
        QTest::addColumn<QList<int>>("lastAppPage");
        QTest::addColumn<QRect>("rightArrow");
        QTest::addColumn<QSize>("appEntry");
        QTest::addColumn<QSize>("appletEntry");
        QTest::addColumn<QRect>("appletPicture");
        QTest::addColumn<QString>("fifthCaption");
        // The positions fit the x formula checked in manyImportsBuiltByThePage. Index 6 is slot 1
        // at 5 a page, so it sits at 137, and an import at index 28 is slot 3, at 331; that gives
        // a step of 97 and a first x of 40. Index 5 of the applets, slot 0, is likewise at 40.
        QTest::newRow("fenzic") << "fenzic" << QSize(542, 92) << 28 << 6 << 17 << 4 << 17
                                << QStringList{"FileManager", "Calendar", "Calculator"} << "MPK(6X1) applet"
                                << "MPK(4X4)" << QPoint(137, 0) << QPoint(40, 0) << range(0, 5)
                                << range(25, 3) << QRect(514, 0, 28, 92) << QSize(97, 92) << QSize(97, 92)
                                << QRect(5, 24, 80, 56) << "SMS";
        QTest::newRow("esquin") << "esquin" << QSize(480, 80) << 26 << 6 << 15 << 4 << 2
                                << QStringList{"Call History", "Phone"} << "MPK(6X1) applet"
                                << "MPK(5X3)" << QPoint(120, 0) << QPoint(150, 0) << range(0, 4)
                                << range(25, 1) << QRect(440, 0, 40, 80) << QSize(80, 80) << QSize(100, 80)
                                << QRect(20, 24, 60, 50) << "SMS";
        QTest::newRow("halvic") << "halvic" << QSize(480, 80) << 20 << 4 << 12 << 3 << 0
                                << QStringList{"Phone", "Contacts", "CallHistory", "Conference", "Schedule"}
                                << "Account name (5x3) applet"
                                << "Account name (5x3)" << QPoint(120, 0) << QPoint(150, 0) << range(0, 4)
                                << range(15, 5) << QRect(440, 0, 40, 80) << QSize(80, 80) << QSize(100, 80)
                                << QRect(20, 41, 60, 38) << "Schedule";
        // No applet; names no table captions show as they are.
        QTest::newRow("gorvid") << "gorvid" << QSize(480, 80) << 16 << 4 << 0 << 1 << 0
                                << QStringList{"Call",     "Camera",      "Contacts",
                                               "Schedule", "CallHistory", "Voice Mail"}
                                << QString() << QString() << QPoint(120, 0) << QPoint() << QList<int>()
                                << range(15, 1) << QRect(440, 0, 40, 80) << QSize(80, 80) << QSize(100, 80)
                                << QRect(20, 24, 60, 50) << "CallHistory";
        // Six applications and four applets a page, on 70 by 80 entries.
        QTest::newRow("delmor") << "delmor" << QSize(480, 80) << 20 << 4 << 9 << 3 << 0
                                << QStringList{"settings", "phonebook", "callhistory", "Phone", "messages"}
                                << "settings_applet"
                                << "Settings" << QPoint(56, 0) << QPoint(164, 0) << range(0, 4)
                                << range(18, 2) << QRect(440, 0, 40, 80) << QSize(70, 80) << QSize(70, 80)
                                << QRect(5, 0, 60, 60) << "Message";
    }
    void paletteFromTheCatalogue()
    {
        QFETCH(QString, product);
        QFETCH(int, keyIndex);
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, firstAppletPage);
        QFETCH(QList<int>, lastAppPage);
        // The profile supplies the page size and the drag picture expected for each applet.
        const LayoutProfile& p = layoutProduct(product).profile();
        const auto palette = newPalette();
        QTEST(palette->size(), "size");
        QTEST(int(palette->iconList().size()), "apps");
        QTEST(palette->iconPageCount(), "appPages");
        QTEST(int(palette->appletList().size()), "applets");
        QTEST(palette->appletPageCount(), "appletPages");
        // Only a slice of the keys is compared, starting at keyIndex and as long as the keys
        // column.
        QCOMPARE(keysOf(palette->iconList()).mid(keyIndex, keys.size()), keys);
        QTEST(palette->iconList().at(4)->displayText(), "fifthCaption");
        QTEST(palette->iconList().at(6)->pos(), "seventhApp");
        QTEST(palette->rightArrowButton()->geometry(), "rightArrow");
        // The arrow's icon fills its whole button.
        QCOMPARE(palette->rightArrowButton()->iconSize(), palette->rightArrowButton()->size());
        QTEST(palette->iconList().first()->size(), "appEntry");
        if (!palette->appletList().isEmpty()) {
            QTEST(palette->appletList().first()->matchText(), "firstApplet");
            QTEST(palette->appletList().first()->displayText(), "firstAppletCaption");
            QTEST(palette->appletList().at(5)->pos(), "sixthApplet");
            QTEST(palette->appletList().first()->size(), "appletEntry");
            QTEST(palette->appletList().first()->iconLabel()->geometry(), "appletPicture");
        }
        // Every entry has its caption and its pictures: applications drag
        // their 72 by 72 picture, applets their drag picture.
        for (PaletteIcon* entry : palette->iconList()) {
            QVERIFY2(!entry->displayText().isEmpty(), qPrintable(entry->matchText()));
            // An application drags a 72 by 72 picture but shows a 48 by 48 one in its label.
            QCOMPARE(entry->pixmap().size(), QSize(72, 72));
            QCOMPARE(entry->iconLabel()->pixmap(Qt::ReturnByValue).size(), QSize(48, 48));
        }
        for (PaletteIcon* entry : palette->appletList()) {
            QVERIFY2(!entry->displayText().isEmpty(), qPrintable(entry->matchText()));
            QCOMPARE(entry->pixmap().size(), dragPicture(p, entry->matchText()).size());
            QVERIFY(!entry->pixmap().isNull());
            QVERIFY(!entry->iconLabel()->pixmap(Qt::ReturnByValue).isNull());
        }

        // The palette opens on the applications, page 1, showing indices 0 up to appsPerPage minus
        // 1, with the left arrow off.
        QCOMPARE(shownOf(palette->iconList()), range(0, p.palette.appsPerPage));
        QVERIFY(!palette->leftArrowButton()->isEnabled());
        QVERIFY(palette->rightArrowButton()->isEnabled());
        // The last page holds what is left.
        for (int page = 1; page < palette->iconPageCount(); ++page)
            palette->rightArrowButton()->click();
        QCOMPARE(shownOf(palette->iconList()), lastAppPage);
        QVERIFY(!palette->rightArrowButton()->isEnabled());

        // Bench 1 switches to the applets and starts them on their first page.
        palette->receiveBenchChangeSignal(1);
        QCOMPARE(shownOf(palette->appletList()), firstAppletPage);
        // An empty bench has one page and nowhere to go.
        QCOMPARE(palette->rightArrowButton()->isEnabled(), !palette->appletList().isEmpty());
        QVERIFY(!palette->leftArrowButton()->isEnabled());
        // Gorvid has no applets, so the applet paging below is skipped for it.
        if (palette->appletList().isEmpty())
            return;
        for (int page = 1; page < palette->appletPageCount(); ++page)
            palette->rightArrowButton()->click();
        QVERIFY(!palette->rightArrowButton()->isEnabled());
        // On the last applet page the last applet is visible, so no applet is lost past the final
        // page.
        QVERIFY(!palette->appletList().last()->isHidden());
    }

    void pagingTwelveEntries_data()
    {
        addProductColumn();
        QTest::addColumn<QPoint>("seventh");
        QTest::newRow("fenzic") << "fenzic" << QPoint(137, 0);
        QTest::newRow("esquin") << "esquin" << QPoint(120, 0);
    }
    void pagingTwelveEntries()
    {
        const auto palette = newPalette();
        // Twelve entries at 5 a page give three pages: 0 to 4, 5 to 9 and 10 to 11.
        fillWithApps(*palette, 12);
        QCOMPARE(palette->iconPageCount(), 3);
        QCOMPARE(shownOf(palette->iconList()), range(0, 5));
        QVERIFY(!palette->leftArrowButton()->isEnabled());
        QVERIFY(palette->rightArrowButton()->isEnabled());
        QTEST(palette->iconList().at(6)->pos(), "seventh");
        palette->rightArrowButton()->click();
        palette->rightArrowButton()->click();
        QCOMPARE(shownOf(palette->iconList()), range(10, 2));
        QVERIFY(!palette->rightArrowButton()->isEnabled());
        QVERIFY(palette->leftArrowButton()->isEnabled());
        // Calling the right-arrow slot directly on the last page does not go past page 3.
        palette->rightArrowClick_Slot();
        QCOMPARE(palette->iconPage(), 3);
        // One step back shows the full middle page and turns the right arrow on again.
        palette->leftArrowButton()->click();
        QCOMPARE(shownOf(palette->iconList()), range(5, 5));
        QVERIFY(palette->rightArrowButton()->isEnabled());
    }

    // For each product there are three rows: exactly one full page, one entry more, and an empty
    // catalogue.
    void arrowsForAFullPageAndOneMore_data()
    {
        addProductColumn();
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("right");
        for (const LayoutProduct& p : layoutProducts()) {
            // Where the page breaks is pinned by paletteFromTheCatalogue.
            const int page = p.profile().palette.appsPerPage;
            QTest::addRow("%s %d", qPrintable(p.name), page) << p.name << page << false;
            QTest::addRow("%s %d", qPrintable(p.name), page + 1) << p.name << page + 1 << true;
            QTest::addRow("%s none", qPrintable(p.name)) << p.name << 0 << false;
        }
    }
    void arrowsForAFullPageAndOneMore()
    {
        QFETCH(int, entries);
        QFETCH(bool, right);
        const auto palette = newPalette();
        fillWithApps(*palette, entries);
        QVERIFY(!palette->leftArrowButton()->isEnabled());
        QCOMPARE(palette->rightArrowButton()->isEnabled(), right);
        // A full page is still one page, one more entry makes two, and an empty catalogue counts
        // as one page with both arrows off.
        QCOMPARE(palette->iconPageCount(), right ? 2 : 1);
    }

    void benches_data()
    {
        addProductColumn();
        QTest::addColumn<QList<int>>("addIconShows"); // from the third page of applications
        QTest::addColumn<QList<int>>("secondAppletPage");
        QTest::addColumn<QPoint>("importAt"); // an import after the built-in applications
        // "Add Icon" starts the applications over.
        QTest::newRow("fenzic") << "fenzic" << range(0, 5) << range(5, 5) << QPoint(331, 0);
        QTest::newRow("esquin") << "esquin" << range(0, 5) << range(4, 4) << QPoint(120, 0);
        // "Add Icon" with the applications shown keeps their page.
        QTest::newRow("delmor") << "delmor" << range(12, 6) << range(4, 4) << QPoint(184, 0);
    }
    void benches()
    {
        QFETCH(QString, product);
        QFETCH(QList<int>, addIconShows);
        QFETCH(QList<int>, secondAppletPage);
        const int firstPage = layoutProduct(product).profile().palette.appsPerPage;
        const auto palette = newPalette();
        // The palette starts on the applications, so three pages in, iconPage is 3.
        QVERIFY(palette->iconsShown());
        palette->rightArrowButton()->click();
        palette->rightArrowButton()->click();
        QCOMPARE(palette->iconPage(), 3);
        palette->receiveBenchChangeSignal(0);
        QCOMPARE(shownOf(palette->iconList()), addIconShows);
        // The left arrow is on exactly when the page shown is not the first.
        QCOMPARE(palette->leftArrowButton()->isEnabled(), addIconShows.first() > 0);
        palette->receiveBenchChangeSignal(1);
        QVERIFY(palette->appletsShown());
        QVERIFY(!palette->iconsShown());
        // While the applets show, no application entry is visible.
        QVERIFY(shownOf(palette->iconList()).isEmpty());
        palette->rightArrowButton()->click();
        QCOMPARE(shownOf(palette->appletList()), secondAppletPage);
        // "Add Widget" again keeps the applets' page; an unknown bench changes nothing.
        palette->receiveBenchChangeSignal(1);
        QCOMPARE(palette->appletPage(), 2);
        // An unknown bench number neither switches the bench nor moves the applet page.
        palette->receiveBenchChangeSignal(7);
        QVERIFY(palette->appletsShown());
        QCOMPARE(palette->appletPage(), 2);
        // "Add Icon" and back starts both over.
        palette->receiveBenchChangeSignal(0);
        QCOMPARE(shownOf(palette->iconList()), range(0, firstPage));
        palette->receiveBenchChangeSignal(1);
        QCOMPARE(palette->appletPage(), 1);
        // An import while the applets show stays hidden, and the pages stay as many.
        const int pages = palette->iconPageCount();
        palette->addThirdPartyApp(QStringLiteral("Tetris"), QString(), QString(), QSize(1, 1));
        QVERIFY(palette->iconList().last()->isHidden());
        QCOMPARE(palette->iconPageCount(), pages);
        QTEST(palette->iconList().last()->pos(), "importAt");
    }

    void importedApplications_data() { addProductRows(); }
    void importedApplications()
    {
        // A full page of applications: the import opens the next.
        QFETCH(QString, product);
        const LayoutProfile& p = layoutProduct(product).profile();
        const int page = p.palette.appsPerPage;
        // An import that follows a full page goes to slot 0 of the next page, at firstAppX.
        const QPoint secondPageFirst(p.palette.firstAppX, 0);
        const auto palette = newPalette();
        fillWithApps(*palette, page);
        palette->addThirdPartyApp(QStringLiteral("Tetris"), QStringLiteral("org.tetris"),
                                  QStringLiteral("org.tetris.Main"), QSize(1, 1));
        QCOMPARE(palette->iconList().size(), page + 1);
        PaletteIcon* tetris = palette->iconList().last();
        QCOMPARE(tetris->displayText(), QStringLiteral("Tetris"));
        // Every import uses the profile's importedAppPicture as its 72 by 72 drag picture.
        QCOMPARE(tetris->pixmap().toImage(), QPixmap(p.importedAppPicture).toImage());
        QCOMPARE(tetris->pixmap().size(), QSize(72, 72));
        QVERIFY(palette->rightArrowButton()->isEnabled());
        QCOMPARE(tetris->pos(), secondPageFirst);
        // The menu announces it again on every reread: still one entry.
        palette->addThirdPartyApp(QStringLiteral("Tetris"), QString(), QString(), QSize(1, 1));
        QCOMPARE(palette->iconList().size(), page + 1);
        // thirdPartyApps lists each imported name once.
        QCOMPARE(palette->thirdPartyApps(), QStringList{QStringLiteral("Tetris")});

        // While applets show, a new entry stays hidden.
        palette->receiveBenchChangeSignal(1);
        // Chess is added while the applets show, so it stays hidden.
        palette->addThirdPartyApp(QStringLiteral("Chess"), QString(), QString(), QSize(1, 1));
        QVERIFY(palette->iconList().last()->isHidden());

        // Removing Tetris moves Chess up into its index, and Chess takes over the place at the
        // start of page 2.
        palette->removeThirdPartyApp(QStringLiteral("Tetris"), QString(), QString());
        QCOMPARE(keysOf(palette->iconList()).last(), QStringLiteral("Chess"));
        QCOMPARE(palette->iconList().last()->pos(), secondPageFirst);
        // Only an entry whose caption and key both are the name goes.
        palette->removeThirdPartyApp(QStringLiteral("App0"), QString(), QString());
        QCOMPARE(palette->iconList().size(), page + 1);
    }

    void importNamedLikeABuiltInApplication_data() { addProductRows(); }
    void importNamedLikeABuiltInApplication()
    {
        const auto palette = newPalette();
        const int apps = palette->iconList().size();
        // The key at index 1 is a built-in application, so the import shares a name with an
        // existing entry.
        const QString builtIn = keysOf(palette->iconList()).at(1);
        palette->addThirdPartyApp(builtIn, QString(), QString(), QSize(1, 1));
        palette->addThirdPartyApp(builtIn, QString(), QString(), QSize(1, 1));
        // The second add of the same name adds nothing.
        QCOMPARE(palette->iconList().size(), apps + 1);
        // The import goes; the built-in entry of the same name stays, also
        // when the menu deletes a second import of that name.
        palette->removeThirdPartyApp(builtIn, QString(), QString());
        palette->removeThirdPartyApp(builtIn, QString(), QString());
        // Two removals delete only the one import; the built-in entry with the same key is kept.
        QCOMPARE(palette->iconList().size(), apps);
        QCOMPARE(keysOf(palette->iconList()).count(builtIn), 1);
        QVERIFY(palette->thirdPartyApps().isEmpty());
    }

    void removalLeavesThePageAsItWas_data() { addProductRows(); }
    void removalLeavesThePageAsItWas()
    {
        QFETCH(QString, product);
        const int page = layoutProduct(product).profile().palette.appsPerPage;
        const auto palette = newPalette();
        fillWithApps(*palette, page + 1);
        palette->addThirdPartyApp(QStringLiteral("Tetris"), QString(), QString(), QSize(1, 1));
        // Adding and then removing an import on a later page leaves the page shown as it was,
        // indices 0 to page minus 1.
        palette->removeThirdPartyApp(QStringLiteral("Tetris"), QString(), QString());
        QCOMPARE(shownOf(palette->iconList()), range(0, page));
    }

    // A package of many imports builds the entries of the pages shown, not
    // all of them; an entry built later has the place and the check mark the
    // menu gave it meanwhile.
    void manyImportsBuiltByThePage_data() { addProductRows(); }
    void manyImportsBuiltByThePage()
    {
        QFETCH(QString, product);
        const LayoutPaletteGeometry& g = layoutProduct(product).profile().palette;
        const auto palette = newPalette();
        const int before = palette->findChildren<PaletteIcon*>().size();
        const int builtIns = palette->iconList().size();
        const int imports = 1000;
        // Every name with i divisible by 3 is unchecked as it is added. Afterwards 999, which is
        // divisible by 3, is checked, and 998 is unchecked.
        for (int i = 0; i < imports; ++i) {
            palette->addThirdPartyApp(QStringLiteral("Import %1").arg(i), QString(), QString(), QSize(1, 1));
            palette->changeIconCheckState(QStringLiteral("Import %1").arg(i), i % 3 != 0);
        }
        palette->changeIconCheckState(QStringLiteral("Import 999"), true);
        palette->changeIconCheckState(QStringLiteral("Import 998"), false);
        // At most one page's worth of new entry widgets exists after the thousand imports.
        QVERIFY(palette->findChildren<PaletteIcon*>().size() <= before + g.appsPerPage);
        // This is the page count rounded up; for fenzic, (28 + 1000 - 1) / 5 + 1 is 206.
        QCOMPARE(palette->iconPageCount(), (builtIns + imports - 1) / g.appsPerPage + 1);
        while (palette->iconPage() < palette->iconPageCount())
            palette->rightArrowButton()->click();
        const QList<int> shown = shownOf(palette->iconList());
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.last(), builtIns + imports - 1);
        for (int index : shown) {
            PaletteIcon* entry = palette->iconList().at(index);
            // An entry's x is firstAppX plus appStep times its slot on the page, and y is always
            // 0.
            QCOMPARE(entry->pos(), QPoint(g.firstAppX + g.appStep * (index % g.appsPerPage), 0));
        }
        const QList<PaletteIcon*> entries = palette->iconList();
        for (int i = 0; i < imports; ++i) {
            PaletteIcon* entry = entries.at(builtIns + i);
            QCOMPARE(entry->matchText(), QStringLiteral("Import %1").arg(i));
            // Imports keep their order, and each has the last check state set for its name.
            QCOMPARE(entry->isChecked(), i == 999 || (i % 3 != 0 && i != 998));
        }
        // One still waiting for its page goes without being built.
        palette->addThirdPartyApp(QStringLiteral("Late"), QString(), QString(), QSize(1, 1));
        // Removing an import that is still waiting for its page leaves the count at built-ins plus
        // the 1000 imports and drops the name from thirdPartyApps.
        palette->removeThirdPartyApp(QStringLiteral("Late"), QString(), QString());
        QCOMPARE(palette->iconList().size(), builtIns + imports);
        QVERIFY(!palette->thirdPartyApps().contains(QStringLiteral("Late")));
    }

    void checkMarksByExactName_data()
    {
        addProductColumn();
        // For halvic the application is "MPK", and for delmor the name is lower case.
        QTest::addColumn<QString>("name"); // an application; most have an applet named after it
        for (const char* product : {"fenzic", "esquin"})
            QTest::newRow(product) << product << "Calendar";
        QTest::newRow("halvic") << "halvic"
                                << "MPK";
        QTest::newRow("gorvid") << "gorvid"
                                << "Schedule";
        QTest::newRow("delmor") << "delmor"
                                << "calendar";
    }
    void checkMarksByExactName()
    {
        QFETCH(QString, name);
        const auto palette = newPalette();
        QVERIFY(keysOf(palette->iconList()).contains(name));
        // Unchecking by name matches the key exactly, so only the application with that key
        // changes.
        palette->changeIconCheckState(name, false);
        for (PaletteIcon* entry : palette->iconList())
            QCOMPARE(entry->isChecked(), entry->matchText() != name);
        // "Calendar applet" is another name.
        for (PaletteIcon* entry : palette->appletList())
            QVERIFY(entry->isChecked());
        // Checking the same name again checks it, so every application is checked once more.
        palette->changeIconCheckState(name, true);
        for (PaletteIcon* entry : palette->iconList())
            QVERIFY(entry->isChecked());
        // A name that matches no entry is passed in; no check state is compared afterwards.
        palette->changeIconCheckState(QStringLiteral("Nothing"), false);
    }

    void languageChangeRecaptionsFromKeys_data()
    {
        addProductColumn();
        QTest::addColumn<QString>("fifthCaption");
        QTest::addColumn<QString>("firstAppletCaption");
        // Only these three products are listed; the captions expected after a language change are
        // the same ones the palette showed when it was built.
        QTest::newRow("fenzic") << "fenzic"
                                << "SMS"
                                << "MPK(4X4)";
        QTest::newRow("esquin") << "esquin"
                                << "SMS"
                                << "MPK(5X3)";
        QTest::newRow("delmor") << "delmor"
                                << "Message"
                                << "Settings";
    }
    void languageChangeRecaptionsFromKeys()
    {
        const auto palette = newPalette();
        palette->addThirdPartyApp(QStringLiteral("Tetris"), QString(), QString(), QSize(1, 1));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(palette.get(), &change);
        // Captions are looked up again from the keys, and the imported Tetris keeps its own name
        // as its caption.
        QTEST(palette->iconList().at(4)->displayText(), "fifthCaption");
        QTEST(palette->appletList().at(0)->displayText(), "firstAppletCaption");
        QCOMPARE(palette->iconList().last()->displayText(), QStringLiteral("Tetris"));
    }

    void catalogueForms_data()
    {
        addProductColumn();
        QTest::addColumn<QStringList>("appletCaptions");
        QTest::addColumn<QSize>("voiceMailPicture");
        QTest::addColumn<QSize>("accountPicture");
        // Fenzic and esquin differ only in the account applet, whose name and picture size depend
        // on the product.
        QTest::newRow("fenzic") << "fenzic"
                                << QStringList{"Account(2X2)", "Music", "RSSNews", "Settings", "Settings"}
                                << QSize(72, 72) << QSize(158, 115);
        // Esquin's catalogue has no Voice Mail, but its layouts name one, so
        // the product draws its picture too.
        QTest::newRow("esquin") << "esquin"
                                << QStringList{"Account(3X2)", "Music", "RSSNews", "Settings", "Settings"}
                                << QSize(72, 72) << QSize(260, 120);
    }
    void catalogueForms()
    {
        // Folders are walked, element names and keys are case-sensitive, an
        // item may carry its own applet, and a key without a caption keeps
        // an empty one.
        const auto palette = newPalette();
        palette->reloadCatalogue(testData("layout_palette_variants.xml"));
        // Entries come in catalogue order, folders included, and the repeated "settings" key gives
        // two entries.
        QCOMPARE(keysOf(palette->iconList()), (QStringList{"Voice Mail", "VtMessage", "Music", "Clock",
                                                           "settings", "settings", "Unlisted"}));
        // VtMessage is shown as "SMS" from the product's tables; Unlisted is not in them and gets
        // an empty caption.
        QCOMPARE(captionsOf(palette->iconList()),
                 (QStringList{"Voice Mail", "SMS", "Music", "Clock", "Settings", "Settings", ""}));
        QCOMPARE(keysOf(palette->appletList()),
                 (QStringList{"Account(2X1) applet", "Music_applet", "RSSNews applet", "x_applet",
                              "Settings_applet"}));
        QTEST(captionsOf(palette->appletList()), "appletCaptions");
        // Voice Mail keeps its blank in the picture name; an unknown name has no picture.
        QTEST(palette->iconList().at(0)->pixmap().size(), "voiceMailPicture");
        QVERIFY(palette->iconList().at(6)->pixmap().isNull());
        QTEST(palette->appletList().at(0)->pixmap().size(), "accountPicture");
    }

    void combinedFormKeysAreCaseSensitive_data()
    {
        addProductColumn();
        QTest::addColumn<QStringList>("captions");
        for (const char* product : {"fenzic", "esquin", "halvic", "gorvid"})
            QTest::newRow(product) << product << QStringList{"", ""};
        // Its tables know the lower-case name, as an application.
        QTest::newRow("delmor") << "delmor" << QStringList{"", "Settings"};
    }
    void combinedFormKeysAreCaseSensitive()
    {
        const auto palette = newPalette();
        // Loading a missing file first empties the palette, so only the two entries built below
        // are counted.
        palette->reloadCatalogue(QStringLiteral("missing.xml"));
        QDomDocument doc;
        doc.setContent(QStringLiteral("<menu><item func-name=\"Settings\" applet-name=\"S_applet\"/>"
                                      "<item func-name=\"settings\"/></menu>"));
        // Each child element of the menu is passed to buildPaletteEntry one at a time, in document
        // order.
        for (QDomNode n = doc.documentElement().firstChild(); !n.isNull(); n = n.nextSibling())
            palette->buildPaletteEntry(n.toElement());
        // The first item, "Settings" with its own applet, has an empty caption in every product.
        // Only delmor gives the lower-case "settings" a caption.
        QTEST(captionsOf(palette->iconList()), "captions");
    }

    void entryShapes_data()
    {
        addProductColumn();
        QTest::addColumn<QSize>("appSize");
        QTest::addColumn<QRect>("appPicture");
        QTest::addColumn<QRect>("appCaption");
        QTest::addColumn<QSize>("appletSize");
        QTest::addColumn<QRect>("appletPicture");
        QTest::addColumn<QRect>("appletCaption");
        QTest::addColumn<QSize>("preview");
        QTest::addColumn<QSize>("previewShown"); // fitted, keeping the aspect ratio
        QTest::addColumn<QString>("caption");    // of "MPK(6X1) applet"
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("newCaption"); // the product's "applet" suffix stripped
        // The preview is fitted inside the picture area and the fitted size is truncated. Fenzic's
        // 178 by 130 goes into 80 by 56 and becomes 76 by 56, esquin's 240 by 102 into 60 wide
        // becomes 60 by 25, and delmor's 144 by 102 becomes 60 by 42.
        QTest::newRow("fenzic") << "fenzic" << QSize(97, 92) << QRect(24, 24, 48, 48) << QRect(0, 0, 97, 24)
                                << QSize(97, 92) << QRect(5, 24, 80, 56) << QRect(0, 0, 97, 24)
                                << QSize(178, 130) << QSize(76, 56) << "MPK(6X1) "
                                << "Music_applet"
                                << "Music";
        QTest::newRow("esquin") << "esquin" << QSize(80, 80) << QRect(16, 24, 48, 48) << QRect(0, 0, 80, 24)
                                << QSize(100, 80) << QRect(20, 24, 60, 50) << QRect(0, 0, 100, 20)
                                << QSize(240, 102) << QSize(60, 25) << "MPK(6X1) "
                                << "Music applet"
                                << "Music ";
        // The caption above the picture; only "_applet" is stripped.
        QTest::newRow("delmor") << "delmor" << QSize(70, 80) << QRect(11, 0, 48, 48) << QRect(0, 48, 70, 32)
                                << QSize(70, 80) << QRect(5, 0, 60, 60) << QRect(0, 60, 70, 20)
                                << QSize(144, 102) << QSize(60, 42) << "MPK(6X1) applet"
                                << "Weather_applet"
                                << "Weather";
    }
    void entryShapes()
    {
        QFETCH(QString, product);
        QFETCH(QSize, preview);
        QFETCH(QString, newName);
        const LayoutProduct& described = layoutProduct(product);
        // Writes a solid darkCyan image of the given size and returns its path, or an empty string
        // if saving fails.
        const auto picture = [](const QString& file, const QSize& size) {
            QImage image(size, QImage::Format_ARGB32);
            image.fill(Qt::darkCyan);
            return image.save(file) ? file : QString();
        };
        const auto app = described.newAppEntry(picture(QStringLiteral("clock.png"), QSize(72, 72)),
                                               QStringLiteral("Clock"), QStringLiteral("Clock"));
        QTEST(app->size(), "appSize");
        // A new application entry starts hidden and checked.
        QVERIFY(app->isHidden());
        QVERIFY(app->isChecked());
        QTEST(app->iconLabel()->geometry(), "appPicture");
        QCOMPARE(app->iconLabel()->pixmap(Qt::ReturnByValue).size(), QSize(48, 48));
        QTEST(app->textLabel()->geometry(), "appCaption");

        const QString name = QStringLiteral("MPK(6X1) applet");
        const auto applet =
            described.newAppletEntry(picture(QStringLiteral("preview.png"), preview),
                                     picture(QStringLiteral("mpk.png"), QSize(420, 178)), name, name);
        QTEST(applet->size(), "appletSize");
        QTEST(applet->iconLabel()->geometry(), "appletPicture");
        QTEST(applet->iconLabel()->pixmap(Qt::ReturnByValue).size(), "previewShown");
        QTEST(applet->textLabel()->geometry(), "appletCaption");
        QTEST(applet->textLabel()->text(), "caption");
        // displayText keeps the full name, while the label shows the shortened caption.
        QCOMPARE(applet->displayText(), name);
        QCOMPARE(applet->pixmap().size(), QSize(420, 178));
        // A new caption loses the suffix too.
        applet->setDisplayText(newName);
        QTEST(applet->textLabel()->text(), "newCaption");
        QCOMPARE(applet->displayText(), newName);
    }

    void unreadableCatalogueLeavesAnEmptyPalette_data() { addProductRows(); }
    void unreadableCatalogueLeavesAnEmptyPalette()
    {
        const auto palette = newPalette();
        // An unreadable catalogue leaves both lists empty, one page, and both arrows off.
        palette->reloadCatalogue(QStringLiteral("missing.xml"));
        QVERIFY(palette->iconList().isEmpty());
        QVERIFY(palette->appletList().isEmpty());
        QCOMPARE(palette->iconPageCount(), 1);
        QVERIFY(!palette->leftArrowButton()->isEnabled());
        QVERIFY(!palette->rightArrowButton()->isEnabled());
    }
};

VC_TEST_MAIN(TestPaletteLayoutProducts)
#include "tst_PaletteLayoutProducts.moc"
