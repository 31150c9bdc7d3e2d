#pragma once
// What the products' "Layout Setting" pages share: the page's signals and
// slots, the editor built inside the page widget and wired to them, the
// file it reads and writes, the saved state, and the bookkeeping of
// imported applications. LayoutSettingOf gives a product's page its own
// editor class.

#include "Setting.h"

#include <QSet>
#include <QSize>
#include <QString>

class HomeScreenFrame;

class LayoutSettingBase : public Setting
{
    Q_OBJECT
public:
    LayoutSettingBase(QString filePath, QString title);

    void createWidget() override;
    // Reads the page's file, under the name the package gave when the
    // product takes it (takeFormerFileName).
    void readFormerConfigFile() override;
    void setFormerValues() override;
    bool saveResult() override;
    bool isSaved() override;
    QWidget* demoWidget() override;

signals:
    void appletChanged(QString name, bool placed);
    void menuIconCheckStateChanged(QString funcName, bool checked);
    void screenCountConfig(int count);
    void homeScreenConfig(int index);
    void signalMenuType(int type);

public slots:
    void addThirdPartyAppFinished(QString name, QString packageName, QString className, QSize size);
    void delThirdPartyAppFinished(QString name, QString packageName, QString className);
    // Drops the imported applications that the working tree's menu.xml does
    // not hold: they belonged to the package open before, or to an import
    // the menu page's Undo took back.
    void dropImportsNotInMenu();
    // The menu page's Undo reread menu.xml: the imports it took back leave
    // the layout, and what its unticks took off the home screens comes back.
    void menuUndone();

protected:
    // The product's editor, new and without parent.
    virtual HomeScreenFrame* newEditor() = 0;
    // Called when a package was opened, before its layout is read: what the
    // product does with a layout file name the package gave.
    virtual void takeFormerFileName() {}

private:
    // The editor, built first when a call comes before the tab was added.
    HomeScreenFrame* editor();
    // Display names of the imported applications the working tree's menu
    // file holds, at any depth.
    static QSet<QString> importedApplicationsInMenu();

    HomeScreenFrame* m_editor = nullptr;
};
