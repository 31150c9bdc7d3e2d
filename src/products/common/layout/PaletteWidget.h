#pragma once
// The drag palette: the model's applications and applets, a page at a time
// on two benches, from which the user drags entries onto the home
// screens. It follows the menu editor's imports, deletions and check marks,
// and refuses every drop. Products derive their class and entry factory.

#include "LayoutProfile.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QWidget>

class PaletteIcon;
class QDomElement;
class QToolButton;

class PaletteWidget : public QWidget
{
    Q_OBJECT
public:
    PaletteWidget(const LayoutProfile& profile, QWidget* parent);

    // Every application entry, the imported ones not yet shown built first.
    const QList<PaletteIcon*>& iconList() const;
    const QList<PaletteIcon*>& appletList() const { return m_appletList; }
    int iconPage() const { return m_iconPage; }
    int appletPage() const { return m_appletPage; }
    int iconPageCount() const { return m_iconPageCount; }
    int appletPageCount() const { return m_appletPageCount; }
    bool iconsShown() const { return m_iconsShown; }
    bool appletsShown() const { return m_appletsShown; }
    QToolButton* leftArrowButton() const { return m_leftArrowButton; }
    QToolButton* rightArrowButton() const { return m_rightArrowButton; }

    // Adds an imported application (once per name) to the application bench.
    void addThirdPartyApp(const QString& name, const QString& packageName, const QString& className,
                          const QSize& size);
    void removeThirdPartyApp(const QString& name, const QString& packageName, const QString& className);
    // Removes every imported application but those named in kept, and lays
    // the bench out once.
    void removeThirdPartyAppsExcept(const QSet<QString>& kept);
    // Names of the imported applications the palette holds.
    QStringList thirdPartyApps() const;
    // Empties both benches and rebuilds them from the catalogue at path.
    void reloadCatalogue(const QString& path);
    // Builds the entries of one catalogue element (and of a folder's children).
    void buildPaletteEntry(const QDomElement& element);
    QString translatedName(const QString& key) const;

public slots:
    void leftArrowClick_Slot();
    void rightArrowClick_Slot();
    void receiveBenchChangeSignal(int bench);
    void changeIconCheckState(QString name, bool checked);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Builds the palette; products call it from their constructor, once
    // their entry factory is in place.
    void init();
    virtual PaletteIcon* createAppEntry(const QString& picturePath, const QString& displayText,
                                        const QString& matchText) = 0;
    virtual PaletteIcon* createAppletEntry(const QString& previewPath, const QString& picturePath,
                                           const QString& displayText, const QString& matchText) = 0;
    QString translated(const QString& sourceText) const;

private:
    void loadCatalogue();
    void readCatalogue(const QString& fileName);
    void layoutEntries();
    void showFirstIconPage();
    void showFirstAppletPage();
    void hideIcons();
    void hideApplets();
    void initPages();
    void createArrowButtons();
    void retranslate();
    void showPageOf(const QList<PaletteIcon*>& list, int page);
    int pageSizeOf(const QList<PaletteIcon*>& list) const;
    void setArrow(QToolButton* button, bool enabled, bool left);
    // entry, once it is listed by its match text.
    PaletteIcon* indexed(PaletteIcon* entry);
    // Builds pending imported entries until m_iconList holds count of them
    // (all of them for -1).
    void buildPendingApps(int count);
    int iconCount() const { return m_iconList.size() + m_pendingApps.size(); }

    const LayoutProfile& m_profile;
    QToolButton* m_leftArrowButton = nullptr;
    QToolButton* m_rightArrowButton = nullptr;
    int m_iconPageCount = 1;
    int m_appletPageCount = 1;
    int m_iconPage = 1;
    int m_appletPage = 1;
    bool m_iconsShown = false;
    bool m_appletsShown = false;
    QList<PaletteIcon*> m_iconList;
    QList<PaletteIcon*> m_appletList;
    QStringList m_thirdPartyApps;
    QSet<QString> m_thirdPartyNames; // the same names, for a lookup that costs no walk
    // Every entry of both lists by its match text: the menu reports the
    // state of each of thousands of entries, and none of them walks the lists.
    QMultiHash<QString, PaletteIcon*> m_byMatchText;
    // Imported applications whose entries are not built yet, in their order
    // after m_iconList: an entry is built when its page is first shown, so
    // that a package of thousands of imports makes a page of widgets, not
    // thousands.
    QStringList m_pendingApps;
    QSet<QString> m_uncheckedImports; // imported names the menu has unticked
};
