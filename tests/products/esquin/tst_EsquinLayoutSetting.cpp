// The Esquin "Layout Setting" page as the product page and the shell use it:
// the assembled editor and its wiring, the soft-key options, the saved
// state, saving and reopening with screens, home screen and dock kept, and
// the traffic from and to the menu, wallpaper and widget pages.

#include "Esquin_DragWidget.h"
#include "Esquin_DropWidget.h"
#include "Esquin_LayoutConfigWidget.h"
#include "Esquin_LayoutSetting.h"
#include "Esquin_PanelWidget.h"
#include "Esquin_ScreenLayout.h"
#include "Esquin_ScrollWidget.h"
#include "HomeScreenIcon.h"
#include "LayoutDragPayload.h"
#include "PaletteIcon.h"
#include "ScriptedPrompt.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using Esquin::Esquin_LayoutSetting;

namespace {

// A page as WidgetEsquin builds it, with its tab widget created.
std::unique_ptr<Esquin_LayoutSetting> newPage()
{
    // A relative path: every file lands in tmp under the working directory, which init empties for
    // each test.
    auto page = std::make_unique<Esquin_LayoutSetting>(QStringLiteral("./tmp/layout_config.xml"),
                                                       QStringLiteral("Layout Setting"));
    // Builds the tab widget and screenLayout up front, as the product page does, so the helpers
    // below can reach its panels.
    page->widget();
    return page;
}

// This accessor and the three after it return the panels of the assembled editor: the screen grid,
// the palette, the page thumbnail list and the soft-key options.
Esquin_DropWidget* grid(const Esquin_LayoutSetting& page)
{
    return page.screenLayout->dropWidget;
}

Esquin_DragWidget* palette(const Esquin_LayoutSetting& page)
{
    return page.screenLayout->dragWidget;
}

Esquin_ScrollWidget* pageList(const Esquin_LayoutSetting& page)
{
    return page.screenLayout->scrollWidget;
}

Esquin_LayoutConfigWidget* softKeys(const Esquin_LayoutSetting& page)
{
    return page.screenLayout->layoutConfigWidget;
}

// Builds the payload a palette drag carries and passes it straight to the grid's drop handler, so
// no real drag loop runs; pos is in grid coordinates and the result says whether the grid accepted
// the drop.
bool dropOn(const Esquin_LayoutSetting& page, const QString& name, const QPoint& pos, const QPixmap& picture)
{
    LayoutDragPayload p;
    p.pixmap = picture;
    p.displayText = name;
    p.matchText = name;
    // The mime data is owned here for the length of the call.
    const std::unique_ptr<QMimeData> mime(p.toMimeData());
    return grid(page)->handleDrop(mime.get(), pos, nullptr, Qt::CopyAction).accepted;
}

bool dropApp(const Esquin_LayoutSetting& page, const QString& name, const QPoint& pos)
{
    // Built-in pictures come from resources named after the application; Gallery becomes
    // :/menuicon/Esquin_Gallery.png.
    return dropOn(page, name, pos,
                  QPixmap(QStringLiteral(":/menuicon/Esquin_") + name + QStringLiteral(".png")));
}

// Imported applications are dropped with this one shared picture.
QPixmap thirdApp()
{
    return QPixmap(QStringLiteral(":/menuicon/Esquin_ThirdApp.png"));
}

// Thumbnails count from 0 and screens from 1, so pressing thumbnail 2 shows screen 3; with four
// screens, thumbnail 4 is the entry that adds a fifth.
void pressThumbnail(const Esquin_LayoutSetting& page, int thumbnail)
{
    QTest::mousePress(pageList(page)->screenLabel(thumbnail), Qt::LeftButton);
}

QStringList paletteNames(const Esquin_LayoutSetting& page)
{
    QStringList names;
    for (PaletteIcon* entry : palette(page)->iconList())
        names << entry->matchText();
    return names;
}

// Counts catalogue records with this name, so a duplicate registration would show as 2.
int catalogueCount(const Esquin_LayoutSetting& page, const QString& name)
{
    int n = 0;
    for (const auto& r : grid(page)->catalogue().records())
        n += r.name == name ? 1 : 0;
    return n;
}

// Counts placed grid icons whose match text equals name.
int iconCount(const Esquin_LayoutSetting& page, const QString& name)
{
    int n = 0;
    for (HomeScreenIcon* icon : grid(page)->icons())
        n += icon->matchText() == name ? 1 : 0;
    return n;
}

// A menu.xml in the working tree holding these imported applications (in a folder).
void writeMenu(const QStringList& imported)
{
    // Placed in the same tmp folder as the layout file, so that opening the package reads this
    // menu.
    QFile f(QStringLiteral("tmp/menu.xml"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Settings sits outside the submenu, and each imported name is written as both func-name and
    // display-name.
    QByteArray xml =
        "<?xml version=\"1.0\"?>\n<menu version=\"5\">\n<item func-name=\"Settings\"/>\n<submenu>\n";
    for (const QString& name : imported)
        xml += "<thirdApp func-name=\"" + name.toUtf8() + "\" display-name=\"" + name.toUtf8() + "\"/>\n";
    xml += "</submenu>\n</menu>\n";
    f.write(xml);
}

// A missing or unreadable file gives an empty array, so a comparison with expected content fails
// instead of the test aborting.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QImage labelImage(QLabel* label)
{
    return label->pixmap(Qt::ReturnByValue).toImage();
}

// Scales the resource to 34 by 34 without keeping the aspect ratio, the size the grid's key labels
// show, so images compare pixel for pixel.
QImage keyImage(const char* resource)
{
    return QPixmap(QLatin1String(resource))
        .scaled(34, 34, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .toImage();
}

} // namespace

class TestEsquinLayoutSetting : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedPrompt> m_prompt;

private slots:
    void init()
    {
        // Each test gets its own prompt and an empty tmp folder, since saving writes there.
        m_prompt = std::make_unique<ScriptedPrompt>();
        QDir(QStringLiteral("tmp")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("tmp")));
    }
    void cleanup() { m_prompt.reset(); }

    void assembledEditor()
    {
        const auto page = newPage();
        QWidget* container = page->settingWidget.data();
        QVERIFY(container);
        // A second call builds nothing and wires nothing twice.
        QCOMPARE(page->widget(), container);
        // The editor has a fixed 800 by 480 size, and the panel rectangles below are given in that
        // frame.
        Esquin_ScreenLayout* layout = page->screenLayout;
        QCOMPARE(layout->parentWidget(), container);
        QCOMPARE(layout->minimumSize(), QSize(800, 480));
        QCOMPARE(layout->maximumSize(), QSize(800, 480));
        QCOMPARE(layout->panelWidget->geometry(), QRect(90, 64, 542, 24));
        QCOMPARE(layout->dropWidget->geometry(), QRect(90, 86, 480, 250));
        QCOMPARE(layout->dragWidget->geometry(), QRect(90, 336, 480, 80));
        QCOMPARE(layout->scrollWidget->geometry(), QRect(570, 64, 141, 352));
        QCOMPARE(layout->layoutConfigWidget->geometry(), QRect(90, 416, 480, 60));
        // Later panels lie above: the page list covers the bar's right end.
        const QList<QObject*> order = layout->children();
        QVERIFY(order.indexOf(layout->panelWidget) < order.indexOf(layout->dropWidget));
        QVERIFY(order.indexOf(layout->dropWidget) < order.indexOf(layout->scrollWidget));
        // No demo widget exists right after the editor is built.
        QVERIFY(!page->demoWidget());
        QVERIFY(page->isSaved());

        // Placing Gallery announces its name with true, the value the menu page receives to check
        // its entry.
        QSignalSpy applet(page.get(), &Esquin_LayoutSetting::appletChanged);
        QVERIFY(dropApp(*page, QStringLiteral("Gallery"), QPoint(15, 5)));
        QCOMPARE(applet.size(), 1);
        QCOMPARE(applet.first().at(0).toString(), QStringLiteral("Gallery"));
        QCOMPARE(applet.first().at(1).toBool(), true);
    }

    void editorPartsLeadEachOther()
    {
        const auto page = newPage();
        QSignalSpy count(page.get(), &Esquin_LayoutSetting::screenCountConfig);
        QSignalSpy home(page.get(), &Esquin_LayoutSetting::homeScreenConfig);
        pressThumbnail(*page, 4); // the add entry
        // With four screens, the add entry at thumbnail 4 makes a fifth and shows it.
        QCOMPARE(grid(*page)->screenCount(), 5);
        QCOMPARE(grid(*page)->currentScreen(), 5);
        // screenCountConfig carries the new count to the wallpaper page.
        QCOMPARE(count.takeFirst().at(0).toInt(), 5);
        pressThumbnail(*page, 2);
        QCOMPARE(grid(*page)->currentScreen(), 3);
        // Mark home applies to the screen shown, so home becomes 3 and homeScreenConfig carries 3.
        pageList(*page)->markHomeButton()->click();
        QCOMPARE(grid(*page)->homeScreen(), 3);
        QCOMPARE(home.takeFirst().at(0).toInt(), 3);

        // The bench bar: the same button twice sends the same bench twice.
        QSignalSpy bench(page->screenLayout->panelWidget, &Esquin_PanelWidget::workBenchChanged);
        // A click on the button already active still emits workBenchChanged, so three clicks give
        // three signals: bench 1 twice, then bench 0.
        page->screenLayout->panelWidget->addWidgetButton()->click();
        page->screenLayout->panelWidget->addWidgetButton()->click();
        QVERIFY(palette(*page)->appletsShown());
        page->screenLayout->panelWidget->addIconButton()->click();
        QVERIFY(palette(*page)->iconsShown());
        QCOMPARE(bench.size(), 3);
        QCOMPARE(bench.at(1).at(0).toInt(), 1);
        QCOMPARE(bench.at(2).at(0).toInt(), 0);
        QCOMPARE(page->screenLayout->panelWidget->addIconButton()->text(), QStringLiteral("Add Icon"));
        QCOMPARE(page->screenLayout->panelWidget->addWidgetButton()->text(), QStringLiteral("Add Widget"));
    }

    void softKeyOptions()
    {
        const auto page = newPage();
        QComboBox* type = softKeys(*page)->softKeyTypeComboBox();
        QCOMPARE(type->count(), 3);
        QCOMPARE(type->itemText(0), QStringLiteral("Both"));
        QCOMPARE(type->itemText(1), QStringLiteral("Only one"));
        QCOMPARE(type->itemText(2), QStringLiteral("None"));
        QCOMPARE(type->currentIndex(), 0);
        // Saving first makes the type change below the only edit.
        QVERIFY(page->saveResult());

        QSignalSpy changed(softKeys(*page), &Esquin_LayoutConfigWidget::signalMenuTypeChanged);
        // Only one hides the four dock slots, and the home label then shows the call key picture.
        type->setCurrentIndex(1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(grid(*page)->menuType(), 1);
        for (int i = 0; i < 4; ++i)
            QVERIFY(grid(*page)->dockSlotLabel(i)->isHidden());
        QCOMPARE(labelImage(grid(*page)->homeLabel()), keyImage(":/icon/call.png"));
        // What the dock writes changed: leaving asks to save.
        QVERIFY(!page->isSaved());
        type->setCurrentIndex(2);
        QVERIFY(grid(*page)->homeLabel()->isHidden());

        // A value equal to the one shown is not announced again.
        changed.clear();
        // Passing the index already shown must not emit signalMenuTypeChanged again.
        softKeys(*page)->slotParseMenuType(2);
        QVERIFY(changed.isEmpty());
        // A language change keeps the choice and announces nothing.
        QEvent languageChange(QEvent::LanguageChange);
        // Sent straight to the options widget, which retranslates its items but keeps the selected
        // index.
        QCoreApplication::sendEvent(softKeys(*page), &languageChange);
        QCOMPARE(type->currentIndex(), 2);
        QCOMPARE(type->itemText(0), QStringLiteral("Both"));
        QVERIFY(changed.isEmpty());

        // The check box sets the grid's change-softkey flag, which saving writes as 1.
        softKeys(*page)->onlySoftKeyCheckBox()->setChecked(true);
        QVERIFY(grid(*page)->changeSoftKey());

        // The widget page's soft-key type reaches the grid, and the options show it.
        emit page->signalMenuType(0);
        // Type 0 brings back the dock slots and the home key picture, and the combo follows
        // without a user click.
        QCOMPARE(grid(*page)->menuType(), 0);
        QCOMPARE(type->currentIndex(), 0);
        QVERIFY(!grid(*page)->dockSlotLabel(0)->isHidden());
        QCOMPARE(labelImage(grid(*page)->homeLabel()), keyImage(":/icon/home.png"));

        QVERIFY(page->saveResult());
        QVERIFY(page->isSaved());
        // The soft-key choices are saved to desktop_config.xml, not to the layout file named at
        // construction.
        QVERIFY(readFile(QStringLiteral("tmp/desktop_config.xml"))
                    .contains("<change-softkey>1</change-softkey>"));
    }

    void savedState()
    {
        const auto page = newPage();
        // Saving a new page leaves it saved; each edit below must clear that state, and the next
        // save restore it.
        QVERIFY(page->saveResult());
        QVERIFY(page->isSaved());
        QVERIFY(dropApp(*page, QStringLiteral("Gallery"), QPoint(15, 5)));
        QVERIFY(!page->isSaved());
        QVERIFY(page->saveResult());
        QVERIFY(page->isSaved());
        // "HomePage" on the screen already home moves nothing but is an edit.
        pressThumbnail(*page, 1);
        // Thumbnail 1 is screen 2, already home at this point since failedSaveLeavesThePageUnsaved
        // marks home on the shown screen; clicking again still counts as an edit.
        pageList(*page)->markHomeButton()->click();
        QVERIFY(!page->isSaved());
        QVERIFY(page->saveResult());
        // Removing the shown screen is an edit too.
        pageList(*page)->removePageButton()->click();
        QVERIFY(!page->isSaved());
        QVERIFY(page->saveResult());
        // Restoring a dock slot changes what the dock writes.
        dropApp(*page, QStringLiteral("Music"), QPoint(120, 220));
        QVERIFY(page->saveResult());
        // Music was dropped into dock slot 0 at (120, 220); right-clicking the slot at (137, 220)
        // puts back its default Phone.
        grid(*page)->handlePress(Qt::RightButton, QPoint(137, 220));
        QCOMPARE(grid(*page)->dockSlotName(0), QStringLiteral("Phone"));
        QVERIFY(!page->isSaved());
        // Undo drops the edits.
        page->setFormerValues();
        // Undo rereads the saved layout, where slot 0 still holds Music, and the grid counts as
        // saved again.
        QCOMPARE(grid(*page)->dockSlotName(0), QStringLiteral("Music"));
        QVERIFY(grid(*page)->isSaved());
    }

    void failedSaveLeavesThePageUnsaved()
    {
        const auto page = newPage();
        QVERIFY(dropApp(*page, QStringLiteral("Gallery"), QPoint(15, 5)));
        pageList(*page)->markHomeButton()->click();
        // With tmp gone the write fails, and neither the page nor the grid nor the page list takes
        // the saved state.
        QVERIFY(QDir(QStringLiteral("tmp")).removeRecursively());
        QVERIFY(!page->saveResult());
        QVERIFY(!page->isSaved());
        QVERIFY(!grid(*page)->isSaved());
        QVERIFY(!pageList(*page)->isSaved());
    }

    void undoPutsBackTheFile()
    {
        const auto page = newPage();
        // Gallery is saved, Email is not; setFormerValues rereads the file, so only Gallery
        // remains.
        QVERIFY(dropApp(*page, QStringLiteral("Gallery"), QPoint(15, 5)));
        QVERIFY(page->saveResult());
        QVERIFY(dropApp(*page, QStringLiteral("Email"), QPoint(205, 5)));
        page->setFormerValues();
        QCOMPARE(grid(*page)->icons().size(), 1);
        QCOMPARE(grid(*page)->icons().first()->matchText(), QStringLiteral("Gallery"));
        QVERIFY(page->isSaved());
    }

    void openingReadsTheLayoutFile()
    {
        {
            // Destroyed at the end of the block, so the second page starts from the saved file
            // alone.
            const auto first = newPage();
            QVERIFY(dropApp(*first, QStringLiteral("Clock"), QPoint(110, 70)));
            QVERIFY(first->saveResult());
        }
        const auto page = newPage();
        QSignalSpy applet(page.get(), &Esquin_LayoutSetting::appletChanged);
        page->readFormerConfigFile();
        QCOMPARE(page->filePath, QStringLiteral("./tmp/layout_config.xml"));
        QCOMPARE(iconCount(*page, QStringLiteral("Clock")), 1);
        // The drop position is kept exactly in grid coordinates.
        QCOMPARE(grid(*page)->icons().first()->pos(), QPoint(110, 70));
        // The menu hears of every entry read, so that it checks it.
        QCOMPARE(applet.size(), 1);
        QCOMPARE(applet.first().at(0).toString(), QStringLiteral("Clock"));
        QVERIFY(page->isSaved());
    }

    void screensAndHomeSurviveSaveAndOpen()
    {
        {
            const auto page = newPage();
            pressThumbnail(*page, 4); // screen 5, shown
            QVERIFY(dropApp(*page, QStringLiteral("Email"), QPoint(205, 70)));
            pressThumbnail(*page, 3);
            pageList(*page)->markHomeButton()->click(); // home 4
            dropApp(*page, QStringLiteral("Music"), QPoint(200, 220));
            // The drop at (200, 220) lands in dock slot 1.
            QCOMPARE(grid(*page)->dockSlotName(1), QStringLiteral("Music"));
            QVERIFY(page->saveResult());
            QVERIFY(page->isSaved());
        }
        QVERIFY(readFile(QStringLiteral("tmp/desktop_config.xml")).contains("<desktop-num>5</desktop-num>"));
        // The file counts the home screen from 0, so home 4 is written as home-index 3.
        QVERIFY(readFile(QStringLiteral("tmp/desktop_config.xml")).contains("<home-index>3</home-index>"));

        const auto page = newPage();
        QSignalSpy count(page.get(), &Esquin_LayoutSetting::screenCountConfig);
        QSignalSpy home(page.get(), &Esquin_LayoutSetting::homeScreenConfig);
        page->readFormerConfigFile();
        QCOMPARE(grid(*page)->screenCount(), 5);
        QCOMPARE(grid(*page)->homeScreen(), 4);
        QCOMPARE(pageList(*page)->screenCount(), 5);
        QCOMPARE(pageList(*page)->homeScreen(), 4);
        // Reading announces the count and home to the wallpaper page; last() takes the final
        // value, since reading may emit more than once.
        QCOMPARE(count.last().at(0).toInt(), 5);
        QCOMPARE(home.last().at(0).toInt(), 4);
        QCOMPARE(grid(*page)->dockSlotName(1), QStringLiteral("Music"));
        // Placed icons count screens from 0: Email, dropped on the fifth screen, reads back as 4.
        QCOMPARE(grid(*page)->icons().first()->screen(), 4);
        QVERIFY(page->isSaved());

        // Deleting a screen before the home screen: the grid, the page list
        // and the wallpaper page keep the same home screen.
        pressThumbnail(*page, 1);
        // Removing screen 2 moves home from 4 to 3 and Email from 4 to 3, and the wallpaper page
        // hears the new home.
        pageList(*page)->removePageButton()->click();
        QCOMPARE(grid(*page)->homeScreen(), 3);
        QCOMPARE(pageList(*page)->homeScreen(), 3);
        QCOMPARE(home.last().at(0).toInt(), 3);
        QCOMPARE(grid(*page)->icons().first()->screen(), 3);
        // Deleting the home screen itself moves it to screen 1 on every side.
        pressThumbnail(*page, 2);
        // Thumbnail 2 is now home screen 3; removing it sends home to 1, which is saved as
        // home-index 0 with three screens left.
        pageList(*page)->removePageButton()->click();
        QCOMPARE(grid(*page)->homeScreen(), 1);
        QCOMPARE(pageList(*page)->homeScreen(), 1);
        QCOMPARE(home.last().at(0).toInt(), 1);
        QVERIFY(page->saveResult());
        QVERIFY(readFile(QStringLiteral("tmp/desktop_config.xml")).contains("<desktop-num>3</desktop-num>"));
        QVERIFY(readFile(QStringLiteral("tmp/desktop_config.xml")).contains("<home-index>0</home-index>"));
    }

    void importedApplicationsFollowTheMenu()
    {
        const auto page = newPage();
        // Sizes are taken before the import so that deleting it can be shown to restore them.
        const int records = grid(*page)->catalogue().size();
        const int entries = palette(*page)->iconList().size();
        // Announced on import and again on every menu read: one entry each.
        for (int announce = 0; announce < 3; ++announce) {
            // Repeated announcements of one application must add a single palette entry and a
            // single catalogue record.
            page->addThirdPartyAppFinished(QStringLiteral("Tetris"), QStringLiteral("org.tetris"),
                                           QStringLiteral("org.tetris.Main"), QSize(1, 1));
        }
        QCOMPARE(palette(*page)->iconList().size(), entries + 1);
        QCOMPARE(paletteNames(*page).last(), QStringLiteral("Tetris"));
        QCOMPARE(catalogueCount(*page, QStringLiteral("Tetris")), 1);
        // Tetris is placed on screen 1 and then on screen 3, so deletion must remove two icons.
        QVERIFY(dropOn(*page, QStringLiteral("Tetris"), QPoint(15, 5), thirdApp()));
        pressThumbnail(*page, 2);
        QVERIFY(dropOn(*page, QStringLiteral("Tetris"), QPoint(15, 5), thirdApp()));
        QVERIFY(page->saveResult());
        QVERIFY(readFile(QStringLiteral("tmp/layout_config.xml"))
                    .contains("launcher:className=\"org.tetris.Main\""));

        // Deleting the import removes its palette entry and catalogue record and both placed
        // icons.
        page->delThirdPartyAppFinished(QStringLiteral("Tetris"), QStringLiteral("org.tetris"),
                                       QStringLiteral("org.tetris.Main"));
        QVERIFY(!paletteNames(*page).contains(QStringLiteral("Tetris")));
        QCOMPARE(grid(*page)->catalogue().size(), records);
        QCOMPARE(iconCount(*page, QStringLiteral("Tetris")), 0);
    }

    void openingAnotherPackageDropsThePreviousImports()
    {
        const auto page = newPage();
        // Package A: its menu holds Tetris, announced when the menu page read it.
        writeMenu({QStringLiteral("Tetris")});
        // Here the announcement comes before the layout file is read, unlike the earlier test.
        page->addThirdPartyAppFinished(QStringLiteral("Tetris"), QStringLiteral("org.tetris"),
                                       QStringLiteral("org.tetris.Main"), QSize(1, 1));
        page->readFormerConfigFile();
        QCOMPARE(paletteNames(*page).count(QStringLiteral("Tetris")), 1);
        QVERIFY(dropOn(*page, QStringLiteral("Tetris"), QPoint(15, 5), thirdApp()));
        // Package B: the menu (read first) holds and announces only Chess.
        writeMenu({QStringLiteral("Chess")});
        // Reading package B must drop Tetris from the palette, catalogue and grid, keep built-ins
        // such as Gallery, and hold Chess once.
        page->addThirdPartyAppFinished(QStringLiteral("Chess"), QStringLiteral("org.chess"),
                                       QStringLiteral("org.chess.Main"), QSize(1, 1));
        page->readFormerConfigFile();
        QVERIFY(!paletteNames(*page).contains(QStringLiteral("Tetris")));
        QCOMPARE(catalogueCount(*page, QStringLiteral("Tetris")), 0);
        QCOMPARE(iconCount(*page, QStringLiteral("Tetris")), 0);
        QCOMPARE(paletteNames(*page).count(QStringLiteral("Chess")), 1);
        QCOMPARE(catalogueCount(*page, QStringLiteral("Chess")), 1);
        QVERIFY(paletteNames(*page).contains(QStringLiteral("Gallery")));
    }

    void menuCheckMarks()
    {
        const auto page = newPage();
        QVERIFY(dropApp(*page, QStringLiteral("Calendar"), QPoint(15, 5)));
        pressThumbnail(*page, 1);
        QVERIFY(dropApp(*page, QStringLiteral("Calendar"), QPoint(15, 5)));
        QVERIFY(dropOn(*page, QStringLiteral("Calendar applet"), QPoint(205, 5),
                       QPixmap(QStringLiteral(":/menuicon/Esquin_Calendar_applet_drag.png"))));
        // Finds a palette entry by match text, or returns null if none matches.
        auto entry = [&](const QList<PaletteIcon*>& list, const char* name) {
            for (PaletteIcon* e : list) {
                if (e->matchText() == QLatin1String(name))
                    return e;
            }
            return static_cast<PaletteIcon*>(nullptr);
        };
        // Unchecking Calendar in the menu unchecks its icon entry and removes both placed Calendar
        // icons, but the applet with a longer name stays checked and placed.
        emit page->menuIconCheckStateChanged(QStringLiteral("Calendar"), false);
        QVERIFY(!entry(palette(*page)->iconList(), "Calendar")->isChecked());
        QVERIFY(entry(palette(*page)->appletList(), "Calendar applet")->isChecked());
        QCOMPARE(iconCount(*page, QStringLiteral("Calendar")), 0);
        QCOMPARE(iconCount(*page, QStringLiteral("Calendar applet")), 1);
        emit page->menuIconCheckStateChanged(QStringLiteral("Calendar"), true);
        QVERIFY(entry(palette(*page)->iconList(), "Calendar")->isChecked());
    }

    void callsBeforeTheTabExists()
    {
        // The product page always adds the tab first; should a call come
        // earlier, the editor is built for it.
        Esquin_LayoutSetting page(QStringLiteral("./tmp/layout_config.xml"),
                                  QStringLiteral("Layout Setting"));
        // isSaved and saveResult each build the editor when it is missing, so screenLayout and
        // settingWidget exist afterwards.
        QVERIFY(page.isSaved());
        QVERIFY(page.saveResult());
        QVERIFY(page.screenLayout);
        QCOMPARE(page.widget(), page.settingWidget.data());
        // With no edits, saving writes the built-in default layout byte for byte.
        QCOMPARE(readFile(QStringLiteral("tmp/layout_config.xml")),
                 readFile(QStringLiteral(":/Esquin_launcher_default.xml")));
    }
};

VC_TEST_MAIN(TestEsquinLayoutSetting)
#include "tst_EsquinLayoutSetting.moc"
