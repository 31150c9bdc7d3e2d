/*
 * The contacts phonebook page, in its Standard or Extended form. The page owns every widget and
 * lends groups of them to ContactsDownloadFields, ContactsTransferGroups and ContactsLdapGroup,
 * which build, caption, lay out and save them. writeConfig() gathers the controls into
 * phonebook_config.xml, the ice file and tarvox_config.xml, and readConfig() loads all three back.
 * saveFlag records whether the controls still match what was last saved or read. Every edit signal
 * clears it, so code that changes controls itself must restore it afterwards, as readConfig() and
 * retranslateUi() do.
 */
#include "PhonebookPage.h"

#include "ContactsDownloadFields.h"
#include "ContactsIceFile.h"
#include "ContactsLdapGroup.h"
#include "ContactsTransferGroups.h"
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
    // text is the untranslated caption handed to tr_, and minutes is the exact string stored as
    // update-interval. A table row is also the row in intervalComboBox.
    const char* text;
    const char* minutes;
} kIntervals[] = {{"None", "0"},     {"2 hour", "120"}, {"4 hour", "240"},
                  {"6 hour", "360"}, {"8 hour", "480"}, {"12 hour", "720"}};
// The position of each name is the stored file-type number, shared with ContactsTransferGroups'
// own table.
const char* const kFileTypes[] = {"xml", "vcard", "csv"};
const char* const kEncodings[] = {"UTF-8", "GBK"};
// Both encoding lists begin with UTF-8 and GBK, so a new box starts on UTF-8 in either form.
const char* const kExtendedEncodings[] = {"UTF-8",      "GBK",        "UTF-16",      "UTF-32",
                                          "Big5",       "Big5-HKSCS", "Shift-JIS",   "ISO 8859-1",
                                          "ISO 8859-15", "Windows-1251", "EUC-KR"};
// The extended page's mode boxes, by the index the file stores.
const char* const kReplaceModes[] = {"Replace by name", "Replace by number"};
// Positions 0 and 1 are the stored mode numbers, and fillModes() reads exactly these two entries
// from each table.
const char* const kClearModes[] = {"Clear all", "Reserved local contacts"};

} // namespace

PhonebookPage::PhonebookPage(const char* trContext, QWidget* parent, PhonebookFormat format)
    : QWidget(parent), m_context(trContext), m_format(format)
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
    // The helper's members are references to this page's pointers, so build() sets ldapGroupBox,
    // the ICE widgets and the rest here. The two buttons get the page as their parent.
    ldapCallLogGroup().build(this);

    // The extended widgets must exist before the encoding loop, retranslateUi() and
    // layOutExtended() reach them; on the Standard page those pointers are never set here.
    if (extended())
        createExtendedControls();
    // Each encoding box gets the list of its form. The stored encoding is later matched by text,
    // so an encoding from the other form's list is simply not chosen.
    for (QComboBox* box : {downloadEncodingComboBox, importEncodingComboBox, exportEncodingComboBox}) {
        if (extended()) {
            for (const char* encoding : kExtendedEncodings)
                box->addItem(QLatin1String(encoding));
        } else {
            for (const char* encoding : kEncodings)
                box->addItem(QLatin1String(encoding));
        }
    }
    fillTypes(importTypeComboBox);
    fillTypes(exportTypeComboBox);
    fillIntervals();
    // HTTP is the starting mode, matching the default of 2 in PhonebookConfig.
    httpRadioButton->setChecked(true);
    // Captions and box contents are set before any signal is connected, so building the page does
    // not count as an edit.
    retranslateUi();
    if (extended()) {
        layOutExtended();
    } else {
        layOutStandard();
    }

    // A fresh page counts as saved. Signals are connected only after this point, so nothing above
    // can clear the flag.
    saveFlag = true;
    using Self = PhonebookPage;
    auto boolSlot = QOverload<bool>::of(&Self::on_sth_changed);
    auto textSlot = QOverload<const QString&>::of(&Self::on_sth_changed);
    auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    // Index changes go through the string overload with an empty text; only the flag they clear
    // matters.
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
    // The Standard page stops here because the extended widgets it would connect were never
    // created.
    if (!extended())
        return;
    // Every control the file carries is an edit, the account and modes too.
    connect(httpsRadioButton, &QAbstractButton::toggled, this, boolSlot);
    connect(offRadioButton, &QAbstractButton::toggled, this, boolSlot);
    connect(downloadUsernameLineEdit, &QLineEdit::textChanged, this, textSlot);
    connect(downloadPasswordLineEdit, &QLineEdit::textChanged, this, textSlot);
    for (QComboBox* box : {downloadReplaceModeComboBox, downloadClearModeComboBox, importReplaceModeComboBox,
                           importClearModeComboBox})
        connect(box, indexChanged, this, indexSlot);
    // These run beside the boolSlot connections on the same boxes, so a rule toggle both marks an
    // edit and shows or hides that rule's mode row.
    connect(downloadClearCheckBox, &QAbstractButton::toggled, this, &Self::slotDclearOld);
    connect(downloadReplaceCheckBox, &QAbstractButton::toggled, this, &Self::slotDrmRedup);
    connect(importClearCheckBox, &QAbstractButton::toggled, this, &Self::slotIclearOld);
    connect(importReplaceCheckBox, &QAbstractButton::toggled, this, &Self::slotIrmRedup);
}

void PhonebookPage::createExtendedControls()
{
    auto named = [](auto* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    httpsRadioButton = named(new QRadioButton, "httpsRadioButton");
    offRadioButton = named(new QRadioButton, "offRadioButton");
    downloadUsernameLabel = new QLabel;
    downloadUsernameLineEdit = named(new QLineEdit, "downloadUsernameLineEdit");
    downloadPasswordLabel = new QLabel;
    downloadPasswordLineEdit = named(new QLineEdit, "downloadPasswordLineEdit");
    // The password is only masked on screen; writeConfig() stores it as typed.
    downloadPasswordLineEdit->setEchoMode(QLineEdit::Password);
    downloadReplaceModeLabel = named(new QLabel, "downloadReplaceModeLabel");
    downloadReplaceModeComboBox = named(new QComboBox, "downloadReplaceModeComboBox");
    downloadClearModeLabel = named(new QLabel, "downloadClearModeLabel");
    downloadClearModeComboBox = named(new QComboBox, "downloadClearModeComboBox");
    importReplaceModeLabel = named(new QLabel, "importReplaceModeLabel");
    importReplaceModeComboBox = named(new QComboBox, "importReplaceModeComboBox");
    importClearModeLabel = named(new QLabel, "importClearModeLabel");
    importClearModeComboBox = named(new QComboBox, "importClearModeComboBox");
    // The mode boxes get their items here, before translation; setExtendedTexts() refills them
    // translated and keeps each choice.
    fillModes();
}

void PhonebookPage::layOutExtended()
{
    // Giving the group as parent installs this grid on downloadGroupBox at once.
    auto* download = new QGridLayout(downloadGroupBox);
    download->addWidget(downloadClearLabel, 0, 0);
    download->addWidget(downloadClearCheckBox, 0, 1, 1, 3);
    download->addWidget(downloadClearModeLabel, 1, 0);
    download->addWidget(downloadClearModeComboBox, 1, 1, 1, 3);
    download->addWidget(downloadReplaceLabel, 2, 0);
    download->addWidget(downloadReplaceCheckBox, 2, 1, 1, 3);
    download->addWidget(downloadReplaceModeLabel, 3, 0);
    download->addWidget(downloadReplaceModeComboBox, 3, 1, 1, 3);
    // Four modes in two rows leave the captions their whole width.
    auto* modes = new QGridLayout;
    modes->addWidget(httpRadioButton, 0, 0);
    modes->addWidget(httpsRadioButton, 0, 1);
    modes->addWidget(tftpRadioButton, 1, 0);
    modes->addWidget(offRadioButton, 1, 1);
    download->addWidget(downloadModeLabel, 4, 0);
    download->addLayout(modes, 4, 1, 1, 3);
    download->addWidget(downloadServerLabel, 5, 0);
    download->addWidget(downloadServerLineEdit, 5, 1, 1, 3);
    download->addWidget(downloadUsernameLabel, 6, 0);
    download->addWidget(downloadUsernameLineEdit, 6, 1, 1, 3);
    download->addWidget(downloadPasswordLabel, 7, 0);
    download->addWidget(downloadPasswordLineEdit, 7, 1, 1, 3);
    download->addWidget(intervalLabel, 8, 0);
    download->addWidget(intervalComboBox, 8, 1, 1, 3);
    download->addWidget(downloadEncodingLabel, 9, 0);
    download->addWidget(downloadEncodingComboBox, 9, 1, 1, 3);

    // Import is laid out here rather than by layOutImport(): it has a mode row under each rule,
    // and the encoding row comes above the type row.
    auto* import = new QGridLayout(importGroupBox);
    import->addWidget(importClearLabel, 0, 0);
    import->addWidget(importClearCheckBox, 0, 1);
    import->addWidget(importClearModeLabel, 1, 0);
    import->addWidget(importClearModeComboBox, 1, 1);
    import->addWidget(importReplaceLabel, 2, 0);
    import->addWidget(importReplaceCheckBox, 2, 1);
    import->addWidget(importReplaceModeLabel, 3, 0);
    import->addWidget(importReplaceModeComboBox, 3, 1);
    import->addWidget(importEncodingLabel, 4, 0);
    import->addWidget(importEncodingComboBox, 4, 1);
    import->addWidget(importTypeLabel, 5, 0);
    import->addWidget(importTypeComboBox, 5, 1);
    import->addWidget(ContactsTransferGroups::blankLine(), 6, 0);

    // Export keeps the shared grid from ContactsTransferGroups.
    importExportGroups().layOutExport();
    // The mode rows start hidden because every rule box starts unticked, and the toggle slots show
    // them later; the call-log interval row is hidden for the whole life of this form.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             bsIntervalLabel, bsIntervalLineEdit, downloadClearModeLabel, downloadClearModeComboBox,
             downloadReplaceModeLabel, downloadReplaceModeComboBox, importClearModeLabel, importClearModeComboBox,
             importReplaceModeLabel, importReplaceModeComboBox})
        hidden->setVisible(false);

    // No page layout: the groups sit where the phone's own pages show them,
    // Export above Download, and all of them inside the smallest page the
    // window gives (828x484 under the taller Chinese menu bar), also with
    // every mode row shown. The rows stand closer than the style's spacing:
    // Download then holds ten of them.
    const struct
    {
        QGroupBox* group;
        QRect place;
    } places[] = {{downloadGroupBox, {410, 120, 410, 362}},
                  {importGroupBox, {10, 8, 400, 232}},
                  {exportGroupBox, {410, 8, 410, 110}},
                  {ldapGroupBox, {10, 242, 400, 240}}};
    for (const auto& p : places) {
        // With no page layout, each group must be parented to the page by hand to show up at its
        // fixed place.
        p.group->setParent(this);
        p.group->setMinimumWidth(400);
        p.group->setGeometry(p.place);
        // Only grid layouts are tightened. Each group here has one, from build(), layOut() or this
        // method.
        if (auto* grid = qobject_cast<QGridLayout*>(p.group->layout())) {
            grid->setVerticalSpacing(2);
            const QMargins m = grid->contentsMargins();
            grid->setContentsMargins(m.left(), 4, m.right(), 4);
        }
    }
    // The mode radio rows get a little more room than the groups' tightened 2-pixel rows.
    modes->setVerticalSpacing(4);
}

void PhonebookPage::layOutStandard()
{
    // The Standard form offers only HTTP and TFTP, so offRadioButton and httpsRadioButton stay
    // null.
    downloadFields().layOut({httpRadioButton, tftpRadioButton});
    importExportGroups().layOutImport();
    importExportGroups().layOutExport();
    for (QGroupBox* group : {downloadGroupBox, importGroupBox, exportGroupBox, ldapGroupBox})
        group->setMinimumWidth(400);
    // Export and Import share the top row, and the LDAP and Download groups each span two rows
    // under them.
    auto* page = new QGridLayout(this);
    page->addWidget(exportGroupBox, 0, 0);
    page->addWidget(importGroupBox, 0, 1);
    page->addWidget(ldapGroupBox, 1, 0, 2, 1);
    page->addWidget(downloadGroupBox, 1, 1, 2, 1);
}

ContactsDownloadFields PhonebookPage::downloadFields()
{
    // A new view is built on each call; the pointers it refers to stay the page's own members.
    return {downloadGroupBox,      downloadModeLabel,        downloadServerLabel, downloadServerLineEdit,
            downloadReplaceLabel,  downloadReplaceCheckBox,  downloadClearLabel,  downloadClearCheckBox,
            downloadEncodingLabel, downloadEncodingComboBox, intervalLabel,       intervalComboBox};
}

ContactsTransferGroups PhonebookPage::importExportGroups()
{
    return {importGroupBox,         importClearLabel,  importClearCheckBox, importReplaceLabel,
            importReplaceCheckBox,  importTypeLabel,   importTypeComboBox,  importEncodingLabel,
            importEncodingComboBox, exportGroupBox,    exportEncodingLabel, exportEncodingComboBox,
            exportTypeLabel,        exportTypeComboBox};
}

ContactsLdapGroup PhonebookPage::ldapCallLogGroup()
{
    return {ldapGroupBox,  ldapLabel,    callLogLabel,    bsIntervalLabel,
            iceLabel,      ldapCheckBox, callLogCheckBox, bsIntervalLineEdit,
            iceListWidget, iceLineEdit,  iceAddButton,    iceDeleteButton};
}

void PhonebookPage::fillModes()
{
    const QList<QPair<QComboBox*, const char* const*>> boxes{{downloadReplaceModeComboBox, kReplaceModes},
                                                             {importReplaceModeComboBox, kReplaceModes},
                                                             {downloadClearModeComboBox, kClearModes},
                                                             {importClearModeComboBox, kClearModes}};
    for (const auto& b : boxes) {
        // The choice is kept across the refill. On the first fill the index is -1, and qMax turns
        // it into 0.
        const int index = b.first->currentIndex();
        b.first->clear();
        // Only the first two entries of each table are read, which is all the tables hold.
        b.first->addItems({tr_(b.second[0]), tr_(b.second[1])});
        b.first->setCurrentIndex(qMax(0, index));
    }
}

void PhonebookPage::setExtendedTexts()
{
    httpsRadioButton->setText(tr_("HTTPS"));
    offRadioButton->setText(tr_("off"));
    downloadUsernameLabel->setText(tr_("Username:"));
    downloadPasswordLabel->setText(tr_("Password:"));
    downloadReplaceModeLabel->setText(tr_("Replace duplicate entries mode:"));
    importReplaceModeLabel->setText(tr_("Replace duplicate entries mode:"));
    downloadClearModeLabel->setText(tr_("Clear old history mode:"));
    importClearModeLabel->setText(tr_("Clear old history mode:"));
    fillModes();
}

void PhonebookPage::showModeRow(QLabel* label, QComboBox* box, bool on)
{
    if (!label) // the standard page has no mode rows
        return;
    label->setVisible(on);
    box->setVisible(on);
}

void PhonebookPage::slotDclearOld(bool on)
{
    showModeRow(downloadClearModeLabel, downloadClearModeComboBox, on);
}

void PhonebookPage::slotDrmRedup(bool on)
{
    showModeRow(downloadReplaceModeLabel, downloadReplaceModeComboBox, on);
}

void PhonebookPage::slotIclearOld(bool on)
{
    showModeRow(importClearModeLabel, importClearModeComboBox, on);
}

void PhonebookPage::slotIrmRedup(bool on)
{
    showModeRow(importReplaceModeLabel, importReplaceModeComboBox, on);
}

int PhonebookPage::downloadMode() const
{
    // Buttons are checked in TFTP, HTTP, HTTPS order. With none of them checked, as when off is
    // chosen on the Extended page, the result is 0.
    if (tftpRadioButton->isChecked())
        return 1;
    if (httpRadioButton->isChecked())
        return 2;
    if (httpsRadioButton && httpsRadioButton->isChecked())
        return 3;
    return 0;
}

void PhonebookPage::selectDownloadMode(int mode)
{
    // The array slot equals the mode code. A code out of range, or a button this form lacks (off
    // and HTTPS on the Standard page), leaves the current choice.
    QRadioButton* const buttons[] = {offRadioButton, tftpRadioButton, httpRadioButton, httpsRadioButton};
    if (mode >= 0 && mode < int(std::size(buttons)) && buttons[mode])
        buttons[mode]->setChecked(true);
}

QString PhonebookPage::tr_(const char* text) const
{
    // Looks the text up through pageTr under the context the constructor was given, so both forms
    // share one code path with their own translations.
    return pageTr(m_context, text);
}

void PhonebookPage::fillTypes(QComboBox* box)
{
    // Appends only; callers that refill a box clear it first.
    for (const char* type : kFileTypes)
        box->addItem(QLatin1String(type));
}

void PhonebookPage::fillIntervals()
{
    // Only the captions are translated; the stored minutes are found again through the row index
    // in kIntervals.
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
    return ContactsLdapGroup::contactsIn(iceListWidget);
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
    // The match is exact and case-sensitive. A duplicate also clears the field, while a comma or a
    // full list keeps the text so it can be edited.
    if (iceContacts().contains(text)) {
        UserPrompt::instance()->warning(nullptr, tr_("Add ice contact"),
                                        tr_("The ice contacts can't be repeated"));
        iceLineEdit->clear();
        return;
    }
    // Tests the list as it would be with the new entry appended, so the entry is refused before
    // any row is added.
    if (!ContactsIceFile::fits(iceContacts() << text)) {
        UserPrompt::instance()->warning(
            nullptr, tr_("Add ice contact"),
            tr_("The ice list is full: it keeps at most %1 contacts of %2 KB in all")
                .arg(MaxIceContacts)
                .arg(MaxIceFileBytes / 1024));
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
    // Only the topmost selected row is removed, found by comparing the rows of the selected items.
    QListWidgetItem* first = selected.first();
    for (QListWidgetItem* item : selected) {
        if (iceListWidget->row(item) < iceListWidget->row(first))
            first = item;
    }
    // A row whose text is empty is left in place.
    if (first->text().isEmpty())
        return;
    // takeItem() hands ownership back, so the item is deleted here.
    delete iceListWidget->takeItem(iceListWidget->row(first));
    saveFlag = false;
}

bool PhonebookPage::writeConfig(const QString& path)
{
    PhonebookConfig c;
    c.format = m_format;
    c.downloadMode = downloadMode();
    downloadFields().write(c);
    if (extended()) {
        c.downloadUsername = downloadUsernameLineEdit->text();
        c.downloadPassword = downloadPasswordLineEdit->text();
        c.downloadReplaceMode = downloadReplaceModeComboBox->currentIndex();
        c.downloadClearMode = downloadClearModeComboBox->currentIndex();
        c.importReplaceMode = importReplaceModeComboBox->currentIndex();
        c.importClearMode = importClearModeComboBox->currentIndex();
    }
    // With no row chosen the index is -1 and the interval is written as an empty text; any other
    // index is in range because fillIntervals() adds every table row.
    const int interval = intervalComboBox->currentIndex();
    c.updateInterval = interval >= 0 ? QLatin1String(kIntervals[interval].minutes) : QString();
    importExportGroups().write(c);
    // The flag follows the list's row count, not the result of writing the ice file.
    c.hasIceContacts = iceListWidget->count() > 0;
    // If phonebook_config.xml cannot be written, the ice and tarvox files are left untouched.
    if (!PhonebookConfigFile::write(path, c))
        return false;
    // Both writes are made before the test, so one failing does not keep the other from being
    // written.
    const bool ice = ldapCallLogGroup().writeIceFile();
    const bool tarvox = ldapCallLogGroup().writeTarvoxConfig();
    if (!ice || !tarvox)
        return false;
    // saveFlag becomes true only when all three files were written.
    saveFlag = true;
    return true;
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
    // The file is read with the page's format and the plain download codes; an Extended page
    // accepts 0 to 3 anyway.
    const PhonebookConfigRead r = PhonebookConfigFile::read(path, m_format);
    // On a failed read nothing changes, including the ICE list and the tarvox settings.
    if (!r.ok)
        return;
    if (r.downloadMode)
        selectDownloadMode(*r.downloadMode);
    downloadFields().read(r, &selectText);
    if (extended()) {
        if (r.downloadUsername)
            downloadUsernameLineEdit->setText(*r.downloadUsername);
        if (r.downloadPassword)
            downloadPasswordLineEdit->setText(*r.downloadPassword);
        const QList<QPair<QComboBox*, std::optional<int>>> modes{
            {downloadReplaceModeComboBox, r.downloadReplaceMode},
            {downloadClearModeComboBox, r.downloadClearMode},
            {importReplaceModeComboBox, r.importReplaceMode},
            {importClearModeComboBox, r.importClearMode}};
        for (const auto& m : modes) {
            if (m.second)
                selectIndex(m.first, *m.second);
        }
    }
    if (r.updateInterval) {
        // Each row is compared with no early exit. A minute value no row stores leaves the
        // interval as it was.
        for (int i = 0; i < int(std::size(kIntervals)); ++i) {
            if (*r.updateInterval == QLatin1String(kIntervals[i].minutes))
                intervalComboBox->setCurrentIndex(i);
        }
    }
    // Types go through selectIndex, so a number out of range such as 7 keeps the current type;
    // encodings go through selectText.
    importExportGroups().read(r, &selectIndex, &selectText);
    readIceFile();
    ldapCallLogGroup().readTarvoxConfig();
    // Setting the controls above fired edit signals. The page now matches the files, so it counts
    // as saved again.
    saveFlag = true;
}

void PhonebookPage::readIceFile()
{
    const ContactsIceRead r = ContactsIceFile::read(ContactsLdapGroup::icePath());
    // A refused or unread file keeps the rows already on screen.
    if (r.status == ContactsIceRead::Unreadable)
        return;
    // An empty or missing list means no ICE contacts, not "keep the rows".
    iceListWidget->clear();
    iceListWidget->addItems(r.contacts);
}

void PhonebookPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void PhonebookPage::retranslateUi()
{
    // Refilling the boxes below fires index signals that clear saveFlag, so the flag is kept and
    // restored; a language change is not an edit.
    const bool saved = saveFlag;
    // The extended page names its replace and clear rows as the phone does.
    const QString replace = tr_(extended() ? "Replace duplicate entries:" : "Replace Duplicate Items:");
    const QString clear = tr_(extended() ? "Clear old history:" : "Clear The Old List:");
    ldapCallLogGroup().setTexts({tr_("Add"), tr_("Delete"), tr_("yes"), tr_("Display LDAP Contacts:"),
                                 tr_("Display Local CallHistory:"), tr_("BS CallLog Interval:"),
                                 tr_("ICE Contacts:"), tr_("LDAP and CallLog")});
    importExportGroups().setTexts({tr_("yes"), replace, clear,
                                   tr_("File Type:"), tr_("File Encoding:"), tr_("Import"), tr_("Export")});
    downloadFields().setTexts({tr_("yes"), tr_("Download Mode:"), tr_("Download Server:"),
                               replace, clear,
                               tr_("File Encoding:"), tr_("Interval times(hour):"), tr_("Download")});
    tftpRadioButton->setText(tr_("TFTP"));
    httpRadioButton->setText(tr_("HTTP"));
    if (extended())
        setExtendedTexts();
    // The type names are not translated, but both boxes are rebuilt with their chosen index kept.
    for (QComboBox* box : {importTypeComboBox, exportTypeComboBox}) {
        const int index = box->currentIndex();
        box->clear();
        fillTypes(box);
        box->setCurrentIndex(index);
    }
    // The interval captions are translated, so the box is refilled and its row restored.
    const int interval = intervalComboBox->currentIndex();
    intervalComboBox->clear();
    fillIntervals();
    intervalComboBox->setCurrentIndex(interval);
    saveFlag = saved;
}
