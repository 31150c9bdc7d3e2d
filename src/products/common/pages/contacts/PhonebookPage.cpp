#include "PhonebookPage.h"

#include "AppGlobals.h"
#include "ContactsIceFile.h"
#include "ContactsTarvoxFile.h"
#include "PageText.h"
#include "PhonebookConfigFile.h"
#include "UserPrompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <iterator>

namespace {
// Interval choices and the minutes the file stores for them.
const struct
{
    const char* text;
    const char* minutes;
} kIntervals[] = {{"None", "0"},     {"2 hour", "120"}, {"4 hour", "240"},
                  {"6 hour", "360"}, {"8 hour", "480"}, {"12 hour", "720"}};
const char* const kFileTypes[] = {"xml", "vcard", "csv"};
const char* const kEncodings[] = {"UTF-8", "GBK"};

QLabel* spacerLabel()
{
    auto* label = new QLabel(QStringLiteral("     "));
    label->setMaximumHeight(27);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

QString iceFile()
{
    return tmpDir + QStringLiteral("/ice");
}

QString tarvoxFile()
{
    return tmpDir + QStringLiteral("/tarvox_config.xml");
}
} // namespace

PhonebookPage::PhonebookPage(const char* trContext, QWidget* parent) : QWidget(parent), m_context(trContext)
{
    setFont(QFont(QStringLiteral("Times"), 11));
    auto named = [](auto* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    downloadModeLabel = new QLabel;
    downloadServerLabel = new QLabel;
    downloadReplaceLabel = new QLabel;
    downloadClearLabel = new QLabel;
    downloadEncodingLabel = new QLabel;
    intervalLabel = new QLabel;
    importReplaceLabel = new QLabel;
    importClearLabel = new QLabel;
    importTypeLabel = new QLabel;
    importEncodingLabel = new QLabel;
    exportTypeLabel = new QLabel;
    exportEncodingLabel = new QLabel;
    tftpRadioButton = named(new QRadioButton, "tftpRadioButton");
    httpRadioButton = named(new QRadioButton, "httpRadioButton");
    downloadServerLineEdit = named(new QLineEdit, "downloadServerLineEdit");
    downloadReplaceCheckBox = named(new QCheckBox, "downloadReplaceCheckBox");
    downloadClearCheckBox = named(new QCheckBox, "downloadClearCheckBox");
    downloadEncodingComboBox = named(new QComboBox, "downloadEncodingComboBox");
    intervalComboBox = named(new QComboBox, "intervalComboBox");
    importReplaceCheckBox = named(new QCheckBox, "importReplaceCheckBox");
    importClearCheckBox = named(new QCheckBox, "importClearCheckBox");
    importTypeComboBox = named(new QComboBox, "importTypeComboBox");
    importEncodingComboBox = named(new QComboBox, "importEncodingComboBox");
    exportTypeComboBox = named(new QComboBox, "exportTypeComboBox");
    exportEncodingComboBox = named(new QComboBox, "exportEncodingComboBox");
    importGroupBox = new QGroupBox;
    exportGroupBox = new QGroupBox;
    downloadGroupBox = new QGroupBox;
    ldapGroupBox = new QGroupBox;
    ldapLabel = new QLabel;
    callLogLabel = new QLabel;
    bsIntervalLabel = new QLabel;
    iceLabel = new QLabel;
    ldapCheckBox = named(new QCheckBox, "ldapCheckBox");
    callLogCheckBox = named(new QCheckBox, "callLogCheckBox");
    bsIntervalLineEdit = named(new QLineEdit(QStringLiteral("1800")), "bsIntervalLineEdit");
    iceListWidget = named(new QListWidget, "iceListWidget");
    iceLineEdit = named(new QLineEdit, "iceLineEdit");
    iceAddButton = named(new QPushButton(this), "iceAddButton");
    iceDeleteButton = named(new QPushButton(this), "iceDeleteButton");

    for (QComboBox* box : {downloadEncodingComboBox, importEncodingComboBox, exportEncodingComboBox}) {
        for (const char* encoding : kEncodings)
            box->addItem(QLatin1String(encoding));
    }
    fillTypes(importTypeComboBox);
    fillTypes(exportTypeComboBox);
    fillIntervals();
    httpRadioButton->setChecked(true);
    ldapCheckBox->setChecked(true);
    callLogCheckBox->setChecked(true);
    retranslateUi();

    auto* download = new QGridLayout(downloadGroupBox);
    download->addWidget(downloadClearLabel, 0, 0);
    download->addWidget(downloadClearCheckBox, 0, 1, 1, 3);
    download->addWidget(downloadReplaceLabel, 1, 0);
    download->addWidget(downloadReplaceCheckBox, 1, 1, 1, 3);
    download->addWidget(downloadModeLabel, 2, 0);
    download->addWidget(httpRadioButton, 2, 1);
    download->addWidget(tftpRadioButton, 2, 2);
    download->addWidget(downloadServerLabel, 3, 0);
    download->addWidget(downloadServerLineEdit, 3, 1, 1, 3);
    download->addWidget(intervalLabel, 4, 0);
    download->addWidget(intervalComboBox, 4, 1, 1, 3);
    download->addWidget(downloadEncodingLabel, 5, 0);
    download->addWidget(downloadEncodingComboBox, 5, 1, 1, 3);

    auto* import = new QGridLayout(importGroupBox);
    import->addWidget(importClearLabel, 0, 0);
    import->addWidget(importClearCheckBox, 0, 1);
    import->addWidget(importReplaceLabel, 1, 0);
    import->addWidget(importReplaceCheckBox, 1, 1);
    import->addWidget(importTypeLabel, 4, 0);
    import->addWidget(importTypeComboBox, 4, 1);
    import->addWidget(importEncodingLabel, 5, 0);
    import->addWidget(importEncodingComboBox, 5, 1);
    import->addWidget(spacerLabel(), 6, 0);

    auto* exporting = new QGridLayout(exportGroupBox);
    exporting->addWidget(exportEncodingLabel, 4, 0);
    exporting->addWidget(exportEncodingComboBox, 4, 1);
    exporting->addWidget(exportTypeLabel, 5, 0);
    exporting->addWidget(exportTypeComboBox, 5, 1);
    exporting->addWidget(spacerLabel(), 6, 0);

    auto* ldap = new QGridLayout(ldapGroupBox);
    ldap->addWidget(ldapLabel, 0, 0);
    ldap->addWidget(ldapCheckBox, 0, 1, 1, 3);
    ldap->addWidget(callLogLabel, 1, 0);
    ldap->addWidget(callLogCheckBox, 1, 1, 1, 3);
    ldap->addWidget(bsIntervalLabel, 2, 0);
    ldap->addWidget(bsIntervalLineEdit, 2, 1, 1, 3);
    ldap->addWidget(iceLabel, 3, 0);
    ldap->addWidget(iceListWidget, 3, 1, 1, 3);
    ldap->addWidget(iceLineEdit, 4, 1, 1, 3);
    ldap->addWidget(iceAddButton, 5, 1);
    ldap->addWidget(iceDeleteButton, 5, 2);

    for (QGroupBox* group : {downloadGroupBox, importGroupBox, exportGroupBox, ldapGroupBox})
        group->setMinimumWidth(400);
    auto* page = new QGridLayout(this);
    page->addWidget(exportGroupBox, 0, 0);
    page->addWidget(importGroupBox, 0, 1);
    page->addWidget(ldapGroupBox, 1, 0, 2, 1);
    page->addWidget(downloadGroupBox, 1, 1, 2, 1);

    saveFlag = true;
    using Self = PhonebookPage;
    auto boolSlot = QOverload<bool>::of(&Self::on_sth_changed);
    auto textSlot = QOverload<const QString&>::of(&Self::on_sth_changed);
    auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    auto indexSlot = [this](int) { on_sth_changed(QString()); };
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             downloadClearCheckBox, downloadReplaceCheckBox, tftpRadioButton, httpRadioButton})
        connect(b, &QAbstractButton::toggled, this, boolSlot);
    connect(downloadServerLineEdit, &QLineEdit::textChanged, this, textSlot);
    connect(intervalComboBox, indexChanged, this, indexSlot);
    connect(downloadEncodingComboBox, indexChanged, this, indexSlot);
    connect(importClearCheckBox, &QAbstractButton::toggled, this, boolSlot);
    connect(importReplaceCheckBox, &QAbstractButton::toggled, this, boolSlot);
    for (QComboBox* box :
         {importTypeComboBox, importEncodingComboBox, exportTypeComboBox, exportEncodingComboBox})
        connect(box, indexChanged, this, indexSlot);
    connect(ldapCheckBox, &QAbstractButton::toggled, this, boolSlot);
    connect(callLogCheckBox, &QAbstractButton::toggled, this, boolSlot);
    connect(bsIntervalLineEdit, &QLineEdit::textChanged, this, textSlot);
    connect(iceAddButton, &QPushButton::clicked, this, &Self::slot_ice_add);
    connect(iceDeleteButton, &QPushButton::clicked, this, &Self::slot_ice_del);
}

QString PhonebookPage::tr_(const char* text) const
{
    return pageTr(m_context, text);
}

void PhonebookPage::fillTypes(QComboBox* box)
{
    for (const char* type : kFileTypes)
        box->addItem(QLatin1String(type));
}

void PhonebookPage::fillIntervals()
{
    for (const auto& interval : kIntervals)
        intervalComboBox->addItem(tr_(interval.text));
}

void PhonebookPage::on_sth_changed(bool)
{
    saveFlag = false;
}

void PhonebookPage::on_sth_changed(const QString&)
{
    saveFlag = false;
}

QStringList PhonebookPage::iceContacts() const
{
    QStringList rows;
    for (int i = 0; i < iceListWidget->count(); ++i)
        rows << iceListWidget->item(i)->text();
    return rows;
}

void PhonebookPage::slot_ice_add()
{
    const QString text = iceLineEdit->text();
    if (text.isEmpty())
        return;
    // The ice file separates entries with commas and cannot quote one.
    if (text.contains(QLatin1Char(','))) {
        UserPrompt::instance()->warning(nullptr, tr_("Add ice contact"),
                                        tr_("The ice contacts can't contain a comma"));
        return;
    }
    if (iceContacts().contains(text)) {
        UserPrompt::instance()->warning(nullptr, tr_("Add ice contact"),
                                        tr_("The ice contacts can't be repeated"));
        iceLineEdit->clear();
        return;
    }
    iceListWidget->addItem(text);
    iceLineEdit->clear();
    saveFlag = false;
}

void PhonebookPage::slot_ice_del()
{
    const QList<QListWidgetItem*> selected = iceListWidget->selectedItems();
    if (iceListWidget->count() == 0 || selected.isEmpty())
        return;
    QListWidgetItem* first = selected.first();
    for (QListWidgetItem* item : selected) {
        if (iceListWidget->row(item) < iceListWidget->row(first))
            first = item;
    }
    if (first->text().isEmpty())
        return;
    delete iceListWidget->takeItem(iceListWidget->row(first));
    saveFlag = false;
}

bool PhonebookPage::writeConfig(const QString& path)
{
    PhonebookConfig c;
    c.downloadMode = tftpRadioButton->isChecked() ? 1 : httpRadioButton->isChecked() ? 2 : 0;
    c.downloadUrl = downloadServerLineEdit->text();
    c.downloadReplace = downloadReplaceCheckBox->isChecked();
    c.downloadClear = downloadClearCheckBox->isChecked();
    c.downloadEncoding = downloadEncodingComboBox->currentText();
    const int interval = intervalComboBox->currentIndex();
    c.updateInterval = interval >= 0 ? QLatin1String(kIntervals[interval].minutes) : QString();
    c.importReplace = importReplaceCheckBox->isChecked();
    c.importClear = importClearCheckBox->isChecked();
    c.importType = importTypeComboBox->currentIndex();
    c.importEncoding = importEncodingComboBox->currentText();
    c.exportType = exportTypeComboBox->currentIndex();
    c.exportEncoding = exportEncodingComboBox->currentText();
    c.hasIceContacts = iceListWidget->count() > 0;
    if (!PhonebookConfigFile::write(path, c))
        return false;
    const bool ice = writeIceFile();
    const bool tarvox = writeTarvoxConfig();
    if (!ice || !tarvox)
        return false;
    saveFlag = true;
    return true;
}

bool PhonebookPage::writeIceFile()
{
    return ContactsIceFile::write(iceFile(), iceContacts());
}

bool PhonebookPage::writeTarvoxConfig()
{
    return ContactsTarvoxFile::write(
        tarvoxFile(), {bsIntervalLineEdit->text(), ldapCheckBox->isChecked(), callLogCheckBox->isChecked()});
}

void PhonebookPage::selectText(QComboBox* box, const QString& text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) // a value the box does not offer keeps the choice
        box->setCurrentIndex(index);
}

void PhonebookPage::selectIndex(QComboBox* box, int index)
{
    if (index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}

void PhonebookPage::readConfig(const QString& path)
{
    const PhonebookConfigRead r = PhonebookConfigFile::read(path);
    if (!r.ok)
        return;
    if (r.downloadMode)
        (*r.downloadMode == 1 ? tftpRadioButton : httpRadioButton)->setChecked(true);
    if (r.downloadUrl)
        downloadServerLineEdit->setText(*r.downloadUrl);
    if (r.downloadReplace)
        downloadReplaceCheckBox->setChecked(*r.downloadReplace);
    if (r.downloadClear)
        downloadClearCheckBox->setChecked(*r.downloadClear);
    if (r.downloadEncoding)
        selectText(downloadEncodingComboBox, *r.downloadEncoding);
    if (r.updateInterval) {
        for (int i = 0; i < int(std::size(kIntervals)); ++i) {
            if (*r.updateInterval == QLatin1String(kIntervals[i].minutes))
                intervalComboBox->setCurrentIndex(i);
        }
    }
    if (r.importReplace)
        importReplaceCheckBox->setChecked(*r.importReplace);
    if (r.importClear)
        importClearCheckBox->setChecked(*r.importClear);
    if (r.importType)
        selectIndex(importTypeComboBox, *r.importType);
    if (r.importEncoding)
        selectText(importEncodingComboBox, *r.importEncoding);
    if (r.exportType)
        selectIndex(exportTypeComboBox, *r.exportType);
    if (r.exportEncoding)
        selectText(exportEncodingComboBox, *r.exportEncoding);
    readIceFile();
    readTarvoxConfig();
    saveFlag = true;
}

void PhonebookPage::readIceFile()
{
    const ContactsIceRead r = ContactsIceFile::read(iceFile());
    if (r.status == ContactsIceRead::Unreadable)
        return;
    // An empty or missing list means no ICE contacts, not "keep the rows".
    iceListWidget->clear();
    iceListWidget->addItems(r.contacts);
}

void PhonebookPage::readTarvoxConfig()
{
    const ContactsTarvoxRead r = ContactsTarvoxFile::read(tarvoxFile());
    if (r.ldapVisible)
        ldapCheckBox->setChecked(*r.ldapVisible);
    if (r.callLogVisible)
        callLogCheckBox->setChecked(*r.callLogVisible);
    if (r.bsInterval)
        bsIntervalLineEdit->setText(*r.bsInterval);
}

void PhonebookPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void PhonebookPage::retranslateUi()
{
    const bool saved = saveFlag;
    iceAddButton->setText(tr_("Add"));
    iceDeleteButton->setText(tr_("Delete"));
    for (QCheckBox* box : {downloadReplaceCheckBox, downloadClearCheckBox, importReplaceCheckBox,
                           importClearCheckBox, ldapCheckBox, callLogCheckBox})
        box->setText(tr_("yes"));
    ldapLabel->setText(tr_("Display LDAP Contacts:"));
    callLogLabel->setText(tr_("Display Local CallHistory:"));
    bsIntervalLabel->setText(tr_("BS CallLog Interval:"));
    iceLabel->setText(tr_("ICE Contacts:"));
    downloadModeLabel->setText(tr_("Download Mode:"));
    downloadServerLabel->setText(tr_("Download Server:"));
    downloadReplaceLabel->setText(tr_("Replace Duplicate Items:"));
    downloadClearLabel->setText(tr_("Clear The Old List:"));
    downloadEncodingLabel->setText(tr_("File Encoding:"));
    intervalLabel->setText(tr_("Interval times(hour):"));
    importReplaceLabel->setText(tr_("Replace Duplicate Items:"));
    importClearLabel->setText(tr_("Clear The Old List:"));
    importTypeLabel->setText(tr_("File Type:"));
    importEncodingLabel->setText(tr_("File Encoding:"));
    exportTypeLabel->setText(tr_("File Type:"));
    exportEncodingLabel->setText(tr_("File Encoding:"));
    importGroupBox->setTitle(tr_("Import"));
    exportGroupBox->setTitle(tr_("Export"));
    downloadGroupBox->setTitle(tr_("Download"));
    ldapGroupBox->setTitle(tr_("LDAP and CallLog"));
    tftpRadioButton->setText(tr_("TFTP"));
    httpRadioButton->setText(tr_("HTTP"));
    for (QComboBox* box : {importTypeComboBox, exportTypeComboBox}) {
        const int index = box->currentIndex();
        box->clear();
        fillTypes(box);
        box->setCurrentIndex(index);
    }
    const int interval = intervalComboBox->currentIndex();
    intervalComboBox->clear();
    fillIntervals();
    intervalComboBox->setCurrentIndex(interval);
    saveFlag = saved;
}
