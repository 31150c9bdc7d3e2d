#pragma once
// The Setting of a launcher menu page: builds the product's editor inside its
// container on first use and maps the page operations onto it: reread
// menu.xml on open and undo, write it on save, report unsaved edits.

#include "Setting.h"

#include <QPointer>

class MenuEditor;

class MenuSetting : public Setting
{
    Q_OBJECT
public:
    MenuSetting(QString filePath, QString title);

    void createWidget() override;
    void readFormerConfigFile() override;
    void setFormerValues() override;
    // Writes menu.xml and settings_config.xml. Only a save that wrote both
    // removes the menuTemp.xml copy and the parked APK files.
    bool saveResult() override;
    bool isSaved() override;
    QWidget* demoWidget() override;

    MenuEditor* editor() const;

protected:
    virtual MenuEditor* createEditor() = 0;
    // Relays the editor's signals under the page's names.
    virtual void connectEditor(MenuEditor* editor) = 0;

private:
    QPointer<MenuEditor> m_editor;
};
