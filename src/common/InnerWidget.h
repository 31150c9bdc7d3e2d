#pragma once
// Base of every product page: a tab widget with one tab per listed Setting,
// optionally preceded by the product's own "Config Setting" tab.

#include "LastPackageTree.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <utility>

class QTabWidget;
class Setting;

class InnerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit InnerWidget(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~InnerWidget() override;

    // A page that refused to write, the file that stopped it and, where the
    // file belongs to one, the page's entry (a menu entry's picture); or the
    // page's own reason, where it gave one.
    struct SaveFailure
    {
        QString page;
        QString file;
        QString entry;
        QString reason;
    };

    virtual void init();
    virtual void createSettings() = 0;
    // The listed pages that the product's "Config Setting" tab switches: each
    // is on while its mask is set in the flags byte. A page switched off has
    // a greyed tab and the product's table of contents does not name it, but
    // it keeps what it holds and is saved, shipped and reread like the
    // others. Only, what its own check refuses does not stop the save: its
    // files stay as the last package (or the defaults) had them.
    void addPageSwitches(const unsigned char* flags,
                         std::initializer_list<std::pair<Setting*, unsigned char>> pages);
    bool isPageOn(const Setting* page) const;
    // Greys the tabs of the pages switched off and enables the others.
    void showPageSwitches();
    // False while a page has edits that no written cust file holds: edits
    // still in the editor, and edits a save wrote into the working tree
    // when no cust file came of that save.
    virtual bool allSaved();
    // Asks every listed page, even after one failed; true only if all wrote.
    // The pages' own marks say saved once their files are written, but the
    // edits count as saved only once packageWritten() says a cust file
    // holds them. The first call after init() writes the page's starting
    // point, which is no edit.
    virtual bool saveAll();
    // Keeps a copy of the working tree as the last package (or the product's
    // defaults) left it, before a saveAll that may end without a package;
    // until a package is written or opened, each page's share of what the
    // saves change is noted, for its Undo. Touches no widget. False when no
    // copy could be kept: an Undo after a failed save then reads what that
    // save wrote.
    bool keepLastPackage();
    // A cust file holding the working tree as the pages last wrote it was
    // written.
    void packageWritten();
    // For tests: the working tree holds the package in the file at
    // custFile, which is copied for Undo as an Open copies it
    // (receivePackage, then takeReceivedPackage). Touches no widget and may
    // take a while. False when no copy could be kept: the tree is then
    // copied at the next save.
    bool takeLastPackage(const QString& custFile);
    // Where the next package's own copy is put (empty, with why in error,
    // when it cannot be): an Open copies the chosen file there
    // (receivePackage) before anything reads it and unpacks from the copy, a
    // save writes its package there too. Once the tree holds that package,
    // takeReceivedPackage keeps the copy for Undo, with the length and MD5
    // its bytes had as they were copied or written, so that what Undo puts
    // back is by construction what the tree came of. Off the window's
    // thread, as the copy may be large.
    QString readyToReceivePackage(QString* error = nullptr);
    LastPackageTree::Received receivePackage(const ChosenCustFile& custFile);
    bool takeReceivedPackage(const FileDigest& digest);
    void dropReceivedPackage();
    // The pages that refused at the last saveAll(), in list order.
    QList<SaveFailure> saveFailures() const { return m_saveFailures; }
    // The switched-off pages that refused at the last saveAll() without
    // stopping it, in list order: their edits were not written, and they
    // stay unsaved.
    QList<SaveFailure> unwrittenPages() const { return m_unwrittenPages; }
    // Rereads every page from the working tree, which an opened package has
    // just replaced: the pages then hold what that cust file holds.
    virtual void openAll();
    // openAll, then what the pages could not use: every file of the working
    // tree that a page found but could not read ("path: reason"), every
    // page whose file is a folder, and every plain file where a page keeps a
    // folder. Empty when all pages read their files.
    QStringList readAllPages();
    // Undo: the current tab shows the last package written or opened again.
    // What saves since wrote of its page in the working tree is put back
    // first; the other pages keep what they wrote.
    virtual void restoreCurrent();

    void createTabWidget();
    void addSettingTabs();

    QList<Setting*> settings;
    QTabWidget* tabWidget = nullptr;

protected:
    // A tab title given by its source text (marked with QT_TR_NOOP in the
    // product class): translated in the page's context now, and translated
    // again from the same source at every language change, so that a round
    // trip through another language gives back the titles of the start.
    QString tabTitle(const char* source);
    void addTitledTab(QWidget* page, const char* source);
    // Another language reaches the pages with their signals held: taking it
    // is no edit, whatever a page sets again to show it.
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The page's name as its tab shows it now; its title when it has no tab.
    QString pageName(const Setting* page) const;

    // The working tree holds a package again: the pages' shares of what
    // saves changed are forgotten.
    void forgetLastPackage();
    // Puts back what the page's saves wrote since the last package, so that
    // the tree holds its files as that package had them. False when no copy
    // is kept or a path could not be put back.
    bool putBackWritesOf(const Setting* page);

    // Pages whose edits are in the working tree but in no cust file yet.
    QSet<const Setting*> m_writtenEdits;
    LastPackageTree m_lastPackage;
    // Paths of the working tree (relative to it) that each page's saves
    // changed since the copy was kept.
    QHash<const Setting*, QSet<QString>> m_changedBy;
    QList<SaveFailure> m_saveFailures;
    QList<SaveFailure> m_unwrittenPages;
    // Switched-off pages whose edits a save refused and left out; unsaved
    // until they are written, undone or a package is opened.
    QSet<const Setting*> m_unwritten;
    struct PageSwitch
    {
        const unsigned char* flags;
        unsigned char mask;
    };
    QHash<const Setting*, PageSwitch> m_switches;

    QString translatedTitle(const char* source) const;
    void retranslateTabs();
    void fitTabTitles();

    // Titles handed out by tabTitle, until their page gets its tab.
    QHash<QString, const char*> m_titleSources;
    QHash<const QWidget*, const char*> m_tabSources;
    bool m_written = false; // saveAll() ran since init()
};
