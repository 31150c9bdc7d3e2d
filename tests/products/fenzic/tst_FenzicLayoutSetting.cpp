// What only the Fenzic "Layout Setting" page does: it forgets a layout file
// name an opened package gives, and its fixed account applet keeps the
// screen count across saving and reopening. What it shares with the other
// products is tested in tests/products/common/layout.

#include "FenzicFormerFiles.h"
#include "Fenzic_DragIcon.h"
#include "Fenzic_DropWidget.h"
#include "Fenzic_LayoutSetting.h"
#include "Fenzic_ScrollWidget.h"
#include "LayoutDragPayload.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QMimeData>
#include <QSignalSpy>

#include <memory>

using Fenzic::Fenzic_LayoutSetting;

namespace {

// A page as WidgetFenzic builds it, with its widget created.
std::unique_ptr<Fenzic_LayoutSetting> newPage()
{
    // The same path and page name are used for every page here, so a later page reads what an
    // earlier one saved.
    auto page = std::make_unique<Fenzic_LayoutSetting>(QStringLiteral("./tmp/layout_config.xml"),
                                                       QStringLiteral("Layout Setting"));
    // Called for its effect of building the screen layout that drop and iconCount use; the
    // returned widget is not needed.
    page->widget();
    return page;
}

bool drop(const Fenzic_LayoutSetting& page, const QString& name, const QPoint& pos, const QString& picture)
{
    // Builds the payload a drag from the menu would carry, with the same text for display and
    // matching.
    LayoutDragPayload p;
    p.pixmap = QPixmap(picture);
    p.displayText = name;
    p.matchText = name;
    // The mime data is owned here and freed when drop returns.
    const std::unique_ptr<QMimeData> mime(p.toMimeData());
    // Built on the stack as the drag's source entry, with no parent.
    Fenzic_DragIcon entry(QString(), name, name, nullptr);
    // Returns only whether the drop widget accepted the drop at that position.
    return page.screenLayout->dropWidget->handleDrop(mime.get(), pos, &entry, Qt::CopyAction).accepted;
}

int iconCount(const Fenzic_LayoutSetting& page, const QString& name)
{
    int n = 0;
    // Counts icons by their match text, so several copies of one entry are all counted.
    for (HomeScreenIcon* icon : page.screenLayout->dropWidget->icons())
        n += icon->matchText() == name ? 1 : 0;
    return n;
}

} // namespace

class TestFenzicLayoutSetting : public QObject
{
    Q_OBJECT

    ScriptedPrompt m_prompt;

private slots:
    // Each test has a working tree of its own.
    void init()
    {
        // A relative tmp folder under the working directory, emptied so no saved layout carries
        // over between tests.
        QDir(QStringLiteral("tmp")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("tmp")));
        // A name left in this global by the previous test would change what the next page opens.
        Fenzic_layoutConfigFile.clear();
    }

    void openingForgetsTheLayoutFileNameThePackageGives()
    {
        {
            // The inner scope destroys the first page before the second is built and reads the
            // saved file.
            const auto first = newPage();
            QVERIFY(drop(*first, QStringLiteral("Clock"), QPoint(106, 63),
                         QStringLiteral(":/menuicon/Fenzic_Clock.png")));
            QVERIFY(first->saveResult());
        }
        writeFile(QStringLiteral("tmp/other_layout.xml"), "<favorites/>");
        // The package names another layout file, which the page must not switch to.
        Fenzic_layoutConfigFile = QStringLiteral("other_layout.xml");
        const auto page = newPage();
        page->readFormerConfigFile();
        // Opening keeps filePath, clears the name and still shows the icon saved in
        // layout_config.xml.
        QCOMPARE(page->filePath, QStringLiteral("./tmp/layout_config.xml"));
        QVERIFY(Fenzic_layoutConfigFile.isEmpty());
        QCOMPARE(iconCount(*page, QStringLiteral("Clock")), 1);
        // Undo does not touch the name.
        Fenzic_layoutConfigFile = QStringLiteral("other_layout.xml");
        page->setFormerValues();
        QCOMPARE(Fenzic_layoutConfigFile, QStringLiteral("other_layout.xml"));
    }

    void fixedAccountAppletDoesNotRaiseTheCount()
    {
        {
            const auto page = newPage();
            // A single drop of the fixed account applet.
            QVERIFY(drop(*page, Fenzic_DropWidget::fixedAccountApplet(), QPoint(300, 100),
                         QStringLiteral(":/menuicon/Fenzic_Account(Fixed)_applet_drag.png")));
            QVERIFY(page->saveResult());
        }
        // Two reopen-and-save cycles: the screen count stays at 4 and is not raised by the saved
        // applet icons.
        for (int cycle = 0; cycle < 2; ++cycle) {
            const auto page = newPage();
            page->readFormerConfigFile();
            QCOMPARE(page->screenLayout->dropWidget->screenCount(), 4);
            QCOMPARE(page->screenLayout->scrollWidget->screenCount(), 4);
            QCOMPARE(iconCount(*page, Fenzic_DropWidget::fixedAccountApplet()), 4);
            QVERIFY(page->saveResult());
        }
        // The save also writes the screen count into desktop_config.xml.
        QVERIFY(readFile(QStringLiteral("tmp/desktop_config.xml")).contains("<desktop-num>4</desktop-num>"));
    }
};

VC_TEST_MAIN(TestFenzicLayoutSetting)
#include "tst_FenzicLayoutSetting.moc"
