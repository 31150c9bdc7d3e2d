/*
 * Builds the maintenance form and moves its state between the widgets and two value structs, which
 * AskelMaintenanceFiles reads and writes. The language values always go to language_config.xml in
 * the working tree, and the lock and hide values go to the file name the page passes in. Each
 * control the user can change clears the saved flag. Reads and writes set the flag again once
 * their files are in place.
 */
#include "Askel_MaintenanceWidget.h"

#include "AppGlobals.h"
#include "AskelMaintenanceFiles.h"
#include "Log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

Askel_MaintenanceWidget::Askel_MaintenanceWidget(QWidget* parent) : QWidget(parent)
{
    setMaximumSize(600, 400);
    setFont(QFont(QStringLiteral("Times"), 11));
    languageLabel = new QLabel;
    languageComboBox = new QComboBox;
    downloadModeLabel = new QLabel;
    offRadioButton = new QRadioButton;
    tftpRadioButton = new QRadioButton;
    httpRadioButton = new QRadioButton;
    serverLabel = new QLabel;
    serverLineEdit = new QLineEdit;
    factoryResetLabel = new QLabel;
    factoryResetLockCheckBox = new QCheckBox;
    factoryResetHideCheckBox = new QCheckBox;
    firmwareConfigLabel = new QLabel;
    firmwareConfigLockCheckBox = new QCheckBox;
    firmwareConfigHideCheckBox = new QCheckBox;
    // Fills the combo before its default index is set, so the constructor and a language change
    // share the same texts.
    retranslateUi();
    // Row 3, in languageNames order, is the default language.
    languageComboBox->setCurrentIndex(3);
    offRadioButton->setChecked(true);
    // The server fields start disabled to match OFF, since off_slot is connected only further
    // down.
    serverLabel->setEnabled(false);
    serverLineEdit->setEnabled(false);

    // The grid takes ownership of every widget created above.
    auto* grid = new QGridLayout(this);
    grid->addWidget(languageLabel, 0, 0);
    grid->addWidget(languageComboBox, 0, 1, 1, 2);
    grid->addWidget(downloadModeLabel, 1, 0);
    grid->addWidget(offRadioButton, 1, 1);
    grid->addWidget(tftpRadioButton, 1, 2);
    grid->addWidget(httpRadioButton, 1, 3);
    grid->addWidget(serverLabel, 2, 0);
    grid->addWidget(serverLineEdit, 2, 1, 1, 3);
    grid->addWidget(factoryResetLabel, 3, 0);
    grid->addWidget(factoryResetLockCheckBox, 3, 1);
    grid->addWidget(factoryResetHideCheckBox, 3, 2);
    grid->addWidget(firmwareConfigLabel, 4, 0);
    grid->addWidget(firmwareConfigLockCheckBox, 4, 1);
    grid->addWidget(firmwareConfigHideCheckBox, 4, 2);

    // Made after the defaults, so that they are no edit.
    connect(offRadioButton, &QRadioButton::toggled, this, &Askel_MaintenanceWidget::off_slot);
    connect(languageComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Askel_MaintenanceWidget::setSaveFlag_Slot);
    // A radio switch toggles both the old and the new button; either signal just clears saved.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             offRadioButton, tftpRadioButton, httpRadioButton, factoryResetLockCheckBox,
             factoryResetHideCheckBox, firmwareConfigLockCheckBox, firmwareConfigHideCheckBox})
        connect(b, &QAbstractButton::toggled, this, &Askel_MaintenanceWidget::setSaveFlag_Slot);
    connect(serverLineEdit, &QLineEdit::textEdited, this, &Askel_MaintenanceWidget::setSaveFlag_Slot);
    saved = true;
}

Askel_MaintenanceWidget::~Askel_MaintenanceWidget()
{
    qCDebug(lcProducts) << "Askel_MaintenanceWidget deleted";
}

QString Askel_MaintenanceWidget::languageFilePath()
{
    // A fixed path in the working tree, independent of the fileName the page passes.
    return tmpDir + QStringLiteral("/language_config.xml");
}

void Askel_MaintenanceWidget::setSaveFlag_Slot()
{
    saved = false;
}

void Askel_MaintenanceWidget::off_slot(bool checked)
{
    // The server applies only to TFTP and HTTP, so it is editable only while OFF is unchecked.
    serverLabel->setDisabled(checked);
    serverLineEdit->setDisabled(checked);
}

AskelLanguageValues Askel_MaintenanceWidget::languageValues() const
{
    AskelLanguageValues v;
    v.languageRow = languageComboBox->currentIndex();
    // OFF gives 0, TFTP gives 1, and anything else gives 2.
    v.downloadMode = offRadioButton->isChecked() ? 0 : tftpRadioButton->isChecked() ? 1 : 2;
    v.server = serverLineEdit->text();
    return v;
}

void Askel_MaintenanceWidget::setLanguageValues(const AskelLanguageValues& v)
{
    // Out-of-range rows and modes keep the current selection.
    if (v.languageRow >= 0 && v.languageRow < languageComboBox->count())
        languageComboBox->setCurrentIndex(v.languageRow);
    QRadioButton* const modes[] = {offRadioButton, tftpRadioButton, httpRadioButton};
    if (v.downloadMode >= 0 && v.downloadMode <= 2)
        modes[v.downloadMode]->setChecked(true);
    // setText does not emit textEdited, so the server field alone does not clear saved. The
    // buttons above do clear it through toggled, which readMaintenanceFile undoes by setting saved
    // afterwards.
    serverLineEdit->setText(v.server);
}

AskelMaintenanceValues Askel_MaintenanceWidget::maintenanceValues() const
{
    return {factoryResetLockCheckBox->isChecked(), factoryResetHideCheckBox->isChecked(),
            firmwareConfigLockCheckBox->isChecked(), firmwareConfigHideCheckBox->isChecked()};
}

void Askel_MaintenanceWidget::setMaintenanceValues(const AskelMaintenanceValues& v)
{
    factoryResetLockCheckBox->setChecked(v.factoryResetLock);
    factoryResetHideCheckBox->setChecked(v.factoryResetHide);
    firmwareConfigLockCheckBox->setChecked(v.firmwareConfigLock);
    firmwareConfigHideCheckBox->setChecked(v.firmwareConfigHide);
}

// A language file that could not be written would leave the previous one in
// the package: the save fails.
bool Askel_MaintenanceWidget::writeMaintenanceFile(const QString& fileName)
{
    // Both files are written before either result is tested, so a failed language file still lets
    // maintenance.xml be written.
    const bool language = AskelMaintenanceFiles::writeLanguageFile(languageFilePath(), languageValues());
    const bool own = AskelMaintenanceFiles::writeMaintenanceFile(fileName, maintenanceValues());
    if (!language || !own)
        return false;
    saved = true;
    return true;
}

bool Askel_MaintenanceWidget::readMaintenanceFile(const QString& fileName)
{
    // The current values are the starting point handed to the reader.
    AskelLanguageValues language = languageValues();
    // Any status other than Ok keeps the widgets as they are and does not fail the read.
    if (AskelMaintenanceFiles::readLanguageFile(languageFilePath(), language) == PageXml::ReadStatus::Ok) {
        setLanguageValues(language);
        // Setting the values toggles buttons, which clears saved, so it is set again here.
        saved = true;
    }
    AskelMaintenanceValues own = maintenanceValues();
    // When maintenance.xml fails, the language values read above stay applied.
    if (!AskelMaintenanceFiles::readMaintenanceFile(fileName, own))
        return false;
    setMaintenanceValues(own);
    saved = true;
    return true;
}

void Askel_MaintenanceWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void Askel_MaintenanceWidget::retranslateUi()
{
    languageLabel->setText(tr("Select Language:"));
    // clear() drops the selection, so the row index is carried over to the retranslated list.
    const int current = languageComboBox->currentIndex();
    languageComboBox->clear();
    for (const char* name : AskelMaintenanceFiles::languageNames)
        languageComboBox->addItem(tr(name));
    languageComboBox->setCurrentIndex(current);
    downloadModeLabel->setText(tr("Language Download Mode:"));
    offRadioButton->setText(tr("OFF"));
    tftpRadioButton->setText(tr("TFTP"));
    httpRadioButton->setText(tr("HTTP"));
    serverLabel->setText(tr("Language Download Server:"));
    factoryResetLabel->setText(tr("Factory Reset:"));
    factoryResetLockCheckBox->setText(tr("Lock"));
    factoryResetHideCheckBox->setText(tr("Hide"));
    firmwareConfigLabel->setText(tr("Firmware Config:"));
    firmwareConfigLockCheckBox->setText(tr("Lock"));
    firmwareConfigHideCheckBox->setText(tr("Hide"));
}
