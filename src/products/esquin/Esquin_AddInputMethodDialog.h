#pragma once
// The Esquin input-method dialog: the shared dialog in Esquin's own
// translation context.

#include "InputMethodDialog.h"

class Esquin_AddInputMethodDialog : public InputMethodDialog
{
    Q_OBJECT
public:
    explicit Esquin_AddInputMethodDialog(QWidget* parent = nullptr);
};
