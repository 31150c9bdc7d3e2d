#pragma once
// The dialog that asks for a further application: a display name and an APK
// file. The icon field is built but not shown; the caller presets it and
// reads it back. "Add" stays disabled until the name and the APK path hold
// text, and accepts only when something exists at the APK path. Texts are
// translated in the product dialog's context.

#include "LinkFormDialog.h"

class QLabel;

class ThirdAppDialog : public LinkFormDialog
{
    Q_OBJECT
public:
    ThirdAppDialog(const char* trContext, QWidget* parent);
    ~ThirdAppDialog() override;

    QString apkPath() const;
    void setApkPath(const QString& path);

public slots:
    void openApkFile();
    void doAddAction();

private:
    // Never shown, and owned by the dialog all the same.
    QLabel* m_iconLabel;
    QPushButton* m_iconBrowseButton;
    QLineEdit* m_apkEdit;
};
