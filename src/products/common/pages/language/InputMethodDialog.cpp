/*
 * Collects a display name and an APK path for a new input method; the caller reads both back
 * through displayName and apkPath after the dialog is accepted. Add stays disabled until both
 * fields hold text, and doAddAction accepts only when the path names an existing file, otherwise
 * warning and leaving the dialog open. Browse fills the path field from a file prompt, and Close
 * ends the dialog without accepting.
 */
#include "InputMethodDialog.h"

#include "PageText.h"
#include "UserPrompt.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

InputMethodDialog::InputMethodDialog(const char* trContext, QWidget* parent)
    : QDialog(parent), m_context(trContext)
{
    displayNameLabel = new QLabel(tr_("Display Name:"));
    displayNameLineEdit = new QLineEdit;
    displayNameLineEdit->setObjectName(QStringLiteral("displayNameLineEdit"));
    apkLabel = new QLabel(tr_("Apk:"));
    apkLineEdit = new QLineEdit;
    apkLineEdit->setObjectName(QStringLiteral("apkLineEdit"));
    browseButton = new QPushButton(tr_("Browse"));
    browseButton->setObjectName(QStringLiteral("browseButton"));
    addButton = new QPushButton(tr_("Add"));
    addButton->setObjectName(QStringLiteral("addButton"));
    // Starts disabled because both fields start empty; enableFindButton re-checks this on every
    // text change in either field.
    addButton->setEnabled(false);
    closeButton = new QPushButton(tr_("Close"));
    closeButton->setObjectName(QStringLiteral("closeButton"));

    auto* grid = new QGridLayout;
    grid->addWidget(displayNameLabel, 0, 0);
    grid->addWidget(displayNameLineEdit, 0, 1, 1, 2);
    grid->addWidget(apkLabel, 2, 0);
    grid->addWidget(apkLineEdit, 2, 1);
    grid->addWidget(browseButton, 2, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {addButton, closeButton}) {
        b->setMaximumWidth(100);
        b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        buttons->addWidget(b);
    }
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(buttons);
    setWindowTitle(tr_("Add Input Method"));
    // Pins the height to the laid-out size hint, so only the width can be stretched.
    setFixedHeight(sizeHint().height());

    connect(browseButton, &QPushButton::clicked, this, &InputMethodDialog::openApkFile);
    connect(displayNameLineEdit, &QLineEdit::textChanged, this, &InputMethodDialog::enableFindButton);
    connect(apkLineEdit, &QLineEdit::textChanged, this, &InputMethodDialog::enableFindButton);
    connect(addButton, &QPushButton::clicked, this, &InputMethodDialog::doAddAction);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

QString InputMethodDialog::tr_(const char* text) const
{
    return pageTr(m_context, text);
}

QString InputMethodDialog::displayName() const
{
    return displayNameLineEdit->text();
}

QString InputMethodDialog::apkPath() const
{
    return apkLineEdit->text();
}

void InputMethodDialog::openApkFile()
{
    const QString chosen = UserPrompt::instance()->openFileName(
        this, tr_("select apk dialog"), QStringLiteral("/home"), tr_("Apk File(*.apk)"));
    // An empty result means the prompt was cancelled, so any path already typed is kept.
    if (!chosen.isEmpty())
        apkLineEdit->setText(chosen);
}

void InputMethodDialog::enableFindButton()
{
    addButton->setEnabled(!displayNameLineEdit->text().isEmpty() && !apkLineEdit->text().isEmpty());
}

void InputMethodDialog::doAddAction()
{
    // isFile is false both for a missing path and for a directory, so either case warns and keeps
    // the dialog open for correction.
    if (!QFileInfo(apkLineEdit->text()).isFile()) {
        UserPrompt::instance()->warning(nullptr, tr_("Add Input Method"), tr_("apk not exist,Please check!"));
        return;
    }
    // The Accepted result is the caller's signal that displayName and apkPath hold a usable pair.
    accept();
}
