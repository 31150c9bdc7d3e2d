// The Config Setting tab of every product page that opens with it: each row's
// label, icon, box and place in the grid, and a shown box driving its bit of
// the product's flags byte, its page's tab and the menu page, which writes
// the choice into the package and reads it back. What a product's flags mean
// beyond one box and one tab stays in the product's own test.
#include "ConfigTabWidget.h"
#include "EnabledTabs.h"
#include "EsquinFormerFiles.h"
#include "Esquin_ConfigFlags.h"
#include "FenzicFormerFiles.h"
#include "Fenzic_ConfigFlags.h"
#include "GorvidFormerFiles.h"
#include "Gorvid_ConfigFlags.h"
#include "GridCell.h"
#include "HalvicFormerFiles.h"
#include "Halvic_ConfigFlags.h"
#include "ScriptedPrompt.h"
#include "Setting.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WidgetEsquin.h"
#include "WidgetFenzic.h"
#include "WidgetGorvid.h"
#include "WidgetHalvic.h"

#include <QCheckBox>
#include <QTabWidget>
#include <memory>

namespace {

// One row of a product's tab, in box order.
struct ConfigRow
{
    const char* tag;
    const char* label;
    int mask;
    QPoint cell; // (column, row) of the row's icon; (-1, -1): not shown
    int tab;     // the tab its box switches; -1: built but never shown
};

// A product page that opens with the shared tab, and what its tab holds. A
// further such product adds one entry to configTabProducts().
struct ConfigTabProduct
{
    const char* name;
    std::unique_ptr<InnerWidget> (*make)();
    unsigned char* flags;
    // The names an opened package leaves for the next page to take.
    QList<QString*> formerNames;
    QSize size;
    QList<ConfigRow> rows;
};

template <typename Page> std::unique_ptr<InnerWidget> makePage()
{
    auto page = std::make_unique<Page>();
    page->init();
    return page;
}

// The seven page groups where the shared table puts them, each on its tab.
QList<ConfigRow> sharedGridRows(int contacts, int layout, int screen, int taskBar, int screenSaver,
                                int language, int widget)
{
    return {{"contacts", "contactsSetting:", 0x40, QPoint(0, 0), contacts},
            {"layout", "LayoutSetting:", 0x20, QPoint(4, 0), layout},
            {"screen", "ScreenSetting:", 0x10, QPoint(0, 1), screen},
            {"task bar", "TaskbarSetting:", 0x04, QPoint(4, 2), taskBar},
            {"screen saver", "ScreenSaverSetting:", 0x08, QPoint(4, 1), screenSaver},
            {"language", "languageSetting:", 0x02, QPoint(0, 2), language},
            {"widget", "widgetSetting:", 0x01, QPoint(0, 3), widget}};
}

const QList<ConfigTabProduct>& configTabProducts()
{
    static const QList<ConfigTabProduct> products{
        {"esquin",
         &makePage<WidgetEsquin>,
         &Esquin::flagConfig,
         {&Esquin_phonebookConfigFile, &Esquin_settingsConfigFile},
         QSize(800, 480),
         sharedGridRows(2, 3, 4, 7, 5, 6, 8)},
        {"fenzic",
         &makePage<WidgetFenzic>,
         &Fenzic::flagConfig,
         {&Fenzic_phonebookConfigFile, &Fenzic_settingsConfigFile},
         QSize(800, 480),
         sharedGridRows(2, 3, 4, 7, 5, 6, 8)},
        // Five rows in three lines; the task bar and screen saver have no tab.
        {"halvic",
         &makePage<WidgetHalvic>,
         &Halvic::flagConfig,
         {&Halvic_phonebookConfigFile, &Halvic_settingsConfigFile},
         QSize(800, 480),
         {{"contacts", "contactsSetting:", 0x40, QPoint(0, 0), 2},
          {"layout", "LayoutSetting:", 0x20, QPoint(4, 0), 3},
          {"screen", "ScreenSetting:", 0x10, QPoint(0, 1), 4},
          {"task bar", "TaskbarSetting:", 0x04, QPoint(-1, -1), -1},
          {"screen saver", "ScreenSaverSetting:", 0x08, QPoint(-1, -1), -1},
          {"language", "languageSetting:", 0x02, QPoint(4, 1), 5},
          {"widget", "widgetSetting:", 0x01, QPoint(0, 2), 6}}},
        // Rows of its own; audio/video and other have no page.
        {"gorvid",
         &makePage<WidgetGorvid>,
         &Gorvid::flagConfig,
         {&Gorvid_phonebookConfigFile, &Gorvid_settingsConfigFile},
         QSize(800, 480),
         {{"contacts", "contactsSetting:", 0x40, QPoint(0, 0), 2},
          {"system", "systemSetting:", 0x20, QPoint(4, 0), 3},
          {"peripheral", "peripheralSetting:", 0x10, QPoint(0, 1), 4},
          {"audio/video", "audioVideoSetting:", 0x08, QPoint(-1, -1), -1},
          {"other", "otherSetting:", 0x01, QPoint(-1, -1), -1}}},
    };
    return products;
}

const ConfigTabProduct& configTabProduct(const QString& name)
{
    for (const ConfigTabProduct& p : configTabProducts()) {
        if (name == QLatin1String(p.name))
            return p;
    }
    qFatal("no such product");
}

ConfigTabWidget* configTab(InnerWidget& page)
{
    return qobject_cast<ConfigTabWidget*>(page.tabWidget->widget(0));
}

QList<int> allTabsBut(InnerWidget& page, int off)
{
    QList<int> out;
    for (int i = 0; i < page.tabWidget->count(); ++i) {
        if (i != off)
            out << i;
    }
    return out;
}

} // namespace

class TestConfigTabProducts : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    void init() { m_prompt.clear(); }

    void rows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        for (const ConfigTabProduct& p : configTabProducts()) {
            for (int row = 0; row < p.rows.size(); ++row)
                QTest::addRow("%s %s", p.name, p.rows.at(row).tag) << QString::fromLatin1(p.name) << row;
        }
    }
    void rows()
    {
        QFETCH(QString, name);
        QFETCH(int, row);
        const ConfigTabProduct& product = configTabProduct(name);
        const ConfigRow& expected = product.rows.at(row);
        QVERIFY(freshWorkingTree());
        for (QString* former : product.formerNames)
            former->clear();
        *product.flags = 0xFF;

        auto page = product.make();
        ConfigTabWidget* config = configTab(*page);
        QVERIFY(config);
        QCOMPARE(config->data().flags, product.flags);
        QCOMPARE(config->size(), product.size);
        QCOMPARE(config->data().rows.size(), product.rows.size());
        QCOMPARE(config->button(row)->text(), QLatin1String(expected.label));
        QCOMPARE(config->button(row)->iconSize(), QSize(48, 48));
        QVERIFY(!config->button(row)->icon().pixmap(48, 48).isNull());
        QCOMPARE(config->box(row)->text(), QStringLiteral("Enable"));
        QVERIFY(config->box(row)->isChecked());
        const bool shown = expected.tab >= 0;
        QCOMPARE(config->box(row)->isVisibleTo(config), shown);
        QCOMPARE(config->button(row)->isVisibleTo(config), shown);
        QVERIFY(config->isAncestorOf(config->box(row)));
        QCOMPARE(gridCellOf(config, config->button(row)), expected.cell);
        if (!shown)
            return;

        // The row's picture and label ignore the mouse.
        Setting* menu = page->settings.at(0);
        config->show();
        QTest::mouseClick(config->button(row), Qt::LeftButton);
        QCOMPARE(int(*product.flags), 0xFF);
        QVERIFY(config->box(row)->isChecked());
        QVERIFY(menu->isSaved());

        // The box clears the bit and disables the tab; the menu page, which
        // writes the choice, has something to save now.
        config->box(row)->click();
        QCOMPARE(int(*product.flags), 0xFF & ~expected.mask);
        QCOMPARE(enabledTabs(*page), allTabsBut(*page, expected.tab));
        QVERIFY(!menu->isSaved());
        QVERIFY(!page->allSaved());
        config->box(row)->click();
        QCOMPARE(int(*product.flags), 0xFF);
        QCOMPARE(enabledTabs(*page), allTabsBut(*page, -1));

        // Saved and read back, the package keeps the choice.
        config->box(row)->click();
        QVERIFY(page->saveAll());
        *product.flags = 0xFF;
        page->openAll();
        QCOMPARE(int(*product.flags), 0xFF & ~expected.mask);
        QVERIFY(!config->box(row)->isChecked());
        QCOMPARE(enabledTabs(*page), allTabsBut(*page, expected.tab));
        QVERIFY(page->allSaved());
    }
};

VC_TEST_MAIN(TestConfigTabProducts)
#include "tst_ConfigTabProducts.moc"
