/*
 * Builds the Import and Export groups from a page's widget pointers and moves their values to and
 * from the phonebook config. build() makes every widget and then lays out both grids. A page that
 * made its own widgets calls layOutImport() and layOutExport() alone. read() leaves a control as
 * it is when the file gives no value for it. Type indexes and encoding texts go to the page's
 * chooser functions, which decide what happens to a value the box does not list.
 */
#include "ContactsTransferGroups.h"

#include "PhonebookConfigFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <initializer_list>
#include <tuple>

namespace {
// The position of each name is the file-type number that write() stores, so reordering the table
// changes what saved files mean.
const char* const kFileTypes[] = {"xml", "vcard", "csv"};

// A grid of (row, label, control) with the blank line in row 6.
void layOut(QGroupBox* group, std::initializer_list<std::tuple<int, QLabel*, QWidget*>> rows)
{
    // Row numbers are used exactly as given, with no packing, so rows that no tuple names stay
    // empty in the grid.
    auto* grid = new QGridLayout;
    for (const auto& [row, label, control] : rows) {
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
    }
    // The blank line always goes in row 6, column 0, after whatever rows were passed.
    grid->addWidget(ContactsTransferGroups::blankLine(), 6, 0);
    group->setLayout(grid);
}

} // namespace

QLabel* ContactsTransferGroups::blankLine()
{
    // Five spaces give the label some width. The fixed size policy and the 27-pixel cap keep it
    // from stretching the grid.
    auto* label = new QLabel(QStringLiteral("     "));
    label->setMaximumHeight(27);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

QComboBox* ContactsTransferGroups::comboBox(const char* name, const QStringList& items)
{
    auto* box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    return box;
}

QCheckBox* ContactsTransferGroups::checkBox(const char* name)
{
    auto* box = new QCheckBox;
    box->setObjectName(QLatin1String(name));
    return box;
}

void ContactsTransferGroups::build(const QStringList& encodings) const
{
    QStringList types;
    // Both type boxes get the same three names in kFileTypes order, so a box index and the stored
    // number agree.
    for (const char* type : kFileTypes)
        types << QLatin1String(type);
    importReplaceLabel = new QLabel;
    // The object names are the ones the pages and tests look up, not the member names; the import
    // replace box is "importRmRedupCheckBox", for example.
    importReplaceCheckBox = checkBox("importRmRedupCheckBox");
    importClearLabel = new QLabel;
    importClearCheckBox = checkBox("importClearOldCheckBox");
    importTypeLabel = new QLabel;
    importTypeComboBox = comboBox("importFileTypeComboBox", types);
    importEncodingLabel = new QLabel;
    importEncodingComboBox = comboBox("importEncodingComboBox", encodings);
    exportEncodingLabel = new QLabel;
    exportEncodingComboBox = comboBox("exportEncodingComboBox", encodings);
    exportTypeLabel = new QLabel;
    exportTypeComboBox = comboBox("exportFileTypeComboBox", types);
    importGroup = new QGroupBox;
    exportGroup = new QGroupBox;
    layOutImport();
    layOutExport();
    importGroup->setMinimumWidth(400);
    exportGroup->setMinimumWidth(400);
}

void ContactsTransferGroups::layOutImport() const
{
    layOut(importGroup, {{0, importClearLabel, importClearCheckBox},
                         {1, importReplaceLabel, importReplaceCheckBox},
                         {4, importTypeLabel, importTypeComboBox},
                         {5, importEncodingLabel, importEncodingComboBox}});
}

void ContactsTransferGroups::layOutExport() const
{
    layOut(exportGroup,
           {{4, exportEncodingLabel, exportEncodingComboBox}, {5, exportTypeLabel, exportTypeComboBox}});
}

void ContactsTransferGroups::setTexts(const Texts& texts) const
{
    importReplaceCheckBox->setText(texts.yes);
    importClearCheckBox->setText(texts.yes);
    importReplaceLabel->setText(texts.replace);
    importClearLabel->setText(texts.clear);
    importTypeLabel->setText(texts.fileType);
    importEncodingLabel->setText(texts.encoding);
    exportTypeLabel->setText(texts.fileType);
    exportEncodingLabel->setText(texts.encoding);
    importGroup->setTitle(texts.importTitle);
    exportGroup->setTitle(texts.exportTitle);
}

void ContactsTransferGroups::write(PhonebookConfig& config) const
{
    config.importReplace = importReplaceCheckBox->isChecked();
    config.importClear = importClearCheckBox->isChecked();
    // File types are stored by index, so the box order must stay that of kFileTypes; encodings are
    // stored by their text.
    config.importType = importTypeComboBox->currentIndex();
    config.importEncoding = importEncodingComboBox->currentText();
    config.exportType = exportTypeComboBox->currentIndex();
    config.exportEncoding = exportEncodingComboBox->currentText();
}

void ContactsTransferGroups::read(const PhonebookConfigRead& file, ChooseIndex chooseIndex,
                                  ChooseText chooseText) const
{
    if (file.importReplace)
        importReplaceCheckBox->setChecked(*file.importReplace);
    if (file.importClear)
        importClearCheckBox->setChecked(*file.importClear);
    // An unset value leaves its control alone. A set one goes to the page's chooser, which decides
    // what to do when the box does not offer it.
    if (file.importType)
        chooseIndex(importTypeComboBox, *file.importType);
    if (file.importEncoding)
        chooseText(importEncodingComboBox, *file.importEncoding);
    if (file.exportType)
        chooseIndex(exportTypeComboBox, *file.exportType);
    if (file.exportEncoding)
        chooseText(exportEncodingComboBox, *file.exportEncoding);
}
