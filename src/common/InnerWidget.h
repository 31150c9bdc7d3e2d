#pragma once
// Base of every product page: a tab widget with one tab per listed Setting,
// optionally preceded by the product's own "Config Setting" tab.

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QWidget>

class QTabWidget;
class Setting;

class InnerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit InnerWidget(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~InnerWidget() override;

    // A page that refused to write, the file that stopped it and, where the
    // file belongs to one, the page's entry (a menu entry's picture).
    struct SaveFailure
    {
        QString page;
        QString file;
        QString entry;
    };

    virtual void init();
    virtual void createSettings() = 0;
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
    // A cust file holding the working tree as the pages last wrote it was
    // written.
    void packageWritten();
    // The pages that refused at the last saveAll(), in list order.
    QList<SaveFailure> saveFailures() const { return m_saveFailures; }
    // Rereads every page from the working tree, which an opened package has
    // just replaced: the pages then hold what that cust file holds.
    virtual void openAll();
    // openAll, then what the pages could not use: every file of the working
    // tree that a page found but could not read ("path: reason"), and every
    // page whose file is a folder. Empty when all pages read their files.
    QStringList readAllPages();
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
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The page's name as its tab shows it now; its title when it has no tab.
    QString pageName(const Setting* page) const;

    // Pages whose edits are in the working tree but in no cust file yet.
    QSet<const Setting*> m_writtenEdits;
    QList<SaveFailure> m_saveFailures;

    QString translatedTitle(const char* source) const;
    void retranslateTabs();
    void fitTabTitles();

    // Titles handed out by tabTitle, until their page gets its tab.
    QHash<QString, const char*> m_titleSources;
    QHash<const QWidget*, const char*> m_tabSources;
    bool m_written = false; // saveAll() ran since init()
};
