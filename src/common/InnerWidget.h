#pragma once
// Base of every product page: a tab widget with one tab per listed Setting,
// optionally preceded by the product's own "Config Setting" tab.

#include <QList>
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

    virtual void init();
    virtual void createSettings() = 0;
    virtual bool allSaved();
    // Asks every listed page, even after one failed; true only if all wrote.
    virtual bool saveAll();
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
};
