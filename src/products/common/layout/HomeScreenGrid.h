#pragma once
// The home-screen grid editor: up to maxScreens screens of cells on which
// applications and applets are placed, one shown at a time, and a dock of
// configurable entries around the home button. It owns the placed icons and
// its copy of the catalogue, and moves them to and from the favorites file
// and the screen settings through HomeScreenFiles. Geometry, dock and file
// dialect come from a LayoutProfile; each product derives its own class
// (`Fenzic_DropWidget`, ...) and adds hooks.

#include "GridCatalogue.h"
#include "HomeScreenFiles.h"
#include "LayoutDragPayload.h"
#include "LayoutProfile.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QSet>
#include <QVector>
#include <QWidget>

#include <functional>
#include <optional>

class HomeScreenIcon;
class QLabel;
class QMimeData;

class HomeScreenGrid : public QWidget
{
    Q_OBJECT
public:
    struct DockSlot
    {
        QString name;
        QPixmap pixmap; // unscaled
    };
    struct DropResult
    {
        bool accepted = false;
        Qt::DropAction action = Qt::IgnoreAction;
    };

    HomeScreenGrid(const LayoutProfile& profile, QWidget* parent);

    const LayoutProfile& profile() const { return m_profile; }
    // Icons an untick took off leave the layout unsaved until the menu's
    // Undo puts them back.
    bool isSaved() const { return m_saved && m_takenByUnticks.isEmpty(); }
    int currentScreen() const { return m_currentScreen; }
    int screenCount() const { return m_screenCount; }
    int homeScreen() const { return m_homeScreen; }
    int menuType() const { return m_menuType; }
    bool changeSoftKey() const { return m_changeSoftKey; }
    const QList<QPoint>& cellPoints() const { return m_cellPoints; }
    const GridCatalogue& catalogue() const { return m_catalogue; }
    bool isCatalogueLoaded() const { return m_catalogueLoaded; }
    QString dockSlotName(int slot) const { return m_dockSlots.value(slot).name; }
    QPixmap dockSlotPixmap(int slot) const { return m_dockSlots.value(slot).pixmap; }
    QLabel* dockSlotLabel(int slot) const { return m_dockSlotLabels.value(slot); }
    QLabel* homeLabel() const { return m_homeLabel; }               // null without a home button
    QLabel* fixedScreenLabel() const { return m_fixedScreenLabel; } // null without a fixed screen
    QLabel* fixedScreenCaption() const { return m_fixedScreenCaption; } // a child of the label
    QLabel* navigationBar() const { return m_navigationBar; }
    // Indicator of screen k (1 to 9); null without indicators.
    QLabel* screenIndicator(int k) const { return m_indicators.value(k - 1); }
    // The placed icons of all screens in creation order, hidden ones included;
    // icons already closed are not counted.
    QList<HomeScreenIcon*> icons() const;

    QString cellColumnText(int x) const;
    QString cellRowText(int y) const;
    QString spanXText(int width) const;
    QString spanYText(int height) const;

    // Catalogue.
    bool readCatalogue();
    bool readCatalogue(const QString& path);
    void addCatalogueEntry(const QString& name, const QString& packageName, const QString& className);
    void removeCatalogueEntry(const QString& name, const QString& packageName, const QString& className);
    // Drops every imported application but those named in kept, with their
    // icons; returns their names.
    QStringList removeImportedEntries(const QSet<QString>& kept = {});
    QString displayTitle(const QString& name) const;

    // Files. The favorites path is the caller's.
    using ScreensFile = HomeScreenFiles::ScreensFile;
    bool readFavorites(const QString& path, ScreensFile screens = ScreensFile::Expected);
    // True only when the favorites file and desktop_config.xml (where the
    // profile keeps the screens there) were both written; only then is the
    // editor (and through resetScrollSaveFlag the page list) marked saved.
    bool writeFavorites(const QString& path);
    void loadDefaultLayout();
    // Takes the screen count and home screen (and the soft-key settings)
    // from where the profile keeps them; false when that file cannot be read.
    bool readDesktopConfig(ScreensFile screens = ScreensFile::Expected);
    bool writeDesktopConfig();
    QString desktopConfigPath() const { return m_files.desktopConfigPath(); }

    // Placement.
    bool findFreeCell(QPoint& topLeft, const QPixmap& picture) const;
    // Places and shows the indicators of count screens; nothing changes while
    // the current screen lies past count.
    void layoutScreenIndicators(int count);
    QList<QPoint> occupiedCells(const QList<HomeScreenIcon*>& icons) const;
    QList<QPoint> cellsByDistance(const QPoint& p) const;
    static bool isAreaFree(const QRect& area, const QList<QPoint>& occupied);

    // The drop handler, apart from the event so that tests drive it: source
    // is the widget the drag started from (a palette entry or a placed icon).
    // Drags from anywhere else, another program included, are not taken.
    DropResult handleDrop(const QMimeData* mime, const QPoint& pos, QObject* source, Qt::DropAction proposed);
    // Whether a drag hovering at pos is taken, and with which action; also
    // updates the dock's drag feedback.
    DropResult handleDragMove(const QMimeData* mime, const QPoint& pos, QObject* source,
                              Qt::DropAction proposed);
    // A press at pos: a right press on a dock slot's zone restores its default.
    void handlePress(Qt::MouseButton button, const QPoint& pos);

public slots:
    void showTopLeftPos(HomeScreenIcon* icon, bool flag);
    void removeExistScreen(int n);
    void addNewScreen();
    // True when no icon stands on screen n (counted from 1).
    bool slotScreenEmpty(int n) const;
    void singleScreenSelected(int n);
    // The menu reports an entry hidden (on false) or shown: a hidden entry's
    // icons leave the home screens.
    void removeUncheckedApplet(QString name, bool on);
    // The menu page's Undo: what unticks took off the screens since the
    // layout was last read or written comes back where its entry is ticked
    // again, on its cells (or the nearest free ones of its screen). The
    // layout is saved again when all came back in place and nothing else
    // changed.
    void putBackUntickedIcons();
    void configHomeScreen(int n);
    void slotMenuType(int type);
    void slotChangeLayout(bool on);

signals:
    void appletChanged(QString name, bool placed);
    void screenCountChanged(int count);
    void configScrollFromBackgroundFile(int count, int home);
    void homeScreenChanged(int home);
    void resetScrollSaveFlag();
    void signalParseMenuType(int type);
    void signalParseChangeLayout(bool on);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The product's own icon class.
    virtual HomeScreenIcon* createIcon(const QString& matchText, const QString& displayText,
                                       const QString& type, const QPixmap& pixmap) = 0;
    // A drop on the screen area that the product handles itself; true when handled.
    virtual bool dropSpecial(const LayoutDragPayload& payload, const QString& kind, HomeScreenIcon* ownSource,
                             Qt::DropAction proposed, DropResult& result);
    // After the user deleted an icon with a right press.
    virtual void iconDeletedByUser(HomeScreenIcon* icon);
    // After a screen was added at the end (index counted from 0).
    virtual void screenAdded(int screenIndex);

    // Creates, connects, positions and shows (when on the current screen) a placed icon.
    HomeScreenIcon* placeIcon(const QString& matchText, const QString& displayText, const QString& type,
                              const QPixmap& pixmap, int screenIndex, const QPoint& position);
    // Closes every placed icon for which test is true; returns how many.
    int discardIcons(const std::function<bool(HomeScreenIcon*)>& test);
    void markUnsaved() { m_saved = false; }
    void redrawDock();
    void retranslate();
    QString translated(const char* text) const;

private:
    // Whether a drag started in this program's palette or on a grid.
    static bool isOwnDrag(const QObject* source);
    static QString indicatorStyle(const QString& picture);
    // An icon an untick took off, as it stood.
    struct TakenIcon
    {
        HomeScreenItem item;
        QPixmap pixmap;
    };

    // Where a taken icon comes back: its cells, or the nearest free ones of
    // its screen; nothing when it stays off.
    std::optional<QPoint> cellToPutBack(const HomeScreenItem& item) const;
    DesktopConfig desktopConfig() const;
    static HomeScreenItem itemOf(const HomeScreenIcon* icon);
    void resetToDefaults();
    void applyMenuType();
    void updateVisibility();
    void setDockSlot(int slot, const QString& name, const QPixmap& pixmap);
    QPixmap scaledDockImage(const QPixmap& pixmap) const;

    const LayoutProfile& m_profile;
    const HomeScreenFiles m_files;
    QLabel* m_navigationBar = nullptr;
    QVector<QLabel*> m_dockSlotLabels;
    QVector<QLabel*> m_indicators;
    QLabel* m_homeLabel = nullptr;
    QLabel* m_fixedScreenLabel = nullptr;
    QLabel* m_fixedScreenCaption = nullptr;
    QVector<DockSlot> m_dockSlots;
    bool m_changeSoftKey = false;
    int m_menuType = 0;
    bool m_saved = true;
    GridCatalogue m_catalogue;
    bool m_catalogueLoaded = false;
    int m_currentScreen = 1;
    int m_screenCount = 4;
    int m_homeScreen = 2;
    QList<QPoint> m_cellPoints;
    QList<TakenIcon> m_takenByUnticks;
    QSet<QString> m_unticked; // entries the menu last reported hidden
};
