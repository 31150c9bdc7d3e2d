#pragma once
// The Fenzic language and keyboard editor: the shared language page with
// Fenzic's built-in input methods, and its input-method dialog.

#include "Fenzic_AddInputMethodDialog.h"
#include "LanguagePage.h"

class Fenzic_MaintenanceWidget : public LanguagePage
{
    Q_OBJECT
public:
    explicit Fenzic_MaintenanceWidget(QWidget* parent = nullptr);

protected:
    InputMethodDialog* createInputMethodDialog() override;
};
