/*
 * Builds a dialog with three text fields, an icon file picker, and Add and Close buttons. Callers
 * read the fields through the getters or the edit pointers after exec. Add accepts as soon as it
 * is enabled, which needs text in all three fields.
 */
#include "MarketLinkDialog.h"

#include "UserPrompt.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// trContext is stored as a pointer, not copied, so the caller's string must outlive the dialog.
MarketLinkDialog::MarketLinkDialog(const char* trContext, QWidget* parent)
    : QDialog(parent), m_context(trContext)
{
    m_iconLabel = new QLabel(t("Icon:"));
    m_iconEdit = new QLineEdit;
    m_browseButton = new QPushButton(t("Browse"));
    m_nameLabel = new QLabel(t("Display Name:"));
    m_nameEdit = new QLineEdit;
    m_uriLabel = new QLabel(t("Application uri:"));
    m_uriEdit = new QLineEdit;
    m_addButton = new QPushButton(t("Add"));
    m_closeButton = new QPushButton(t("Close"));
    for (QPushButton* b : {m_addButton, m_closeButton}) {
        b->setMaximumWidth(100);
        b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }
    // Stays disabled until enableFindButton sees text in every field. The three textChanged
    // connections below rerun that check on any edit, whether it comes from the user or from
    // setText.
    m_addButton->setEnabled(false);

    auto* grid = new QGridLayout;
    grid->addWidget(m_iconLabel, 0, 0);
    grid->addWidget(m_iconEdit, 0, 1);
    grid->addWidget(m_browseButton, 0, 2);
    grid->addWidget(m_nameLabel, 1, 0);
    grid->addWidget(m_nameEdit, 1, 1, 1, 2);
    grid->addWidget(m_uriLabel, 2, 0);
    grid->addWidget(m_uriEdit, 2, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_addButton);
    buttons->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(m_browseButton, &QPushButton::clicked, this, &MarketLinkDialog::openIconFile);
    connect(m_iconEdit, &QLineEdit::textChanged, this, &MarketLinkDialog::enableFindButton);
    connect(m_nameEdit, &QLineEdit::textChanged, this, &MarketLinkDialog::enableFindButton);
    connect(m_uriEdit, &QLineEdit::textChanged, this, &MarketLinkDialog::enableFindButton);
    connect(m_addButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);

    setWindowTitle(t("Add Market Application"));
    // The height is fixed to what the layout asks for; the width stays free.
    setFixedHeight(sizeHint().height());
}

QString MarketLinkDialog::t(const char* source) const
{
    return QCoreApplication::translate(m_context, source);
}

QString MarketLinkDialog::iconPath() const
{
    return m_iconEdit->text();
}

QString MarketLinkDialog::displayName() const
{
    return m_nameEdit->text();
}

QString MarketLinkDialog::uri() const
{
    return m_uriEdit->text();
}

void MarketLinkDialog::openIconFile()
{
    const QString file = UserPrompt::instance()->openFileName(
        this, t("select icon dialog"), QStringLiteral("/home"), t("Image File(*.png *.jpg *.bmp)"));
    // Cancelling the picker returns an empty string, which keeps the current path.
    if (!file.isEmpty())
        m_iconEdit->setText(file);
}

void MarketLinkDialog::enableFindButton()
{
    // Text counts only by being non-empty, so spaces alone enable Add.
    m_addButton->setEnabled(!m_iconEdit->text().isEmpty() && !m_nameEdit->text().isEmpty() &&
                            !m_uriEdit->text().isEmpty());
}
