#pragma once
// The Gorvid input-method dialog: the shared dialog in Gorvid's own
// translation context.

#include "InputMethodDialog.h"

class Gorvid_AddInputMethodDialog : public InputMethodDialog
{
    Q_OBJECT
public:
    explicit Gorvid_AddInputMethodDialog(QWidget* parent = nullptr);
};
