/*
 * Builds the maintenance settings page and saves it as two XML files: the upload server and period
 * in the file given to writeConfig and readConfig, and the phone language in the file named by
 * languageFile(). Writing and reading both handle the language file first and then the maintenance
 * document. saveFlag records whether the page matches what was last written or read. Every control
 * change clears it through a slot, and a successful write or read sets it again. Retranslation
 * relabels the controls and puts the flag back as it was.
 */
#include "MaintenanceWidget.h"

#include "AppGlobals.h"
#include "CheckedXmlWrite.h"
#include "CorvadModule.h"
#include "PageXml.h"
#include "SafeName.h"
#include "XmlReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QXmlStreamWriter>

#include <iterator>

namespace {

// Each entry pairs a label, translated where it is shown, with the code written to the language
// file. The table order is the combo box order, so a combo index maps straight to an entry.
const struct
{
    const char* name;
    const char* code;
} kLanguages[] = {{QT_TRANSLATE_NOOP("MaintenanceWidget", "Czech"), "cs"},
                  {QT_TRANSLATE_NOOP("MaintenanceWidget", "German"), "de"},
                  {QT_TRANSLATE_NOOP("MaintenanceWidget", "Danish"), "dk"},
                  {QT_TRANSLATE_NOOP("MaintenanceWidget", "English"), "en"},
                  {QT_TRANSLATE_NOOP("MaintenanceWidget", "Spanish"), "es"},
                  {QT_TRANSLATE_NOOP("MaintenanceWidget", "French"), "fr"},
                  {QT_TRANSLATE_NOOP("MaintenanceWidget", "Italian"), "it"},
                  {QT_TRANSLATE_NOOP("MaintenanceWidget", "Japanese"), "jp"},
                  {QT_TRANSLATE_NOOP("MaintenanceWidget", "Korean"), "kr"},
                  {QT_TRANSLATE_NOOP("MaintenanceWidget", "Dutch"), "nl"},
                  {QT_TRANSLATE_NOOP("MaintenanceWidget", "Portuguese"), "pt"},
                  {QT_TRANSLATE_NOOP("MaintenanceWidget", "Russian"), "ru"},
                  {QT_TRANSLATE_NOOP("MaintenanceWidget", "Chinese Traditional"), "zh-tw"},
                  {QT_TRANSLATE_NOOP("MaintenanceWidget", "Simplified Chinese"), "zh"}};
// Index of the "en" entry in kLanguages; it must follow any reordering of the table.
const int kEnglish = 3;

// The combo index is what gets saved as auto-upload-period, so reordering these changes the
// meaning of saved files.
const char* const kCycles[] = {QT_TRANSLATE_NOOP("MaintenanceWidget", "Every day"),
                               QT_TRANSLATE_NOOP("MaintenanceWidget", "Weekly"),
                               QT_TRANSLATE_NOOP("MaintenanceWidget", "Monthly"),
                               QT_TRANSLATE_NOOP("MaintenanceWidget", "Never")};

} // namespace

MaintenanceWidget::MaintenanceWidget(QWidget* parent) : QWidget(parent)
{
    languageLabel = new QLabel(tr("Language:"));
    languageComboBox = new QComboBox;
    for (const auto& l : kLanguages)
        languageComboBox->addItem(tr(l.name));
    // No signals are connected yet, so this default selection is not counted as an edit.
    languageComboBox->setCurrentIndex(kEnglish);
    enableCheckBox = new QCheckBox(tr("Enable"));
    enableCheckBox->setChecked(true);
    serverLabel = new QLabel(tr("Upload Server :"));
    customizedServerRadioButton = new QRadioButton(tr("Customized  Server"));
    defaultServerRadioButton = new QRadioButton(tr("Default Server"));
    defaultServerRadioButton->setChecked(true);
    serverUrlLabel = new QLabel(tr("Server URL :"));
    serverUrlLineEdit = new QLineEdit;
    // The URL stays disabled until the customized server is chosen; the toggled connections below
    // keep it in step after that.
    serverUrlLabel->setEnabled(false);
    serverUrlLineEdit->setEnabled(false);
    uploadCycleLabel = new QLabel(tr("Upload User Data Cycle :"));
    uploadCycleComboBox = new QComboBox;
    for (const char* cycle : kCycles)
        uploadCycleComboBox->addItem(tr(cycle));

    auto* grid = new QGridLayout(this);
    grid->addWidget(languageLabel, 0, 0);
    grid->addWidget(languageComboBox, 0, 1);
    grid->addWidget(enableCheckBox, 0, 2);
    grid->addWidget(serverLabel, 1, 0);
    grid->addWidget(customizedServerRadioButton, 1, 1);
    grid->addWidget(defaultServerRadioButton, 1, 2);
    grid->addWidget(serverUrlLabel, 2, 0);
    grid->addWidget(serverUrlLineEdit, 2, 1, 1, 2);
    grid->addWidget(uploadCycleLabel, 3, 0);
    grid->addWidget(uploadCycleComboBox, 3, 1);
    // The equal minimum and maximum sizes fix the page at 600 by 400, overriding this resize.
    resize(700, 480);
    setMinimumSize(600, 400);
    setMaximumSize(600, 400);
    setFont(QFont(QStringLiteral("Times"), 11));

    // Every control change clears saveFlag. Programmatic setChecked and setCurrentIndex also emit
    // these signals, which is why the read paths set the flag again at their end.
    connect(languageComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MaintenanceWidget::setSaveFlag_Slot);
    // The enable box goes through its own slot so that the language combo follows it as well as
    // clearing the flag.
    connect(enableCheckBox, &QCheckBox::stateChanged, this, &MaintenanceWidget::enableLanguage_slot);
    connect(customizedServerRadioButton, &QRadioButton::toggled, this, &MaintenanceWidget::setSaveFlag_Slot);
    connect(defaultServerRadioButton, &QRadioButton::toggled, this, &MaintenanceWidget::setSaveFlag_Slot);
    connect(serverUrlLineEdit, &QLineEdit::textEdited, this, &MaintenanceWidget::setSaveFlag_Slot);
    connect(customizedServerRadioButton, &QRadioButton::toggled, serverUrlLabel, &QWidget::setEnabled);
    connect(customizedServerRadioButton, &QRadioButton::toggled, serverUrlLineEdit, &QWidget::setEnabled);
    connect(uploadCycleComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MaintenanceWidget::setSaveFlag_Slot);
    // Undoes any clearing caused during construction; a fresh page counts as saved.
    saveFlag = true;
}

void MaintenanceWidget::setSaveFlag_Slot()
{
    saveFlag = false;
}

void MaintenanceWidget::enableLanguage_slot()
{
    languageComboBox->setEnabled(enableCheckBox->isChecked());
    saveFlag = false;
}

bool MaintenanceWidget::shipsLanguage() const
{
    return enableCheckBox->isChecked();
}

// The result is tmpDir, a slash, and either the configured name or language_config.xml when
// isSafeFileName rejects that name.
QString MaintenanceWidget::languageFile()
{
    // The name is checked at every use: it comes from a package.
    const QString& former = Corvad::languageConfigFile;
    return tmpDir + QLatin1Char('/') +
           (isSafeFileName(former) ? former : QStringLiteral("language_config.xml"));
}

bool MaintenanceWidget::writeLanguageConfig(const QString& path)
{
    // Returns true when the file is already absent or is removed; false only when removal fails.
    if (!enableCheckBox->isChecked()) {
        // No language for the phone: the package holds no language file.
        return !QFile::exists(path) || QFile::remove(path);
    }
    // The clamp keeps the index inside the table's 0 to 13 range. For example, no selection (-1)
    // becomes 0 and writes "cs".
    const QString code = QLatin1String(kLanguages[qBound(0, languageComboBox->currentIndex(), 13)].code);
    const bool ok = PageXml::write(path, [&code](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("language-config"));
        xml.writeTextElement(QStringLiteral("language-code"), code);
        xml.writeEndElement();
    });
    // Only a successful write counts as saved.
    if (ok)
        saveFlag = true;
    return ok;
}

bool MaintenanceWidget::writeConfig(const QString& path)
{
    // The language file is written first, and the maintenance file is still written if that fails;
    // the result is true only when both succeed.
    const bool language = writeLanguageConfig(languageFile());
    const bool ok = writeXmlDocument(path, [this](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("maintenance"));
        xml.writeTextElement(QStringLiteral("use-own-server"),
                             customizedServerRadioButton->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        xml.writeTextElement(QStringLiteral("server"), serverUrlLineEdit->text());
        // No selection writes -1.
        xml.writeTextElement(QStringLiteral("auto-upload-period"), QString::number(uploadCycleComboBox->currentIndex()));
        xml.writeEndElement();
    });
    if (ok && language)
        saveFlag = true;
    return ok && language;
}

void MaintenanceWidget::readLanguageConfig(const QString& path)
{
    // An existing language file is what marks the language as enabled.
    enableCheckBox->setChecked(QFile::exists(path));
    // Set explicitly because setChecked emits no stateChanged when the state is unchanged, so
    // enableLanguage_slot would not run.
    languageComboBox->setEnabled(enableCheckBox->isChecked());
    QDomDocument doc;
    if (PageXml::read(path, doc) != PageXml::ReadStatus::Ok)
        return;
    // The loop stops at the first child that is not an element, so only the leading run of element
    // children is examined.
    for (QDomNode n = doc.documentElement().firstChild(); !n.isNull() && n.isElement(); n = n.nextSibling()) {
        const QDomElement e = n.toElement();
        if (e.tagName() != QLatin1String("language-code"))
            continue;
        // An unknown code leaves the selection unchanged; if several language-code elements match,
        // the last one wins.
        for (int i = 0; i < int(std::size(kLanguages)); ++i) {
            if (e.text() == QLatin1String(kLanguages[i].code))
                languageComboBox->setCurrentIndex(i);
        }
    }
    saveFlag = true;
}

bool MaintenanceWidget::readConfig(const QString& path)
{
    // The language file's outcome does not affect the return value.
    readLanguageConfig(languageFile());
    QDomDocument doc;
    if (!loadXmlDocument(path, &doc))
        return false;
    if (doc.documentElement().tagName() != QLatin1String("maintenance")) {
        reportNotA(QStringLiteral("maintenance"));
        return false;
    }
    readMaintenanceElement(doc.documentElement());
    saveFlag = true;
    return true;
}

void MaintenanceWidget::readMaintenanceElement(const QDomElement& root)
{
    // Unknown tags are skipped. A node that is not an element yields a null element with an empty
    // tag name, which matches no branch.
    for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
        const QDomElement e = n.toElement();
        const QString tag = e.tagName();
        if (tag == QLatin1String("use-own-server")) {
            // Any value other than "1" or "0" leaves the radio buttons as they were.
            if (e.text() == QLatin1String("1"))
                customizedServerRadioButton->setChecked(true);
            else if (e.text() == QLatin1String("0"))
                defaultServerRadioButton->setChecked(true);
        } else if (tag == QLatin1String("server")) {
            serverUrlLineEdit->setText(e.text());
        } else if (tag == QLatin1String("auto-upload-period")) {
            const int index = e.text().toInt();
            // toInt gives 0 for non-numeric text, so "abc" selects "Every day". An out-of-range
            // value such as "7" clears the selection, while "2" selects "Monthly".
            uploadCycleComboBox->setCurrentIndex(index >= 0 && index < uploadCycleComboBox->count() ? index : -1);
        }
    }
}

void MaintenanceWidget::changeEvent(QEvent* event)
{
    // Retranslates before passing the event on to the base class.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void MaintenanceWidget::retranslateUi()
{
    // Relabelling is not an edit, so the flag is restored whatever the setters emit.
    const bool wasSaved = saveFlag;
    languageLabel->setText(tr("Language:"));
    // Relies on the combo items being in table order, as the constructor added them.
    for (int i = 0; i < int(std::size(kLanguages)); ++i)
        languageComboBox->setItemText(i, tr(kLanguages[i].name));
    enableCheckBox->setText(tr("Enable"));
    serverLabel->setText(tr("Upload Server :"));
    customizedServerRadioButton->setText(tr("Customized  Server"));
    defaultServerRadioButton->setText(tr("Default Server"));
    serverUrlLabel->setText(tr("Server URL :"));
    for (int i = 0; i < int(std::size(kCycles)); ++i)
        uploadCycleComboBox->setItemText(i, tr(kCycles[i]));
    uploadCycleLabel->setText(tr("Upload User Data Cycle :"));
    saveFlag = wasSaved;
}
