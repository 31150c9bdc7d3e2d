/*
 * Edits the language settings: a language from a fixed table, a download mode, a download URL and
 * an update interval, stored as a language-config XML file. The combo box index is the table row,
 * so writing maps it to a code and reading maps a code back to an index. Every edit signal clears
 * saveFlag through the two on_sth_changed overloads, and a successful write or any completed read
 * sets it again. retranslateUi refills the combo box with translated names whenever the language
 * changes.
 */
#include "LanguageWidget.h"

#include "CorvadDownloadMode.h"
#include "PageXml.h"

#include <QComboBox>
#include <QDomDocument>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QXmlStreamWriter>

#include <iterator>

namespace {

// Each row pairs a name marked for translation under the LanguageWidget context, looked up by tr
// in retranslateUi, with the code the file stores; the row is the combo box index.
const struct
{
    const char* name;
    const char* code;
} kLanguages[] = {{QT_TRANSLATE_NOOP("LanguageWidget", "Czech"), "cs"},
                  {QT_TRANSLATE_NOOP("LanguageWidget", "German"), "de"},
                  {QT_TRANSLATE_NOOP("LanguageWidget", "Danish"), "dk"},
                  {QT_TRANSLATE_NOOP("LanguageWidget", "English"), "en"},
                  {QT_TRANSLATE_NOOP("LanguageWidget", "Spanish"), "es"},
                  {QT_TRANSLATE_NOOP("LanguageWidget", "French"), "fr"},
                  {QT_TRANSLATE_NOOP("LanguageWidget", "Italian"), "it"},
                  {QT_TRANSLATE_NOOP("LanguageWidget", "Japanese"), "jp"},
                  {QT_TRANSLATE_NOOP("LanguageWidget", "Korean"), "kr"},
                  {QT_TRANSLATE_NOOP("LanguageWidget", "Dutch"), "nl"},
                  {QT_TRANSLATE_NOOP("LanguageWidget", "Portuguese"), "pt"},
                  {QT_TRANSLATE_NOOP("LanguageWidget", "Russian"), "ru"},
                  {QT_TRANSLATE_NOOP("LanguageWidget", "Chinese Traditional"), "zh-tw"},
                  {QT_TRANSLATE_NOOP("LanguageWidget", "simplified Chinese"), "zh"},
                  {QT_TRANSLATE_NOOP("LanguageWidget", "user-defined"), "language"}};

} // namespace

LanguageWidget::LanguageWidget(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(600, 400);
    setMaximumSize(600, 400);
    // Created without a parent; the grid below reparents each one to this page.
    languageLabel = new QLabel;
    languageComboBox = new QComboBox;
    downloadModeLabel = new QLabel;
    offRadioButton = new QRadioButton(QStringLiteral("OFF"));
    tftpRadioButton = new QRadioButton(QStringLiteral("TFTP"));
    httpRadioButton = new QRadioButton(QStringLiteral("HTTP"));
    downloadUrlLabel = new QLabel;
    downloadUrlLineEdit = new QLineEdit;
    updateIntervalLabel = new QLabel;
    updateIntervalLineEdit = new QLineEdit;
    auto* grid = new QGridLayout(this);
    grid->addWidget(languageLabel, 0, 0);
    grid->addWidget(languageComboBox, 0, 1);
    grid->addWidget(downloadModeLabel, 1, 0);
    grid->addWidget(offRadioButton, 1, 1);
    grid->addWidget(tftpRadioButton, 1, 2);
    grid->addWidget(httpRadioButton, 1, 3);
    grid->addWidget(downloadUrlLabel, 2, 0);
    grid->addWidget(downloadUrlLineEdit, 2, 1, 1, 3);
    grid->addWidget(updateIntervalLabel, 3, 0);
    grid->addWidget(updateIntervalLineEdit, 3, 1, 1, 3);
    // Filling the widgets before the connections below keeps the first fill from marking the page
    // unsaved.
    retranslateUi();
    languageComboBox->setCurrentIndex(0);
    saveFlag = true;

    using Flag = void (LanguageWidget::*)(bool);
    using Text = void (LanguageWidget::*)(const QString&);
    // Typed member pointers pick the overload each signal connects to.
    const Flag flag = &LanguageWidget::on_sth_changed;
    const Text text = &LanguageWidget::on_sth_changed;
    connect(languageComboBox, &QComboBox::currentTextChanged, this, text);
    for (QRadioButton* b : {offRadioButton, tftpRadioButton, httpRadioButton})
        connect(b, &QRadioButton::toggled, this, flag);
    connect(downloadUrlLineEdit, &QLineEdit::textChanged, this, text);
    connect(updateIntervalLineEdit, &QLineEdit::textChanged, this, text);
}

void LanguageWidget::on_sth_changed(bool)
{
    saveFlag = false;
}

void LanguageWidget::on_sth_changed(const QString&)
{
    saveFlag = false;
}

bool LanguageWidget::writeConfig(const QString& path)
{
    const int index = languageComboBox->currentIndex();
    const bool ok = PageXml::write(path, [this, index](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("language-config"));
        xml.writeTextElement(QStringLiteral("language-code"),
                             index >= 0 && index < int(std::size(kLanguages)) ? QLatin1String(kLanguages[index].code)
                                                                              : QLatin1String(""));
        const QString mode = CorvadDownloadMode::value(offRadioButton, tftpRadioButton, httpRadioButton);
        // The download-mode element is left out when CorvadDownloadMode::value returns a null
        // string.
        if (!mode.isNull())
            xml.writeTextElement(QStringLiteral("download-mode"), mode);
        xml.writeTextElement(QStringLiteral("download-url"), downloadUrlLineEdit->text());
        xml.writeTextElement(QStringLiteral("update-interval"), updateIntervalLineEdit->text());
        xml.writeEndElement();
    });
    // Only a complete write marks the page as saved.
    if (ok)
        saveFlag = true;
    return ok;
}

void LanguageWidget::readConfig(const QString& path)
{
    QDomDocument doc;
    // On a failed read the fields and saveFlag stay as they were.
    if (PageXml::read(path, doc) != PageXml::ReadStatus::Ok)
        return;
    for (QDomNode n = doc.documentElement().firstChild(); !n.isNull() && n.isElement(); n = n.nextSibling()) {
        const QDomElement e = n.toElement();
        const QString tag = e.tagName();
        const QString value = e.text();
        if (tag == QLatin1String("language-code")) {
            for (int i = 0; i < int(std::size(kLanguages)); ++i) {
                // A code missing from the table leaves the current selection unchanged.
                if (value == QLatin1String(kLanguages[i].code))
                    languageComboBox->setCurrentIndex(i);
            }
        } else if (tag == QLatin1String("download-mode")) {
            CorvadDownloadMode::choose(value, offRadioButton, tftpRadioButton, httpRadioButton);
        } else if (tag == QLatin1String("download-url")) {
            downloadUrlLineEdit->setText(value);
        } else if (tag == QLatin1String("update-interval")) {
            updateIntervalLineEdit->setText(value);
        }
    }
    // Setting the fields fired on_sth_changed, so the flag is set again only after all of them.
    saveFlag = true;
}

void LanguageWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void LanguageWidget::retranslateUi()
{
    setWindowTitle(tr("language-config"));
    languageLabel->setText(tr("Language:"));
    downloadModeLabel->setText(tr("Download Mode:"));
    downloadUrlLabel->setText(tr("Download Url:"));
    updateIntervalLabel->setText(tr("Update Interval(min):"));
    languageNames.clear();
    for (const auto& l : kLanguages)
        languageNames << tr(l.name);
    // clear() resets the index, so it is kept and restored; the refill uses the same row order, so
    // the same language stays selected.
    const int index = languageComboBox->currentIndex();
    languageComboBox->clear();
    languageComboBox->addItems(languageNames);
    languageComboBox->setCurrentIndex(index);
}
