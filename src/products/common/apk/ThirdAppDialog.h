#pragma once
// The dialog that asks for a further application: a display name and an APK
// file, and for products that let the user choose it, the entry's icon. A
// hidden icon field is built all the same; the caller presets it and reads
// it back. "Add" stays disabled until every shown field holds text, and
// accepts only when the chosen files exist. Texts are translated in the
// product dialog's context.

#include "LinkFormDialog.h"

class QLabel;

class ThirdAppDialog : public LinkFormDialog
{
    Q_OBJECT
public:
    enum IconRow { HiddenIcon, ShownIcon };

    ThirdAppDialog(const char* trContext, QWidget* parent, IconRow iconRow = HiddenIcon);
    ~ThirdAppDialog() override;

    QString apkPath() const;
    void setApkPath(const QString& path);

public slots:
    void openApkFile();
    void doAddAction();

private:
    // A hidden icon row, owned by the dialog all the same; null when shown.
    QLabel* m_iconLabel = nullptr;
    QPushButton* m_iconBrowseButton = nullptr;
    QLineEdit* m_apkEdit;
    IconRow m_iconRow;
};
