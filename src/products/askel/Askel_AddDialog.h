#pragma once
// The Askel menu editor's dialog for a new link or submenu: icon, dynamic icon
// and display name, "Add" only while all three hold text.

#include "LinkFormDialog.h"

class Askel_AddDialog : public LinkFormDialog
{
    Q_OBJECT
public:
    explicit Askel_AddDialog(QWidget* parent);

    QString dynamicIconPath() const;
    void setDynamicIconPath(const QString& path);

public slots:
    void openDynamicIconFile();

private:
    QLineEdit* m_dynamicIconEdit;
};
