#pragma once
// The products the home-screen layout tests run over, one entry each: the
// product's own classes (built from its layout page's type) and its layout
// data. A new product on the shared grid adds its entry here and its
// expected values to the tables of the *Products tests. Also the helpers
// those tests share.

#include "DelmorLayoutProfile.h"
#include "Delmor_DragIcon.h"
#include "Delmor_DropIcon.h"
#include "Delmor_LayoutSetting.h"
#include "EsquinLayoutProfile.h"
#include "Esquin_DragIcon.h"
#include "Esquin_DragWidget.h"
#include "Esquin_DropIcon.h"
#include "Esquin_DropWidget.h"
#include "Esquin_LayoutConfigWidget.h"
#include "Esquin_LayoutSetting.h"
#include "Esquin_PanelWidget.h"
#include "Esquin_ScrollWidget.h"
#include "FenzicLayoutProfile.h"
#include "Fenzic_DragIcon.h"
#include "Fenzic_DragWidget.h"
#include "Fenzic_DropIcon.h"
#include "Fenzic_DropWidget.h"
#include "Fenzic_LayoutConfigWidget.h"
#include "Fenzic_LayoutSetting.h"
#include "Fenzic_PanelWidget.h"
#include "Fenzic_ScrollWidget.h"
#include "GorvidLayoutProfile.h"
#include "Gorvid_DragIcon.h"
#include "Gorvid_DropIcon.h"
#include "Gorvid_LayoutSetting.h"
#include "HalvicLayoutProfile.h"
#include "Halvic_DragIcon.h"
#include "Halvic_DropIcon.h"
#include "Halvic_LayoutSetting.h"

#include "LayoutDragPayload.h"
#include "PaletteIcon.h"
#include "ScriptedPrompt.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMimeData>
#include <QPixmap>
#include <QTest>
#include <QVector>
#include <QXmlStreamReader>

#include <functional>
#include <memory>
#include <type_traits>

struct LayoutProduct
{
    QString name;
    const LayoutProfile& (*profile)();
    // Each product class, without parent, as the product builds it.
    std::function<std::unique_ptr<HomeScreenGrid>()> newGrid;
    std::function<std::unique_ptr<PaletteWidget>()> newPalette;
    std::function<std::unique_ptr<ScreenListWidget>()> newPageList;
    std::function<std::unique_ptr<PaletteBenchBar>()> newBenchBar;
    // Empty for a product without soft-key options.
    std::function<std::unique_ptr<SoftKeyOptionsWidget>()> newSoftKeyOptions;
    // Palette entries take their pictures as files.
    std::function<std::unique_ptr<PaletteIcon>(const QString&, const QString&, const QString&)> newAppEntry;
    std::function<std::unique_ptr<PaletteIcon>(const QString&, const QString&, const QString&,
                                               const QString&)>
        newAppletEntry;
    std::function<std::unique_ptr<HomeScreenIcon>(const QString&, const QString&, const QString&,
                                                  const QPixmap&)>
        newPlacedIcon;
    // The layout page with the product's file path and title; its widget not built yet.
    std::function<std::unique_ptr<LayoutSettingBase>()> newPage;
    // The editor inside a page; null until the page built its widget.
    std::function<HomeScreenFrame*(LayoutSettingBase&)> editorOf;
};

// The soft-key options class of an editor frame, void when it has none.
template <class Frame, class = void> struct SoftKeyOptionsOf
{
    using type = void;
};
template <class Frame> struct SoftKeyOptionsOf<Frame, std::void_t<decltype(&Frame::layoutConfigWidget)>>
{
    using type = std::remove_pointer_t<decltype(Frame::layoutConfigWidget)>;
};

// The entry of a product, from its layout page's class and its two icon classes.
template <class Page, class DragIcon, class DropIcon>
LayoutProduct describeLayoutProduct(const char* name, const LayoutProfile& (*profile)())
{
    using Frame = std::remove_pointer_t<decltype(Page::screenLayout)>;
    using Panel = std::remove_pointer_t<decltype(Frame::panelWidget)>;
    using Drop = std::remove_pointer_t<decltype(Frame::dropWidget)>;
    using Drag = std::remove_pointer_t<decltype(Frame::dragWidget)>;
    using Scroll = std::remove_pointer_t<decltype(Frame::scrollWidget)>;
    using SoftKeys = typename SoftKeyOptionsOf<Frame>::type;
    LayoutProduct p;
    p.name = QLatin1String(name);
    p.profile = profile;
    p.newGrid = [] { return std::unique_ptr<HomeScreenGrid>(new Drop(nullptr)); };
    p.newPalette = [] { return std::unique_ptr<PaletteWidget>(new Drag(nullptr)); };
    p.newPageList = [] { return std::unique_ptr<ScreenListWidget>(new Scroll(nullptr)); };
    p.newBenchBar = [] { return std::unique_ptr<PaletteBenchBar>(new Panel(nullptr)); };
    if constexpr (!std::is_void_v<SoftKeys>)
        p.newSoftKeyOptions = [] { return std::unique_ptr<SoftKeyOptionsWidget>(new SoftKeys(nullptr)); };
    p.newAppEntry = [](const QString& picture, const QString& text, const QString& key) {
        return std::unique_ptr<PaletteIcon>(new DragIcon(picture, text, key, nullptr));
    };
    p.newAppletEntry = [](const QString& preview, const QString& picture, const QString& text,
                          const QString& key) {
        return std::unique_ptr<PaletteIcon>(new DragIcon(preview, picture, text, key, nullptr));
    };
    p.newPlacedIcon = [](const QString& key, const QString& text, const QString& kind,
                         const QPixmap& pixmap) {
        return std::unique_ptr<HomeScreenIcon>(new DropIcon(key, text, kind, pixmap, nullptr));
    };
    p.newPage = [] {
        return std::unique_ptr<LayoutSettingBase>(
            new Page(QStringLiteral("./tmp/layout_config.xml"), QStringLiteral("Layout Setting")));
    };
    p.editorOf = [](LayoutSettingBase& page) -> HomeScreenFrame* {
        return static_cast<Page&>(page).screenLayout;
    };
    return p;
}

inline const QVector<LayoutProduct>& layoutProducts()
{
    static const QVector<LayoutProduct> products{
        describeLayoutProduct<Fenzic::Fenzic_LayoutSetting, Fenzic_DragIcon, Fenzic_DropIcon>(
            "fenzic", &fenzicLayoutProfile),
        describeLayoutProduct<Esquin::Esquin_LayoutSetting, Esquin_DragIcon, Esquin_DropIcon>(
            "esquin", &esquinLayoutProfile),
        describeLayoutProduct<Halvic::Halvic_LayoutSetting, Halvic_DragIcon, Halvic_DropIcon>(
            "halvic", &halvicLayoutProfile),
        describeLayoutProduct<Gorvid::Gorvid_LayoutSetting, Gorvid_DragIcon, Gorvid_DropIcon>(
            "gorvid", &gorvidLayoutProfile),
        describeLayoutProduct<Delmor::Delmor_LayoutSetting, Delmor_DragIcon, Delmor_DropIcon>(
            "delmor", &delmorLayoutProfile),
    };
    return products;
}

inline const LayoutProduct& layoutProduct(const QString& name)
{
    for (const LayoutProduct& p : layoutProducts()) {
        if (p.name == name)
            return p;
    }
    qFatal("no layout product %s", qPrintable(name));
}

// Each test starts from an empty working tree, no box shown and none to answer.
inline void startFromEmptyWorkingTree(ScriptedPrompt& prompt)
{
    prompt.clear();
    prompt.answers.clear();
    QDir(QStringLiteral("tmp")).removeRecursively();
    QVERIFY(QDir().mkpath(QStringLiteral("tmp")));
}

// The column every table starts with.
inline void addProductColumn()
{
    QTest::addColumn<QString>("product");
}

// A table of one row per product (each the test applies to) and no other column.
inline void addProductRows(bool (*applies)(const LayoutProfile&) = nullptr)
{
    addProductColumn();
    for (const LayoutProduct& p : layoutProducts()) {
        if (!applies || applies(p.profile()))
            QTest::newRow(qPrintable(p.name)) << p.name;
    }
}

// What the products differ in, for the tests that apply to some of them only.
inline bool hasDock(const LayoutProfile& p)
{
    return p.hasDock();
}
inline bool hasSoftKeys(const LayoutProfile& p)
{
    return p.desktopConfigSoftKeys;
}
inline bool deletesAnyScreen(const LayoutProfile& p)
{
    return !p.removeOnlyEmptyScreens && p.fixedScreen == 0;
}
inline bool homeStartsOnTwo(const LayoutProfile& p)
{
    return p.defaultHomeScreen == 2;
}
inline bool placesApplicationsTwice(const LayoutProfile& p)
{
    return !p.onePlacementPerApplication;
}
inline bool takesDropsOnEveryScreen(const LayoutProfile& p)
{
    return p.fixedScreen == 0;
}
inline bool rightPressDeletesAll(const LayoutProfile& p)
{
    return !p.rightPressDeletesAppletsOnly;
}
inline bool writesDesktopConfig(const LayoutProfile& p)
{
    return !p.keepsScreensInBackground();
}
inline bool dragsPlacedItems(const LayoutProfile& p)
{
    return p.placedIcon.drags;
}
inline bool takesImports(const LayoutProfile& p)
{
    return p.importsReachEditor;
}
inline bool leavesImportsToTheTrace(const LayoutProfile& p)
{
    return !p.importsReachEditor;
}
inline bool emptiesOnFailedRead(const LayoutProfile& p)
{
    return !p.failedReadKeepsLayout;
}
inline bool keepsLayoutOnFailedRead(const LayoutProfile& p)
{
    return p.failedReadKeepsLayout;
}

// Shows a screen that takes drops, with no icon on any screen: for the
// products whose grid starts empty, the first screen as it is.
inline void showEmptyScreen(HomeScreenGrid& grid)
{
    // A default layout with icons is read over by one without.
    if (!grid.icons().isEmpty()) {
        QFile none(QStringLiteral("tmp/no_icons.xml"));
        QVERIFY(none.open(QIODevice::WriteOnly));
        none.write("<favorites/>");
        none.close();
        QVERIFY(grid.readFavorites(none.fileName()));
        QVERIFY(none.remove());
    }
    if (grid.currentScreen() == grid.profile().fixedScreen)
        grid.singleScreenSelected(grid.profile().fixedScreen % grid.screenCount() + 1);
}

// One row per product with the soft-key types its options list, in index order.
inline void addSoftKeyTypeRows()
{
    addProductColumn();
    QTest::addColumn<QStringList>("types");
    QTest::newRow("fenzic") << "fenzic" << QStringList{"None", "Only one", "Both"};
    QTest::newRow("esquin") << "esquin" << QStringList{"Both", "Only one", "None"};
}

// The i-th application of the grid's catalogue, so that a test names one
// every product has.
inline QString catalogueApp(const HomeScreenGrid& grid, int i)
{
    int seen = 0;
    for (const auto& record : grid.catalogue().records()) {
        if (record.kind == QLatin1String("favorite") && seen++ == i)
            return record.name;
    }
    return QString();
}

// The cell in column c, row r of a grid (counted from 0).
inline QPoint cellAt(const LayoutProfile& p, int column, int row)
{
    return QPoint(p.cellOrigin.x() + column * p.cellSize.width(),
                  p.cellOrigin.y() + row * p.cellSize.height());
}

// A point on the dock band over slot i's key.
inline QPoint dockPoint(const LayoutProfile& p, int slot)
{
    return QPoint(p.dockSlots.at(slot).label.x(), p.dockBoundaryY);
}

// The picture the palette drags for a catalogue name, and its file.
inline QString dragPicturePath(const LayoutProfile& p, const QString& name)
{
    if (!name.contains(QLatin1String("applet")))
        return p.picturePrefix + name + QStringLiteral(".png");
    QString file = name;
    file.replace(QLatin1Char(' '), QLatin1Char('_'));
    return p.picturePrefix + file + QStringLiteral("_drag.png");
}

inline QPixmap dragPicture(const LayoutProfile& p, const QString& name)
{
    return QPixmap(dragPicturePath(p, name));
}

inline std::unique_ptr<QMimeData> payloadOf(const QString& name, const QPixmap& pixmap,
                                            const QPoint& hotSpot = QPoint())
{
    LayoutDragPayload payload;
    payload.pixmap = pixmap;
    payload.hotSpot = hotSpot;
    payload.bottomRightOffset = hotSpot - pixmap.rect().bottomRight();
    payload.displayText = name;
    payload.matchText = name;
    return std::unique_ptr<QMimeData>(payload.toMimeData());
}

// A palette entry of name: what a drag from this program's palette starts
// from. The drag carries the picture; the entry only vouches for the source.
inline std::unique_ptr<PaletteIcon> paletteEntry(const LayoutProfile& p, const QString& name)
{
    return std::make_unique<PaletteIcon>(p.paletteEntry, QString(), name, name, nullptr);
}

// Drops a catalogue name, with the picture the palette drags for it, as a
// copy; from a palette entry of that name unless source is given.
inline HomeScreenGrid::DropResult dropName(HomeScreenGrid& grid, const QString& name, const QPoint& pos,
                                           QObject* source = nullptr, const QPoint& hotSpot = QPoint())
{
    const QPixmap picture = dragPicture(grid.profile(), name);
    const auto mime = payloadOf(name, picture, hotSpot);
    const auto entry = paletteEntry(grid.profile(), name);
    return grid.handleDrop(mime.get(), pos, source ? source : entry.get(), Qt::CopyAction);
}

inline QImage labelImage(QLabel* label)
{
    return label->pixmap(Qt::ReturnByValue).toImage();
}

// A picture as a dock key shows it.
inline QImage dockImage(const QString& resource)
{
    return QPixmap(resource).scaled(34, 34, Qt::IgnoreAspectRatio, Qt::FastTransformation).toImage();
}

// The attributes of the n-th element named tag.
inline QMap<QString, QString> attributesOf(const QByteArray& xml, const QString& tag, int n = 0)
{
    QXmlStreamReader r(xml);
    int seen = 0;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement || r.name() != tag || seen++ != n)
            continue;
        QMap<QString, QString> result;
        for (const auto& a : r.attributes())
            result.insert(a.qualifiedName().toString(), a.value().toString());
        return result;
    }
    return {};
}

inline QStringList keysOf(const QList<PaletteIcon*>& list)
{
    QStringList result;
    for (PaletteIcon* entry : list)
        result << entry->matchText();
    return result;
}

inline QStringList captionsOf(const QList<PaletteIcon*>& list)
{
    QStringList result;
    for (PaletteIcon* entry : list)
        result << entry->displayText();
    return result;
}

// Indexes of the visible entries of a list.
inline QList<int> shownOf(const QList<PaletteIcon*>& list)
{
    QList<int> result;
    for (int i = 0; i < list.size(); ++i) {
        if (!list.at(i)->isHidden())
            result << i;
    }
    return result;
}

inline QList<HomeScreenIcon*> iconsNamed(const HomeScreenGrid& grid, const QString& name)
{
    QList<HomeScreenIcon*> result;
    for (HomeScreenIcon* icon : grid.icons()) {
        if (icon->matchText() == name)
            result.append(icon);
    }
    return result;
}

// What an editor that was never touched writes: the product's default
// layout, where the writer adds the one-cell spans that a default may leave
// out of its screens' applications (the reader ignores them).
inline QByteArray defaultLayoutAsWritten(const LayoutProfile& p)
{
    QFile file(p.defaultLayoutResource);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QList<QByteArray> lines = file.readAll().split('\n');
    for (QByteArray& line : lines) {
        if (line.contains("<favorite ") && !line.contains("launcher:spanX") &&
            !line.contains("launcher:container"))
            line.replace(" launcher:screen=", " launcher:spanX=\"1\" launcher:spanY=\"1\" launcher:screen=");
    }
    return lines.join('\n');
}

inline QString testData(const char* name)
{
    return QStringLiteral(VC_TESTDATA_DIR "/") + QLatin1String(name);
}
