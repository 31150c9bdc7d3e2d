// The Fenzic home-screen grid editor: screens, dock, drops and placement
// driven through the drop handler, the fixed account applet, and the
// favorites and desktop_config.xml files as the editor reads and writes them.

#include "Fenzic_DragIcon.h"
#include "Fenzic_DropIcon.h"
#include "Fenzic_DropWidget.h"
#include "LayoutDragPayload.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>

#include <memory>

namespace {

QString catalogueFixture()
{
    return QStringLiteral(VC_SOURCE_DIR "/tests/products/common/layout/testdata/layout_menuAll.xml");
}

// What the palette would drag for a catalogue name.
QPixmap dragPicture(const QString& name)
{
    if (!name.contains(QLatin1String("applet")))
        return QPixmap(QStringLiteral(":/menuicon/Fenzic_") + name + QStringLiteral(".png"));
    QString file = name;
    file.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QPixmap(QStringLiteral(":/menuicon/Fenzic_") + file + QStringLiteral("_drag.png"));
}

std::unique_ptr<QMimeData> payloadOf(const QString& name, const QPoint& hotSpot = QPoint(),
                                     const QPixmap& picture = QPixmap())
{
    LayoutDragPayload p;
    p.pixmap = picture.isNull() ? dragPicture(name) : picture;
    p.hotSpot = hotSpot;
    p.bottomRightOffset = hotSpot - p.pixmap.rect().bottomRight();
    p.displayText = name;
    p.matchText = name;
    return std::unique_ptr<QMimeData>(p.toMimeData());
}

std::unique_ptr<Fenzic_DropWidget> newGrid()
{
    auto grid = std::make_unique<Fenzic_DropWidget>(nullptr);
    grid->readCatalogue(catalogueFixture());
    return grid;
}

HomeScreenGrid::DropResult drop(Fenzic_DropWidget& grid, const QString& name, const QPoint& pos,
                                QObject* source = nullptr, const QPoint& hotSpot = QPoint())
{
    const auto mime = payloadOf(name, hotSpot);
    return grid.handleDrop(mime.get(), pos, source, Qt::CopyAction);
}

QList<HomeScreenIcon*> iconsNamed(const Fenzic_DropWidget& grid, const QString& name)
{
    QList<HomeScreenIcon*> result;
    for (HomeScreenIcon* icon : grid.icons()) {
        if (icon->matchText() == name)
            result.append(icon);
    }
    return result;
}

QImage labelImage(QLabel* label)
{
    return label->pixmap(Qt::ReturnByValue).toImage();
}

QImage dockImage(const QString& resource)
{
    return QPixmap(resource).scaled(34, 34, Qt::IgnoreAspectRatio, Qt::FastTransformation).toImage();
}



const QStringList kDefaultDock{"Phone", "Voice Mail", "Call History", "Contacts"};

} // namespace

class TestFenzicDropLayout : public QObject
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

    void newEditor()
    {
        const auto grid = newGrid();
        QCOMPARE(grid->size(), QSize(542, 294));
        QCOMPARE(grid->screenCount(), 4);
        QCOMPARE(grid->currentScreen(), 1);
        QCOMPARE(grid->homeScreen(), 2);
        QVERIFY(grid->isSaved());
        QVERIFY(grid->icons().isEmpty());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(grid->dockSlotName(i), kDefaultDock.at(i));
        // The home button stands between the second and the third slot.
        QVERIFY(grid->dockSlotLabel(1)->x() < grid->homeLabel()->x());
        QVERIFY(grid->homeLabel()->x() < grid->dockSlotLabel(2)->x());
        QCOMPARE(grid->dockSlotLabel(0)->geometry(), QRect(114, 253, 34, 34));
        QCOMPARE(grid->navigationBar()->geometry(), QRect(0, 246, 542, 48));
        QCOMPARE(grid->dockSlotLabel(3)->toolTip(), QStringLiteral("Right-click restore default"));
        QVERIFY(grid->homeLabel()->toolTip().isEmpty());
        QCOMPARE(grid->cellPoints().size(), 24);
        QCOMPARE(grid->cellPoints().first(), QPoint(16, 2));
        QCOMPARE(grid->cellPoints().at(4), QPoint(106, 2));
        QCOMPARE(grid->cellPoints().last(), QPoint(466, 185));
        QCOMPARE(grid->cellColumnText(466), QStringLiteral("5"));
        QCOMPARE(grid->cellRowText(185), QStringLiteral("3"));
        QCOMPARE(grid->spanXText(91), QStringLiteral("2"));
        QCOMPARE(grid->spanYText(245), QStringLiteral("1"));
    }

    void placedIconShapes()
    {
        Fenzic_DropIcon app(QStringLiteral("Settings"), QStringLiteral("Settings"),
                            QStringLiteral("favorite"), dragPicture(QStringLiteral("Settings")), nullptr);
        QCOMPARE(app.size(), QSize(75, 60));
        QCOMPARE(app.iconLabel()->geometry(), QRect(17, 0, 40, 40));
        QCOMPARE(app.textLabel()->geometry(), QRect(0, 40, 75, 20));
        QCOMPARE(app.toolTip(), QStringLiteral("Right click to delete"));
        Fenzic_DropIcon applet(QStringLiteral("DigitalClock applet"), QStringLiteral("DigitalClock"),
                               QStringLiteral("appwidget"),
                               dragPicture(QStringLiteral("DigitalClock applet")), nullptr);
        QCOMPARE(applet.size(), QSize(250, 110));
        QVERIFY(!applet.textLabel());
        applet.setDisplayText(QStringLiteral("Other"));
        QCOMPARE(applet.displayText(), QStringLiteral("Other"));
        // Only the lower-case word makes an applet.
        Fenzic_DropIcon capital(QStringLiteral("Big Applet"), QString(), QStringLiteral("favorite"),
                                QPixmap(200, 100), nullptr);
        QCOMPARE(capital.size(), QSize(75, 60));
    }

    void rightPressDeletesAfterTelling()
    {
        const auto grid = newGrid();
        QVERIFY(drop(*grid, QStringLiteral("Gallery"), QPoint(196, 63)).accepted);
        grid->writeFavorites(QStringLiteral("tmp/layout_config.xml"));
        QVERIFY(grid->isSaved());
        HomeScreenIcon* icon = grid->icons().first();
        QString seen;
        connect(icon, &HomeScreenIcon::clicked, this, [&](HomeScreenIcon* i, bool left) {
            if (!left)
                seen = i->matchText();
        });
        QTest::mousePress(icon, Qt::RightButton);
        QCOMPARE(seen, QStringLiteral("Gallery"));
        QVERIFY(grid->icons().isEmpty());
        QVERIFY(!grid->isSaved());
        QPointer<HomeScreenIcon> gone(icon);
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
    }

    void refusedDragBringsTheIconBack()
    {
        const auto grid = newGrid();
        QVERIFY(drop(*grid, QStringLiteral("Gallery"), QPoint(196, 63)).accepted);
        HomeScreenIcon* icon = grid->icons().first();
        QTest::mousePress(icon, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // Less than the start distance, or without the left button: no drag.
        const int distance = QApplication::startDragDistance();
        QMouseEvent near(QEvent::MouseMove, QPointF(5 + distance - 1, 5), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(icon, &near);
        QMouseEvent right(QEvent::MouseMove, QPointF(40, 40), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(icon, &right);
        QVERIFY(!icon->isHidden());
        // Here nothing takes the drop: the icon shows itself again, not moved.
        QMouseEvent far(QEvent::MouseMove, QPointF(5 + distance, 5), Qt::NoButton, Qt::LeftButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(icon, &far);
        QVERIFY(!icon->isHidden());
        QVERIFY(!icon->isMoved());
        QCOMPARE(grid->icons().size(), 1);
    }

    void dockRestore_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("restored");
        QTest::newRow("right edge of the zone") << int(Qt::RightButton) << QPoint(148, 247) << true;
        QTest::newRow("left edge of the zone") << int(Qt::RightButton) << QPoint(114, 290) << true;
        QTest::newRow("one past the zone") << int(Qt::RightButton) << QPoint(149, 247) << false;
        QTest::newRow("above the dock band") << int(Qt::RightButton) << QPoint(148, 246) << false;
        QTest::newRow("left button") << int(Qt::LeftButton) << QPoint(130, 260) << false;
    }
    void dockRestore()
    {
        QFETCH(int, button);
        QFETCH(QPoint, pos);
        QFETCH(bool, restored);
        const auto grid = newGrid();
        drop(*grid, QStringLiteral("Music"), QPoint(120, 260));
        QCOMPARE(grid->dockSlotName(0), QStringLiteral("Music"));
        grid->writeFavorites(QStringLiteral("tmp/layout_config.xml"));
        QTest::mousePress(grid.get(), Qt::MouseButton(button), Qt::NoModifier, pos);
        QCOMPARE(grid->dockSlotName(0), restored ? QStringLiteral("Phone") : QStringLiteral("Music"));
        QCOMPARE(labelImage(grid->dockSlotLabel(0)),
                 dockImage(restored ? QStringLiteral(":/icon/call.png")
                                    : QStringLiteral(":/menuicon/Fenzic_Music.png")));
        // A restore changes what the dock writes.
        QCOMPARE(grid->isSaved(), !restored);
        // Restoring a slot that already holds its default is no edit.
        QVERIFY(grid->writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        grid->handlePress(Qt::RightButton, QPoint(130, 260));
        grid->handlePress(Qt::RightButton, QPoint(200, 260));
        QCOMPARE(grid->isSaved(), restored);
    }

    void dragFeedbackOnTheDockBand_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("editPicture");
        QTest::newRow("246") << 246 << false;
        QTest::newRow("247") << 247 << true;
        QTest::newRow("289") << 289 << true;
        QTest::newRow("290") << 290 << false;
    }
    void dragFeedbackOnTheDockBand()
    {
        QFETCH(int, y);
        QFETCH(bool, editPicture);
        const auto grid = newGrid();
        const auto mime = payloadOf(QStringLiteral("Gallery"));
        const auto result = grid->handleDragMove(mime.get(), QPoint(200, y), nullptr, Qt::CopyAction);
        QVERIFY(result.accepted);
        QCOMPARE(result.action, Qt::CopyAction);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(labelImage(grid->dockSlotLabel(i)),
                     editPicture ? dockImage(QStringLiteral(":/icon/custom_edit.png"))
                                 : dockImage(fenzicPicture(i)));
        }
        // Without the payload format the drag is not taken, but the feedback still shows.
        QMimeData other;
        other.setText(QStringLiteral("x"));
        QVERIFY(!grid->handleDragMove(&other, QPoint(200, y), nullptr, Qt::CopyAction).accepted);
    }

    void screensAddedAndLimited()
    {
        const auto grid = newGrid();
        QSignalSpy count(grid.get(), &Fenzic_DropWidget::screenCountChanged);
        grid->addNewScreen();
        QCOMPARE(grid->screenCount(), 5);
        QCOMPARE(grid->currentScreen(), 5);
        QCOMPARE(count.takeFirst().at(0).toInt(), 5);
        for (int i = 0; i < 4; ++i)
            grid->addNewScreen();
        QCOMPARE(grid->screenCount(), 9);
        count.clear();
        grid->addNewScreen();
        QCOMPARE(grid->screenCount(), 9);
        QVERIFY(count.isEmpty());
    }

    void screenRemovalRenumbers()
    {
        const auto grid = newGrid();
        grid->removeExistScreen(4); // three screens
        for (int screen = 1; screen <= 3; ++screen) {
            grid->singleScreenSelected(screen);
            drop(*grid, QStringLiteral("Clock"), QPoint(16, 2));
        }
        QSignalSpy count(grid.get(), &Fenzic_DropWidget::screenCountChanged);
        QSignalSpy home(grid.get(), &Fenzic_DropWidget::homeScreenChanged);
        grid->removeExistScreen(2);
        QList<int> screens;
        for (HomeScreenIcon* icon : grid->icons())
            screens << icon->screen();
        QCOMPARE(screens, (QList<int>{0, 1}));
        QCOMPARE(grid->currentScreen(), 2);
        QCOMPARE(grid->screenCount(), 2);
        QCOMPARE(count.takeFirst().at(0).toInt(), 2);
        // The home screen (2) was the one removed: the mark goes to screen 1, as the page list shows it.
        QCOMPARE(grid->homeScreen(), 1);
        QCOMPARE(home.takeFirst().at(0).toInt(), 1);
        // A removal past the last screen does nothing.
        grid->removeExistScreen(5);
        QCOMPARE(grid->screenCount(), 2);
    }

    void homeScreenFollowsRemovals_data()
    {
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("newHome");
        QTest::addColumn<bool>("signalled");
        QTest::newRow("earlier screen removed") << 3 << 1 << 2 << true;
        QTest::newRow("home removed") << 3 << 3 << 1 << true;
        QTest::newRow("later screen removed") << 2 << 4 << 2 << false;
        QTest::newRow("last screen was home") << 4 << 4 << 1 << true;
    }
    void homeScreenFollowsRemovals()
    {
        QFETCH(int, home);
        QFETCH(int, removed);
        const auto grid = newGrid();
        grid->configHomeScreen(home);
        QSignalSpy spy(grid.get(), &Fenzic_DropWidget::homeScreenChanged);
        grid->removeExistScreen(removed);
        QTEST(grid->homeScreen(), "newHome");
        QTEST(!spy.isEmpty(), "signalled");
        QVERIFY(grid->homeScreen() <= grid->screenCount());
    }

    void homeScreenStaysAmongTheScreens()
    {
        const auto grid = newGrid();
        QSignalSpy spy(grid.get(), &Fenzic_DropWidget::homeScreenChanged);
        grid->configHomeScreen(12);
        QCOMPARE(grid->homeScreen(), 4);
        QCOMPARE(spy.takeFirst().at(0).toInt(), 4);
        grid->configHomeScreen(0);
        QCOMPARE(grid->homeScreen(), 1);
    }

    void softKeyTypeShowsTheDock()
    {
        const auto grid = newGrid();
        grid->slotMenuType(1);
        for (int i = 0; i < 4; ++i)
            QVERIFY(grid->dockSlotLabel(i)->isHidden());
        QVERIFY(!grid->homeLabel()->isHidden());
        QCOMPARE(labelImage(grid->homeLabel()), dockImage(QStringLiteral(":/icon/call.png")));
        grid->slotMenuType(2);
        QVERIFY(grid->homeLabel()->isHidden());
        grid->slotMenuType(0);
        for (int i = 0; i < 4; ++i)
            QVERIFY(!grid->dockSlotLabel(i)->isHidden());
        QCOMPARE(labelImage(grid->homeLabel()), dockImage(QStringLiteral(":/icon/home.png")));
    }

    void softKeyChangesAreUnsavedEdits()
    {
        const auto grid = newGrid();
        QVERIFY(grid->writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        grid->slotMenuType(0);
        grid->slotChangeLayout(false);
        QVERIFY(grid->isSaved());
        grid->slotMenuType(2);
        QVERIFY(!grid->isSaved());
        QVERIFY(grid->writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        grid->slotChangeLayout(true);
        QVERIFY(!grid->isSaved());
    }

    void placement_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QPoint>("hotSpot");
        QTest::addColumn<QStringList>("before"); // dropped first, each at (16,2)
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QPoint>("cell");
        QTest::newRow("exact cell") << "Gallery" << QPoint(196, 63) << QPoint() << QStringList() << true
                                    << QPoint(196, 63);
        QTest::newRow("hot spot moves the top-left")
            << "Gallery" << QPoint(220, 90) << QPoint(24, 27) << QStringList() << true << QPoint(196, 63);
        QTest::newRow("snaps to nearest")
            << "Gallery" << QPoint(205, 80) << QPoint() << QStringList() << true << QPoint(196, 63);
        QTest::newRow("tie goes to later cell")
            << "Gallery" << QPoint(61, 2) << QPoint() << QStringList() << true << QPoint(106, 2);
        QTest::newRow("y 245 is the screen area")
            << "Gallery" << QPoint(466, 245) << QPoint() << QStringList() << true << QPoint(466, 185);
        QTest::newRow("the same application again")
            << "Gallery" << QPoint(16, 2) << QPoint() << QStringList{"Gallery"} << true << QPoint(16, 63);
        QTest::newRow("applet skips a covered origin") << "Bookmarks(2X2) applet" << QPoint(16, 2) << QPoint()
                                                       << QStringList{"Clock"} << true << QPoint(16, 63);
        QTest::newRow("whole-screen applet with one icon there")
            << "PhoneWidget applet" << QPoint(16, 2) << QPoint() << QStringList{"Clock"} << false << QPoint();
        QTest::newRow("full screen") << "Gallery" << QPoint(200, 100) << QPoint()
                                     << QStringList{"PhoneWidget applet"} << false << QPoint();
    }
    void placement()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, pos);
        QFETCH(QPoint, hotSpot);
        QFETCH(QStringList, before);
        QFETCH(bool, placed);
        const auto grid = newGrid();
        for (const QString& first : before)
            QVERIFY(drop(*grid, first, QPoint(16, 2)).accepted);
        QVERIFY(grid->writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        m_prompt->clear();
        QSignalSpy applet(grid.get(), &Fenzic_DropWidget::appletChanged);
        const int iconsBefore = grid->icons().size();

        const auto result = drop(*grid, name, pos, nullptr, hotSpot);
        QCOMPARE(result.accepted, placed);
        QCOMPARE(applet.size(), 1);
        QCOMPARE(applet.first().at(0).toString(), name);
        QCOMPARE(applet.first().at(1).toBool(), true);
        QVERIFY(!grid->isSaved());
        if (placed) {
            QCOMPARE(result.action, Qt::CopyAction);
            QCOMPARE(grid->icons().size(), iconsBefore + 1);
            HomeScreenIcon* icon = grid->icons().last();
            QTEST(icon->position(), "cell");
            QTEST(icon->pos(), "cell");
            QCOMPARE(icon->screen(), 0);
            QVERIFY(!icon->isHidden());
            QVERIFY(m_prompt->shown.isEmpty());
        } else {
            QCOMPARE(grid->icons().size(), iconsBefore);
            QCOMPARE(m_prompt->shown.size(), 1);
            QCOMPARE(m_prompt->shown.first().kind, QStringLiteral("warning"));
            QCOMPARE(m_prompt->shown.first().title, QStringLiteral("Desktop"));
            QCOMPARE(m_prompt->shown.first().text, QStringLiteral("No more room on this Home screen."));
        }
    }

    void dockSlotByDropX_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("slot");
        QTest::newRow("166") << 166 << 0;
        QTest::newRow("167") << 167 << 1;
        QTest::newRow("271") << 271 << 1;
        QTest::newRow("272") << 272 << 2;
        QTest::newRow("376") << 376 << 2;
        QTest::newRow("377") << 377 << 3;
    }
    void dockSlotByDropX()
    {
        QFETCH(int, x);
        QFETCH(int, slot);
        const auto grid = newGrid();
        QSignalSpy applet(grid.get(), &Fenzic_DropWidget::appletChanged);
        const auto result = drop(*grid, QStringLiteral("Music"), QPoint(x, 246));
        QVERIFY(!result.accepted);
        QCOMPARE(applet.size(), 1);
        QCOMPARE(grid->dockSlotName(slot), QStringLiteral("Music"));
        QCOMPARE(grid->dockSlotPixmap(slot).size(), QSize(72, 72));
        QCOMPARE(labelImage(grid->dockSlotLabel(slot)),
                 dockImage(QStringLiteral(":/menuicon/Fenzic_Music.png")));
        QVERIFY(grid->icons().isEmpty());
        QVERIFY(!grid->isSaved());
    }

    void dockRefusesARepeat()
    {
        const auto grid = newGrid();
        QSignalSpy applet(grid.get(), &Fenzic_DropWidget::appletChanged);
        const auto result = drop(*grid, QStringLiteral("Contacts"), QPoint(120, 270));
        QVERIFY(!result.accepted);
        QCOMPARE(applet.size(), 1);
        QCOMPARE(applet.first().at(0).toString(), QStringLiteral("Contacts"));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(grid->dockSlotName(i), kDefaultDock.at(i));
        QCOMPARE(m_prompt->shown.size(), 1);
        QCOMPARE(m_prompt->shown.first().title, QStringLiteral("Custom menu"));
        QCOMPARE(m_prompt->shown.first().text, QString::fromUtf8("Menu items can\xe2\x80\x99t be repeated."));
        QVERIFY(!grid->isSaved());
    }

    void uncheckedEntryAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("placed");
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
        QTest::newRow("Ok") << int(QMessageBox::Ok) << true;
    }
    void uncheckedEntryAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, placed);
        const auto grid = newGrid();
        Fenzic_DragIcon entry(dragPicture(QStringLiteral("Clock")), QStringLiteral("Clock"),
                              QStringLiteral("Clock"), nullptr);
        entry.setChecked(false);
        QSignalSpy applet(grid.get(), &Fenzic_DropWidget::appletChanged);
        m_prompt->answers.enqueue(QMessageBox::StandardButton(answer));
        const auto result = drop(*grid, QStringLiteral("Clock"), QPoint(16, 2), &entry);
        QCOMPARE(m_prompt->shown.size(), 1);
        QCOMPARE(m_prompt->shown.first().kind, QStringLiteral("question"));
        QVERIFY(m_prompt->shown.first().title.isEmpty());
        QCOMPARE(m_prompt->shown.first().text,
                 QStringLiteral("The applet need to be loaded first.Are you sure to load the applet?"));
        QCOMPARE(result.accepted, placed);
        QCOMPARE(applet.size(), placed ? 1 : 0);
        QCOMPARE(grid->icons().size(), placed ? 1 : 0);
        QCOMPARE(grid->isSaved(), !placed);
        QVERIFY(!entry.isChecked()); // the menu checks it, through appletChanged

        // A checked entry never asks.
        m_prompt->clear();
        entry.setChecked(true);
        QVERIFY(drop(*grid, QStringLiteral("Clock"), QPoint(196, 2), &entry).accepted);
        QVERIFY(m_prompt->shown.isEmpty());
    }

    void unknownNameIsRefused()
    {
        // Without a kind the favorites file could not name the entry's element.
        const auto grid = newGrid();
        QSignalSpy applet(grid.get(), &Fenzic_DropWidget::appletChanged);
        QVERIFY(!drop(*grid, QStringLiteral("Nowhere"), QPoint(16, 2)).accepted);
        QVERIFY(applet.isEmpty());
        QVERIFY(grid->icons().isEmpty());
        QVERIFY(grid->isSaved());
        QMimeData other;
        QVERIFY(!grid->handleDrop(&other, QPoint(16, 2), nullptr, Qt::CopyAction).accepted);
    }

    void moveWithinTheScreen()
    {
        const auto grid = newGrid();
        QVERIFY(drop(*grid, QStringLiteral("Bookmarks(2X2) applet"), QPoint(16, 2)).accepted);
        HomeScreenIcon* source = grid->icons().first();
        QCOMPARE(grid->handleDragMove(payloadOf(source->matchText()).get(), QPoint(120, 10), source,
                                      Qt::MoveAction)
                     .action,
                 Qt::MoveAction);
        // The dragged icon hides itself: its cells count as free for its own drop.
        source->hide();
        const auto result = drop(*grid, source->matchText(), QPoint(106, 2), source);
        QVERIFY(result.accepted);
        QCOMPARE(result.action, Qt::MoveAction);
        HomeScreenIcon* moved = grid->icons().last();
        QCOMPARE(moved->position(), QPoint(106, 2));
        QCOMPARE(moved->type(), QStringLiteral("appwidget"));
        // The drag ends as a move: the old icon stays hidden and is not written.
        source->setMoved();
        grid->singleScreenSelected(2);
        grid->singleScreenSelected(1);
        QVERIFY(source->isHidden());
        QVERIFY(grid->writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        QCOMPARE(readFile(QStringLiteral("tmp/layout_config.xml")).count("<appwidget "), 1);
        // The next placement closes it.
        QVERIFY(drop(*grid, QStringLiteral("Clock"), QPoint(466, 185)).accepted);
        QVERIFY(!grid->icons().contains(source));
    }

    void movedLinkKeepsItsKindAndUri()
    {
        QVERIFY(QDir().mkpath(QStringLiteral("config")));
        QVERIFY(QImage(40, 40, QImage::Format_ARGB32).save(QStringLiteral("config/Portal.png")));
        writeFile(QStringLiteral("tmp/layout_config.xml"),
                  "<?xml version=\"1.0\"?>\n<favorites>\n<linkwidget launcher:uri=\"http://portal.example\" "
                  "launcher:title=\"@string/Portal\" launcher:screen=\"0\" launcher:x=\"1\" launcher:y=\"1\" "
                  "launcher:container=\"-100\"/>\n</favorites>\n");
        const auto grid = newGrid();
        QVERIFY(grid->readFavorites(QStringLiteral("tmp/layout_config.xml")));
        HomeScreenIcon* link = grid->icons().first();
        QCOMPARE(link->type(), QStringLiteral("linkwidget"));
        link->hide();
        const auto mime = payloadOf(QStringLiteral("Portal"), QPoint(), link->pixmap());
        QVERIFY(grid->handleDrop(mime.get(), QPoint(376, 124), link, Qt::MoveAction).accepted);
        link->setMoved();
        HomeScreenIcon* moved = grid->icons().last();
        QCOMPARE(moved->type(), QStringLiteral("linkwidget"));
        QCOMPARE(moved->linkUri(), QStringLiteral("http://portal.example"));
        QVERIFY(grid->writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        const QByteArray xml = readFile(QStringLiteral("tmp/layout_config.xml"));
        QCOMPARE(xml.count("<linkwidget "), 1);
        QVERIFY(xml.contains("launcher:uri=\"http://portal.example\""));
        QVERIFY(xml.contains("launcher:x=\"4\" launcher:y=\"2\""));
    }

    void fixedAccountAppletOnEveryScreen()
    {
        const auto grid = newGrid();
        drop(*grid, QStringLiteral("Clock"), QPoint(16, 2));  // column 0, cleared
        drop(*grid, QStringLiteral("Email"), QPoint(196, 2)); // column 2, kept
        grid->singleScreenSelected(3);
        drop(*grid, QStringLiteral("Gallery"), QPoint(106, 63)); // column 1 of screen 3, cleared
        QVERIFY(grid->writeFavorites(QStringLiteral("tmp/layout_config.xml")));

        const auto result = drop(*grid, Fenzic_DropWidget::fixedAccountApplet(), QPoint(400, 150));
        QVERIFY(result.accepted);
        QVERIFY(!grid->isSaved());
        QCOMPARE(iconsNamed(*grid, QStringLiteral("Clock")).size(), 0);
        QCOMPARE(iconsNamed(*grid, QStringLiteral("Gallery")).size(), 0);
        QCOMPARE(iconsNamed(*grid, QStringLiteral("Email")).size(), 1);
        const auto copies = iconsNamed(*grid, Fenzic_DropWidget::fixedAccountApplet());
        // One copy per existing screen, so that reading the package back keeps four screens.
        QCOMPARE(copies.size(), 4);
        for (int i = 0; i < copies.size(); ++i) {
            QCOMPARE(copies.at(i)->screen(), i);
            QCOMPARE(copies.at(i)->position(), QPoint(16, 0));
            QCOMPARE(copies.at(i)->isHidden(), i != 2);
        }
        // A new screen gets its copy too.
        grid->addNewScreen();
        QCOMPARE(iconsNamed(*grid, Fenzic_DropWidget::fixedAccountApplet()).size(), 5);

        QVERIFY(grid->writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        const auto reread = newGrid();
        QSignalSpy count(reread.get(), &Fenzic_DropWidget::screenCountChanged);
        QVERIFY(reread->readFavorites(QStringLiteral("tmp/layout_config.xml")));
        QCOMPARE(reread->screenCount(), 5);
        QCOMPARE(count.last().at(0).toInt(), 5);
        QCOMPARE(iconsNamed(*reread, Fenzic_DropWidget::fixedAccountApplet()).first()->position(),
                 QPoint(16, 2));

        // Deleting one copy deletes them all.
        QVERIFY(reread->writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        HomeScreenIcon* first = iconsNamed(*reread, Fenzic_DropWidget::fixedAccountApplet()).first();
        QTest::mousePress(first, Qt::RightButton);
        QVERIFY(iconsNamed(*reread, Fenzic_DropWidget::fixedAccountApplet()).isEmpty());
        QCOMPARE(iconsNamed(*reread, QStringLiteral("Email")).size(), 1);
        QVERIFY(!reread->isSaved());
    }

    void uncheckedMenuEntryLeavesTheScreens()
    {
        const auto grid = newGrid();
        drop(*grid, QStringLiteral("Clock"), QPoint(16, 2));
        grid->singleScreenSelected(2);
        drop(*grid, QStringLiteral("Clock"), QPoint(16, 2));
        drop(*grid, QStringLiteral("Email"), QPoint(106, 2));
        QVERIFY(grid->writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        grid->removeUncheckedApplet(QStringLiteral("Clock"), true);
        QCOMPARE(iconsNamed(*grid, QStringLiteral("Clock")).size(), 2);
        grid->removeUncheckedApplet(QStringLiteral("Clock"), false);
        QCOMPARE(iconsNamed(*grid, QStringLiteral("Clock")).size(), 0);
        QCOMPARE(grid->icons().size(), 1);
        QVERIFY(grid->isSaved());
    }

    void importedApplicationComesAndGoes()
    {
        const auto grid = newGrid();
        const int records = grid->catalogue().size();
        grid->addCatalogueEntry(QStringLiteral("Tetris"), QStringLiteral("org.tetris"),
                                QStringLiteral("org.tetris.Main"));
        const QPixmap thirdApp(QStringLiteral(":/menuicon/Fenzic_ThirdApp.png"));
        QCOMPARE(thirdApp.size(), QSize(72, 72));
        for (int screen : {1, 3}) {
            grid->singleScreenSelected(screen);
            const auto mime = payloadOf(QStringLiteral("Tetris"), QPoint(), thirdApp);
            QVERIFY(grid->handleDrop(mime.get(), QPoint(16, 2), nullptr, Qt::CopyAction).accepted);
        }
        QVERIFY(grid->writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        QVERIFY(readFile(QStringLiteral("tmp/layout_config.xml"))
                    .contains("launcher:className=\"org.tetris.Main\""));
        grid->removeCatalogueEntry(QStringLiteral("Tetris"), QStringLiteral("org.tetris"),
                                   QStringLiteral("org.tetris.Main"));
        QCOMPARE(grid->catalogue().size(), records);
        QVERIFY(grid->icons().isEmpty());
    }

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
        drop(*grid, QStringLiteral("Gallery"), QPoint(16, 2));
        QSignalSpy applet(grid.get(), &Fenzic_DropWidget::appletChanged);
        QSignalSpy count(grid.get(), &Fenzic_DropWidget::screenCountChanged);
        QSignalSpy scroll(grid.get(), &Fenzic_DropWidget::configScrollFromBackgroundFile);
        QVERIFY(grid->readFavorites(QStringLiteral("tmp/layout_config.xml")));
        QVERIFY(grid->isSaved());
        QCOMPARE(applet.size(), 2);
        QCOMPARE(applet.at(0).at(0).toString(), QStringLiteral("Email"));
        QCOMPARE(applet.at(1).at(0).toString(), QStringLiteral("DigitalClock applet"));
        QCOMPARE(grid->icons().size(), 2);
        QCOMPARE(grid->icons().at(0)->pos(), QPoint(196, 63));
        QCOMPARE(grid->icons().at(0)->displayText(), QStringLiteral("Email"));
        QVERIFY(!grid->icons().at(0)->isHidden());
        QVERIFY(grid->icons().at(1)->isHidden());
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

    void unusableFileLeavesEmptyScreens()
    {
        writeFile(QStringLiteral("tmp/layout_config.xml"), "<?xml version=\"1.0\"?>\n<menu/>\n");
        const auto grid = newGrid();
        drop(*grid, QStringLiteral("Gallery"), QPoint(16, 2));
        QVERIFY(!grid->readFavorites(QStringLiteral("tmp/layout_config.xml")));
        QVERIFY(grid->icons().isEmpty());
        QVERIFY(!grid->isSaved());
    }

    void writingMarksSavedOnlyWhenWritten()
    {
        const auto grid = newGrid();
        drop(*grid, QStringLiteral("Gallery"), QPoint(16, 2));
        QSignalSpy reset(grid.get(), &Fenzic_DropWidget::resetScrollSaveFlag);
        QVERIFY(!grid->writeFavorites(QStringLiteral("no_such_folder/layout_config.xml")));
        QVERIFY(!grid->isSaved());
        QVERIFY(reset.isEmpty());
        // desktop_config.xml belongs to the page too: without it nothing counts as saved.
        QVERIFY(QDir(QStringLiteral("tmp")).removeRecursively());
        QVERIFY(!grid->writeFavorites(QStringLiteral("layout_config.xml")));
        QVERIFY(!grid->isSaved());
        QVERIFY(reset.isEmpty());
        QVERIFY(QDir().mkpath(QStringLiteral("tmp")));
        QVERIFY(grid->writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        QVERIFY(grid->isSaved());
        QCOMPARE(reset.size(), 1);
        QVERIFY(QFileInfo::exists(QStringLiteral("tmp/desktop_config.xml")));
    }

    void untouchedEditorWritesTheDefaultLayout()
    {
        const auto grid = newGrid();
        QVERIFY(grid->writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        QCOMPARE(readFile(QStringLiteral("tmp/layout_config.xml")),
                 readFile(QStringLiteral(":/Fenzic_launcher_default.xml")));
        QCOMPARE(readFile(QStringLiteral("tmp/desktop_config.xml")),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<desktop-config>\n"
                            "    <desktop-num>4</desktop-num>\n    <home-index>1</home-index>\n"
                            "    <menuType>0</menuType>\n    <change-softkey>0</change-softkey>\n"
                            "</desktop-config>\n"));
    }

    void desktopConfigSignals()
    {
        writeFile(QStringLiteral("tmp/desktop_config.xml"),
                  "<desktop-config><desktop-num>2</desktop-num><home-index>1</home-index>"
                  "<change-softkey>1</change-softkey></desktop-config>");
        const auto grid = newGrid();
        grid->singleScreenSelected(3);
        QStringList order;
        connect(grid.get(), &Fenzic_DropWidget::configScrollFromBackgroundFile, this,
                [&](int c, int h) { order << QStringLiteral("scroll %1 %2").arg(c).arg(h); });
        connect(grid.get(), &Fenzic_DropWidget::homeScreenChanged, this,
                [&](int h) { order << QStringLiteral("home %1").arg(h); });
        connect(grid.get(), &Fenzic_DropWidget::screenCountChanged, this,
                [&](int c) { order << QStringLiteral("count %1").arg(c); });
        connect(grid.get(), &Fenzic_DropWidget::signalParseMenuType, this,
                [&](int t) { order << QStringLiteral("type %1").arg(t); });
        connect(grid.get(), &Fenzic_DropWidget::signalParseChangeLayout, this,
                [&](bool on) { order << QStringLiteral("softkey %1").arg(on); });
        QVERIFY(grid->readDesktopConfig());
        QCOMPARE(order, (QStringList{"scroll 2 2", "home 2", "count 2", "type 0", "softkey 1"}));
        QCOMPARE(grid->currentScreen(), 2);
        QVERIFY(grid->changeSoftKey());

        // A damaged file cannot give the editor screens it cannot have.
        writeFile(QStringLiteral("tmp/desktop_config.xml"),
                  "<desktop-config><desktop-num>12</desktop-num><home-index>11</home-index>"
                  "<menuType>7</menuType></desktop-config>");
        QVERIFY(grid->readDesktopConfig());
        QCOMPARE(grid->screenCount(), 9);
        QCOMPARE(grid->homeScreen(), 9);
        QCOMPARE(grid->menuType(), 0);

        QVERIFY(QFile::remove(QStringLiteral("tmp/desktop_config.xml")));
        order.clear();
        QVERIFY(!grid->readDesktopConfig());
        QVERIFY(order.isEmpty());
    }

private:
    static QString fenzicPicture(int slot)
    {
        static const char* const pictures[] = {":/icon/call.png", ":/icon/voicemail_new.png",
                                               ":/icon/callhistory.png", ":/icon/contact.png"};
        return QString::fromLatin1(pictures[slot]);
    }
};

VC_TEST_MAIN(TestFenzicDropLayout)
#include "tst_FenzicDropLayout.moc"
