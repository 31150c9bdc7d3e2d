#pragma once
// The Halvic language and keyboard editor: the shared language page with
// Halvic's built-in input methods and its input-method dialog.

#include "Halvic_AddInputMethodDialog.h"
#include "LanguagePage.h"

class Halvic_MaintenanceWidget : public LanguagePage
{
    Q_OBJECT
public:
    explicit Halvic_MaintenanceWidget(QWidget* parent = nullptr);

protected:
    InputMethodDialog* createInputMethodDialog() override;
};
