#pragma once
// The Delmor menu editor's folder dialog ("AddSubmenu"): an icon and a
// display name, "Add" only while both are given.

#include "MenuAddLinkDialog.h"

class Delmor_AddLinkDialog : public MenuAddLinkDialog
{
    Q_OBJECT
public:
    explicit Delmor_AddLinkDialog(QWidget* parent);
};
