/*
 * Builds the Askel add dialog from the shared link form: icon on row 0, a dynamic-icon picture
 * field on row 1 and the display name on row 2, then finishes the form. The accessors and
 * openDynamicIconFile forward only to the dynamic-icon edit, which exists from the constructor on.
 */
#include "Askel_AddDialog.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The texts of the shared form, for the translators of this context.
[[maybe_unused]] const char* const kAskelAddTexts[] = {
    QT_TRANSLATE_NOOP("Askel_AddDialog", "Icon:"),
    QT_TRANSLATE_NOOP("Askel_AddDialog", "Browse"),
    QT_TRANSLATE_NOOP("Askel_AddDialog", "Display Name:"),
    QT_TRANSLATE_NOOP("Askel_AddDialog", "Add"),
    QT_TRANSLATE_NOOP("Askel_AddDialog", "Close"),
    QT_TRANSLATE_NOOP("Askel_AddDialog", "AddLink"),
    QT_TRANSLATE_NOOP("Askel_AddDialog", "select icon dialog"),
    QT_TRANSLATE_NOOP("Askel_AddDialog", "Image File(*.png *.jpg *.bmp)")};
} // namespace

Askel_AddDialog::Askel_AddDialog(QWidget* parent) : LinkFormDialog("Askel_AddDialog", parent)
{
    addIconField(0);
    m_dynamicIconEdit = addPictureField(1, QT_TRANSLATE_NOOP("Askel_AddDialog", "DynamicIcon:"));
    addNameField(2);
    // Add goes through addIfPicturesAccepted instead of accepting at once.
    connect(m_addButton, &QPushButton::clicked, this, &LinkFormDialog::addIfPicturesAccepted);
    // These three edits are the ones that must all hold text for Add.
    finishForm("AddLink", {m_iconEdit, m_nameEdit, m_dynamicIconEdit}, ShrinkButtons);
}

QString Askel_AddDialog::dynamicIconPath() const
{
    return m_dynamicIconEdit->text();
}

void Askel_AddDialog::setDynamicIconPath(const QString& path)
{
    m_dynamicIconEdit->setText(path);
}

void Askel_AddDialog::openDynamicIconFile()
{
    choosePicture(m_dynamicIconEdit);
}
