/*
 * Provides a settings page for phonebook download and import/export options, laid out as two group
 * boxes of captioned controls. writeConfig saves the controls as a phonebook-config element with
 * Download and ImportExport sections, and readConfig fills them back from such a file, with each
 * section handled by its own reader. saveFlag tells whether the controls match the last file read
 * or written: any connected control change clears it, a successful write or a completed read sets
 * it, and retranslateUi restores the value it had before.
 */
#include "PhonebookWidget.h"

#include "CorvadDownloadMode.h"
#include "PageXml.h"
#include "StrictIntValidator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QXmlStreamWriter>

#include <limits>

namespace {

// These are the names offered in both encoding boxes. The chosen text is written as is and read
// back by exact, case-sensitive match, so a name not listed here selects no item.
const char* const kEncodings[] = {"UTF-8",     "UTF-16",      "UTF-32", "GBK",    "Big5",       "Big5-HKSCS", "Shift-JIS",
                                  "ISO 2022-JP", "KOI8-R",    "Windows-125", "EUC-KR", "ISO 8859-1", "ISO 8859-15"};

// Captions: six of the Download group, then six of the Import/Export group.
const char* const kCaptions[] = {QT_TRANSLATE_NOOP("PhonebookWidget", "Download Mode:"),
                                 QT_TRANSLATE_NOOP("PhonebookWidget", "Download URL:"),
                                 QT_TRANSLATE_NOOP("PhonebookWidget", "Replace Duplicate Items:"),
                                 QT_TRANSLATE_NOOP("PhonebookWidget", "Clear The Old List:"),
                                 QT_TRANSLATE_NOOP("PhonebookWidget", "File Encoding:"),
                                 QT_TRANSLATE_NOOP("PhonebookWidget", "Update-Interval(m):"),
                                 QT_TRANSLATE_NOOP("PhonebookWidget", "Import/Export:"),
                                 QT_TRANSLATE_NOOP("PhonebookWidget", "Replace Duplicate Items:"),
                                 QT_TRANSLATE_NOOP("PhonebookWidget", "Clear The Old List:"),
                                 QT_TRANSLATE_NOOP("PhonebookWidget", "File Name:"),
                                 QT_TRANSLATE_NOOP("PhonebookWidget", "File Type:"),
                                 QT_TRANSLATE_NOOP("PhonebookWidget", "File Encoding:")};

// Creates a new box holding kEncodings in order; the layout that receives it becomes its parent.
QComboBox* encodingBox()
{
    auto* box = new QComboBox;
    for (const char* e : kEncodings)
        box->addItem(QLatin1String(e));
    return box;
}

} // namespace

PhonebookWidget::PhonebookWidget(QWidget* parent) : QWidget(parent)
{
    setFont(QFont(QStringLiteral("Times"), 11));
    // The labels are made first because the layouts below pick them by their index in kCaptions.
    for (QLabel*& label : m_labels)
        label = new QLabel;
    offRadioButton = new QRadioButton;
    tftpRadioButton = new QRadioButton;
    httpRadioButton = new QRadioButton;
    // HTTP is the mode selected by default.
    httpRadioButton->setChecked(true);
    downloadUrlLineEdit = new QLineEdit;
    downloadRmRedupCheckBox = new QCheckBox;
    downloadClearOldCheckBox = new QCheckBox;
    downloadEncodingComboBox = encodingBox();
    updateIntervalLineEdit = new QLineEdit(QStringLiteral("0"));
    // Accepts whole numbers from 0 upward; the starting text "0" matches what writeConfig writes
    // for an empty field.
    updateIntervalLineEdit->setValidator(new StrictIntValidator(0, std::numeric_limits<int>::max(), this));
    importExportComboBox = new QComboBox;
    importExportRmRedupCheckBox = new QCheckBox;
    importExportClearOldCheckBox = new QCheckBox;
    fileNameLineEdit = new QLineEdit;
    fileTypeComboBox = new QComboBox;
    importExportEncodingComboBox = encodingBox();

    downloadGroupBox = new QGroupBox;
    downloadGroupBox->setMinimumWidth(400);
    auto* download = new QGridLayout(downloadGroupBox);
    // Rows do not follow the order of kCaptions: row 0 holds caption 3 (Clear The Old List), then
    // captions 2, 0, 1, 5 and 4 fill the rows below.
    download->addWidget(m_labels[3], 0, 0);
    download->addWidget(downloadClearOldCheckBox, 0, 1, 1, 3);
    download->addWidget(m_labels[2], 1, 0);
    download->addWidget(downloadRmRedupCheckBox, 1, 1, 1, 3);
    // The modes share the controls' span, so that the captions keep their width.
    auto* modes = new QHBoxLayout;
    for (QRadioButton* mode : {offRadioButton, tftpRadioButton, httpRadioButton})
        modes->addWidget(mode);
    download->addWidget(m_labels[0], 2, 0);
    download->addLayout(modes, 2, 1, 1, 3);
    download->addWidget(m_labels[1], 3, 0);
    download->addWidget(downloadUrlLineEdit, 3, 1, 1, 3);
    download->addWidget(m_labels[5], 4, 0);
    download->addWidget(updateIntervalLineEdit, 4, 1, 1, 3);
    download->addWidget(m_labels[4], 5, 0);
    download->addWidget(downloadEncodingComboBox, 5, 1, 1, 3);

    importExportGroupBox = new QGroupBox;
    importExportGroupBox->setMinimumWidth(400);
    auto* importExport = new QGridLayout(importExportGroupBox);
    // Here the captions run 8, 7, 6, 9, 10 and 11 from the top row down, and the controls take a
    // single column.
    importExport->addWidget(m_labels[8], 0, 0);
    importExport->addWidget(importExportClearOldCheckBox, 0, 1);
    importExport->addWidget(m_labels[7], 1, 0);
    importExport->addWidget(importExportRmRedupCheckBox, 1, 1);
    importExport->addWidget(m_labels[6], 2, 0);
    importExport->addWidget(importExportComboBox, 2, 1);
    // The file name travels with the file; the page shows it.
    importExport->addWidget(m_labels[9], 3, 0);
    importExport->addWidget(fileNameLineEdit, 3, 1);
    importExport->addWidget(m_labels[10], 4, 0);
    importExport->addWidget(fileTypeComboBox, 4, 1);
    importExport->addWidget(m_labels[11], 5, 0);
    importExport->addWidget(importExportEncodingComboBox, 5, 1);
    auto* spacer = new QLabel(QStringLiteral("     "));
    spacer->setMaximumHeight(27);
    spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    importExport->addWidget(spacer, 6, 0);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(downloadGroupBox);
    layout->addWidget(importExportGroupBox);
    // Two groups of 400 pixels fill the page: a box as wide as its longest
    // choice would squeeze the captions beside it.
    for (QComboBox* box : findChildren<QComboBox*>()) {
        // Each box then asks only for room for eight characters plus an icon.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(8);
    }
    // retranslateUi fills both item lists and restores each box's previous index, which is -1 on
    // the still-empty boxes here, so the two setCurrentIndex(0) calls are what select Import and
    // the first file type.
    retranslateUi();
    importExportComboBox->setCurrentIndex(0);
    fileTypeComboBox->setCurrentIndex(0);
    saveFlag = true;

    using Flag = void (PhonebookWidget::*)(bool);
    using Text = void (PhonebookWidget::*)(const QString&);
    // The connections are made last, so filling the controls above never clears saveFlag; the
    // typed pointers pick the bool or the QString overload of on_sth_changed for each signal.
    const Flag flag = &PhonebookWidget::on_sth_changed;
    const Text text = &PhonebookWidget::on_sth_changed;
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             downloadRmRedupCheckBox, downloadClearOldCheckBox, offRadioButton, tftpRadioButton, httpRadioButton,
             importExportRmRedupCheckBox, importExportClearOldCheckBox})
        connect(b, &QAbstractButton::toggled, this, flag);
    for (QLineEdit* e : {downloadUrlLineEdit, updateIntervalLineEdit, fileNameLineEdit})
        connect(e, &QLineEdit::textChanged, this, text);
    for (QComboBox* c : {downloadEncodingComboBox, importExportComboBox, fileTypeComboBox, importExportEncodingComboBox})
        connect(c, &QComboBox::currentTextChanged, this, text);
}

void PhonebookWidget::on_sth_changed(bool)
{
    // Every connected toggle marks the page unsaved, and the QString overload below does the same
    // for text and choice changes.
    saveFlag = false;
}

void PhonebookWidget::on_sth_changed(const QString&)
{
    saveFlag = false;
}

bool PhonebookWidget::writeConfig(const QString& path)
{
    // Checkboxes are written as "1" or "0".
    const auto flag = [](QCheckBox* b) { return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    const bool ok = PageXml::write(path, [&](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("phonebook-config"));
        xml.writeStartElement(QStringLiteral("Download"));
        const QString mode = CorvadDownloadMode::value(offRadioButton, tftpRadioButton, httpRadioButton);
        // When CorvadDownloadMode::value returns a null string, "2" is written instead.
        xml.writeTextElement(QStringLiteral("download-mode"), mode.isNull() ? QStringLiteral("2") : mode);
        xml.writeTextElement(QStringLiteral("download-url"), downloadUrlLineEdit->text());
        xml.writeTextElement(QStringLiteral("rm-redup"), flag(downloadRmRedupCheckBox));
        xml.writeTextElement(QStringLiteral("clear-old"), flag(downloadClearOldCheckBox));
        xml.writeTextElement(QStringLiteral("file-encoding"), downloadEncodingComboBox->currentText());
        // Separators are stripped and an empty field is written as 0, e.g. "1,440" gives 1440 and
        // "" gives 0.
        const QString interval = QString(updateIntervalLineEdit->text()).remove(QLatin1Char(','));
        xml.writeTextElement(QStringLiteral("update-interval"), interval.isEmpty() ? QStringLiteral("0") : interval);
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("ImportExport"));
        // The mode is left out when no direction is selected, but file-type is written even when
        // its index is -1.
        if (importExportComboBox->currentIndex() >= 0)
            xml.writeTextElement(QStringLiteral("importExport-mode"),
                                 QString::number(importExportComboBox->currentIndex()));
        xml.writeTextElement(QStringLiteral("rm-redup"), flag(importExportRmRedupCheckBox));
        xml.writeTextElement(QStringLiteral("clear-old"), flag(importExportClearOldCheckBox));
        xml.writeTextElement(QStringLiteral("file-name"), fileNameLineEdit->text());
        xml.writeTextElement(QStringLiteral("file-type"), QString::number(fileTypeComboBox->currentIndex()));
        xml.writeTextElement(QStringLiteral("file-encoding"), importExportEncodingComboBox->currentText());
        xml.writeEndElement();
        xml.writeEndElement();
    });
    // saveFlag is set only when PageXml::write reports success.
    if (ok)
        saveFlag = true;
    return ok;
}

void PhonebookWidget::readConfig(const QString& path)
{
    QDomDocument doc;
    // On any status other than Ok, the controls and saveFlag stay as they were.
    if (PageXml::read(path, doc) != PageXml::ReadStatus::Ok)
        return;
    // Sections other than Download and ImportExport are ignored; a repeated section is applied
    // again over the first one.
    for (QDomNode n = doc.documentElement().firstChild(); !n.isNull(); n = n.nextSibling()) {
        const QString tag = n.toElement().tagName();
        if (tag == QLatin1String("Download"))
            readDownloadElement(n);
        else if (tag == QLatin1String("ImportExport"))
            readImportExportElement(n);
    }
    // This is set after reading because filling the controls can fire their change signals and
    // clear saveFlag. The page counts as saved even when some tags were missing or unmatched.
    saveFlag = true;
}

void PhonebookWidget::readDownloadElement(const QDomNode& element)
{
    for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        const QDomElement e = n.toElement();
        const QString tag = e.tagName();
        const QString value = e.text();
        // Tags missing from the file leave their controls as they were.
        if (tag == QLatin1String("download-mode")) {
            CorvadDownloadMode::choose(value, offRadioButton, tftpRadioButton, httpRadioButton);
        } else if (tag == QLatin1String("download-url")) {
            downloadUrlLineEdit->setText(value);
        } else if (tag == QLatin1String("rm-redup")) {
            // Any text other than "0", even an empty one, ticks the box; the ImportExport reader
            // is stricter.
            downloadRmRedupCheckBox->setChecked(value != QLatin1String("0"));
        } else if (tag == QLatin1String("clear-old")) {
            downloadClearOldCheckBox->setChecked(value != QLatin1String("0"));
        } else if (tag == QLatin1String("file-encoding")) {
            // A name not found in kEncodings gives index -1, which leaves the box with no
            // selection.
            downloadEncodingComboBox->setCurrentIndex(downloadEncodingComboBox->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
        } else if (tag == QLatin1String("update-interval")) {
            updateIntervalLineEdit->setText(value);
        }
    }
}

void PhonebookWidget::readImportExportElement(const QDomNode& element)
{
    // Only exactly "0" or "1" changes the box; any other text leaves it as it was.
    const auto flag = [](QCheckBox* box, const QString& value) {
        if (value == QLatin1String("0"))
            box->setChecked(false);
        else if (value == QLatin1String("1"))
            box->setChecked(true);
    };
    const auto index = [](QComboBox* box, const QString& value) {
        // toInt gives 0 for text that is not a number, so such a value selects the first item; an
        // out-of-range number clears the selection, e.g. "5" in the two-item direction box gives
        // -1.
        const int i = value.toInt();
        box->setCurrentIndex(i >= 0 && i < box->count() ? i : -1);
    };
    for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        const QDomElement e = n.toElement();
        const QString tag = e.tagName();
        const QString value = e.text();
        if (tag == QLatin1String("importExport-mode"))
            index(importExportComboBox, value);
        else if (tag == QLatin1String("rm-redup"))
            flag(importExportRmRedupCheckBox, value);
        else if (tag == QLatin1String("clear-old"))
            flag(importExportClearOldCheckBox, value);
        else if (tag == QLatin1String("file-name"))
            fileNameLineEdit->setText(value);
        else if (tag == QLatin1String("file-type"))
            index(fileTypeComboBox, value);
        else if (tag == QLatin1String("file-encoding"))
            importExportEncodingComboBox->setCurrentIndex(
                importExportEncodingComboBox->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

void PhonebookWidget::changeEvent(QEvent* event)
{
    // The captions are redone on a language change before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void PhonebookWidget::retranslateUi()
{
    // Refilling the combo boxes below fires their change signals, which clear saveFlag; the
    // earlier value is restored at the end, so a language change does not count as an edit.
    const bool wasSaved = saveFlag;
    // Twelve captions, one for each entry of kCaptions and m_labels.
    for (int i = 0; i < 12; ++i)
        m_labels[i]->setText(tr(kCaptions[i]));
    offRadioButton->setText(tr("OFF"));
    tftpRadioButton->setText(tr("TFTP"));
    httpRadioButton->setText(tr("HTTP"));
    for (QCheckBox* b : {downloadRmRedupCheckBox, downloadClearOldCheckBox, importExportRmRedupCheckBox,
                         importExportClearOldCheckBox})
        b->setText(tr("yes"));
    downloadGroupBox->setTitle(tr("Download"));
    importExportGroupBox->setTitle(tr("Import/Export"));
    // The indexes are kept across clear() and addItems, so the same item stays selected in the new
    // language.
    const int direction = importExportComboBox->currentIndex();
    importExportComboBox->clear();
    importExportComboBox->addItems({tr("Import"), tr("Export")});
    importExportComboBox->setCurrentIndex(direction);
    // XML and VCard stay untranslated; the index of each entry is what writeConfig stores as
    // file-type.
    fileTypeList = QStringList{QStringLiteral("XML"),
                               QStringLiteral("VCard"),
                               tr("CSV(For CORVAD)"),
                               tr("CSV(For Outlook)"),
                               tr("CSV(For Outlook Express)"),
                               tr("CSV(For Simpliofied Chinese Outlook)"),
                               tr("CSV(For Simplified Chinese Outlook Express)"),
                               tr("CSV(For Google GMail)")};
    const int type = fileTypeComboBox->currentIndex();
    fileTypeComboBox->clear();
    fileTypeComboBox->addItems(fileTypeList);
    fileTypeComboBox->setCurrentIndex(type);
    saveFlag = wasSaved;
}
