#pragma once
// The Halvic input-method dialog: the shared dialog in Halvic's own
// translation context.

#include "InputMethodDialog.h"

class Halvic_AddInputMethodDialog : public InputMethodDialog
{
    Q_OBJECT
public:
    explicit Halvic_AddInputMethodDialog(QWidget* parent = nullptr);
};
