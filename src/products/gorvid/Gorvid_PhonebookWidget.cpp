/*
 * Builds the contacts editor from shared field groups and moves its state to and from the
 * phonebook config file, the Tarvox config and the ICE list. downloadFields, importExportGroups
 * and ldapCallLogGroup wrap the member widgets, so the shared code can build, lay out, label, read
 * and write them. The LDAP and call log group is built but kept hidden. Each check box, list and
 * line edit connected in the constructor clears savedFlag through on_sth_changed, and a successful
 * write or read sets it again. Download modes and intervals are stored as codes and minutes,
 * translated through the tables below.
 */
#include "Gorvid_PhonebookWidget.h"

#include "ContactsDownloadFields.h"
#include "ContactsIceFile.h"
#include "ContactsLdapGroup.h"
#include "ContactsTransferGroups.h"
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
// Appended after the three protocols as index 3, so it lines up with code 0 in kModeCodes and with
// setItemText(3) in retranslateUi.
const char* const kTurnedOff = QT_TRANSLATE_NOOP("Gorvid_PhonebookWidget", "turned off");
// Indexed by list position: http 2, https 3, tftp 1, turned off 0.
constexpr int kModeCodes[] = {2, 3, 1, 0};

// Index i here and in kIntervalMinutes describe the same interval; for example, "4 hour" at index
// 2 is stored as 240.
const Items kIntervals{QT_TRANSLATE_NOOP("Gorvid_PhonebookWidget", "None"),
                       QT_TRANSLATE_NOOP("Gorvid_PhonebookWidget", "2 hour"),
                       QT_TRANSLATE_NOOP("Gorvid_PhonebookWidget", "4 hour"),
                       QT_TRANSLATE_NOOP("Gorvid_PhonebookWidget", "6 hour"),
                       QT_TRANSLATE_NOOP("Gorvid_PhonebookWidget", "8 hour"),
                       QT_TRANSLATE_NOOP("Gorvid_PhonebookWidget", "12 hour")};
// Minutes, as the file stores the interval.
const QStringList kIntervalMinutes{QStringLiteral("0"),   QStringLiteral("120"), QStringLiteral("240"),
                                   QStringLiteral("360"), QStringLiteral("480"), QStringLiteral("720")};
// Untranslated names, which refill puts back after each language change.
const QStringList kFileTypes{QStringLiteral("xml"), QStringLiteral("vcard"), QStringLiteral("csv")};

// Refills box with items, keeping its current index.
void refill(QComboBox* box, const QStringList& items)
{
    // A clear drops the choice, so the earlier index is put back; csv at index 2, for example,
    // stays chosen across a language change.
    const int current = box->currentIndex();
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(current);
}
} // namespace

// The groups are built and labelled before any signal is connected, and savedFlag is set
// afterwards, so building the page never counts as a change.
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
    // on_sth_changed is overloaded, so these typed pointers give each connect the overload that
    // matches its signal.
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
    // The ICE buttons edit only the list; they do not clear savedFlag.
    connect(iceAddButton, &QPushButton::clicked, this, &Gorvid_PhonebookWidget::slot_ice_add);
    connect(iceDeleteButton, &QPushButton::clicked, this, &Gorvid_PhonebookWidget::slot_ice_del);
}

// The shared group creates its widgets into these members, which is why they can be used straight
// after build.
void Gorvid_PhonebookWidget::buildHiddenGroup()
{
    ldapCallLogGroup().build(this);
    iceChanged = false;
    ldapCallLogGroupBox->setObjectName(QStringLiteral("ldapCallLogGroupBox"));
    ldapCallLogGroupBox->setMinimumWidth(400);
    // Owned by the page, never laid out: hidden, or it would show at the
    // page's corner.
    ldapCallLogGroupBox->setParent(this);
    ldapCallLogGroupBox->hide();
}

void Gorvid_PhonebookWidget::buildGroups()
{
    // The same encoding list feeds the download box and the import and export groups.
    const QStringList encodings = GorvidPages::contactEncodings();
    downloadModeLabel = new QLabel;
    downloadModeComboBox = ContactsTransferGroups::comboBox("downloadModeComboBox", kModes);
    // Added with the current language's text; retranslateUi later resets the text at index 3.
    downloadModeComboBox->addItem(tr(kTurnedOff));
    downloadServerLabel = new QLabel;
    downloadServerLineEdit = new QLineEdit;
    downloadServerLineEdit->setObjectName(QStringLiteral("downloadServerLineEdit"));
    downloadRmRedupLabel = new QLabel;
    downloadRmRedupCheckBox = ContactsTransferGroups::checkBox("downloadRmRedupCheckBox");
    downloadClearOldLabel = new QLabel;
    downloadClearOldCheckBox = ContactsTransferGroups::checkBox("downloadClearOldCheckBox");
    downloadEncodingLabel = new QLabel;
    downloadEncodingComboBox = ContactsTransferGroups::comboBox("downloadEncodingComboBox", encodings);
    updateIntervalLabel = new QLabel;
    // Created empty; retranslateUi fills in the interval texts.
    updateIntervalComboBox = ContactsTransferGroups::comboBox("updateIntervalComboBox");
    importExportGroups().build(encodings);

    // Must exist before downloadFields() is called, because that wrapper carries this pointer into
    // layOut.
    downloadGroupBox = new QGroupBox;
    downloadFields().layOut({downloadModeComboBox});
    downloadGroupBox->setMinimumWidth(400);
}

// The three wrappers hand over the member widgets in the order the shared group types take them.
ContactsDownloadFields Gorvid_PhonebookWidget::downloadFields()
{
    return {downloadGroupBox,      downloadModeLabel,        downloadServerLabel,   downloadServerLineEdit,
            downloadRmRedupLabel,  downloadRmRedupCheckBox,  downloadClearOldLabel, downloadClearOldCheckBox,
            downloadEncodingLabel, downloadEncodingComboBox, updateIntervalLabel,   updateIntervalComboBox};
}

ContactsTransferGroups Gorvid_PhonebookWidget::importExportGroups()
{
    return {importGroupBox,         importClearOldLabel,   importClearOldCheckBox, importRmRedupLabel,
            importRmRedupCheckBox,  importFileTypeLabel,   importFileTypeComboBox, importEncodingLabel,
            importEncodingComboBox, exportGroupBox,        exportEncodingLabel,    exportEncodingComboBox,
            exportFileTypeLabel,    exportFileTypeComboBox};
}

ContactsLdapGroup Gorvid_PhonebookWidget::ldapCallLogGroup()
{
    return {ldapCallLogGroupBox, ldapLabel,       callLogLabel,       bsIntervalLabel, iceLabel,
            ldapCheckBox,        callLogCheckBox, bsIntervalLineEdit, iceListWidget,   iceLineEdit,
            iceAddButton,        iceDeleteButton};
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

// Empty text adds nothing; the field is cleared after each add.
void Gorvid_PhonebookWidget::slot_ice_add()
{
    if (iceLineEdit->text().isEmpty())
        return;
    iceListWidget->addItem(iceLineEdit->text());
    iceLineEdit->clear();
}

// Only the first selected item is removed, and an item with empty text is left in place; deleting
// the item takes it out of the list.
void Gorvid_PhonebookWidget::slot_ice_del()
{
    const QList<QListWidgetItem*> selected = iceListWidget->selectedItems();
    if (selected.isEmpty() || selected.first()->text().isEmpty())
        return;
    iceListWidget->removeItemWidget(selected.first());
    delete selected.first();
}

// Collects the page into a PhonebookConfig, with four download modes and without ICE contacts;
// only a successful write marks the page saved.
bool Gorvid_PhonebookWidget::writeConfigFile(const QString& path)
{
    PhonebookConfig c;
    c.fourDownloadModes = true;
    c.writeIceContacts = false;
    // qBound keeps the index inside the table: with no choice, -1 becomes 0 and is saved as http,
    // code 2.
    c.downloadMode = kModeCodes[qBound(0, downloadModeComboBox->currentIndex(), 3)];
    downloadFields().write(c);
    // An index outside the table, such as -1, falls back to the first entry, 0 minutes.
    c.updateInterval =
        kIntervalMinutes.value(updateIntervalComboBox->currentIndex(), kIntervalMinutes.first());
    importExportGroups().write(c);
    if (!PhonebookConfigFile::write(path, c))
        return false;
    savedFlag = true;
    return true;
}

// Matches the whole text, case included; a miss is reported through reportLine and leaves the box
// unchanged.
void Gorvid_PhonebookWidget::chooseText(QComboBox* box, const QString& text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
    else
        reportLine(QStringLiteral("Error: no item \"%1\" in the list, the choice is kept.").arg(text));
}

// A failed read returns with nothing changed and savedFlag as it was; otherwise each value present
// is applied and the page counts as saved.
void Gorvid_PhonebookWidget::readConfigFile(const QString& path)
{
    const PhonebookConfigRead r = PhonebookConfigFile::read(path, PhonebookFormat::Standard, true);
    if (!r.ok)
        return;
    if (r.downloadMode) {
        // Picks the position whose code matches; code 3, for example, selects https at index 1. An
        // unknown code leaves the mode as it was.
        for (int i = 0; i < 4; ++i) {
            if (kModeCodes[i] == *r.downloadMode)
                downloadModeComboBox->setCurrentIndex(i);
        }
    }
    downloadFields().read(r, &chooseText);
    // An interval not in the table, such as 90 minutes, leaves the choice as it was; 480 selects
    // "8 hour".
    if (r.updateInterval && kIntervalMinutes.contains(*r.updateInterval))
        updateIntervalComboBox->setCurrentIndex(kIntervalMinutes.indexOf(*r.updateInterval));
    importExportGroups().read(r, &GorvidForm::choose, &chooseText);
    savedFlag = true;
}

// The LDAP and call log settings go to their own file through the shared group, not into the
// phonebook config.
bool Gorvid_PhonebookWidget::writeTarvoxConfig()
{
    return ldapCallLogGroup().writeTarvoxConfig();
}

void Gorvid_PhonebookWidget::readTarvoxConfig()
{
    ldapCallLogGroup().readTarvoxConfig();
}

bool Gorvid_PhonebookWidget::writeIceList()
{
    return ldapCallLogGroup().writeIceFile();
}

// A list that cannot be read changes nothing. Otherwise its contacts are appended to what the
// widget already shows, and iceChanged records whether any came.
void Gorvid_PhonebookWidget::readIceList()
{
    const ContactsIceRead r = ContactsIceFile::read(ContactsLdapGroup::icePath());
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
    // savedFlag is kept because renaming and refilling list items emits currentTextChanged, and
    // that reaches on_sth_changed.
    const bool saved = savedFlag;
    // The shared groups take their texts in the order their setTexts expects.
    ldapCallLogGroup().setTexts({tr("Add"), tr("Delete"), tr("yes"), tr("Display LDAP Contacts:"),
                                 tr("Display Local CallHistory:"), tr("BS CallLog Interval:"),
                                 tr("ICE Contacts:"), tr("LDAP and CallLog")});
    importExportGroups().setTexts({tr("yes"), tr("Replace Duplicate Items:"), tr("Clear The Old List:"),
                                   tr("File Type:"), tr("File Encoding:"), tr("Import"), tr("Export")});
    downloadFields().setTexts({tr("yes"), tr("Download Mode:"), tr("Download Server:"),
                               tr("Replace Duplicate Items:"), tr("Clear The Old List:"),
                               tr("File Encoding:"), tr("Interval times(hour):"), tr("Download")});
    // "turned off" follows the language; the protocols are names.
    downloadModeComboBox->setItemText(3, tr(kTurnedOff));
    // The interval list is refilled from the table in this class's translation context.
    GorvidForm::fill(updateIntervalComboBox, kIntervals, staticMetaObject.className());
    refill(importFileTypeComboBox, kFileTypes);
    refill(exportFileTypeComboBox, kFileTypes);
    savedFlag = saved;
}
