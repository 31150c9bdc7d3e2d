// What only the Fenzic grid editor does: the fixed account applet, which
// stands in the first two columns of every screen. What it shares with the
// other products is tested in tests/products/common/layout.

#include "Fenzic_DragIcon.h"
#include "Fenzic_DropWidget.h"
#include "LayoutDragPayload.h"
#include "ScriptedPrompt.h"
#include "TestMain.h"

#include <QMimeData>
#include <QSignalSpy>

#include <memory>

namespace {

// Drops name on grid at pos as if it were dragged from the menu, and returns whether the drop was
// accepted. The picture path turns blanks into underscores, and names containing "applet" take the
// _drag.png picture.
bool drop(Fenzic_DropWidget& grid, const QString& name, const QPoint& pos)
{
    QString file = name;
    file.replace(QLatin1Char(' '), QLatin1Char('_'));
    LayoutDragPayload p;
    p.pixmap = QPixmap(
        QStringLiteral(":/menuicon/Fenzic_") + file +
        (name.contains(QLatin1String("applet")) ? QStringLiteral("_drag.png") : QStringLiteral(".png")));
    p.displayText = name;
    p.matchText = name;
    const std::unique_ptr<QMimeData> mime(p.toMimeData());
    Fenzic_DragIcon entry(QString(), name, name, nullptr);
    return grid.handleDrop(mime.get(), pos, &entry, Qt::CopyAction).accepted;
}

// Collects grid icons by match text, which is how the test counts the copies of one entry.
QList<HomeScreenIcon*> iconsNamed(const Fenzic_DropWidget& grid, const QString& name)
{
    QList<HomeScreenIcon*> result;
    for (HomeScreenIcon* icon : grid.icons()) {
        if (icon->matchText() == name)
            result.append(icon);
    }
    return result;
}

} // namespace

class TestFenzicDropLayout : public QObject
{
    Q_OBJECT

private slots:
    void fixedAccountAppletOnEveryScreen()
    {
        // Checked at the end: no message box may appear during the whole test.
        const ScriptedPrompt noBoxExpected;
        QVERIFY(QDir().mkpath(QStringLiteral("tmp")));
        Fenzic_DropWidget grid(nullptr);
        drop(grid, QStringLiteral("Clock"), QPoint(16, 2));  // column 0, cleared
        drop(grid, QStringLiteral("Email"), QPoint(196, 2)); // column 2, kept
        grid.singleScreenSelected(3);
        drop(grid, QStringLiteral("Gallery"), QPoint(106, 63)); // column 1 of screen 3, cleared
        // Writing marks the grid saved, so the unsaved state checked after the applet drop comes
        // from the drop alone.
        QVERIFY(grid.writeFavorites(QStringLiteral("tmp/layout_config.xml")));

        // The drop point is far from the first two columns, yet every copy lands at (16, 0) on its
        // own screen. Clock and Gallery in columns 0 and 1 are removed, while Email in column 2
        // stays.
        QVERIFY(drop(grid, Fenzic_DropWidget::fixedAccountApplet(), QPoint(400, 150)));
        QVERIFY(!grid.isSaved());
        QCOMPARE(iconsNamed(grid, QStringLiteral("Clock")).size(), 0);
        QCOMPARE(iconsNamed(grid, QStringLiteral("Gallery")).size(), 0);
        QCOMPARE(iconsNamed(grid, QStringLiteral("Email")).size(), 1);
        const auto copies = iconsNamed(grid, Fenzic_DropWidget::fixedAccountApplet());
        // One copy per existing screen, so that reading the package back keeps four screens.
        QCOMPARE(copies.size(), 4);
        for (int i = 0; i < copies.size(); ++i) {
            QCOMPARE(copies.at(i)->screen(), i);
            QCOMPARE(copies.at(i)->position(), QPoint(16, 0));
            // Only the copy with index 2 is shown; the others are hidden.
            QCOMPARE(copies.at(i)->isHidden(), i != 2);
        }
        // A new screen gets its copy too.
        grid.addNewScreen();
        QCOMPARE(iconsNamed(grid, Fenzic_DropWidget::fixedAccountApplet()).size(), 5);

        QVERIFY(grid.writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        Fenzic_DropWidget reread(nullptr);
        // Reading emits screenCountChanged, and its last value must match the five screens.
        QSignalSpy count(&reread, &Fenzic_DropWidget::screenCountChanged);
        QVERIFY(reread.readFavorites(QStringLiteral("tmp/layout_config.xml")));
        QCOMPARE(reread.screenCount(), 5);
        QCOMPARE(count.last().at(0).toInt(), 5);
        // Written at y 0, the applet comes back at row 0's pixel y 2, as in the favorites round
        // trip.
        QCOMPARE(iconsNamed(reread, Fenzic_DropWidget::fixedAccountApplet()).first()->position(),
                 QPoint(16, 2));

        // Deleting one copy deletes them all.
        QVERIFY(reread.writeFavorites(QStringLiteral("tmp/layout_config.xml")));
        HomeScreenIcon* first = iconsNamed(reread, Fenzic_DropWidget::fixedAccountApplet()).first();
        // A right press on one copy removes every copy, leaves the other icons and marks the grid
        // unsaved.
        QTest::mousePress(first, Qt::RightButton);
        QVERIFY(iconsNamed(reread, Fenzic_DropWidget::fixedAccountApplet()).isEmpty());
        QCOMPARE(iconsNamed(reread, QStringLiteral("Email")).size(), 1);
        QVERIFY(!reread.isSaved());
        QVERIFY(noBoxExpected.shown.isEmpty());
    }
};

VC_TEST_MAIN(TestFenzicDropLayout)
#include "tst_FenzicDropLayout.moc"
