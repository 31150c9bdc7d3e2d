#pragma once
// The launcher menu editor of the Esquin page ("App Setting"): the shared
// editor with the Esquin menu data, its dialogs, the import of applications
// from APK files (which asks the size of a home-screen widget they carry),
// and the reverse label lookup only this product has.

#include "MenuAppImportEditor.h"

class Esquin_Menu : public MenuAppImportEditor
{
    Q_OBJECT
public:
    explicit Esquin_Menu(QWidget* parent = nullptr);

    // The identifier that a translated short text stands for ("MPK(5X3)"
    // gives "MPK(6X1)"); empty for any other text. Nothing of the program
    // needs it; it belongs to the editor's name tables.
    QString displayNameToFuncName(const QString& displayText) const;

protected:
    bool askNewFolder(QString* name, QString* iconPath) override;
    ThirdAppDialog* createThirdAppDialog() override;
    AppletSizeDialog* createAppletSizeDialog() override;
};
