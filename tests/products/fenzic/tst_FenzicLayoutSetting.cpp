// The "Layout Setting" page as the Fenzic page and the shell use it: the
// assembled editor, saving and reopening with the screens, home screen and
// dock kept, and the traffic from and to the menu editor and wallpaper page.

#include "FenzicFormerFiles.h"
#include "Fenzic_DragWidget.h"
#include "Fenzic_DropIcon.h"
#include "Fenzic_DropWidget.h"
#include "Fenzic_LayoutConfigWidget.h"
#include "Fenzic_LayoutSetting.h"
#include "Fenzic_PanelWidget.h"
#include "Fenzic_ScreenLayout.h"
#include "Fenzic_ScrollWidget.h"
#include "LayoutDragPayload.h"
#include "PaletteIcon.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using Fenzic::Fenzic_LayoutSetting;

namespace {

QString catalogueFixture()
{
    return QStringLiteral(VC_SOURCE_DIR "/tests/products/common/layout/testdata/layout_menuAll.xml");
}

// A page as WidgetFenzic builds it, with its widget created.
std::unique_ptr<Fenzic_LayoutSetting> newPage()
{
    auto page = std::make_unique<Fenzic_LayoutSetting>(QStringLiteral("./tmp/layout_config.xml"),
                                                       QStringLiteral("Layout Setting"));
    page->widget();
    page->screenLayout->dropWidget->readCatalogue(catalogueFixture());
    page->screenLayout->dragWidget->reloadCatalogue(catalogueFixture());
    return page;
}

Fenzic_DropWidget* grid(const Fenzic_LayoutSetting& page)
{
    return page.screenLayout->dropWidget;
}

Fenzic_DragWidget* palette(const Fenzic_LayoutSetting& page)
{
    return page.screenLayout->dragWidget;
}

Fenzic_ScrollWidget* pageList(const Fenzic_LayoutSetting& page)
{
    return page.screenLayout->scrollWidget;
}

bool dropOn(const Fenzic_LayoutSetting& page, const QString& name, const QPoint& pos, const QPixmap& picture)
{
    LayoutDragPayload p;
    p.pixmap = picture;
    p.displayText = name;
    p.matchText = name;
    const std::unique_ptr<QMimeData> mime(p.toMimeData());
    return grid(page)->handleDrop(mime.get(), pos, nullptr, Qt::CopyAction).accepted;
}

bool dropApp(const Fenzic_LayoutSetting& page, const QString& name, const QPoint& pos)
{
    return dropOn(page, name, pos,
                  QPixmap(QStringLiteral(":/menuicon/Fenzic_") + name + QStringLiteral(".png")));
}

void pressThumbnail(const Fenzic_LayoutSetting& page, int thumbnail)
{
    QTest::mousePress(pageList(page)->screenLabel(thumbnail), Qt::LeftButton);
}

QStringList paletteNames(const Fenzic_LayoutSetting& page)
{
    QStringList names;
    for (PaletteIcon* entry : palette(page)->iconList())
        names << entry->matchText();
    return names;
}

int catalogueCount(const Fenzic_LayoutSetting& page, const QString& name)
{
    int n = 0;
    for (const auto& r : grid(page)->catalogue().records())
        n += r.name == name ? 1 : 0;
    return n;
}

int iconCount(const Fenzic_LayoutSetting& page, const QString& name)
{
    int n = 0;
    for (HomeScreenIcon* icon : grid(page)->icons())
        n += icon->matchText() == name ? 1 : 0;
    return n;
}

// A menu.xml in the working tree holding these imported applications (one in a folder).
void writeMenu(const QStringList& imported)
{
    QFile f(QStringLiteral("tmp/menu.xml"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QByteArray xml =
        "<?xml version=\"1.0\"?>\n<menu version=\"4\">\n<item func-name=\"Settings\"/>\n<submenu>\n";
    for (const QString& name : imported)
        xml += "<thirdApp func-name=\"" + name.toUtf8() + ".apk\" display-name=\"" + name.toUtf8() + "\"/>\n";
    xml += "</submenu>\n</menu>\n";
    f.write(xml);
}


} // namespace

class TestFenzicLayoutSetting : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedPrompt> m_prompt;

private slots:
    void init()
    {
        m_prompt = std::make_unique<ScriptedPrompt>();
        QDir(QStringLiteral("tmp")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("tmp")));
    }
    void cleanup() { m_prompt.reset(); }

    void assembledEditor()
    {
        const auto page = newPage();
        QVERIFY(page->settingWidget);
        QCOMPARE(page->widget(), page->settingWidget.data());
        Fenzic_ScreenLayout* layout = page->screenLayout;
        QCOMPARE(layout->parentWidget(), page->settingWidget.data());
        QCOMPARE(layout->minimumSize(), QSize(800, 480));
        QCOMPARE(layout->maximumSize(), QSize(800, 480));
        QCOMPARE(layout->panelWidget->geometry(), QRect(59, 15, 542, 24));
        QCOMPARE(layout->dropWidget->geometry(), QRect(59, 39, 542, 294));
        QCOMPARE(layout->dragWidget->geometry(), QRect(59, 333, 542, 92));
        QCOMPARE(layout->scrollWidget->geometry(), QRect(601, 15, 141, 410));
        QCOMPARE(layout->layoutConfigWidget->geometry(), QRect(59, 425, 550, 60));
        QVERIFY(!page->demoWidget());
        QVERIFY(page->isSaved());
    }

    void pageListLeadsTheGrid()
    {
        const auto page = newPage();
        QSignalSpy count(page.get(), &Fenzic_LayoutSetting::screenCountConfig);
        QSignalSpy home(page.get(), &Fenzic_LayoutSetting::homeScreenConfig);
        pressThumbnail(*page, 4); // the add entry
        QCOMPARE(grid(*page)->screenCount(), 5);
        QCOMPARE(grid(*page)->currentScreen(), 5);
        QCOMPARE(count.takeFirst().at(0).toInt(), 5);
        pressThumbnail(*page, 2);
        QCOMPARE(grid(*page)->currentScreen(), 3);
        pageList(*page)->markHomeButton()->click();
        QCOMPARE(grid(*page)->homeScreen(), 3);
        QCOMPARE(home.takeFirst().at(0).toInt(), 3);
        // The bench bar switches the palette.
        page->screenLayout->panelWidget->addWidgetButton()->click();
        QVERIFY(palette(*page)->appletsShown());
    }

    void softKeyTypeFromThePanelAndTheWidgetPage()
    {
        const auto page = newPage();
        page->screenLayout->layoutConfigWidget->softKeyTypeComboBox()->setCurrentIndex(2);
        QCOMPARE(grid(*page)->menuType(), 2);
        for (int i = 0; i < 4; ++i)
            QVERIFY(grid(*page)->dockSlotLabel(i)->isHidden());
        QVERIFY(grid(*page)->homeLabel()->isHidden());
        QVERIFY(!page->isSaved());
        page->screenLayout->layoutConfigWidget->softKeyTypeComboBox()->setCurrentIndex(0);
        QVERIFY(!grid(*page)->homeLabel()->isHidden());
        emit page->signalMenuType(1);
        QCOMPARE(grid(*page)->menuType(), 1);
    }

    void savedState()
    {
        const auto page = newPage();
        QVERIFY(page->saveResult());
        QVERIFY(page->isSaved());
        QVERIFY(dropApp(*page, QStringLiteral("Gallery"), QPoint(16, 2)));
        QVERIFY(!page->isSaved());
        QVERIFY(page->saveResult());
        QVERIFY(page->isSaved());
        // "HomePage" on the screen already home moves nothing but is an edit.
        pressThumbnail(*page, 1);
        pageList(*page)->markHomeButton()->click();
        QVERIFY(!page->isSaved());
        page->setFormerValues();
        QVERIFY(!page->isSaved());
        QVERIFY(page->saveResult());
        QVERIFY(page->isSaved());
    }

    void failedSaveLeavesThePageUnsaved()
    {
        const auto page = newPage();
        QVERIFY(dropApp(*page, QStringLiteral("Gallery"), QPoint(16, 2)));
        pageList(*page)->markHomeButton()->click();
        QVERIFY(QDir(QStringLiteral("tmp")).removeRecursively());
        QVERIFY(!page->saveResult());
        QVERIFY(!page->isSaved());
        QVERIFY(!grid(*page)->isSaved());
        QVERIFY(!pageList(*page)->isSaved());
    }

    void undoPutsBackTheFile()
    {
        const auto page = newPage();
        QVERIFY(dropApp(*page, QStringLiteral("Gallery"), QPoint(16, 2)));
        QVERIFY(page->saveResult());
        QVERIFY(dropApp(*page, QStringLiteral("Email"), QPoint(196, 2)));
        page->setFormerValues();
        QCOMPARE(grid(*page)->icons().size(), 1);
        QCOMPARE(grid(*page)->icons().first()->matchText(), QStringLiteral("Gallery"));
        QCOMPARE(page->filePath, QStringLiteral("./tmp/layout_config.xml"));
        QVERIFY(page->isSaved());
    }

    void openingReadsTheLayoutFileWhateverThePackageNames()
    {
        {
            const auto first = newPage();
            QVERIFY(dropApp(*first, QStringLiteral("Clock"), QPoint(106, 63)));
            QVERIFY(first->saveResult());
        }
        QFile other(QStringLiteral("tmp/other_layout.xml"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("<favorites/>");
        other.close();
        Fenzic_layoutConfigFile = QStringLiteral("other_layout.xml");
        const auto page = newPage();
        QSignalSpy applet(page.get(), &Fenzic_LayoutSetting::appletChanged);
        page->readFormerConfigFile();
        QCOMPARE(page->filePath, QStringLiteral("./tmp/layout_config.xml"));
        QVERIFY(Fenzic_layoutConfigFile.isEmpty());
        QCOMPARE(iconCount(*page, QStringLiteral("Clock")), 1);
        // The menu hears of every entry read, so that it checks it.
        QCOMPARE(applet.size(), 1);
        QCOMPARE(applet.first().at(0).toString(), QStringLiteral("Clock"));
        QCOMPARE(applet.first().at(1).toBool(), true);
    }

    void importedApplicationsFollowTheMenu()
    {
        const auto page = newPage();
        const int records = grid(*page)->catalogue().size();
        page->addThirdPartyAppFinished(QStringLiteral("Tetris"), QStringLiteral("org.tetris"),
                                       QStringLiteral("org.tetris.Main"), QSize(1, 1));
        QCOMPARE(paletteNames(*page).last(), QStringLiteral("Tetris"));
        QCOMPARE(catalogueCount(*page, QStringLiteral("Tetris")), 1);
        const QPixmap picture(QStringLiteral(":/menuicon/Fenzic_ThirdApp.png"));
        QVERIFY(dropOn(*page, QStringLiteral("Tetris"), QPoint(16, 2), picture));
        pressThumbnail(*page, 2);
        QVERIFY(dropOn(*page, QStringLiteral("Tetris"), QPoint(16, 2), picture));
        QVERIFY(page->saveResult());
        page->delThirdPartyAppFinished(QStringLiteral("Tetris"), QStringLiteral("org.tetris"),
                                       QStringLiteral("org.tetris.Main"));
        QVERIFY(!paletteNames(*page).contains(QStringLiteral("Tetris")));
        QCOMPARE(grid(*page)->catalogue().size(), records);
        QCOMPARE(iconCount(*page, QStringLiteral("Tetris")), 0);
    }

    void menuRereadDoesNotPileUpEntries()
    {
        const auto page = newPage();
        const int entries = palette(*page)->iconList().size();
        const int records = grid(*page)->catalogue().size();
        for (int reread = 0; reread < 3; ++reread) {
            page->addThirdPartyAppFinished(QStringLiteral("Tetris"), QStringLiteral("org.tetris"),
                                           QStringLiteral("org.tetris.Main"), QSize(1, 1));
        }
        QCOMPARE(palette(*page)->iconList().size(), entries + 1);
        QCOMPARE(grid(*page)->catalogue().size(), records + 1);
    }

    void openingAnotherPackageDropsThePreviousImports()
    {
        const auto page = newPage();
        // Package A: its menu holds Tetris, announced when the menu page read it.
        writeMenu({QStringLiteral("Tetris")});
        page->addThirdPartyAppFinished(QStringLiteral("Tetris"), QStringLiteral("org.tetris"),
                                       QStringLiteral("org.tetris.Main"), QSize(1, 1));
        page->readFormerConfigFile();
        QCOMPARE(paletteNames(*page).count(QStringLiteral("Tetris")), 1);
        QVERIFY(dropOn(*page, QStringLiteral("Tetris"), QPoint(16, 2),
                       QPixmap(QStringLiteral(":/menuicon/Fenzic_ThirdApp.png"))));
        // Imported in this session, never saved.
        page->addThirdPartyAppFinished(QStringLiteral("Snake"), QStringLiteral("org.snake"),
                                       QStringLiteral("org.snake.Main"), QSize(1, 1));
        // Package B: the menu (read first) holds and announces only Chess.
        writeMenu({QStringLiteral("Chess")});
        page->addThirdPartyAppFinished(QStringLiteral("Chess"), QStringLiteral("org.chess"),
                                       QStringLiteral("org.chess.Main"), QSize(1, 1));
        page->readFormerConfigFile();
        for (const char* gone : {"Tetris", "Snake"}) {
            QVERIFY(!paletteNames(*page).contains(QLatin1String(gone)));
            QCOMPARE(catalogueCount(*page, QLatin1String(gone)), 0);
        }
        QCOMPARE(iconCount(*page, QStringLiteral("Tetris")), 0);
        QCOMPARE(paletteNames(*page).count(QStringLiteral("Chess")), 1);
        QCOMPARE(catalogueCount(*page, QStringLiteral("Chess")), 1);
        // Undo of the layout page alone keeps what the menu holds; built-in
        // applications are never dropped.
        page->setFormerValues();
        QCOMPARE(paletteNames(*page).count(QStringLiteral("Chess")), 1);
        QVERIFY(paletteNames(*page).contains(QStringLiteral("Gallery")));
    }

    void menuCheckMarks()
    {
        const auto page = newPage();
        QVERIFY(dropApp(*page, QStringLiteral("Clock"), QPoint(16, 2)));
        pressThumbnail(*page, 1);
        QVERIFY(dropApp(*page, QStringLiteral("Clock"), QPoint(16, 2)));
        QVERIFY(page->saveResult());
        auto clockEntry = [&] {
            for (PaletteIcon* entry : palette(*page)->iconList()) {
                if (entry->matchText() == QLatin1String("Clock"))
                    return entry;
            }
            return static_cast<PaletteIcon*>(nullptr);
        };
        emit page->menuIconCheckStateChanged(QStringLiteral("Clock"), false);
        QVERIFY(!clockEntry()->isChecked());
        QCOMPARE(iconCount(*page, QStringLiteral("Clock")), 0);
        emit page->menuIconCheckStateChanged(QStringLiteral("Clock"), true);
        QVERIFY(clockEntry()->isChecked());
        QCOMPARE(iconCount(*page, QStringLiteral("Clock")), 0);
    }

    void dropsTellTheMenu()
    {
        const auto page = newPage();
        QSignalSpy applet(page.get(), &Fenzic_LayoutSetting::appletChanged);
        QVERIFY(dropApp(*page, QStringLiteral("Gallery"), QPoint(16, 2)));
        QCOMPARE(applet.size(), 1);
        QCOMPARE(applet.first().at(0).toString(), QStringLiteral("Gallery"));
    }

    void screensAndHomeSurviveSaveAndOpen()
    {
        {
            const auto page = newPage();
            pressThumbnail(*page, 4); // screen 5, shown
            QVERIFY(dropApp(*page, QStringLiteral("Email"), QPoint(196, 63)));
            pressThumbnail(*page, 3);
            pageList(*page)->markHomeButton()->click(); // home 4
            // A dock drop is never accepted as a drag; the slot takes the name.
            dropOn(*page, QStringLiteral("Music"), QPoint(200, 260),
                   QPixmap(QStringLiteral(":/menuicon/Fenzic_Music.png")));
            QCOMPARE(grid(*page)->dockSlotName(1), QStringLiteral("Music"));
            QVERIFY(page->saveResult());
            QVERIFY(page->isSaved());
        }
        QVERIFY(readFile(QStringLiteral("tmp/desktop_config.xml")).contains("<desktop-num>5</desktop-num>"));
        QVERIFY(readFile(QStringLiteral("tmp/desktop_config.xml")).contains("<home-index>3</home-index>"));

        const auto page = newPage();
        QSignalSpy count(page.get(), &Fenzic_LayoutSetting::screenCountConfig);
        QSignalSpy home(page.get(), &Fenzic_LayoutSetting::homeScreenConfig);
        page->readFormerConfigFile();
        QCOMPARE(grid(*page)->screenCount(), 5);
        QCOMPARE(grid(*page)->homeScreen(), 4);
        QCOMPARE(pageList(*page)->screenCount(), 5);
        QCOMPARE(pageList(*page)->homeScreen(), 4);
        QCOMPARE(count.last().at(0).toInt(), 5);
        QCOMPARE(home.last().at(0).toInt(), 4);
        QCOMPARE(grid(*page)->dockSlotName(1), QStringLiteral("Music"));
        QCOMPARE(grid(*page)->icons().first()->screen(), 4);
        QVERIFY(page->isSaved());

        // Deleting a screen before the home screen: both sides keep the same home screen.
        pressThumbnail(*page, 1);
        pageList(*page)->removePageButton()->click();
        QCOMPARE(grid(*page)->homeScreen(), 3);
        QCOMPARE(pageList(*page)->homeScreen(), 3);
        QCOMPARE(home.last().at(0).toInt(), 3);
        QCOMPARE(grid(*page)->icons().first()->screen(), 3);
        QVERIFY(page->saveResult());
        QVERIFY(readFile(QStringLiteral("tmp/desktop_config.xml")).contains("<desktop-num>4</desktop-num>"));
        QVERIFY(readFile(QStringLiteral("tmp/desktop_config.xml")).contains("<home-index>2</home-index>"));
    }

    void fixedAccountAppletDoesNotRaiseTheCount()
    {
        {
            const auto page = newPage();
            QVERIFY(dropOn(*page, QStringLiteral("Account(Fixed) applet"), QPoint(300, 100),
                           QPixmap(QStringLiteral(":/menuicon/Fenzic_Account(Fixed)_applet_drag.png"))));
            QVERIFY(page->saveResult());
        }
        for (int cycle = 0; cycle < 2; ++cycle) {
            const auto page = newPage();
            page->readFormerConfigFile();
            QCOMPARE(grid(*page)->screenCount(), 4);
            QCOMPARE(pageList(*page)->screenCount(), 4);
            QCOMPARE(iconCount(*page, QStringLiteral("Account(Fixed) applet")), 4);
            QVERIFY(page->saveResult());
        }
        QVERIFY(readFile(QStringLiteral("tmp/desktop_config.xml")).contains("<desktop-num>4</desktop-num>"));
    }

    void packageWrittenInTheLauncherForm()
    {
        const auto page = newPage();
        QVERIFY(page->saveResult());
        QCOMPARE(readFile(QStringLiteral("tmp/layout_config.xml")),
                 readFile(QStringLiteral(":/Fenzic_launcher_default.xml")));
    }
};

VC_TEST_MAIN(TestFenzicLayoutSetting)
#include "tst_FenzicLayoutSetting.moc"
