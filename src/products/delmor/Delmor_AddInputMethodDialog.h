#pragma once
// The Delmor input-method dialog: the shared dialog in Delmor's own
// translation context.

#include "InputMethodDialog.h"

class Delmor_AddInputMethodDialog : public InputMethodDialog
{
    Q_OBJECT
public:
    explicit Delmor_AddInputMethodDialog(QWidget* parent = nullptr);
};
