#include "Gorvid_PhonebookWidget.h"

#include "AppGlobals.h"
#include "ContactsIceFile.h"
#include "ContactsTarvoxFile.h"
#include "GorvidForm.h"
#include "GorvidPagesProfile.h"
#include "PhonebookConfigFile.h"
#include "XmlReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using GorvidForm::Items;

namespace {
// The download modes in list order and the codes the phone knows them by.
const QStringList kModes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("tftp")};
const char* const kTurnedOff = QT_TRANSLATE_NOOP("Gorvid_PhonebookWidget", "turned off");
constexpr int kModeCodes[] = {2, 3, 1, 0};

const Items kIntervals{QT_TRANSLATE_NOOP("Gorvid_PhonebookWidget", "None"),
                       QT_TRANSLATE_NOOP("Gorvid_PhonebookWidget", "2 hour"),
                       QT_TRANSLATE_NOOP("Gorvid_PhonebookWidget", "4 hour"),
                       QT_TRANSLATE_NOOP("Gorvid_PhonebookWidget", "6 hour"),
                       QT_TRANSLATE_NOOP("Gorvid_PhonebookWidget", "8 hour"),
                       QT_TRANSLATE_NOOP("Gorvid_PhonebookWidget", "12 hour")};
// Minutes, as the file stores the interval.
const QStringList kIntervalMinutes{QStringLiteral("0"),   QStringLiteral("120"), QStringLiteral("240"),
                                   QStringLiteral("360"), QStringLiteral("480"), QStringLiteral("720")};
const QStringList kFileTypes{QStringLiteral("xml"), QStringLiteral("vcard"), QStringLiteral("csv")};

QLabel* filler()
{
    auto* label = new QLabel(QStringLiteral("     "));
    label->setMaximumHeight(27);
    label->setSizePolicy(QSizePolicy());
    return label;
}

QCheckBox* yesBox(const char* name)
{
    auto* box = new QCheckBox;
    box->setObjectName(QLatin1String(name));
    return box;
}

QComboBox* list(const char* name, const QStringList& items = {})
{
    auto* box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    return box;
}

// Refills box with items, keeping its current index.
void refill(QComboBox* box, const QStringList& items)
{
    const int current = box->currentIndex();
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(current);
}
} // namespace

Gorvid_PhonebookWidget::Gorvid_PhonebookWidget(QWidget* parent) : QWidget(parent)
{
    setFont(QFont(QStringLiteral("Times"), 11));
    buildHiddenGroup();
    buildGroups();

    auto* grid = new QGridLayout;
    grid->addWidget(downloadGroupBox, 0, 0, 2, 1);
    grid->addWidget(importGroupBox, 0, 1);
    grid->addWidget(exportGroupBox, 1, 1);
    setLayout(grid);
    retranslateUi();
    savedFlag = true;

    using BoolSlot = void (Gorvid_PhonebookWidget::*)(bool);
    using TextSlot = void (Gorvid_PhonebookWidget::*)(const QString&);
    const BoolSlot onToggled = &Gorvid_PhonebookWidget::on_sth_changed;
    const TextSlot onText = &Gorvid_PhonebookWidget::on_sth_changed;
    for (QCheckBox* box : {downloadClearOldCheckBox, downloadRmRedupCheckBox, importClearOldCheckBox,
                           importRmRedupCheckBox, ldapCheckBox, callLogCheckBox})
        connect(box, &QCheckBox::toggled, this, onToggled);
    for (QComboBox* box :
         {downloadModeComboBox, updateIntervalComboBox, downloadEncodingComboBox, importFileTypeComboBox,
          importEncodingComboBox, exportFileTypeComboBox, exportEncodingComboBox})
        connect(box, &QComboBox::currentTextChanged, this, onText);
    for (QLineEdit* edit : {downloadServerLineEdit, bsIntervalLineEdit})
        connect(edit, &QLineEdit::textChanged, this, onText);
    connect(iceAddButton, &QPushButton::clicked, this, &Gorvid_PhonebookWidget::slot_ice_add);
    connect(iceDeleteButton, &QPushButton::clicked, this, &Gorvid_PhonebookWidget::slot_ice_del);
}

void Gorvid_PhonebookWidget::buildHiddenGroup()
{
    ldapLabel = new QLabel;
    callLogLabel = new QLabel;
    bsIntervalLabel = new QLabel;
    iceLabel = new QLabel;
    ldapCheckBox = yesBox("ldapCheckBox");
    ldapCheckBox->setChecked(true);
    callLogCheckBox = yesBox("callLogCheckBox");
    callLogCheckBox->setChecked(true);
    bsIntervalLineEdit = new QLineEdit(QStringLiteral("1800"));
    bsIntervalLineEdit->setObjectName(QStringLiteral("bsIntervalLineEdit"));
    iceListWidget = new QListWidget;
    iceListWidget->setObjectName(QStringLiteral("iceListWidget"));
    iceLineEdit = new QLineEdit;
    iceLineEdit->setObjectName(QStringLiteral("iceLineEdit"));
    iceAddButton = new QPushButton(this);
    iceAddButton->setObjectName(QStringLiteral("iceAddButton"));
    iceDeleteButton = new QPushButton(this);
    iceDeleteButton->setObjectName(QStringLiteral("iceDeleteButton"));
    iceChanged = false;

    ldapCallLogGroupBox = new QGroupBox;
    ldapCallLogGroupBox->setObjectName(QStringLiteral("ldapCallLogGroupBox"));
    auto* grid = new QGridLayout;
    grid->addWidget(ldapLabel, 0, 0);
    grid->addWidget(ldapCheckBox, 0, 1, 1, 3);
    grid->addWidget(callLogLabel, 1, 0);
    grid->addWidget(callLogCheckBox, 1, 1, 1, 3);
    grid->addWidget(bsIntervalLabel, 2, 0);
    grid->addWidget(bsIntervalLineEdit, 2, 1, 1, 3);
    grid->addWidget(iceLabel, 3, 0);
    grid->addWidget(iceListWidget, 3, 1, 1, 3);
    grid->addWidget(iceLineEdit, 4, 1, 1, 3);
    grid->addWidget(iceAddButton, 5, 1);
    grid->addWidget(iceDeleteButton, 5, 2);
    ldapCallLogGroupBox->setLayout(grid);
    ldapCallLogGroupBox->setMinimumWidth(400);
    // Owned by the page, never laid out: hidden, or it would show at the
    // page's corner.
    ldapCallLogGroupBox->setParent(this);
    ldapCallLogGroupBox->hide();
}

void Gorvid_PhonebookWidget::buildGroups()
{
    const QStringList encodings = GorvidPages::contactEncodings();
    downloadModeLabel = new QLabel;
    downloadModeComboBox = list("downloadModeComboBox", kModes);
    downloadModeComboBox->addItem(tr(kTurnedOff));
    downloadServerLabel = new QLabel;
    downloadServerLineEdit = new QLineEdit;
    downloadServerLineEdit->setObjectName(QStringLiteral("downloadServerLineEdit"));
    downloadRmRedupLabel = new QLabel;
    downloadRmRedupCheckBox = yesBox("downloadRmRedupCheckBox");
    downloadClearOldLabel = new QLabel;
    downloadClearOldCheckBox = yesBox("downloadClearOldCheckBox");
    downloadEncodingLabel = new QLabel;
    downloadEncodingComboBox = list("downloadEncodingComboBox", encodings);
    updateIntervalLabel = new QLabel;
    updateIntervalComboBox = list("updateIntervalComboBox");
    importRmRedupLabel = new QLabel;
    importRmRedupCheckBox = yesBox("importRmRedupCheckBox");
    importClearOldLabel = new QLabel;
    importClearOldCheckBox = yesBox("importClearOldCheckBox");
    importFileTypeLabel = new QLabel;
    importFileTypeComboBox = list("importFileTypeComboBox", kFileTypes);
    importEncodingLabel = new QLabel;
    importEncodingComboBox = list("importEncodingComboBox", encodings);
    exportEncodingLabel = new QLabel;
    exportEncodingComboBox = list("exportEncodingComboBox", encodings);
    exportFileTypeLabel = new QLabel;
    exportFileTypeComboBox = list("exportFileTypeComboBox", kFileTypes);

    downloadGroupBox = new QGroupBox;
    auto* download = new QGridLayout;
    const QList<QPair<QLabel*, QWidget*>> downloadRows{
        {downloadClearOldLabel, downloadClearOldCheckBox}, {downloadRmRedupLabel, downloadRmRedupCheckBox},
        {downloadModeLabel, downloadModeComboBox},         {downloadServerLabel, downloadServerLineEdit},
        {updateIntervalLabel, updateIntervalComboBox},     {downloadEncodingLabel, downloadEncodingComboBox}};
    for (int row = 0; row < downloadRows.size(); ++row) {
        download->addWidget(downloadRows.at(row).first, row, 0);
        download->addWidget(downloadRows.at(row).second, row, 1, 1, 3);
    }
    downloadGroupBox->setLayout(download);
    downloadGroupBox->setMinimumWidth(400);

    importGroupBox = new QGroupBox;
    auto* importGrid = new QGridLayout;
    importGrid->addWidget(importClearOldLabel, 0, 0);
    importGrid->addWidget(importClearOldCheckBox, 0, 1);
    importGrid->addWidget(importRmRedupLabel, 1, 0);
    importGrid->addWidget(importRmRedupCheckBox, 1, 1);
    importGrid->addWidget(importFileTypeLabel, 4, 0);
    importGrid->addWidget(importFileTypeComboBox, 4, 1);
    importGrid->addWidget(importEncodingLabel, 5, 0);
    importGrid->addWidget(importEncodingComboBox, 5, 1);
    importGrid->addWidget(filler(), 6, 0);
    importGroupBox->setLayout(importGrid);
    importGroupBox->setMinimumWidth(400);

    exportGroupBox = new QGroupBox;
    auto* exportGrid = new QGridLayout;
    exportGrid->addWidget(exportEncodingLabel, 4, 0);
    exportGrid->addWidget(exportEncodingComboBox, 4, 1);
    exportGrid->addWidget(exportFileTypeLabel, 5, 0);
    exportGrid->addWidget(exportFileTypeComboBox, 5, 1);
    exportGrid->addWidget(filler(), 6, 0);
    exportGroupBox->setLayout(exportGrid);
    exportGroupBox->setMinimumWidth(400);
}

void Gorvid_PhonebookWidget::on_sth_changed(bool)
{
    savedFlag = false;
}

void Gorvid_PhonebookWidget::on_sth_changed(const QString&)
{
    savedFlag = false;
}

void Gorvid_PhonebookWidget::slot_ice_changed(const QString&)
{
    iceChanged = true;
}

void Gorvid_PhonebookWidget::slot_ice_add()
{
    if (iceLineEdit->text().isEmpty())
        return;
    iceListWidget->addItem(iceLineEdit->text());
    iceLineEdit->clear();
}

void Gorvid_PhonebookWidget::slot_ice_del()
{
    const QList<QListWidgetItem*> selected = iceListWidget->selectedItems();
    if (selected.isEmpty() || selected.first()->text().isEmpty())
        return;
    iceListWidget->removeItemWidget(selected.first());
    delete selected.first();
}

bool Gorvid_PhonebookWidget::writeConfigFile(const QString& path)
{
    PhonebookConfig c;
    c.fourDownloadModes = true;
    c.writeIceContacts = false;
    c.downloadMode = kModeCodes[qBound(0, downloadModeComboBox->currentIndex(), 3)];
    c.downloadUrl = downloadServerLineEdit->text();
    c.downloadReplace = downloadRmRedupCheckBox->isChecked();
    c.downloadClear = downloadClearOldCheckBox->isChecked();
    c.downloadEncoding = downloadEncodingComboBox->currentText();
    c.updateInterval =
        kIntervalMinutes.value(updateIntervalComboBox->currentIndex(), kIntervalMinutes.first());
    c.importReplace = importRmRedupCheckBox->isChecked();
    c.importClear = importClearOldCheckBox->isChecked();
    c.importType = importFileTypeComboBox->currentIndex();
    c.importEncoding = importEncodingComboBox->currentText();
    c.exportType = exportFileTypeComboBox->currentIndex();
    c.exportEncoding = exportEncodingComboBox->currentText();
    if (!PhonebookConfigFile::write(path, c))
        return false;
    savedFlag = true;
    return true;
}

void Gorvid_PhonebookWidget::chooseText(QComboBox* box, const QString& text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
    else
        reportLine(QStringLiteral("Error: no item \"%1\" in the list, the choice is kept.").arg(text));
}

void Gorvid_PhonebookWidget::readConfigFile(const QString& path)
{
    const PhonebookConfigRead r = PhonebookConfigFile::read(path, PhonebookFormat::Standard, true);
    if (!r.ok)
        return;
    if (r.downloadMode) {
        for (int i = 0; i < 4; ++i) {
            if (kModeCodes[i] == *r.downloadMode)
                downloadModeComboBox->setCurrentIndex(i);
        }
    }
    if (r.downloadUrl)
        downloadServerLineEdit->setText(*r.downloadUrl);
    if (r.downloadReplace)
        downloadRmRedupCheckBox->setChecked(*r.downloadReplace);
    if (r.downloadClear)
        downloadClearOldCheckBox->setChecked(*r.downloadClear);
    if (r.downloadEncoding)
        chooseText(downloadEncodingComboBox, *r.downloadEncoding);
    if (r.updateInterval && kIntervalMinutes.contains(*r.updateInterval))
        updateIntervalComboBox->setCurrentIndex(kIntervalMinutes.indexOf(*r.updateInterval));
    if (r.importReplace)
        importRmRedupCheckBox->setChecked(*r.importReplace);
    if (r.importClear)
        importClearOldCheckBox->setChecked(*r.importClear);
    if (r.importType)
        GorvidForm::choose(importFileTypeComboBox, *r.importType);
    if (r.importEncoding)
        chooseText(importEncodingComboBox, *r.importEncoding);
    if (r.exportType)
        GorvidForm::choose(exportFileTypeComboBox, *r.exportType);
    if (r.exportEncoding)
        chooseText(exportEncodingComboBox, *r.exportEncoding);
    savedFlag = true;
}

bool Gorvid_PhonebookWidget::writeTarvoxConfig()
{
    return ContactsTarvoxFile::write(
        tmpDir + QStringLiteral("/tarvox_config.xml"),
        {bsIntervalLineEdit->text(), ldapCheckBox->isChecked(), callLogCheckBox->isChecked()});
}

void Gorvid_PhonebookWidget::readTarvoxConfig()
{
    const ContactsTarvoxRead r = ContactsTarvoxFile::read(tmpDir + QStringLiteral("/tarvox_config.xml"));
    if (r.ldapVisible)
        ldapCheckBox->setChecked(*r.ldapVisible);
    if (r.callLogVisible)
        callLogCheckBox->setChecked(*r.callLogVisible);
    if (r.bsInterval)
        bsIntervalLineEdit->setText(*r.bsInterval);
}

bool Gorvid_PhonebookWidget::writeIceList()
{
    QStringList contacts;
    for (int i = 0; i < iceListWidget->count(); ++i)
        contacts << iceListWidget->item(i)->text();
    return ContactsIceFile::write(tmpDir + QStringLiteral("/ice"), contacts);
}

void Gorvid_PhonebookWidget::readIceList()
{
    const ContactsIceRead r = ContactsIceFile::read(tmpDir + QStringLiteral("/ice"));
    if (r.status != ContactsIceRead::Ok)
        return;
    iceChanged = !r.contacts.isEmpty();
    iceListWidget->addItems(r.contacts);
}

void Gorvid_PhonebookWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void Gorvid_PhonebookWidget::retranslateUi()
{
    const bool saved = savedFlag;
    iceAddButton->setText(tr("Add"));
    iceDeleteButton->setText(tr("Delete"));
    for (QCheckBox* box : {callLogCheckBox, ldapCheckBox, downloadRmRedupCheckBox, downloadClearOldCheckBox,
                           importRmRedupCheckBox, importClearOldCheckBox})
        box->setText(tr("yes"));
    ldapLabel->setText(tr("Display LDAP Contacts:"));
    callLogLabel->setText(tr("Display Local CallHistory:"));
    bsIntervalLabel->setText(tr("BS CallLog Interval:"));
    iceLabel->setText(tr("ICE Contacts:"));
    downloadModeLabel->setText(tr("Download Mode:"));
    downloadServerLabel->setText(tr("Download Server:"));
    downloadRmRedupLabel->setText(tr("Replace Duplicate Items:"));
    downloadClearOldLabel->setText(tr("Clear The Old List:"));
    downloadEncodingLabel->setText(tr("File Encoding:"));
    updateIntervalLabel->setText(tr("Interval times(hour):"));
    importRmRedupLabel->setText(tr("Replace Duplicate Items:"));
    importClearOldLabel->setText(tr("Clear The Old List:"));
    importFileTypeLabel->setText(tr("File Type:"));
    importEncodingLabel->setText(tr("File Encoding:"));
    exportEncodingLabel->setText(tr("File Encoding:"));
    exportFileTypeLabel->setText(tr("File Type:"));
    // "turned off" follows the language; the protocols are names.
    downloadModeComboBox->setItemText(3, tr(kTurnedOff));
    GorvidForm::fill(updateIntervalComboBox, kIntervals, staticMetaObject.className());
    refill(importFileTypeComboBox, kFileTypes);
    refill(exportFileTypeComboBox, kFileTypes);
    ldapCallLogGroupBox->setTitle(tr("LDAP and CallLog"));
    downloadGroupBox->setTitle(tr("Download"));
    importGroupBox->setTitle(tr("Import"));
    exportGroupBox->setTitle(tr("Export"));
    savedFlag = saved;
}
