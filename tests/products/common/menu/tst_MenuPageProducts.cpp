// The App Setting page of the products on the shared menu editor, within
// their product page: an Undo of the page takes its imports back from the
// layout page too, as opening a package does. A row of each table is one
// product.
#include "HomeScreenGrid.h"
#include "LayoutSettingBase.h"
#include "MenuEditor.h"
#include "MenuSetting.h"
#include "PaletteWidget.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WidgetDelmor.h"
#include "WidgetEsquin.h"
#include "WidgetFenzic.h"
#include "WidgetGorvid.h"
#include "WidgetHalvic.h"

#include <QTabWidget>
#include <memory>

namespace {

std::unique_ptr<InnerWidget> productPage(const QString& name)
{
    std::unique_ptr<InnerWidget> page;
    if (name == QLatin1String("fenzic"))
        page = std::make_unique<WidgetFenzic>();
    else if (name == QLatin1String("esquin"))
        page = std::make_unique<WidgetEsquin>();
    else if (name == QLatin1String("halvic"))
        page = std::make_unique<WidgetHalvic>();
    else if (name == QLatin1String("gorvid"))
        page = std::make_unique<WidgetGorvid>();
    else
        page = std::make_unique<WidgetDelmor>();
    page->init();
    return page;
}

template <class T>
T* pageOf(const InnerWidget& page)
{
    for (Setting* s : page.settings) {
        if (auto* found = qobject_cast<T*>(s))
            return found;
    }
    return nullptr;
}

bool importKnown(const HomeScreenGrid& grid, const QString& name)
{
    for (const auto& record : grid.catalogue().records()) {
        if (record.imported && record.name == name)
            return true;
    }
    return false;
}

} // namespace

class TestMenuPageProducts : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    void init()
    {
        QVERIFY(freshWorkingTree());
        m_prompt.clear();
    }

    void undoneImportLeavesTheHomeScreens_data()
    {
        QTest::addColumn<QString>("productName");
        // Not Gorvid, whose layout page has no tab, nor Delmor, whose home
        // screens never take imported applications: an Undo has nothing to
        // take back from them.
        for (const char* name : {"fenzic", "esquin", "halvic"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void undoneImportLeavesTheHomeScreens()
    {
        QFETCH(QString, productName);
        const std::unique_ptr<InnerWidget> page = productPage(productName);
        auto* menu = pageOf<MenuSetting>(*page);
        auto* layout = pageOf<LayoutSettingBase>(*page);
        QVERIFY(menu && layout);
        QVERIFY(menu->saveResult());
        auto* palette = layout->widget()->findChild<PaletteWidget*>();
        auto* grid = layout->widget()->findChild<HomeScreenGrid*>();
        QVERIFY(palette && grid);

        // The import as the menu announces it to the layout.
        emit menu->editor()->addFinished(QStringLiteral("Game"), QStringLiteral("p.game"),
                                         QStringLiteral("p.game.Main"), QSize(1, 1));
        QVERIFY(palette->thirdPartyApps().contains(QStringLiteral("Game")));
        QVERIFY(importKnown(*grid, QStringLiteral("Game")));

        page->tabWidget->setCurrentWidget(menu->widget());
        page->restoreCurrent();
        QVERIFY(!palette->thirdPartyApps().contains(QStringLiteral("Game")));
        QVERIFY(!importKnown(*grid, QStringLiteral("Game")));
    }
};

VC_TEST_MAIN(TestMenuPageProducts)
#include "tst_MenuPageProducts.moc"
