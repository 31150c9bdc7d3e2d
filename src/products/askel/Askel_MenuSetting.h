#pragma once
// The Askel "App Setting" page: the launcher menu editor on menu.xml. Rereads
// the file, then the tree's own copy in memory, so that the tree takes the
// file's order, and relays the editor's page flag byte to the product page.

#include "Setting.h"

#include <QPointer>

class Askel_MenuWidget;

namespace Askel {

class Askel_MenuSetting : public Setting
{
    Q_OBJECT
public:
    Askel_MenuSetting(QString filePath, QString title);
    ~Askel_MenuSetting() override;

    void createWidget() override;
    // After an open: the tree shows menu.xml; a menu.xml that cannot be read
    // leaves the default menu, unsaved.
    void readFormerConfigFile() override;
    // Undo: the tree shows menu.xml again; when it cannot be read, the tree
    // and its saved state stay as they are.
    void setFormerValues() override;
    bool saveResult() override;
    bool isSaved() override;

    Askel_MenuWidget* menuWidget() const;
    // The entries' pictures.
    QStringList packageFolders() const override;

signals:
    void configFlagChanged(unsigned char configFlag);

private:
    // True when menu.xml was read.
    bool reread();

    QPointer<Askel_MenuWidget> m_menuWidget;
};

} // namespace Askel
