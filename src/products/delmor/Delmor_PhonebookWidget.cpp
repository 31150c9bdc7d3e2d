#include "Delmor_PhonebookWidget.h"

#include "PhonebookConfigFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
const QStringList kEncodings{QStringLiteral("UTF-8"), QStringLiteral("GBK")};
const QStringList kFileTypes{QStringLiteral("xml"), QStringLiteral("vcard"), QStringLiteral("csv")};
const char* const kIntervals[] = {QT_TRANSLATE_NOOP("Delmor_PhonebookWidget", "None"),
                                  QT_TRANSLATE_NOOP("Delmor_PhonebookWidget", "2 hour"),
                                  QT_TRANSLATE_NOOP("Delmor_PhonebookWidget", "4 hour"),
                                  QT_TRANSLATE_NOOP("Delmor_PhonebookWidget", "6 hour"),
                                  QT_TRANSLATE_NOOP("Delmor_PhonebookWidget", "8 hour"),
                                  QT_TRANSLATE_NOOP("Delmor_PhonebookWidget", "12 hour")};
// Minutes, as the file stores the interval.
const QStringList kIntervalMinutes{QStringLiteral("0"),   QStringLiteral("120"), QStringLiteral("240"),
                                   QStringLiteral("360"), QStringLiteral("480"), QStringLiteral("720")};
constexpr int kTftp = 1;
constexpr int kHttp = 2;

QComboBox* list(const char* name, const QStringList& items)
{
    auto* box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    return box;
}

QCheckBox* yesBox(const char* name)
{
    auto* box = new QCheckBox;
    box->setObjectName(QLatin1String(name));
    return box;
}

QLabel* filler()
{
    auto* label = new QLabel(QStringLiteral("     "));
    label->setMaximumHeight(27);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

// The choice whose text the file gives; any other text keeps the current
// choice, so that the page never writes an empty encoding.
void chooseText(QComboBox* box, const QString& text)
{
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
    importRmRedupLabel = new QLabel;
    importClearOldLabel = new QLabel;
    importFileTypeLabel = new QLabel;
    importEncodingLabel = new QLabel;
    exportFileTypeLabel = new QLabel;
    exportEncodingLabel = new QLabel;
    tftpRadioButton = new QRadioButton;
    tftpRadioButton->setObjectName(QStringLiteral("tftpRadioButton"));
    httpRadioButton = new QRadioButton;
    httpRadioButton->setObjectName(QStringLiteral("httpRadioButton"));
    httpRadioButton->setChecked(true);
    serverLineEdit = new QLineEdit;
    serverLineEdit->setObjectName(QStringLiteral("serverLineEdit"));
    downloadRmRedupCheckBox = yesBox("downloadRmRedupCheckBox");
    downloadClearOldCheckBox = yesBox("downloadClearOldCheckBox");
    downloadEncodingComboBox = list("downloadEncodingComboBox", kEncodings);
    intervalComboBox = list("intervalComboBox", {});
    for (const char* interval : kIntervals)
        intervalComboBox->addItem(tr(interval));
    importRmRedupCheckBox = yesBox("importRmRedupCheckBox");
    importClearOldCheckBox = yesBox("importClearOldCheckBox");
    importFileTypeComboBox = list("importFileTypeComboBox", kFileTypes);
    importEncodingComboBox = list("importEncodingComboBox", kEncodings);
    exportFileTypeComboBox = list("exportFileTypeComboBox", kFileTypes);
    exportEncodingComboBox = list("exportEncodingComboBox", kEncodings);

    downloadGroupBox = new QGroupBox;
    auto* download = new QGridLayout;
    download->addWidget(downloadClearOldLabel, 0, 0);
    download->addWidget(downloadClearOldCheckBox, 0, 1, 1, 3);
    download->addWidget(downloadRmRedupLabel, 1, 0);
    download->addWidget(downloadRmRedupCheckBox, 1, 1, 1, 3);
    download->addWidget(downloadModeLabel, 2, 0);
    download->addWidget(httpRadioButton, 2, 1);
    download->addWidget(tftpRadioButton, 2, 2);
    download->addWidget(downloadServerLabel, 3, 0);
    download->addWidget(serverLineEdit, 3, 1, 1, 3);
    download->addWidget(intervalLabel, 4, 0);
    download->addWidget(intervalComboBox, 4, 1, 1, 3);
    download->addWidget(downloadEncodingLabel, 5, 0);
    download->addWidget(downloadEncodingComboBox, 5, 1, 1, 3);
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

    // The export group shows the encoding above the file type.
    exportGroupBox = new QGroupBox;
    auto* exportGrid = new QGridLayout;
    exportGrid->addWidget(exportEncodingLabel, 4, 0);
    exportGrid->addWidget(exportEncodingComboBox, 4, 1);
    exportGrid->addWidget(exportFileTypeLabel, 5, 0);
    exportGrid->addWidget(exportFileTypeComboBox, 5, 1);
    exportGrid->addWidget(filler(), 6, 0);
    exportGroupBox->setLayout(exportGrid);
    exportGroupBox->setMinimumWidth(400);

    auto* right = new QVBoxLayout;
    right->addWidget(importGroupBox);
    right->addWidget(exportGroupBox);
    auto* page = new QHBoxLayout;
    page->addWidget(downloadGroupBox);
    page->addLayout(right);
    setLayout(page);
    retranslateUi();
    saveFlag = true;

    using BoolSlot = void (Delmor_PhonebookWidget::*)(bool);
    using TextSlot = void (Delmor_PhonebookWidget::*)(const QString&);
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
    for (QComboBox* box : {intervalComboBox, downloadEncodingComboBox, importFileTypeComboBox,
                           importEncodingComboBox, exportFileTypeComboBox, exportEncodingComboBox})
        connect(box, &QComboBox::currentTextChanged, this, onText);
}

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
    c.downloadUrl = serverLineEdit->text();
    c.downloadReplace = downloadRmRedupCheckBox->isChecked();
    c.downloadClear = downloadClearOldCheckBox->isChecked();
    c.downloadEncoding = downloadEncodingComboBox->currentText();
    c.updateInterval = kIntervalMinutes.value(intervalComboBox->currentIndex(), kIntervalMinutes.first());
    c.importReplace = importRmRedupCheckBox->isChecked();
    c.importClear = importClearOldCheckBox->isChecked();
    c.importType = importFileTypeComboBox->currentIndex();
    c.importEncoding = importEncodingComboBox->currentText();
    c.exportType = exportFileTypeComboBox->currentIndex();
    c.exportEncoding = exportEncodingComboBox->currentText();
    // The phone learns of ICE contacts elsewhere: the file does not say.
    c.writeIceContacts = false;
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
    if (r.downloadUrl)
        serverLineEdit->setText(*r.downloadUrl);
    if (r.downloadReplace)
        downloadRmRedupCheckBox->setChecked(*r.downloadReplace);
    if (r.downloadClear)
        downloadClearOldCheckBox->setChecked(*r.downloadClear);
    if (r.downloadEncoding)
        chooseText(downloadEncodingComboBox, *r.downloadEncoding);
    if (r.updateInterval)
        chooseIndex(intervalComboBox, kIntervalMinutes.indexOf(*r.updateInterval));
    if (r.importReplace)
        importRmRedupCheckBox->setChecked(*r.importReplace);
    if (r.importClear)
        importClearOldCheckBox->setChecked(*r.importClear);
    if (r.importType)
        chooseIndex(importFileTypeComboBox, *r.importType);
    if (r.importEncoding)
        chooseText(importEncodingComboBox, *r.importEncoding);
    if (r.exportType)
        chooseIndex(exportFileTypeComboBox, *r.exportType);
    if (r.exportEncoding)
        chooseText(exportEncodingComboBox, *r.exportEncoding);
    // The page now shows its file.
    saveFlag = true;
}

void Delmor_PhonebookWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void Delmor_PhonebookWidget::retranslateUi()
{
    for (QCheckBox* box :
         {downloadRmRedupCheckBox, downloadClearOldCheckBox, importRmRedupCheckBox, importClearOldCheckBox})
        box->setText(tr("yes"));
    tftpRadioButton->setText(tr("TFTP"));
    httpRadioButton->setText(tr("HTTP"));
    downloadModeLabel->setText(tr("Download Mode:"));
    downloadServerLabel->setText(tr("Download Server:"));
    downloadRmRedupLabel->setText(tr("Replace Duplicate Items:"));
    downloadClearOldLabel->setText(tr("Clear The Old List:"));
    downloadEncodingLabel->setText(tr("File Encoding:"));
    intervalLabel->setText(tr("Interval times(hour):"));
    importRmRedupLabel->setText(tr("Replace Duplicate Items:"));
    importClearOldLabel->setText(tr("Clear The Old List:"));
    importFileTypeLabel->setText(tr("File Type:"));
    importEncodingLabel->setText(tr("File Encoding:"));
    exportFileTypeLabel->setText(tr("File Type:"));
    exportEncodingLabel->setText(tr("File Encoding:"));
    {
        // New names for the same intervals: no edit.
        const QSignalBlocker blocker(intervalComboBox);
        for (int i = 0; i < intervalComboBox->count(); ++i)
            intervalComboBox->setItemText(i, tr(kIntervals[i]));
    }
    downloadGroupBox->setTitle(tr("Download"));
    importGroupBox->setTitle(tr("Import"));
    exportGroupBox->setTitle(tr("Export"));
}
