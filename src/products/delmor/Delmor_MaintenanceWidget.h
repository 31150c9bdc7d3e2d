#pragma once
// The Delmor language and keyboard editor: the shared language page with
// Delmor's built-in input methods (Chinese first, English current) and its
// input-method dialog.

#include "Delmor_AddInputMethodDialog.h"
#include "LanguagePage.h"

class Delmor_MaintenanceWidget : public LanguagePage
{
    Q_OBJECT
public:
    explicit Delmor_MaintenanceWidget(QWidget* parent = nullptr);

protected:
    InputMethodDialog* createInputMethodDialog() override;
};
