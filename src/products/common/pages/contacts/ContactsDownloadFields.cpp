#include "ContactsDownloadFields.h"

#include "PhonebookConfigFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

void ContactsDownloadFields::setTexts(const Texts& texts) const
{
    replaceCheckBox->setText(texts.yes);
    clearCheckBox->setText(texts.yes);
    modeLabel->setText(texts.mode);
    serverLabel->setText(texts.server);
    replaceLabel->setText(texts.replace);
    clearLabel->setText(texts.clear);
    encodingLabel->setText(texts.encoding);
    intervalLabel->setText(texts.interval);
    group->setTitle(texts.title);
}

void ContactsDownloadFields::write(PhonebookConfig& config) const
{
    config.downloadUrl = serverLineEdit->text();
    config.downloadReplace = replaceCheckBox->isChecked();
    config.downloadClear = clearCheckBox->isChecked();
    config.downloadEncoding = encodingComboBox->currentText();
}

void ContactsDownloadFields::read(const PhonebookConfigRead& file,
                                  ContactsTransferGroups::ChooseText chooseText) const
{
    if (file.downloadUrl)
        serverLineEdit->setText(*file.downloadUrl);
    if (file.downloadReplace)
        replaceCheckBox->setChecked(*file.downloadReplace);
    if (file.downloadClear)
        clearCheckBox->setChecked(*file.downloadClear);
    if (file.downloadEncoding)
        chooseText(encodingComboBox, *file.downloadEncoding);
}
