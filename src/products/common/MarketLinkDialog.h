#pragma once
// Asks for a market application entry: an icon file, a display name and the
// application's uri. "Add" is enabled while all three hold text and accepts
// without further checks. Texts are translated in the product dialog's
// context.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class MarketLinkDialog : public QDialog
{
    Q_OBJECT
public:
    MarketLinkDialog(const char* trContext, QWidget* parent);

    QString iconPath() const;
    QString displayName() const;
    QString uri() const;
    QLineEdit* iconPathEdit() const { return m_iconEdit; }
    QLineEdit* displayNameEdit() const { return m_nameEdit; }
    QLineEdit* uriEdit() const { return m_uriEdit; }
    QPushButton* addButton() const { return m_addButton; }

public slots:
    void openIconFile();
    void enableFindButton();

private:
    QString t(const char* source) const;

    const char* m_context;
    QLabel* m_iconLabel;
    QLineEdit* m_iconEdit;
    QPushButton* m_browseButton;
    QLabel* m_nameLabel;
    QLineEdit* m_nameEdit;
    QLabel* m_uriLabel;
    QLineEdit* m_uriEdit;
    QPushButton* m_addButton;
    QPushButton* m_closeButton;
};
