/*
 * Lays out an icon row and a name row, both required, and asks for a new folder through them.
 * askFolder hands back the fields only when the dialog was accepted.
 */
#include "MenuAddLinkDialog.h"

#include <QLineEdit>
#include <QPushButton>

MenuAddLinkDialog::MenuAddLinkDialog(const char* trContext, QWidget* parent) : LinkFormDialog(trContext, parent)
{
    addIconField(0);
    addNameField(1);
    connect(m_addButton, &QPushButton::clicked, this, &LinkFormDialog::addIfPicturesAccepted);
    finishForm("AddLink", {m_iconEdit, m_nameEdit}, DefaultButtons);
}

bool MenuAddLinkDialog::askFolder(const QString& icon, const QString& title, QString* name, QString* iconPath)
{
    setIconPath(icon);
    setWindowTitle(title);
    // exec() blocks until Add accepts or Close closes the dialog.
    if (exec() != QDialog::Accepted)
        return false;
    *name = displayName();
    *iconPath = this->iconPath();
    return true;
}
