#pragma once
// The dialog that asks a new folder's icon and name: "Add" stays disabled
// until both fields hold text. Texts are translated in the product dialog's
// context.

#include "LinkFormDialog.h"

class MenuAddLinkDialog : public LinkFormDialog
{
    Q_OBJECT
public:
    MenuAddLinkDialog(const char* trContext, QWidget* parent);

    // Asks for a new folder: the icon field preset to icon, the window titled
    // title. False when cancelled; otherwise name and iconPath take the fields.
    bool askFolder(const QString& icon, const QString& title, QString* name, QString* iconPath);
};
