// The "Layout Setting" page of each product as its product page and the
// shell use it: the assembled editor and its wiring, the soft-key options,
// the saved state, saving and reopening with screens, home screen and dock
// kept, and the traffic from and to the menu, wallpaper and widget pages.
// A row of each table is one product (LayoutProducts.h).

#include "LayoutProducts.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// A page as the product page builds it, with its tab widget created.
struct Page
{
    explicit Page(const QString& productName) : product(layoutProduct(productName)), page(product.newPage())
    {
        page->widget();
        // Every product starts from empty screens, one that takes drops shown.
        showEmptyScreen(*grid());
        if (grid()->currentScreen() != pageList()->selectedScreen())
            pressThumbnail(grid()->currentScreen() - 1);
    }

    const LayoutProduct& product;
    std::unique_ptr<LayoutSettingBase> page;

    const LayoutProfile& profile() const { return product.profile(); }
    HomeScreenFrame* editor() const { return product.editorOf(*page); }
    HomeScreenGrid* grid() const { return editor()->homeScreenGrid(); }
    PaletteWidget* palette() const { return editor()->dragPalette(); }
    ScreenListWidget* pageList() const { return editor()->screenList(); }
    SoftKeyOptionsWidget* softKeys() const { return editor()->softKeyOptions(); }
    QPoint cell(int column, int row) const { return cellAt(profile(), column, row); }

    bool drop(const QString& name, const QPoint& pos, const QPixmap& picture) const
    {
        const auto mime = payloadOf(name, picture);
        const auto entry = paletteEntry(profile(), name);
        return grid()->handleDrop(mime.get(), pos, entry.get(), Qt::CopyAction).accepted;
    }
    bool drop(const QString& name, const QPoint& pos) const
    {
        return drop(name, pos, dragPicture(profile(), name));
    }
    bool dropImported(const QString& name, const QPoint& pos) const
    {
        return drop(name, pos, QPixmap(profile().importedAppPicture));
    }
    void pressThumbnail(int thumbnail) const
    {
        QTest::mousePress(pageList()->screenLabel(thumbnail), Qt::LeftButton);
    }
    QStringList paletteNames() const { return keysOf(palette()->iconList()); }
    int catalogueCount(const QString& name) const
    {
        int n = 0;
        for (const auto& r : grid()->catalogue().records())
            n += r.name == name ? 1 : 0;
        return n;
    }
    int iconCount(const QString& name) const { return iconsNamed(*grid(), name).size(); }
    void announce(const char* name) const
    {
        const QString n = QLatin1String(name);
        page->addThirdPartyAppFinished(n, QStringLiteral("org.") + n.toLower(),
                                       QStringLiteral("org.") + n.toLower() + QStringLiteral(".Main"),
                                       QSize(1, 1));
    }
};

PaletteIcon* entryNamed(const QList<PaletteIcon*>& list, const QString& name)
{
    for (PaletteIcon* entry : list) {
        if (entry->matchText() == name)
            return entry;
    }
    return nullptr;
}

// A menu.xml in the working tree holding these imported applications (in a folder).
void writeMenu(const QStringList& imported)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<menu>\n<item func-name=\"Settings\"/>\n<submenu>\n";
    for (const QString& name : imported)
        xml += "<thirdApp func-name=\"" + name.toUtf8() + ".apk\" display-name=\"" + name.toUtf8() + "\"/>\n";
    xml += "</submenu>\n</menu>\n";
    writeFile(QStringLiteral("tmp/menu.xml"), xml);
}

bool desktopConfigHas(const char* element)
{
    return readFile(QStringLiteral("tmp/desktop_config.xml")).contains(element);
}

} // namespace

class TestLayoutSettingProducts : public QObject
{
    Q_OBJECT

    ScriptedPrompt m_prompt;

private slots:
    void init() { startFromEmptyWorkingTree(m_prompt); }

    void assembledEditor_data()
    {
        addProductColumn();
        QTest::addColumn<QRect>("benchBar");
        QTest::addColumn<QRect>("grid");
        QTest::addColumn<QRect>("palette");
        QTest::addColumn<QRect>("pageList");
        QTest::addColumn<QRect>("softKeys");
        QTest::newRow("fenzic") << "fenzic" << QRect(59, 15, 542, 24) << QRect(59, 39, 542, 294)
                                << QRect(59, 333, 542, 92) << QRect(601, 15, 141, 410)
                                << QRect(59, 425, 550, 60);
        QTest::newRow("esquin") << "esquin" << QRect(90, 64, 542, 24) << QRect(90, 86, 480, 250)
                                << QRect(90, 336, 480, 80) << QRect(570, 64, 141, 352)
                                << QRect(90, 416, 480, 60);
        // No soft-key options.
        QTest::newRow("halvic") << "halvic" << QRect(90, 64, 542, 24) << QRect(90, 86, 480, 250)
                                << QRect(90, 336, 480, 80) << QRect(570, 64, 141, 352) << QRect();
        QTest::newRow("gorvid") << "gorvid" << QRect(90, 64, 542, 24) << QRect(90, 86, 480, 250)
                                << QRect(90, 336, 480, 80) << QRect(570, 64, 141, 352) << QRect();
        // A higher bar over a lower grid, the strip as wide as the grid.
        QTest::newRow("delmor") << "delmor" << QRect(90, 64, 480, 32) << QRect(90, 96, 480, 240)
                                << QRect(90, 336, 480, 80) << QRect(570, 64, 141, 352) << QRect();
    }
    void assembledEditor()
    {
        QFETCH(QString, product);
        const Page p(product);
        const QString app = catalogueApp(*p.grid(), 0);
        QWidget* container = p.page->settingWidget.data();
        QVERIFY(container);
        // A second call builds nothing and wires nothing twice.
        QCOMPARE(p.page->widget(), container);
        HomeScreenFrame* editor = p.editor();
        QCOMPARE(editor->parentWidget(), container);
        QCOMPARE(editor->minimumSize(), QSize(800, 480));
        QCOMPARE(editor->maximumSize(), QSize(800, 480));
        QTEST(editor->benchBar()->geometry(), "benchBar");
        QTEST(p.grid()->geometry(), "grid");
        QTEST(p.palette()->geometry(), "palette");
        QTEST(p.pageList()->geometry(), "pageList");
        QFETCH(QRect, softKeys);
        QCOMPARE(p.softKeys() != nullptr, softKeys.isValid());
        if (p.softKeys())
            QCOMPARE(p.softKeys()->geometry(), softKeys);
        // Later parts lie above earlier ones: the page list covers the bar's right end.
        const QList<QObject*> order = editor->children();
        QVERIFY(order.indexOf(editor->benchBar()) < order.indexOf(p.grid()));
        QVERIFY(order.indexOf(p.grid()) < order.indexOf(p.palette()));
        QVERIFY(order.indexOf(p.palette()) < order.indexOf(p.pageList()));
        if (p.softKeys())
            QVERIFY(order.indexOf(p.pageList()) < order.indexOf(p.softKeys()));
        QVERIFY(!p.page->demoWidget());
        QVERIFY(p.page->isSaved());

        // A drop tells the menu, once.
        QSignalSpy applet(p.page.get(), &LayoutSettingBase::appletChanged);
        QVERIFY(p.drop(app, p.cell(0, 0)));
        QCOMPARE(applet.size(), 1);
        QCOMPARE(applet.first().at(0).toString(), app);
        QCOMPARE(applet.first().at(1).toBool(), true);
    }

    void editorPartsLeadEachOther_data() { addProductRows(); }
    void editorPartsLeadEachOther()
    {
        QFETCH(QString, product);
        const Page p(product);
        QSignalSpy count(p.page.get(), &LayoutSettingBase::screenCountConfig);
        QSignalSpy home(p.page.get(), &LayoutSettingBase::homeScreenConfig);
        p.pressThumbnail(4); // the add entry
        QCOMPARE(p.grid()->screenCount(), 5);
        QCOMPARE(p.grid()->currentScreen(), 5);
        QCOMPARE(count.takeFirst().at(0).toInt(), 5);
        p.pressThumbnail(2);
        QCOMPARE(p.grid()->currentScreen(), 3);
        p.pageList()->markHomeButton()->click();
        QCOMPARE(p.grid()->homeScreen(), 3);
        QCOMPARE(home.takeFirst().at(0).toInt(), 3);

        // The bench bar switches the palette; the same button twice sends the same bench twice.
        PaletteBenchBar* bar = p.editor()->benchBar();
        QSignalSpy bench(bar, &PaletteBenchBar::workBenchChanged);
        bar->addWidgetButton()->click();
        bar->addWidgetButton()->click();
        QVERIFY(p.palette()->appletsShown());
        bar->addIconButton()->click();
        QVERIFY(p.palette()->iconsShown());
        QCOMPARE(bench.size(), 3);
        QCOMPARE(bench.at(1).at(0).toInt(), 1);
        QCOMPARE(bench.at(2).at(0).toInt(), 0);
        QCOMPARE(bar->addIconButton()->text(), QStringLiteral("Add Icon"));
        QCOMPARE(bar->addWidgetButton()->text(), QStringLiteral("Add Widget"));
    }

    void softKeyOptions_data() { addSoftKeyTypeRows(); }
    void softKeyOptions()
    {
        QFETCH(QString, product);
        QFETCH(QStringList, types);
        const Page p(product);
        const LayoutProfile& profile = p.profile();
        QComboBox* type = p.softKeys()->softKeyTypeComboBox();
        QCOMPARE(type->count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(type->itemText(i), types.at(i));
        QCOMPARE(type->currentIndex(), 0);
        QVERIFY(p.page->saveResult());

        // The index is the grid's soft-key type: 1 shows only the middle key, 2 none.
        QSignalSpy changed(p.softKeys(), &SoftKeyOptionsWidget::signalMenuTypeChanged);
        type->setCurrentIndex(1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(p.grid()->menuType(), 1);
        for (int i = 0; i < 4; ++i)
            QVERIFY(p.grid()->dockSlotLabel(i)->isHidden());
        QCOMPARE(labelImage(p.grid()->homeLabel()), dockImage(profile.singleKeyHomePicture));
        // What the dock writes changed: leaving asks to save.
        QVERIFY(!p.page->isSaved());
        type->setCurrentIndex(2);
        QVERIFY(p.grid()->homeLabel()->isHidden());
        for (int i = 0; i < 4; ++i)
            QVERIFY(p.grid()->dockSlotLabel(i)->isHidden());

        // A value equal to the one shown is not announced again.
        changed.clear();
        p.softKeys()->slotParseMenuType(2);
        QVERIFY(changed.isEmpty());
        // A language change keeps the choice and announces nothing.
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(p.softKeys(), &languageChange);
        QCOMPARE(type->currentIndex(), 2);
        QCOMPARE(type->itemText(0), types.at(0));
        QVERIFY(changed.isEmpty());

        p.softKeys()->onlySoftKeyCheckBox()->setChecked(true);
        QVERIFY(p.grid()->changeSoftKey());

        // The widget page's soft-key type reaches the grid, and the options show it.
        emit p.page->signalMenuType(1);
        QCOMPARE(p.grid()->menuType(), 1);
        QCOMPARE(type->currentIndex(), 1);
        emit p.page->signalMenuType(0);
        QCOMPARE(p.grid()->menuType(), 0);
        QCOMPARE(type->currentIndex(), 0);
        QVERIFY(!p.grid()->dockSlotLabel(0)->isHidden());
        QVERIFY(!p.grid()->homeLabel()->isHidden());
        QCOMPARE(labelImage(p.grid()->homeLabel()), dockImage(profile.homePicture));

        QVERIFY(p.page->saveResult());
        QVERIFY(p.page->isSaved());
        QVERIFY(desktopConfigHas("<change-softkey>1</change-softkey>"));
    }

    void savedState_data() { addProductRows(hasDock); }
    void savedState()
    {
        QFETCH(QString, product);
        const Page p(product);
        const LayoutProfile& profile = p.profile();
        QVERIFY(p.page->saveResult());
        QVERIFY(p.page->isSaved());
        QVERIFY(p.drop(QStringLiteral("Gallery"), p.cell(0, 0)));
        QVERIFY(!p.page->isSaved());
        QVERIFY(p.page->saveResult());
        QVERIFY(p.page->isSaved());
        // "HomePage" on the screen already home moves nothing but is an edit,
        // which the grid's undo alone does not take back.
        p.pressThumbnail(1);
        p.pageList()->markHomeButton()->click();
        QVERIFY(!p.page->isSaved());
        p.page->setFormerValues();
        QVERIFY(!p.page->isSaved());
        QVERIFY(p.page->saveResult());
        QVERIFY(p.page->isSaved());
        p.pageList()->removePageButton()->click();
        QVERIFY(!p.page->isSaved());
        QVERIFY(p.page->saveResult());
        // Restoring a dock slot changes what the dock writes.
        p.drop(QStringLiteral("Music"), dockPoint(profile, 0));
        QVERIFY(p.page->saveResult());
        p.grid()->handlePress(Qt::RightButton,
                              QPoint(profile.dockSlots.at(0).pressRight, profile.dockPressMinY));
        QCOMPARE(p.grid()->dockSlotName(0), profile.dockSlots.at(0).name);
        QVERIFY(!p.page->isSaved());
        // Undo drops the edits.
        p.page->setFormerValues();
        QCOMPARE(p.grid()->dockSlotName(0), QStringLiteral("Music"));
        QVERIFY(p.grid()->isSaved());
    }

    void failedSaveLeavesThePageUnsaved_data() { addProductRows(); }
    void failedSaveLeavesThePageUnsaved()
    {
        QFETCH(QString, product);
        const Page p(product);
        const QString app = catalogueApp(*p.grid(), 0);
        QVERIFY(p.drop(app, p.cell(0, 0)));
        p.pageList()->markHomeButton()->click();
        QVERIFY(QDir(QStringLiteral("tmp")).removeRecursively());
        QVERIFY(!p.page->saveResult());
        QVERIFY(!p.page->isSaved());
        QVERIFY(!p.grid()->isSaved());
        QVERIFY(!p.pageList()->isSaved());
    }

    void undoPutsBackTheFile_data() { addProductRows(); }
    void undoPutsBackTheFile()
    {
        QFETCH(QString, product);
        const Page p(product);
        const QString app = catalogueApp(*p.grid(), 0);
        QVERIFY(p.drop(app, p.cell(0, 0)));
        QVERIFY(p.page->saveResult());
        QVERIFY(p.drop(catalogueApp(*p.grid(), 1), p.cell(2, 0)));
        p.page->setFormerValues();
        QCOMPARE(p.grid()->icons().size(), 1);
        QCOMPARE(p.grid()->icons().first()->matchText(), app);
        QCOMPARE(p.page->filePath, QStringLiteral("./tmp/layout_config.xml"));
        QVERIFY(p.page->isSaved());
    }

    void openingReadsTheLayoutFile_data() { addProductRows(); }
    void openingReadsTheLayoutFile()
    {
        QFETCH(QString, product);
        QString app;
        {
            const Page first(product);
            app = catalogueApp(*first.grid(), 1);
            QVERIFY(first.drop(app, first.cell(1, 1)));
            QVERIFY(first.page->saveResult());
        }
        const Page p(product);
        QSignalSpy applet(p.page.get(), &LayoutSettingBase::appletChanged);
        p.page->readFormerConfigFile();
        QCOMPARE(p.page->filePath, QStringLiteral("./tmp/layout_config.xml"));
        QCOMPARE(p.iconCount(app), 1);
        QCOMPARE(p.grid()->icons().first()->pos(), p.cell(1, 1));
        // The menu hears of every entry read, so that it checks it.
        QCOMPARE(applet.size(), 1);
        QCOMPARE(applet.first().at(0).toString(), app);
        QCOMPARE(applet.first().at(1).toBool(), true);
        QVERIFY(p.page->isSaved());
    }

    // Where the wallpaper page keeps them, its own test follows them.
    void screensAndHomeSurviveSaveAndOpen_data() { addProductRows(writesDesktopConfig); }
    void screensAndHomeSurviveSaveAndOpen()
    {
        QFETCH(QString, product);
        {
            const Page p(product);
            p.pressThumbnail(4); // screen 5, shown
            QVERIFY(p.drop(QStringLiteral("Browser"), p.cell(2, 1)));
            p.pressThumbnail(3);
            p.pageList()->markHomeButton()->click(); // home 4
            // A dock drop is never accepted as a drag; the slot takes the name.
            if (p.profile().hasDock()) {
                p.drop(QStringLiteral("Music"), dockPoint(p.profile(), 1));
                QCOMPARE(p.grid()->dockSlotName(1), QStringLiteral("Music"));
            }
            QVERIFY(p.page->saveResult());
            QVERIFY(p.page->isSaved());
        }
        QVERIFY(desktopConfigHas("<desktop-num>5</desktop-num>"));
        QVERIFY(desktopConfigHas("<home-index>3</home-index>"));

        const Page p(product);
        QSignalSpy count(p.page.get(), &LayoutSettingBase::screenCountConfig);
        QSignalSpy home(p.page.get(), &LayoutSettingBase::homeScreenConfig);
        p.page->readFormerConfigFile();
        QCOMPARE(p.grid()->screenCount(), 5);
        QCOMPARE(p.grid()->homeScreen(), 4);
        QCOMPARE(p.pageList()->screenCount(), 5);
        QCOMPARE(p.pageList()->homeScreen(), 4);
        QCOMPARE(count.last().at(0).toInt(), 5);
        QCOMPARE(home.last().at(0).toInt(), 4);
        if (p.profile().hasDock())
            QCOMPARE(p.grid()->dockSlotName(1), QStringLiteral("Music"));
        QCOMPARE(p.grid()->icons().first()->screen(), 4);
        QVERIFY(p.page->isSaved());

        // Deleting a screen before the home screen: the grid, the page list
        // and the wallpaper page keep the same home screen.
        p.pressThumbnail(1);
        p.pageList()->removePageButton()->click();
        QCOMPARE(p.grid()->homeScreen(), 3);
        QCOMPARE(p.pageList()->homeScreen(), 3);
        QCOMPARE(home.last().at(0).toInt(), 3);
        QCOMPARE(p.grid()->icons().first()->screen(), 3);
        QVERIFY(p.page->saveResult());
        QVERIFY(desktopConfigHas("<desktop-num>4</desktop-num>"));
        QVERIFY(desktopConfigHas("<home-index>2</home-index>"));
        // Deleting the home screen itself moves it to screen 1 on every side.
        p.pressThumbnail(2);
        p.pageList()->removePageButton()->click();
        QCOMPARE(p.grid()->homeScreen(), 1);
        QCOMPARE(p.pageList()->homeScreen(), 1);
        QCOMPARE(home.last().at(0).toInt(), 1);
        QVERIFY(p.page->saveResult());
        QVERIFY(desktopConfigHas("<desktop-num>3</desktop-num>"));
        QVERIFY(desktopConfigHas("<home-index>0</home-index>"));
    }

    void importedApplicationsFollowTheMenu_data() { addProductRows(takesImports); }
    void importedApplicationsFollowTheMenu()
    {
        QFETCH(QString, product);
        const Page p(product);
        const int records = p.grid()->catalogue().size();
        const int entries = p.palette()->iconList().size();
        // Announced on import and again on every menu read: one entry each.
        for (int announce = 0; announce < 3; ++announce)
            p.announce("Tetris");
        QCOMPARE(p.palette()->iconList().size(), entries + 1);
        QCOMPARE(p.paletteNames().last(), QStringLiteral("Tetris"));
        QCOMPARE(p.grid()->catalogue().size(), records + 1);
        QCOMPARE(p.catalogueCount(QStringLiteral("Tetris")), 1);
        QVERIFY(p.dropImported(QStringLiteral("Tetris"), p.cell(0, 0)));
        p.pressThumbnail(2);
        QVERIFY(p.dropImported(QStringLiteral("Tetris"), p.cell(0, 0)));
        QVERIFY(p.page->saveResult());
        QVERIFY(readFile(QStringLiteral("tmp/layout_config.xml"))
                    .contains("launcher:className=\"org.tetris.Main\""));

        p.page->delThirdPartyAppFinished(QStringLiteral("Tetris"), QStringLiteral("org.tetris"),
                                         QStringLiteral("org.tetris.Main"));
        QVERIFY(!p.paletteNames().contains(QStringLiteral("Tetris")));
        QCOMPARE(p.grid()->catalogue().size(), records);
        QCOMPARE(p.iconCount(QStringLiteral("Tetris")), 0);
    }

    void openingAnotherPackageDropsThePreviousImports_data() { addProductRows(takesImports); }
    void openingAnotherPackageDropsThePreviousImports()
    {
        QFETCH(QString, product);
        const Page p(product);
        // Package A: its menu holds Tetris, announced when the menu page read it.
        writeMenu({QStringLiteral("Tetris")});
        p.announce("Tetris");
        p.page->readFormerConfigFile();
        QCOMPARE(p.paletteNames().count(QStringLiteral("Tetris")), 1);
        QVERIFY(p.dropImported(QStringLiteral("Tetris"), p.cell(0, 0)));
        // Imported in this session, never saved.
        p.announce("Snake");
        // Package B: the menu (read first) holds and announces only Chess.
        writeMenu({QStringLiteral("Chess")});
        p.announce("Chess");
        p.page->readFormerConfigFile();
        for (const char* gone : {"Tetris", "Snake"}) {
            QVERIFY(!p.paletteNames().contains(QLatin1String(gone)));
            QCOMPARE(p.catalogueCount(QLatin1String(gone)), 0);
        }
        QCOMPARE(p.iconCount(QStringLiteral("Tetris")), 0);
        QCOMPARE(p.paletteNames().count(QStringLiteral("Chess")), 1);
        QCOMPARE(p.catalogueCount(QStringLiteral("Chess")), 1);
        // Undo of the layout page alone keeps what the menu holds; built-in
        // applications are never dropped.
        p.page->setFormerValues();
        QCOMPARE(p.paletteNames().count(QStringLiteral("Chess")), 1);
        QVERIFY(p.paletteNames().contains(QStringLiteral("Gallery")));
    }

    void importsOnlyReachTheTrace_data() { addProductRows(leavesImportsToTheTrace); }
    void importsOnlyReachTheTrace()
    {
        QFETCH(QString, product);
        const Page p(product);
        const int records = p.grid()->catalogue().size();
        const int entries = p.palette()->iconList().size();
        p.announce("Tetris");
        QCOMPARE(p.palette()->iconList().size(), entries);
        QCOMPARE(p.grid()->catalogue().size(), records);
        // The grid knows no such name, so it takes no drop of it.
        QVERIFY(!p.dropImported(QStringLiteral("Tetris"), p.cell(0, 0)));
        QVERIFY(p.grid()->icons().isEmpty());
        QVERIFY(p.page->isSaved());
    }

    void menuCheckMarks_data()
    {
        addProductColumn();
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("applet"); // the application's name and more
        QTest::newRow("fenzic") << "fenzic"
                                << "Calendar"
                                << "Calendar applet";
        QTest::newRow("esquin") << "esquin"
                                << "Calendar"
                                << "Calendar applet";
        QTest::newRow("halvic") << "halvic"
                                << "MPK"
                                << "MPK (2x3) applet";
        QTest::newRow("delmor") << "delmor"
                                << "calendar"
                                << "Calendar_applet";
    }
    void menuCheckMarks()
    {
        QFETCH(QString, product);
        QFETCH(QString, application);
        QFETCH(QString, applet);
        const Page p(product);
        const QString& calendar = application;
        QVERIFY(p.drop(calendar, p.cell(0, 0)));
        p.pressThumbnail(1);
        QVERIFY(p.drop(calendar, p.cell(0, 0)));
        QVERIFY(p.drop(applet, p.cell(2, 0)));
        QVERIFY(p.page->saveResult());
        // Only the entry of that exact name follows the menu.
        emit p.page->menuIconCheckStateChanged(calendar, false);
        QVERIFY(!entryNamed(p.palette()->iconList(), calendar)->isChecked());
        QVERIFY(entryNamed(p.palette()->appletList(), applet)->isChecked());
        QCOMPARE(p.iconCount(calendar), 0);
        QCOMPARE(p.iconCount(applet), 1);
        // Checking it again brings back no icon.
        emit p.page->menuIconCheckStateChanged(calendar, true);
        QVERIFY(entryNamed(p.palette()->iconList(), calendar)->isChecked());
        QCOMPARE(p.iconCount(calendar), 0);
    }

    void callsBeforeTheTabExists_data() { addProductRows(); }
    void callsBeforeTheTabExists()
    {
        // The product page always adds the tab first; should a call come
        // earlier, the editor is built for it.
        QFETCH(QString, product);
        const LayoutProduct& described = layoutProduct(product);
        const auto page = described.newPage();
        QVERIFY(!described.editorOf(*page));
        QVERIFY(page->isSaved());
        QVERIFY(page->saveResult());
        QVERIFY(described.editorOf(*page));
        QCOMPARE(page->widget(), page->settingWidget.data());
        // An untouched page writes the launcher's own default layout.
        QCOMPARE(readFile(QStringLiteral("tmp/layout_config.xml")),
                 defaultLayoutAsWritten(described.profile()));
    }
};

VC_TEST_MAIN(TestLayoutSettingProducts)
#include "tst_LayoutSettingProducts.moc"
