/*
 * Lays out, labels, saves and loads the Download group's shared rows through references to the
 * page's own widget pointers, so each call works on whatever widgets the page holds at that
 * moment.
 */
#include "ContactsDownloadFields.h"

#include "PhonebookConfigFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

void ContactsDownloadFields::layOut(std::initializer_list<QWidget*> modes) const
{
    // Labels stand in column 0, controls from column 1.
    auto* grid = new QGridLayout;
    grid->addWidget(clearLabel, 0, 0);
    grid->addWidget(clearCheckBox, 0, 1, 1, 3);
    grid->addWidget(replaceLabel, 1, 0);
    grid->addWidget(replaceCheckBox, 1, 1, 1, 3);
    grid->addWidget(modeLabel, 2, 0);
    // A single mode widget spans columns 1 to 3 like the other controls; several go one per column
    // from 1, so three modes fill columns 1, 2 and 3.
    if (modes.size() == 1) {
        grid->addWidget(*modes.begin(), 2, 1, 1, 3);
    } else {
        int column = 1;
        for (QWidget* mode : modes)
            grid->addWidget(mode, 2, column++);
    }
    grid->addWidget(serverLabel, 3, 0);
    grid->addWidget(serverLineEdit, 3, 1, 1, 3);
    grid->addWidget(intervalLabel, 4, 0);
    grid->addWidget(intervalComboBox, 4, 1, 1, 3);
    grid->addWidget(encodingLabel, 5, 0);
    grid->addWidget(encodingComboBox, 5, 1, 1, 3);
    // Installing the grid makes the group the parent of every widget in it.
    group->setLayout(grid);
}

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

// Only server, replace, clear and encoding are copied; mode and interval are not written here.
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
    // Each value is applied only when the file carried it, so a missing one leaves its widget as
    // it was; the encoding is chosen through the caller's chooseText.
    if (file.downloadUrl)
        serverLineEdit->setText(*file.downloadUrl);
    if (file.downloadReplace)
        replaceCheckBox->setChecked(*file.downloadReplace);
    if (file.downloadClear)
        clearCheckBox->setChecked(*file.downloadClear);
    if (file.downloadEncoding)
        chooseText(encodingComboBox, *file.downloadEncoding);
}
