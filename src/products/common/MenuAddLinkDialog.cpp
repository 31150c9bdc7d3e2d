/*
 * Builds a dialog with an icon path field, a file picker, a name field, and Add and Close buttons.
 * askFolder runs it modally and hands back both fields when it is accepted. Add accepts as soon as
 * both fields hold text, with no check on the path.
 */
#include "MenuAddLinkDialog.h"

#include "UserPrompt.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The context pointer is stored, not copied, and must outlive the dialog.
MenuAddLinkDialog::MenuAddLinkDialog(const char* trContext, QWidget* parent) : QDialog(parent), m_context(trContext)
{
    m_iconLabel = new QLabel(t("Icon:"));
    m_iconEdit = new QLineEdit;
    m_browseButton = new QPushButton(t("Browse"));
    m_nameLabel = new QLabel(t("Display Name:"));
    m_nameEdit = new QLineEdit;
    m_addButton = new QPushButton(t("Add"));
    m_closeButton = new QPushButton(t("Close"));
    m_addButton->setMaximumWidth(100);
    m_closeButton->setMaximumWidth(100);
    // Enabled by enableFindButton, which both textChanged connections rerun on every edit,
    // including those from setIconPath and setDisplayName.
    m_addButton->setEnabled(false);

    auto* grid = new QGridLayout;
    grid->addWidget(m_iconLabel, 0, 0);
    grid->addWidget(m_iconEdit, 0, 1);
    grid->addWidget(m_browseButton, 0, 2);
    grid->addWidget(m_nameLabel, 1, 0);
    grid->addWidget(m_nameEdit, 1, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_addButton);
    buttons->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(m_browseButton, &QPushButton::clicked, this, &MenuAddLinkDialog::openIconFile);
    connect(m_iconEdit, &QLineEdit::textChanged, this, &MenuAddLinkDialog::enableFindButton);
    connect(m_nameEdit, &QLineEdit::textChanged, this, &MenuAddLinkDialog::enableFindButton);
    connect(m_addButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);

    setWindowTitle(t("AddLink"));
    setFixedHeight(sizeHint().height());
}

QString MenuAddLinkDialog::t(const char* source) const
{
    return QCoreApplication::translate(m_context, source);
}

QString MenuAddLinkDialog::iconPath() const
{
    return m_iconEdit->text();
}

void MenuAddLinkDialog::setIconPath(const QString& path)
{
    m_iconEdit->setText(path);
}

QString MenuAddLinkDialog::displayName() const
{
    return m_nameEdit->text();
}

void MenuAddLinkDialog::setDisplayName(const QString& name)
{
    m_nameEdit->setText(name);
}

bool MenuAddLinkDialog::askFolder(const QString& icon, const QString& title, QString* name, QString* iconPath)
{
    // Only the icon and the title are preset. The name field keeps whatever text it already holds,
    // so a reused dialog shows the last name. Both out pointers are dereferenced on accept, so
    // they must not be null; on cancel they are left untouched.
    setIconPath(icon);
    setWindowTitle(title);
    if (exec() != QDialog::Accepted)
        return false;
    *name = displayName();
    *iconPath = this->iconPath();
    return true;
}

void MenuAddLinkDialog::openIconFile()
{
    const QString file = UserPrompt::instance()->openFileName(this, t("select icon dialog"), QStringLiteral("/home"),
                                                              t("Image File(*.png *.jpg *.bmp)"));
    // A cancelled picker yields an empty string, which leaves the field unchanged.
    if (!file.isNull() && !file.isEmpty())
        m_iconEdit->setText(file);
}

void MenuAddLinkDialog::enableFindButton()
{
    m_addButton->setEnabled(!m_iconEdit->text().isEmpty() && !m_nameEdit->text().isEmpty());
}
