#pragma once
// Asks for a market application entry: an icon file, a display name and the
// application's uri. "Add" is enabled while all three hold text and accepts
// without further checks. Texts are translated in the product dialog's
// context.

#include "LinkFormDialog.h"

class MarketLinkDialog : public LinkFormDialog
{
    Q_OBJECT
public:
    MarketLinkDialog(const char* trContext, QWidget* parent);

    QString uri() const;
    QLineEdit* iconPathEdit() const { return m_iconEdit; }
    QLineEdit* displayNameEdit() const { return m_nameEdit; }
    QLineEdit* uriEdit() const { return m_uriEdit; }

private:
    QLineEdit* m_uriEdit;
};
