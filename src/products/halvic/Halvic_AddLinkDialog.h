#pragma once
// The Halvic menu editor's folder dialog: an icon and a display name, "Add"
// only while both are given. No command of the page opens it: Halvic folders
// come only from an opened menu.xml.

#include "MenuAddLinkDialog.h"

class Halvic_AddLinkDialog : public MenuAddLinkDialog
{
    Q_OBJECT
public:
    explicit Halvic_AddLinkDialog(QWidget* parent);
};
