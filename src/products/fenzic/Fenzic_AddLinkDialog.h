#pragma once
// Asks a new folder's icon and name in the Fenzic launcher menu editor.

#include "MenuAddLinkDialog.h"

class Fenzic_AddLinkDialog : public MenuAddLinkDialog
{
    Q_OBJECT
public:
    explicit Fenzic_AddLinkDialog(QWidget* parent);
};
