#pragma once
// The Esquin language and keyboard editor: the shared language page with
// Esquin's built-in input methods and its input-method dialog.

#include "Esquin_AddInputMethodDialog.h"
#include "LanguagePage.h"

class Esquin_MaintenanceWidget : public LanguagePage
{
    Q_OBJECT
public:
    explicit Esquin_MaintenanceWidget(QWidget* parent = nullptr);

protected:
    InputMethodDialog* createInputMethodDialog() override;
};
