#pragma once
// The Fenzic language and keyboard editor: the shared language page with
// Fenzic's built-in input methods, and its input-method dialog.

#include "InputMethodDialog.h"
#include "LanguagePage.h"

// Kept beside the page that opens it.
class Fenzic_AddInputMethodDialog : public InputMethodDialog
{
    Q_OBJECT
public:
    explicit Fenzic_AddInputMethodDialog(QWidget* parent = nullptr);
};

class Fenzic_MaintenanceWidget : public LanguagePage
{
    Q_OBJECT
public:
    explicit Fenzic_MaintenanceWidget(QWidget* parent = nullptr);

protected:
    InputMethodDialog* createInputMethodDialog() override;
};
