#pragma once
// The drag palette: the model's applications and applets, a page at a time
// on two benches, from which the user drags entries onto the home
// screens. It follows the menu editor's imports, deletions and check marks,
// and refuses every drop. Products derive their class and entry factory.

#include "LayoutProfile.h"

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

    const QList<PaletteIcon*>& iconList() const { return m_iconList; }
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
};
