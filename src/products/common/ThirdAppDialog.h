#pragma once
// The dialog that asks for a further application: a display name and an APK
// file. The icon field is built but not shown; the caller presets it and
// reads it back. "Add" stays disabled until the name and the APK path hold
// text, and accepts only when something exists at the APK path. Texts are
// translated in the product dialog's context.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class ThirdAppDialog : public QDialog
{
    Q_OBJECT
public:
    ThirdAppDialog(const char* trContext, QWidget* parent);
    ~ThirdAppDialog() override;

    QString iconPath() const;
    void setIconPath(const QString& path);
    QString displayName() const;
    void setDisplayName(const QString& name);
    QString apkPath() const;
    void setApkPath(const QString& path);
    QPushButton* addButton() const { return m_addButton; }
    QPushButton* closeButton() const { return m_closeButton; }

public slots:
    void openIconFile();
    void openApkFile();
    void enableFindButton();
    void doAddAction();

private:
    QString t(const char* source) const;

    const char* m_context;
    // Never shown, and owned by the dialog all the same.
    QLabel* m_iconLabel;
    QLineEdit* m_iconEdit;
    QPushButton* m_iconBrowseButton;
    QLabel* m_nameLabel;
    QLineEdit* m_nameEdit;
    QLabel* m_apkLabel;
    QLineEdit* m_apkEdit;
    QPushButton* m_apkBrowseButton;
    QPushButton* m_addButton;
    QPushButton* m_closeButton;
};
