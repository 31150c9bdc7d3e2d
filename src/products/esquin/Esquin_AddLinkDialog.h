#pragma once
// The Esquin menu editor's folder dialog: an icon and a display name, "Add"
// only while both are given.

#include "MenuAddLinkDialog.h"

class Esquin_AddLinkDialog : public MenuAddLinkDialog
{
    Q_OBJECT
public:
    explicit Esquin_AddLinkDialog(QWidget* parent);
};
