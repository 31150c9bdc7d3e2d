/*
 * Fills rows 0 to 2 of the shared LinkFormDialog form with icon, name and uri fields, and sends
 * Add's click to the base class's addIfPicturesAccepted.
 */
#include "MarketLinkDialog.h"

#include <QLineEdit>
#include <QPushButton>

MarketLinkDialog::MarketLinkDialog(const char* trContext, QWidget* parent) : LinkFormDialog(trContext, parent)
{
    addIconField(0);
    addNameField(1);
    m_uriEdit = addField(2, "Application uri:");
    connect(m_addButton, &QPushButton::clicked, this, &LinkFormDialog::addIfPicturesAccepted);
    finishForm("Add Market Application", {m_iconEdit, m_nameEdit, m_uriEdit}, ShrinkButtons);
}

QString MarketLinkDialog::uri() const
{
    return m_uriEdit->text();
}
