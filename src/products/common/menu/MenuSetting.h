#pragma once
// The Setting of a launcher menu page: builds the product's editor inside its
// container on first use and maps the page operations onto it: reread
// menu.xml on open and undo, write it on save, report unsaved edits. Its
// signals are the names under which the product page wires the menu to the
// layout page and the Config Setting tab.

#include "Setting.h"

#include <QPointer>
#include <QSize>

class MenuEditor;

class MenuSetting : public Setting
{
    Q_OBJECT
public:
    enum DeletionRelay { RelaysDeletions, NoDeletionRelay };

    MenuSetting(QString filePath, QString title, DeletionRelay relay = RelaysDeletions);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    // Writes menu.xml and settings_config.xml. Only a save that wrote both
    // removes the menuTemp.xml copy and the parked APK files.
    bool saveResult() override;
    bool isSaved() override;
    QWidget* demoWidget() override;
    // The entries' pictures and the imported applications' APK files.
    QStringList packageFolders() const override;

    MenuEditor* editor() const;

public slots:
    // The Config Setting tab changed the package's page choice, which this
    // page writes: an edit of this page.
    void pageChoiceChanged();

signals:
    // In from the layout: an icon of that name was placed on a home screen.
    void appletChanged(QString name, bool placed);
    void screensaverChanged(unsigned char flagApplet);
    // Out: the editor's reports under the page's names.
    void menuAddFinished(QString name, QString packageName, QString className, QSize size);
    void signalDelThirdApp(QString displayName, QString packageName, QString className);
    void menuItemCheckStateChanged(QString funcName, bool checked);
    void signalParseConfig();
    void signalAddThirdAppToLayout(); // never emitted
    // Undo reread menu.xml: the layout follows what the Undo took back.
    void menuReread();

protected:
    virtual MenuEditor* createEditor() = 0;
    // Relays the editor's signals as the page's signals above (a deleted
    // import only where the product relays it), and the page's
    // appletChanged and screensaverChanged to the editor.
    virtual void connectEditor(MenuEditor* editor);

private:
    QPointer<MenuEditor> m_editor;
    DeletionRelay m_deletionRelay;
};
