#pragma once
// The dialog that asks a new folder's icon and name: "Add" stays disabled
// until both fields hold text. Texts are translated in the product dialog's
// context.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class MenuAddLinkDialog : public QDialog
{
    Q_OBJECT
public:
    MenuAddLinkDialog(const char* trContext, QWidget* parent);

    QString iconPath() const;
    void setIconPath(const QString& path);
    QString displayName() const;
    void setDisplayName(const QString& name);
    QPushButton* addButton() const { return m_addButton; }

    // Asks for a new folder: the icon field preset to icon, the window titled
    // title. False when cancelled; otherwise name and iconPath take the fields.
    bool askFolder(const QString& icon, const QString& title, QString* name, QString* iconPath);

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
    QPushButton* m_addButton;
    QPushButton* m_closeButton;
};
