#pragma once
// The launcher menu editor of the Halvic page ("App Setting"): the shared
// editor with the Halvic menu data and dialogs, and the import of further
// applications from APK files. Its context menu offers no folder: folders
// come only from an opened menu.xml. A widget an APK carries is only noted.

#include "MenuAppImportEditor.h"

class Halvic_Menu : public MenuAppImportEditor
{
    Q_OBJECT
public:
    explicit Halvic_Menu(QWidget* parent = nullptr);

protected:
    bool askNewFolder(QString* name, QString* iconPath) override;
    ThirdAppDialog* createThirdAppDialog() override;
    AppletSizeDialog* createAppletSizeDialog() override;
};
