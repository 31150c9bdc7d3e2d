/*
 * Builds the form the add dialogs share. A subclass fills grid rows through addField,
 * addIconField, addNameField and addPictureField, then calls finishForm once to put the Add/Close
 * row below the grid and fix the height. Every field's textChanged re-runs enableFindButton, which
 * enables Add only while each edit passed to finishForm holds text. Picture fields are collected
 * in m_pictures so picturesAccepted can run each non-empty one through ChosenPicture before
 * addIfPicturesAccepted accepts. All texts go through t() with the context given at construction.
 */
#include "LinkFormDialog.h"

#include "ChosenPicture.h"
#include "UserPrompt.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Only the context pointer is kept, so its string must outlive the dialog. The grid has no parent
// until finishForm puts it in the dialog's layout.
LinkFormDialog::LinkFormDialog(const char* trContext, QWidget* parent)
    : QDialog(parent), m_context(trContext), m_grid(new QGridLayout)
{
    m_addButton = new QPushButton(t("Add"));
    m_closeButton = new QPushButton(t("Close"));
}

QString LinkFormDialog::t(const char* source) const
{
    return QCoreApplication::translate(m_context, source);
}

QLineEdit* LinkFormDialog::addField(int row, const char* label, QPushButton** browse)
{
    auto* edit = new QLineEdit;
    m_grid->addWidget(new QLabel(t(label)), row, 0);
    if (browse) {
        *browse = new QPushButton(t("Browse"));
        m_grid->addWidget(edit, row, 1);
        m_grid->addWidget(*browse, row, 2);
    } else {
        m_grid->addWidget(edit, row, 1, 1, 2);
    }
    // Every field triggers the check, required or not; only m_required decides the result.
    connect(edit, &QLineEdit::textChanged, this, &LinkFormDialog::enableFindButton);
    return edit;
}

void LinkFormDialog::addIconField(int row)
{
    m_iconEdit = addPictureField(row, "Icon:");
}

QLineEdit* LinkFormDialog::addPictureField(int row, const char* label)
{
    QPushButton* browse = nullptr;
    QLineEdit* edit = addField(row, label, &browse);
    // addField always fills browse here, because a non-null pointer is passed. The lambda binds
    // this particular edit, so each picture field's Browse button writes to its own edit.
    connect(browse, &QPushButton::clicked, this, [this, edit] { choosePicture(edit); });
    m_pictures << edit;
    return edit;
}

bool LinkFormDialog::picturesAccepted() const
{
    // Empty picture fields pass. The loop stops at the first refused picture.
    for (const QLineEdit* edit : m_pictures) {
        if (!edit->text().isEmpty() && !ChosenPicture::accept(edit->text()))
            return false;
    }
    return true;
}

void LinkFormDialog::addIfPicturesAccepted()
{
    if (picturesAccepted())
        accept();
}

void LinkFormDialog::addNameField(int row)
{
    m_nameEdit = addField(row, "Display Name:");
}

void LinkFormDialog::finishForm(const char* title, const QList<QLineEdit*>& required, ButtonSizing sizing)
{
    m_required = required;
    for (QPushButton* b : {m_addButton, m_closeButton}) {
        b->setMaximumWidth(100);
        if (sizing == ShrinkButtons)
            b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }
    // Add starts disabled; only a later text change in a field can enable it.
    m_addButton->setEnabled(false);

    // The grid's widgets join the dialog before the buttons: that is the tab order.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_addButton);
    buttons->addWidget(m_closeButton);
    // Installing this layout on the dialog also reparents the grid and both buttons to it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_grid);
    layout->addLayout(buttons);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);

    setWindowTitle(t(title));
    // The height is fixed to the size hint once every row is in; the width stays free.
    setFixedHeight(sizeHint().height());
}

QString LinkFormDialog::iconPath() const
{
    return m_iconEdit->text();
}

void LinkFormDialog::setIconPath(const QString& path)
{
    m_iconEdit->setText(path);
}

QString LinkFormDialog::displayName() const
{
    return m_nameEdit->text();
}

void LinkFormDialog::setDisplayName(const QString& name)
{
    m_nameEdit->setText(name);
}

void LinkFormDialog::chooseFile(QLineEdit* edit, const char* caption, const char* filter)
{
    // Browsing starts in /home. A cancelled dialog returns an empty name and leaves the edit's
    // text alone.
    const QString file =
        UserPrompt::instance()->openFileName(this, t(caption), QStringLiteral("/home"), t(filter));
    if (!file.isEmpty())
        edit->setText(file);
}

void LinkFormDialog::choosePicture(QLineEdit* edit)
{
    const QString file = UserPrompt::instance()->openFileName(
        this, t("select icon dialog"), QStringLiteral("/home"), t("Image File(*.png *.jpg *.bmp)"));
    // A picture ChosenPicture refuses leaves the edit's previous text unchanged.
    if (!file.isEmpty() && ChosenPicture::accept(file))
        edit->setText(file);
}

void LinkFormDialog::openIconFile()
{
    choosePicture(m_iconEdit);
}

void LinkFormDialog::enableFindButton()
{
    // For example, with icon "a.png" and name "" both required, filled ends false and Add is
    // disabled.
    bool filled = true;
    for (const QLineEdit* edit : qAsConst(m_required))
        filled = filled && !edit->text().isEmpty();
    m_addButton->setEnabled(filled);
}
