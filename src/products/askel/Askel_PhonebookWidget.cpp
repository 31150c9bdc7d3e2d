/*
 * Builds the contacts page's controls, moves their state to and from an AskelPhonebookValues, and
 * reads and writes that through AskelPhonebookFile. Every change to a box, button or edit clears
 * the saved flag through on_sth_changed, and a successful write or read sets it again. The reader
 * fills the controls with setValues, whose own change signals clear the flag, so the reader must
 * set it only after them.
 */
#include "Askel_PhonebookWidget.h"

#include "AskelPhonebookFile.h"
#include "StrictIntValidator.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <limits>

Askel_PhonebookWidget::Askel_PhonebookWidget(QWidget* parent) : QWidget(parent)
{
    setFont(QFont(QStringLiteral("Times"), 11));
    downloadModeLabel = new QLabel;
    downloadUrlLabel = new QLabel;
    rmRedupLabel = new QLabel;
    clearOldLabel = new QLabel;
    updateIntervalLabel = new QLabel;
    offRadioButton = new QRadioButton;
    tftpRadioButton = new QRadioButton;
    httpRadioButton = new QRadioButton;
    // HTTP is the starting mode, so values() gives downloadMode 2 before any file is read.
    httpRadioButton->setChecked(true);
    downloadUrlLineEdit = new QLineEdit;
    rmRedupCheckBox = new QCheckBox;
    clearOldCheckBox = new QCheckBox;
    updateIntervalLineEdit = new QLineEdit(QStringLiteral("0"));
    // The interval starts at 0; the validator is given the bounds 0 and the largest int.
    updateIntervalLineEdit->setValidator(new StrictIntValidator(0, std::numeric_limits<int>::max(), this));

    // Row 1 stays empty; the URL and interval edits span columns 1 to 3, under the three mode
    // buttons.
    auto* grid = new QGridLayout;
    grid->addWidget(clearOldLabel, 0, 0);
    grid->addWidget(clearOldCheckBox, 0, 1);
    grid->addWidget(rmRedupLabel, 0, 2);
    grid->addWidget(rmRedupCheckBox, 0, 3);
    grid->addWidget(downloadModeLabel, 2, 0);
    grid->addWidget(offRadioButton, 2, 1);
    grid->addWidget(tftpRadioButton, 2, 2);
    grid->addWidget(httpRadioButton, 2, 3);
    grid->addWidget(downloadUrlLabel, 3, 0);
    grid->addWidget(downloadUrlLineEdit, 3, 1, 1, 3);
    grid->addWidget(updateIntervalLabel, 4, 0);
    grid->addWidget(updateIntervalLineEdit, 4, 1, 1, 3);
    downloadGroupBox = new QGroupBox;
    downloadGroupBox->setLayout(grid);
    downloadGroupBox->setMinimumWidth(400);
    auto* row = new QHBoxLayout(this);
    row->addWidget(downloadGroupBox);
    // Equal minimum and maximum fix the page at 600 by 400.
    setMinimumSize(600, 400);
    setMaximumSize(600, 400);
    retranslateUi();

    // Made after the defaults, so that they are no edit. Every change is
    // one, the reader's too; the reader marks the page saved at its end.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             clearOldCheckBox, rmRedupCheckBox, offRadioButton, tftpRadioButton, httpRadioButton})
        connect(b, &QAbstractButton::toggled, this, &Askel_PhonebookWidget::on_sth_changed);
    for (QLineEdit* e : {downloadUrlLineEdit, updateIntervalLineEdit})
        connect(e, &QLineEdit::textChanged, this, &Askel_PhonebookWidget::on_sth_changed);
    // Checking OFF disables the URL label and edit; checking TFTP or HTTP unchecks OFF, whose
    // toggled(false) enables them again.
    connect(offRadioButton, &QRadioButton::toggled, downloadUrlLabel, &QWidget::setDisabled);
    connect(offRadioButton, &QRadioButton::toggled, downloadUrlLineEdit, &QWidget::setDisabled);
}

void Askel_PhonebookWidget::on_sth_changed()
{
    saved = false;
}

AskelPhonebookValues Askel_PhonebookWidget::values() const
{
    AskelPhonebookValues v;
    // OFF checked gives 0, TFTP 1, anything else 2.
    v.downloadMode = offRadioButton->isChecked() ? 0 : tftpRadioButton->isChecked() ? 1 : 2;
    v.downloadUrl = downloadUrlLineEdit->text();
    v.replaceDuplicates = rmRedupCheckBox->isChecked();
    v.clearOld = clearOldCheckBox->isChecked();
    v.updateInterval = updateIntervalLineEdit->text();
    return v;
}

void Askel_PhonebookWidget::setValues(const AskelPhonebookValues& v)
{
    QRadioButton* const modes[] = {offRadioButton, tftpRadioButton, httpRadioButton};
    // A mode outside 0 to 2, say 5, leaves the buttons as they were.
    if (v.downloadMode >= 0 && v.downloadMode <= 2)
        modes[v.downloadMode]->setChecked(true);
    downloadUrlLineEdit->setText(v.downloadUrl);
    rmRedupCheckBox->setChecked(v.replaceDuplicates);
    clearOldCheckBox->setChecked(v.clearOld);
    updateIntervalLineEdit->setText(v.updateInterval);
}

bool Askel_PhonebookWidget::writePhonebookFile(const QString& fileName)
{
    // On a failed write the saved flag keeps its value.
    if (!AskelPhonebookFile::write(fileName, values()))
        return false;
    saved = true;
    return true;
}

void Askel_PhonebookWidget::readPhonebookFile(const QString& fileName)
{
    // The reader starts from the page's current values; on any status but Ok nothing is shown and
    // the saved flag keeps its value.
    AskelPhonebookValues v = values();
    if (AskelPhonebookFile::read(fileName, v) != PageXml::ReadStatus::Ok)
        return;
    setValues(v);
    // Set after setValues, whose change signals have just cleared the flag through on_sth_changed.
    saved = true;
}

void Askel_PhonebookWidget::changeEvent(QEvent* event)
{
    // Texts are redone in the new language before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void Askel_PhonebookWidget::retranslateUi()
{
    // The flag is carried across the text updates so that relabelling never counts as an edit.
    const bool wasSaved = saved;
    downloadModeLabel->setText(tr("Download Mode:"));
    downloadUrlLabel->setText(tr("Download URL:"));
    rmRedupLabel->setText(tr("Replace Duplicate Items:"));
    clearOldLabel->setText(tr("Clear The Old List:"));
    rmRedupCheckBox->setText(tr("yes"));
    clearOldCheckBox->setText(tr("yes"));
    updateIntervalLabel->setText(tr("Update-Interval(m):"));
    downloadGroupBox->setTitle(tr("Download"));
    offRadioButton->setText(tr("OFF"));
    tftpRadioButton->setText(tr("TFTP"));
    httpRadioButton->setText(tr("HTTP"));
    saved = wasSaved;
}
