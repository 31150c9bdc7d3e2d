/*
 * A modal dialog for a widget's size in cells. Both fields are re-checked on every edit to enable
 * Add, and Add accepts the dialog. All texts pass through t() in the caller's translation context.
 */
#include "AppletSizeDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AppletSizeDialog::AppletSizeDialog(const char* trContext, QWidget* parent)
    : QDialog(parent), m_context(trContext)
{
    m_promptLabel = new QLabel(t("Detect applet in this apk, please appoint it's width and height!"));
    m_widthLabel = new QLabel(t("Width:"));
    m_heightLabel = new QLabel(t("Height:"));
    m_widthEdit = new QLineEdit;
    m_heightEdit = new QLineEdit;
    m_widthHint = new QLabel(t("*90 Pixel (width limit is 450px)"));
    m_heightHint = new QLabel(t("*68 Pixel (height limit is 204px)"));
    m_addButton = new QPushButton(t("Add"));
    m_closeButton = new QPushButton(t("Close"));
    // Both buttons keep a fixed height and at most 100 pixels of width.
    for (QPushButton* b : {m_addButton, m_closeButton}) {
        b->setMaximumWidth(100);
        b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }
    // Disabled until both fields hold a size in range.
    m_addButton->setEnabled(false);

    auto* grid = new QGridLayout;
    grid->addWidget(m_promptLabel, 0, 0, 1, 3);
    grid->addWidget(m_widthLabel, 1, 0);
    grid->addWidget(m_widthEdit, 1, 1);
    grid->addWidget(m_widthHint, 1, 2);
    grid->addWidget(m_heightLabel, 2, 0);
    grid->addWidget(m_heightEdit, 2, 1);
    grid->addWidget(m_heightHint, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_addButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(m_widthEdit, &QLineEdit::textChanged, this, &AppletSizeDialog::enableFindButton);
    connect(m_heightEdit, &QLineEdit::textChanged, this, &AppletSizeDialog::enableFindButton);
    connect(m_addButton, &QPushButton::clicked, this, &AppletSizeDialog::doAddAction);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
}

AppletSizeDialog::~AppletSizeDialog()
{
    // The close button is in no layout and so has no parent to delete it; the dialog does.
    delete m_closeButton;
}

// m_context is kept as a pointer, so the caller's context string must outlive the dialog.
QString AppletSizeDialog::t(const char* source) const
{
    return QCoreApplication::translate(m_context, source);
}

int AppletSizeDialog::appletWidth() const
{
    return m_widthEdit->text().toInt(nullptr, 10);
}

int AppletSizeDialog::appletHeight() const
{
    return m_heightEdit->text().toInt(nullptr, 10);
}

void AppletSizeDialog::enableFindButton()
{
    const int w = appletWidth();
    const int h = appletHeight();
    // E.g. "4" and "2" enable Add; "6", "0" or "abc" (read as 0) in either field disables it.
    m_addButton->setEnabled(w >= 1 && w <= 5 && h >= 1 && h <= 3);
}

void AppletSizeDialog::doAddAction()
{
    accept();
}

void AppletSizeDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
