#pragma once
// The Gorvid menu editor's folder dialog: an icon and a display name, "Add"
// only while both are given. No command of the page opens it: Gorvid folders
// come only from an opened menu.xml.

#include "MenuAddLinkDialog.h"

class Gorvid_AddLinkDialog : public MenuAddLinkDialog
{
    Q_OBJECT
public:
    explicit Gorvid_AddLinkDialog(QWidget* parent);
};
