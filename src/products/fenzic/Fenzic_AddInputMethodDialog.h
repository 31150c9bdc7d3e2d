#pragma once
// The Fenzic input-method dialog: the shared dialog in Fenzic's own
// translation context.

#include "InputMethodDialog.h"

class Fenzic_AddInputMethodDialog : public InputMethodDialog
{
    Q_OBJECT
public:
    explicit Fenzic_AddInputMethodDialog(QWidget* parent = nullptr);
};
