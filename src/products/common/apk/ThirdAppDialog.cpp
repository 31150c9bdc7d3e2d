/*
 * Builds the form for adding a further application: an icon row, either placed on the form or made
 * as loose widgets, then the name and APK rows, then the shared form finish with the fields that
 * must hold text. Add runs doAddAction, which accepts only when the files the fields name exist
 * and warns otherwise.
 */
#include "ThirdAppDialog.h"

#include "UserPrompt.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ThirdAppDialog::ThirdAppDialog(const char* trContext, QWidget* parent, IconRow iconRow)
    : LinkFormDialog(trContext, parent), m_iconRow(iconRow)
{
    QList<QLineEdit*> required;
    // A shown icon row is placed first and its text is required; a hidden one is made without a
    // parent, so the destructor has to delete it.
    if (iconRow == ShownIcon) {
        addIconField(0);
        required << m_iconEdit;
    } else {
        m_iconLabel = new QLabel(t("Icon:"));
        m_iconEdit = new QLineEdit;
        m_iconBrowseButton = new QPushButton(t("Browse"));
        connect(m_iconBrowseButton, &QPushButton::clicked, this, &ThirdAppDialog::openIconFile);
        connect(m_iconEdit, &QLineEdit::textChanged, this, &ThirdAppDialog::enableFindButton);
    }

    addNameField(1);
    QPushButton* apkBrowse = nullptr;
    m_apkEdit = addField(2, "Apk:", &apkBrowse);
    connect(apkBrowse, &QPushButton::clicked, this, &ThirdAppDialog::openApkFile);
    connect(m_addButton, &QPushButton::clicked, this, &ThirdAppDialog::doAddAction);
    required << m_nameEdit << m_apkEdit;
    finishForm("Add Third Party Application", required, ShrinkButtons);
}

ThirdAppDialog::~ThirdAppDialog()
{
    // Only the widgets the constructor made without a parent are deleted here.
    if (m_iconRow == ShownIcon)
        return;
    delete m_iconLabel;
    delete m_iconEdit;
    delete m_iconBrowseButton;
}

QString ThirdAppDialog::apkPath() const
{
    return m_apkEdit->text();
}

void ThirdAppDialog::setApkPath(const QString& path)
{
    m_apkEdit->setText(path);
}

void ThirdAppDialog::openApkFile()
{
    chooseFile(m_apkEdit, "select apk dialog", "Apk File(*.apk)");
}

void ThirdAppDialog::doAddAction()
{
    // A hidden icon is not checked at all; a shown one must name a regular file, while the APK
    // path need only exist.
    const bool iconThere = m_iconRow == HiddenIcon || QFileInfo(m_iconEdit->text()).isFile();
    if (iconThere && QFileInfo::exists(m_apkEdit->text())) {
        // When picturesAccepted() refuses, the dialog stays open and no warning is given here.
        if (picturesAccepted())
            accept();
        return;
    }
    UserPrompt::instance()->warning(nullptr, t("Add Third Party Application"),
                                    t("Icon or apk not exist,Please check!"));
}
