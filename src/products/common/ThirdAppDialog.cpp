/*
 * Builds a dialog for a display name and an APK path, with file pickers, and accepts it only after
 * the APK path is found to exist. The icon widgets are made and wired but left out of the layout;
 * callers set and read the icon path through setIconPath and iconPath. Each field change
 * recomputes whether Add is enabled, and Add runs doAddAction rather than accepting directly.
 */
#include "ThirdAppDialog.h"

#include "UserPrompt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ThirdAppDialog::ThirdAppDialog(const char* trContext, QWidget* parent) : QDialog(parent), m_context(trContext)
{
    m_iconLabel = new QLabel(t("Icon:"));
    m_iconEdit = new QLineEdit;
    m_iconBrowseButton = new QPushButton(t("Browse"));
    m_nameLabel = new QLabel(t("Display Name:"));
    m_nameEdit = new QLineEdit;
    m_apkLabel = new QLabel(t("Apk:"));
    m_apkEdit = new QLineEdit;
    m_apkBrowseButton = new QPushButton(t("Browse"));
    m_addButton = new QPushButton(t("Add"));
    m_closeButton = new QPushButton(t("Close"));
    for (QPushButton* b : {m_addButton, m_closeButton}) {
        b->setMaximumWidth(100);
        b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }
    m_addButton->setEnabled(false);

    // Row 0 is left empty. The icon widgets never enter the layout, so they get no parent from it.
    auto* grid = new QGridLayout;
    grid->addWidget(m_nameLabel, 1, 0);
    grid->addWidget(m_nameEdit, 1, 1, 1, 2);
    grid->addWidget(m_apkLabel, 2, 0);
    grid->addWidget(m_apkEdit, 2, 1);
    grid->addWidget(m_apkBrowseButton, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_addButton);
    buttons->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(m_iconBrowseButton, &QPushButton::clicked, this, &ThirdAppDialog::openIconFile);
    connect(m_apkBrowseButton, &QPushButton::clicked, this, &ThirdAppDialog::openApkFile);
    connect(m_iconEdit, &QLineEdit::textChanged, this, &ThirdAppDialog::enableFindButton);
    connect(m_nameEdit, &QLineEdit::textChanged, this, &ThirdAppDialog::enableFindButton);
    connect(m_apkEdit, &QLineEdit::textChanged, this, &ThirdAppDialog::enableFindButton);
    connect(m_addButton, &QPushButton::clicked, this, &ThirdAppDialog::doAddAction);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);

    setWindowTitle(t("Add Third Party Application"));
    setFixedHeight(sizeHint().height());
}

ThirdAppDialog::~ThirdAppDialog()
{
    // These three are in no layout and so have no parent, which means nothing else deletes them.
    // The other widgets belong to the dialog through its layout.
    delete m_iconLabel;
    delete m_iconEdit;
    delete m_iconBrowseButton;
}

// m_context is kept as a pointer, not copied, so the caller's string must outlive the dialog.
QString ThirdAppDialog::t(const char* source) const
{
    return QCoreApplication::translate(m_context, source);
}

QString ThirdAppDialog::iconPath() const
{
    return m_iconEdit->text();
}

void ThirdAppDialog::setIconPath(const QString& path)
{
    m_iconEdit->setText(path);
}

QString ThirdAppDialog::displayName() const
{
    return m_nameEdit->text();
}

void ThirdAppDialog::setDisplayName(const QString& name)
{
    m_nameEdit->setText(name);
}

QString ThirdAppDialog::apkPath() const
{
    return m_apkEdit->text();
}

void ThirdAppDialog::setApkPath(const QString& path)
{
    m_apkEdit->setText(path);
}

void ThirdAppDialog::openIconFile()
{
    const QString file = UserPrompt::instance()->openFileName(
        this, t("select icon dialog"), QStringLiteral("/home"), t("Image File(*.png *.jpg *.bmp)"));
    // An empty result, as from a cancelled picker, leaves the field as it was.
    if (!file.isEmpty())
        m_iconEdit->setText(file);
}

void ThirdAppDialog::openApkFile()
{
    const QString file = UserPrompt::instance()->openFileName(this, t("select apk dialog"),
                                                              QStringLiteral("/home"), t("Apk File(*.apk)"));
    if (!file.isEmpty())
        m_apkEdit->setText(file);
}

void ThirdAppDialog::enableFindButton()
{
    // The icon path plays no part here, although edits to it still call this.
    m_addButton->setEnabled(!m_nameEdit->text().isEmpty() && !m_apkEdit->text().isEmpty());
}

void ThirdAppDialog::doAddAction()
{
    // QFileInfo::exists is true for any existing entry, a directory too. For a missing path a
    // warning with no parent is shown and the dialog stays open.
    if (QFileInfo::exists(m_apkEdit->text())) {
        accept();
        return;
    }
    UserPrompt::instance()->warning(nullptr, t("Add Third Party Application"),
                                    t("Icon or apk not exist,Please check!"));
}
