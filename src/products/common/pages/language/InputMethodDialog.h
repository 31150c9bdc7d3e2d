#pragma once
// The dialog in which the user names an input method and picks its APK.
// "Add" is enabled while both fields hold text and accepts only a path that
// names an existing file.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class InputMethodDialog : public QDialog
{
    Q_OBJECT
public:
    InputMethodDialog(const char* trContext, QWidget* parent = nullptr);

    QString displayName() const;
    QString apkPath() const;

public slots:
    void openApkFile();
    void enableFindButton();
    void doAddAction();

private:
    QString tr_(const char* text) const;

    const char* m_context;
    QLabel* displayNameLabel = nullptr;
    QLineEdit* displayNameLineEdit = nullptr;
    QLabel* apkLabel = nullptr;
    QLineEdit* apkLineEdit = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* closeButton = nullptr;
};
