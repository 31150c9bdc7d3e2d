#pragma once
// The launcher menu editor of the Fenzic page ("App Setting"): the shared
// editor with the Fenzic menu data and dialogs, and the import of further
// applications from APK files. A widget an APK carries is only noted; this
// product asks no size for it.

#include "MenuAppImportEditor.h"

class Fenzic_Menu : public MenuAppImportEditor
{
    Q_OBJECT
public:
    explicit Fenzic_Menu(QWidget* parent = nullptr);

protected:
    bool askNewFolder(QString* name, QString* iconPath) override;
    ThirdAppDialog* createThirdAppDialog() override;
    AppletSizeDialog* createAppletSizeDialog() override;
};
