#pragma once
// The Corvad menu's dialog for a new link or folder: an icon and a display
// name, "Add" only while both are given.

#include "MenuAddLinkDialog.h"

class AddLinkDialog : public MenuAddLinkDialog
{
    Q_OBJECT
public:
    explicit AddLinkDialog(QWidget* parent);
};
