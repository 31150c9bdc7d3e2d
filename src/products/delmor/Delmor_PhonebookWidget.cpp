/*
 * Builds the Delmor contacts editor: a download group (mode, server, duplicate and clear options,
 * encoding, update interval) beside import and export groups. The ContactsDownloadFields and
 * ContactsTransferGroups helpers, made afresh from the widget's members on each use, lay out,
 * label, read and write these groups. Every control's change clears saveFlag. writeConfigFile
 * turns the controls into a PhonebookConfig and sets the flag again only when
 * PhonebookConfigFile::write succeeds; readConfigFile loads a file into the controls and then sets
 * it. Retranslation renames texts in place without counting as an edit.
 */
#include "Delmor_PhonebookWidget.h"

#include "ContactsDownloadFields.h"
#include "ContactsTransferGroups.h"
#include "PhonebookConfigFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// Offered by the download, import and export encoding boxes; the file keeps the encoding as this
// text, and chooseText matches it exactly.
const QStringList kEncodings{QStringLiteral("UTF-8"), QStringLiteral("GBK")};
// Index i here goes with kIntervalMinutes[i], because the box's current index picks the minutes
// written: "4 hour" is index 2 and is written as "240". The two lists need the same length and
// order.
const char* const kIntervals[] = {QT_TRANSLATE_NOOP("Delmor_PhonebookWidget", "None"),
                                  QT_TRANSLATE_NOOP("Delmor_PhonebookWidget", "2 hour"),
                                  QT_TRANSLATE_NOOP("Delmor_PhonebookWidget", "4 hour"),
                                  QT_TRANSLATE_NOOP("Delmor_PhonebookWidget", "6 hour"),
                                  QT_TRANSLATE_NOOP("Delmor_PhonebookWidget", "8 hour"),
                                  QT_TRANSLATE_NOOP("Delmor_PhonebookWidget", "12 hour")};
// Minutes, as the file stores the interval.
const QStringList kIntervalMinutes{QStringLiteral("0"),   QStringLiteral("120"), QStringLiteral("240"),
                                   QStringLiteral("360"), QStringLiteral("480"), QStringLiteral("720")};
// Download modes as the file numbers them; a read value other than these two leaves both radio
// buttons as they are.
constexpr int kTftp = 1;
constexpr int kHttp = 2;

// The choice whose text the file gives; any other text keeps the current
// choice, so that the page never writes an empty encoding.
void chooseText(QComboBox* box, const QString& text)
{
    // With exact, case-sensitive matching, a file saying "utf-8" finds no "UTF-8" entry and so
    // keeps the current choice.
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
}

// A file type outside the list keeps the current choice, so that the page
// never writes "-1".
void chooseIndex(QComboBox* box, int index)
{
    if (index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}
} // namespace

Delmor_PhonebookWidget::Delmor_PhonebookWidget(QWidget* parent) : QWidget(parent)
{
    setFont(QFont(QStringLiteral("Times"), 11));

    downloadModeLabel = new QLabel;
    downloadServerLabel = new QLabel;
    downloadRmRedupLabel = new QLabel;
    downloadClearOldLabel = new QLabel;
    downloadEncodingLabel = new QLabel;
    intervalLabel = new QLabel;
    tftpRadioButton = new QRadioButton;
    tftpRadioButton->setObjectName(QStringLiteral("tftpRadioButton"));
    httpRadioButton = new QRadioButton;
    httpRadioButton->setObjectName(QStringLiteral("httpRadioButton"));
    // A new page writes HTTP (2) until the user or a file picks TFTP.
    httpRadioButton->setChecked(true);
    serverLineEdit = new QLineEdit;
    serverLineEdit->setObjectName(QStringLiteral("serverLineEdit"));
    downloadRmRedupCheckBox = ContactsTransferGroups::checkBox("downloadRmRedupCheckBox");
    downloadClearOldCheckBox = ContactsTransferGroups::checkBox("downloadClearOldCheckBox");
    downloadEncodingComboBox = ContactsTransferGroups::comboBox("downloadEncodingComboBox", kEncodings);
    intervalComboBox = ContactsTransferGroups::comboBox("intervalComboBox");
    for (const char* interval : kIntervals)
        intervalComboBox->addItem(tr(interval));

    downloadGroupBox = new QGroupBox;
    downloadFields().layOut({httpRadioButton, tftpRadioButton});
    downloadGroupBox->setMinimumWidth(400);

    // Comes before the layout and the connections below, which use the import and export members.
    importExportGroups().build(kEncodings);

    auto* right = new QVBoxLayout;
    right->addWidget(importGroupBox);
    right->addWidget(exportGroupBox);
    auto* page = new QHBoxLayout;
    page->addWidget(downloadGroupBox);
    page->addLayout(right);
    setLayout(page);
    // Texts are set and the flag reset before any signal is connected, so building the page never
    // marks it edited.
    retranslateUi();
    saveFlag = true;

    using BoolSlot = void (Delmor_PhonebookWidget::*)(bool);
    using TextSlot = void (Delmor_PhonebookWidget::*)(const QString&);
    // on_sth_changed is overloaded, so each pointer is typed to pick the overload matching its
    // signal; the bare name would be ambiguous in connect.
    const BoolSlot onToggled = &Delmor_PhonebookWidget::on_sth_changed;
    const TextSlot onText = &Delmor_PhonebookWidget::on_sth_changed;
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(downloadClearOldCheckBox),
          static_cast<QAbstractButton*>(downloadRmRedupCheckBox),
          static_cast<QAbstractButton*>(tftpRadioButton), static_cast<QAbstractButton*>(httpRadioButton),
          static_cast<QAbstractButton*>(importClearOldCheckBox),
          static_cast<QAbstractButton*>(importRmRedupCheckBox)})
        connect(button, &QAbstractButton::toggled, this, onToggled);
    connect(serverLineEdit, &QLineEdit::textChanged, this, onText);
    // currentTextChanged also fires when the current item is renamed, which is why retranslateUi
    // blocks the interval box's signals.
    for (QComboBox* box : {intervalComboBox, downloadEncodingComboBox, importFileTypeComboBox,
                           importEncodingComboBox, exportFileTypeComboBox, exportEncodingComboBox})
        connect(box, &QComboBox::currentTextChanged, this, onText);
}

// A fresh set on every call, built from the members; nothing is cached between calls.
ContactsDownloadFields Delmor_PhonebookWidget::downloadFields()
{
    return {downloadGroupBox,      downloadModeLabel,        downloadServerLabel,   serverLineEdit,
            downloadRmRedupLabel,  downloadRmRedupCheckBox,  downloadClearOldLabel, downloadClearOldCheckBox,
            downloadEncodingLabel, downloadEncodingComboBox, intervalLabel,         intervalComboBox};
}

ContactsTransferGroups Delmor_PhonebookWidget::importExportGroups()
{
    return {importGroupBox,         importClearOldLabel,   importClearOldCheckBox, importRmRedupLabel,
            importRmRedupCheckBox,  importFileTypeLabel,   importFileTypeComboBox, importEncodingLabel,
            importEncodingComboBox, exportGroupBox,        exportEncodingLabel,    exportEncodingComboBox,
            exportFileTypeLabel,    exportFileTypeComboBox};
}

// The value is ignored: any toggle or edit, even one back to the saved value, marks the page
// unsaved.
void Delmor_PhonebookWidget::on_sth_changed(bool)
{
    saveFlag = false;
}

void Delmor_PhonebookWidget::on_sth_changed(const QString&)
{
    saveFlag = false;
}

bool Delmor_PhonebookWidget::writeConfigFile(const QString& path)
{
    PhonebookConfig c;
    c.downloadMode = tftpRadioButton->isChecked() ? kTftp : kHttp;
    downloadFields().write(c);
    // value() falls back to "0" when the box has no current item (index -1); "8 hour", index 4,
    // writes "480".
    c.updateInterval = kIntervalMinutes.value(intervalComboBox->currentIndex(), kIntervalMinutes.first());
    importExportGroups().write(c);
    // The phone learns of ICE contacts elsewhere: the file does not say.
    c.writeIceContacts = false;
    // On failure saveFlag keeps its value, so an edited page stays unsaved.
    if (!PhonebookConfigFile::write(path, c))
        return false;
    saveFlag = true;
    return true;
}

void Delmor_PhonebookWidget::readConfigFile(const QString& path)
{
    const PhonebookConfigRead r = PhonebookConfigFile::read(path);
    if (!r.ok)
        return;
    if (r.downloadMode == kTftp)
        tftpRadioButton->setChecked(true);
    else if (r.downloadMode == kHttp)
        httpRadioButton->setChecked(true);
    // The setters here fire the change slots and clear saveFlag; the assignment at the end
    // restores it.
    downloadFields().read(r, &chooseText);
    // A missing interval keeps the current choice; one not in the list, such as "90", gives
    // indexOf -1, which chooseIndex ignores.
    if (r.updateInterval)
        chooseIndex(intervalComboBox, kIntervalMinutes.indexOf(*r.updateInterval));
    importExportGroups().read(r, &chooseIndex, &chooseText);
    // The page now shows its file.
    saveFlag = true;
}

void Delmor_PhonebookWidget::changeEvent(QEvent* event)
{
    // Sent after the application's translator changes; the base handler still runs for every
    // event.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void Delmor_PhonebookWidget::retranslateUi()
{
    tftpRadioButton->setText(tr("TFTP"));
    httpRadioButton->setText(tr("HTTP"));
    downloadFields().setTexts({tr("yes"), tr("Download Mode:"), tr("Download Server:"),
                               tr("Replace Duplicate Items:"), tr("Clear The Old List:"),
                               tr("File Encoding:"), tr("Interval times(hour):"), tr("Download")});
    importExportGroups().setTexts({tr("yes"), tr("Replace Duplicate Items:"), tr("Clear The Old List:"),
                                   tr("File Type:"), tr("File Encoding:"), tr("Import"), tr("Export")});
    {
        // New names for the same intervals: no edit.
        const QSignalBlocker blocker(intervalComboBox);
        // The box holds only the six rows added from kIntervals, so i never passes the array's
        // end.
        for (int i = 0; i < intervalComboBox->count(); ++i)
            intervalComboBox->setItemText(i, tr(kIntervals[i]));
    }
}
