#pragma once
// The launcher menu editor of the Delmor page ("App Setting", tab 0): the
// shared editor with the Delmor menu data and dialogs, the "addSubmenu"
// folder command, and the import of further applications from APK files,
// whose home-screen widget is sized before the entry appears.

#include "MenuAppImportEditor.h"

class Delmor_Menu : public MenuAppImportEditor
{
    Q_OBJECT
public:
    explicit Delmor_Menu(QWidget* parent = nullptr);

protected:
    bool askNewFolder(QString* name, QString* iconPath) override;
    ThirdAppDialog* createThirdAppDialog() override;
    AppletSizeDialog* createAppletSizeDialog() override;
};
