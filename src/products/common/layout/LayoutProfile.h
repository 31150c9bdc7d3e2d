#pragma once
// What a product's home-screen layout editor differs in: grid geometry, dock
// rules, resource names and caption tables. The shared grid, palette and
// favorites reader/writer take one of these; each product defines its own.

#include <QPair>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// One configurable dock entry, left to right.
struct LayoutDockSlot
{
    QString name;        // the fixed dock application (slot default)
    QString picture;     // its default picture
    QString packageName; // written for the fixed application
    QString className;   // recognised by the reader without the catalogue
    int position = 0;    // dock position in the favorites file
    QRect label;         // image label on the grid
    int pressLeft = 0;   // right-press restore zone, bounds included
    int pressRight = 0;
    int dropMaxX = 0; // drops at x <= dropMaxX land here (first matching slot)
};

// A dock favorite written as it is, for a dock of pictures only.
struct LayoutFixedFavorite
{
    QString packageName;
    QString className;
    int position = 0; // written as its screen and x
};

// A picture that only shows, at a fixed place on the grid.
struct LayoutPicture
{
    QRect rect;
    QString picture; // scaled to the rect
};

// key -> source text of a caption, tried in order.
using LayoutCaptionTable = QVector<QPair<QString, QString>>;

// The drag palette strip. The defaults are the 6 by 4 editor's.
struct LayoutPaletteGeometry
{
    QSize size{542, 92};
    QString background = QStringLiteral(":/icon/InternetRadio.png"); // scaled to the strip
    int appsPerPage = 5;
    int appletsPerPage = 5;
    int firstAppX = 40; // entry i of a page stands at first + step * i, y 0
    int appStep = 97;
    int firstAppletX = 40;
    int appletStep = 97;
    QRect leftArrow{0, 0, 28, 92}; // the arrow's picture fills the button
    QRect rightArrow{514, 0, 28, 92};
    // "Add Icon" or "Add Widget" on the bench already shown keeps its page
    // instead of going back to the first.
    bool benchClickKeepsPage = false;
};

// One palette entry: its size and where its picture and caption lie. The
// defaults are the 6 by 4 editor's.
struct LayoutPaletteEntryLook
{
    QSize appSize{97, 92};
    QRect appPicture{24, 24, 48, 48}; // the picture is scaled to exactly this size
    QRect appCaption{0, 0, 97, 24};
    QSize appletSize{97, 92};
    QRect appletPicture{5, 24, 80, 56}; // the preview is fitted, keeping its aspect ratio
    QRect appletCaption{0, 0, 97, 24};
    QString captionStrip = QStringLiteral("applet");              // removed from a new applet's caption
    QString retranslatedCaptionStrip = QStringLiteral("_applet"); // removed from a new caption
};

// How a placed item shows on a screen. An applet (its name holds the
// marker) is its picture alone; an application is a frame with its picture
// (scaled) above its caption. The defaults are the 6 by 4 editor's.
struct LayoutPlacedIconLook
{
    QString appletMarker = QStringLiteral("applet");
    QSize appSize{75, 60};
    QRect appPicture{17, 0, 40, 40};
    QRect appCaption{0, 40, 75, 20};
    // Whether a placed item can be dragged to another cell; if not, it is
    // removed with a right press and dropped anew from the palette.
    bool drags = true;
};

// Numbered screen indicators along the grid's bottom edge: the first half
// of them from the left, the second half ending at the right, the current
// one large and raised.
struct LayoutScreenIndicators
{
    bool shown = false;
    int firstX = 10;
    int lastX = 438;
    int step = 25;
    int smallY = 225;
    int largeY = 208;
    int smallSize = 15;
    int largeSize = 32;
    QString picture;
    QString currentPicture;
};

// The screen page list: where its five thumbnails and arrows stand. The
// defaults are the 6 by 4 editor's.
struct LayoutScreenListGeometry
{
    int firstThumbnailY = 102; // thumbnail i (from 0) at y first + 50 i
    int upButtonY = 57;
    int downButtonY = 386;
};

// Where the editor's parts stand in its 800 by 480 frame; the bench bar and
// the grid keep their own size. The defaults are the 6 by 4 editor's.
struct LayoutFrameGeometry
{
    QPoint benchBar{59, 15};
    QSize benchBarSize{542, 24}; // its buttons are as high
    QPoint grid{59, 39};
    QRect palette{59, 333, 542, 92};
    QRect pageList{601, 15, 141, 410};
    QRect softKeyOptions{59, 425, 550, 60};
};

struct LayoutProfile
{
    enum class DockWriteRule
    {
        CatalogueWhenMenuTypeZero, // catalogue package/class only while all soft keys show
        CatalogueWhenKnown,        // catalogue package/class whenever the name is known
    };

    // Resources and files.
    QString catalogueResource;     // the model's application catalogue
    QString defaultLayoutResource; // the favorites a new editor starts from
    QString picturePrefix;         // picture of a name: prefix + name + ".png"
    QString importedAppPicture;    // palette and fallback picture of imported applications
    QString desktopConfigFileName; // companion file in the working tree
    QString linkPictureFolder;     // link pictures: folder + name + ".png"
    // Shown for a link whose picture is not in the folder; empty: such a
    // link is left out.
    QString linkPlaceholderPicture;
    // A link writes back the icon it was read with (else "@drawable/" + name).
    bool linkKeepsReadIcon = false;

    // Grid geometry.
    QSize gridSize;
    QPoint cellOrigin;
    QSize cellSize;
    int columns = 0;
    int rows = 0;
    bool columnMajor = true; // cell order: columns outer, rows inner
    int placeMaxRight = 0;   // an item fits when x + w <= this
    int placeMaxBottom = 0;  // and y + h <= this
    int dockBoundaryY = 0;   // drops at y >= this go to the dock
    QSize shrinkFrom;        // a picture of exactly this size...
    QSize shrinkTo;          // ...counts as this size for placement
    // A picture exactly as wide as all columns (or as high as all rows)
    // spans one, as a longer one does; else all of them.
    bool fullLengthSpansOne = false;

    // Screens.
    int maxScreens = 9;
    int defaultScreenCount = 4;
    int defaultHomeScreen = 2;
    // A screen that shows a fixed picture: it takes no drop and is never
    // deleted (counted from 1; 0 for none).
    int fixedScreen = 0;
    QString fixedScreenPicture;
    QRect fixedScreenRect;
    // What the fixed screen is, in words along its foot (source text,
    // translated in the grid's class context).
    QString fixedScreenCaption;
    // The page list deletes a screen only when the grid finds it empty.
    bool removeOnlyEmptyScreens = false;

    // Placement rules.
    // An application stands once on all screens: a drop closes its earlier
    // icons that were never pressed.
    bool onePlacementPerApplication = false;
    // A right press deletes applets only; applications stay.
    bool rightPressDeletesAppletsOnly = false;

    // desktop_config.xml carries the soft-key type and choice besides the
    // screen count and home screen.
    bool desktopConfigSoftKeys = true;
    // Where the screen count and home screen are kept: desktop_config.xml
    // beside the favorites, or the attributes of the wallpaper page's
    // background_config.xml, which the grid only reads (no
    // desktop_config.xml is written then).
    enum class ScreenStore
    {
        DesktopConfig,
        BackgroundAttributes,
    };
    ScreenStore screenStore = ScreenStore::DesktopConfig;
    QString backgroundConfigFileName; // in the working tree
    // The wallpaper page's file name from an opened package, if the product
    // keeps one: read (when it is a plain name), never emptied here.
    const QString* backgroundFormerName = nullptr;
    // A moved icon still holds its cells during its own drop, so it never
    // lands where it stood.
    bool movedIconHoldsItsCells = false;
    // A favorites file that cannot be read leaves icons, screens and saved
    // state as they were (else the icons are gone before the file is opened).
    bool failedReadKeepsLayout = false;
    LayoutPlacedIconLook placedIcon;
    LayoutScreenIndicators indicators;
    // Applications imported in the menu join the palette and the grid's
    // catalogue; if not, the layout page only traces them.
    bool importsReachEditor = true;

    // Dock. A product without dock slots shows the navigation bar and its
    // pictures only; a drop never lands there and no dock entry is written
    // or read.
    QVector<LayoutDockSlot> dockSlots;
    // Without slots: the dock favorites written after the screens' entries,
    // always the same; the reader knows them by dockContainer and skips them.
    QVector<LayoutFixedFavorite> fixedDockFavorites;
    DockWriteRule dockWriteRule = DockWriteRule::CatalogueWhenMenuTypeZero;
    QString dockContainer; // "launcher:container" of a dock favorite
    QString linkContainer; // "launcher:container" of a link widget
    int dockImageSize = 34;
    QRect navigationBar;
    QString navigationBarPicture;
    QSize navigationBarPictureSize; // the picture's scaled size; the bar's size when invalid
    QRect homeLabel;
    QString homePicture;          // empty: no home button
    QString singleKeyHomePicture; // home button picture with soft-key type 1
    int dockPressMinY = 0;        // right presses at y >= this may restore a slot
    int dockFeedbackMinY = 0;     // drags in [min, max] show the edit picture
    int dockFeedbackMaxY = 0;
    QString dockEditPicture;
    QVector<LayoutPicture> barPictures; // over the navigation bar, left to right
    QString gridBackground;

    // The editor's frame, palette, page list and soft-key options.
    LayoutFrameGeometry frame;
    LayoutPaletteGeometry palette;
    LayoutPaletteEntryLook paletteEntry;
    LayoutScreenListGeometry screenList;
    QStringList softKeyTypes; // source texts of the soft-key types, in index (menuType) order

    // Special names.
    QString searchAppletName; // written as a "search" element
    QString searchClassName;  // the class a "search" element is looked up by

    // Captions (source texts, translated in the product class's context).
    LayoutCaptionTable itemCaptions;     // applications
    LayoutCaptionTable appletCaptions;   // applets
    LayoutCaptionTable combinedCaptions; // catalogue items that carry their own applet

    // The caption source of a grid or palette name: items first, then applets;
    // a null string when the name has none.
    QString captionSource(const QString& name) const;
    // Lookup in one table; null when the key is not there.
    static QString lookup(const LayoutCaptionTable& table, const QString& key);
    // The resources and files named after the product ("Fenzic"): the
    // catalogue, the default layout, the pictures and desktop_config.xml.
    void nameResources(const QString& product);
    // The 5 by 3 editor: cells of 95 by 65 in a 480 by 250 grid, and where
    // its frame puts the bench bar, palette and page list.
    void useFiveByThreeEditor();

    bool hasDock() const { return !dockSlots.isEmpty(); }
    bool keepsScreensInBackground() const { return screenStore == ScreenStore::BackgroundAttributes; }
    // Dock slot that a drop at x selects.
    int dockSlotAtX(int x) const;
    // Dock slot whose fixed application has this class, or -1.
    int dockSlotOfClass(const QString& className) const;
    // Dock slot at this dock position, or -1.
    int dockSlotAtPosition(int position) const;
};
