/*
 * Edits the call screen's function lists and keypad options. Arrow buttons move functions between
 * the unloaded and loaded lists and reorder the loaded ones, and four check boxes stand for the
 * keypad, its default tab, call forward and a hidden video option. readCallConfig fills the lists
 * and boxes from a parsed file, and writeCallConfig rebuilds the same structure from what the page
 * shows, so each item's stored name, not its shown text, is what goes back to the file. Every edit
 * clears saved; a successful read or write sets it again.
 */
#include "CallConfig.h"

#include "CheckedXmlWrite.h"
#include "XmlReport.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

namespace {
// The function name that stands for the keypad tab; reading pulls it out of both lists, and
// writing appends it to one of them.
const QString kKeyboard = QStringLiteral("Keyboard");
// Read by a new page, and also whenever readCallConfig is given a path with no file behind it.
const QString kTemplate = QStringLiteral(":/call.xml");

// The call screen's functions a user sees translated; the phone reads the
// names themselves, so an item keeps its name apart from the text it shows.
const char* const kFunctionNames[] = {
    QT_TRANSLATE_NOOP("CallConfig", "Contacts"),   QT_TRANSLATE_NOOP("CallConfig", "CallHistory"),
    QT_TRANSLATE_NOOP("CallConfig", "Message"),    QT_TRANSLATE_NOOP("CallConfig", "VoiceMail"),
    QT_TRANSLATE_NOOP("CallConfig", "BLF"),        QT_TRANSLATE_NOOP("CallConfig", "Hold"),
    QT_TRANSLATE_NOOP("CallConfig", "Mute"),       QT_TRANSLATE_NOOP("CallConfig", "Transfer"),
    QT_TRANSLATE_NOOP("CallConfig", "Video"),      QT_TRANSLATE_NOOP("CallConfig", "Conference"),
    QT_TRANSLATE_NOOP("CallConfig", "Device"),     QT_TRANSLATE_NOOP("CallConfig", "Volume"),
    QT_TRANSLATE_NOOP("CallConfig", "PIP"),        QT_TRANSLATE_NOOP("CallConfig", "Snapshot"),
    QT_TRANSLATE_NOOP("CallConfig", "Exposure"),   QT_TRANSLATE_NOOP("CallConfig", "Flip"),
};

// Names of other phones' files show as they are.
QString functionText(const QString& name)
{
    // Matches the untranslated name exactly, then translates it in the CallConfig context; for
    // example "Hold" shows as its translation, while an unlisted "Intercom" shows unchanged.
    for (const char* known : kFunctionNames) {
        if (name == QLatin1String(known))
            return CallConfig::tr(known);
    }
    return name;
}

QString functionName(const QListWidgetItem* item)
{
    // The name that readCallConfig's fill stored; the shown text is never read back, so a
    // translation cannot end up in the file.
    return item->data(Qt::UserRole).toString();
}

QStringList functionNames(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << functionName(list->item(i));
    return names;
}
} // namespace

CallConfig::CallConfig(QWidget* parent) : QWidget(parent)
{
    // Minimum and maximum together fix the page at 600 by 400 pixels.
    setMinimumSize(600, 400);
    setMaximumSize(600, 400);
    setFont(QFont(QStringLiteral("Times"), 11, QFont::Normal));
    setupUi();
}

QPushButton* CallConfig::arrowButton(const char* icon)
{
    auto* button = new QPushButton;
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setFixedSize(70, 45);
    return button;
}

void CallConfig::setupUi()
{
    availableLabel = new QLabel;
    availableLabel->setAlignment(Qt::AlignCenter);
    availableList = new QListWidget;
    availableList->setFixedSize(150, 250);
    selectedLabel = new QLabel;
    selectedLabel->setAlignment(Qt::AlignCenter);
    selectedList = new QListWidget;
    selectedList->setFixedSize(150, 250);

    // The four arrow buttons stack in this order under a 25-pixel gap, in the column between the
    // two lists.
    upButton = arrowButton(":/img/up.gif");
    leftButton = arrowButton(":/img/left.gif");
    rightButton = arrowButton(":/img/right.gif");
    downButton = arrowButton(":/img/down.gif");
    connect(upButton, &QPushButton::clicked, this, &CallConfig::onUpBtClicked);
    connect(leftButton, &QPushButton::clicked, this, &CallConfig::onLeftBtClicked);
    connect(rightButton, &QPushButton::clicked, this, &CallConfig::onRightBtClicked);
    connect(downButton, &QPushButton::clicked, this, &CallConfig::onDownBtClicked);

    auto* available = new QVBoxLayout;
    available->addWidget(availableLabel);
    available->addWidget(availableList);
    auto* arrows = new QVBoxLayout;
    arrows->addSpacing(25);
    for (QPushButton* b : {upButton, leftButton, rightButton, downButton})
        arrows->addWidget(b);
    auto* selected = new QVBoxLayout;
    selected->addWidget(selectedLabel);
    selected->addWidget(selectedList);

    keypadLabel = new QLabel;
    defaultTabLabel = new QLabel;
    forwardLabel = new QLabel;
    hideVideoLabel = new QLabel;
    keypadBox = new QCheckBox;
    defaultTabBox = new QCheckBox;
    forwardBox = new QCheckBox;
    hideVideoBox = new QCheckBox;
    auto* options = new QGridLayout;
    QLabel* captions[] = {keypadLabel, defaultTabLabel, forwardLabel, hideVideoLabel};
    QCheckBox* boxes[] = {keypadBox, defaultTabBox, forwardBox, hideVideoBox};
    for (int row = 0; row < 4; ++row) {
        // Each caption spans columns 0 to 4, and its box sits in column 5 of the same row.
        options->addWidget(captions[row], row, 0, 1, 5, Qt::AlignVCenter);
        options->addWidget(boxes[row], row, 5, Qt::AlignVCenter);
        // A change of any box only marks the page unsaved; the values are read from the boxes at
        // write time.
        connect(boxes[row], &QCheckBox::stateChanged, this, &CallConfig::onButtonChecked);
    }
    // Kept in the file, not offered.
    hideVideoLabel->hide();
    hideVideoBox->hide();

    auto* grid = new QGridLayout;
    grid->addLayout(available, 0, 0, Qt::AlignCenter);
    grid->addLayout(arrows, 0, 1, Qt::AlignCenter);
    grid->addLayout(selected, 0, 2, Qt::AlignCenter);
    grid->addLayout(options, 1, 0, 1, 3, Qt::AlignCenter);
    setLayout(grid);

    // Texts are set before the template is read, and the list items get their texts from
    // functionText as they are made.
    retranslateUi();
    // A new page shows the template's lists and options; the result of the read is not checked
    // here.
    readCallConfig(kTemplate);
}

void CallConfig::retranslateUi()
{
    availableLabel->setText(tr("Available"));
    selectedLabel->setText(tr("Selected"));
    keypadLabel->setText(tr("Show Keypad:"));
    defaultTabLabel->setText(tr("Set Keypad As Default Tab(Only When Keypad is shown):"));
    forwardLabel->setText(tr("Enable Call Forward for Incoming Calls:"));
    hideVideoLabel->setText(tr("Only hide video layer when Video Off:"));
    for (QCheckBox* box : {keypadBox, defaultTabBox, forwardBox, hideVideoBox})
        box->setText(tr("Yes"));
    // Items are retitled from their stored names, so a language switch redoes every text without
    // touching the order.
    for (QListWidget* list : {availableList, selectedList}) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setText(functionText(functionName(list->item(i))));
    }
}

void CallConfig::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(e);
}

void CallConfig::moveSelectedItem(int step)
{
    const int row = selectedList->currentRow();
    const int target = row + step;
    // Refuses a move when there is no current item or when it would pass either end; for example
    // row 0 with step -1 gives target -1, and nothing changes.
    if (row < 0 || target < 0 || target >= selectedList->count())
        return;
    // Taking the item out and inserting it at the target swaps it with its neighbour, and keeping
    // it current lets repeated clicks walk it further.
    selectedList->insertItem(target, selectedList->takeItem(row));
    selectedList->setCurrentRow(target);
    saved = false;
}

void CallConfig::onUpBtClicked()
{
    moveSelectedItem(-1);
    // Marks the page unsaved even when moveSelectedItem refused the move at an end of the list.
    saved = false;
}

void CallConfig::onDownBtClicked()
{
    moveSelectedItem(+1);
    saved = false;
}

void CallConfig::onRightBtClicked()
{
    moveCurrentItem(availableList, selectedList);
}

void CallConfig::onLeftBtClicked()
{
    moveCurrentItem(selectedList, availableList);
}

void CallConfig::moveCurrentItem(QListWidget* from, QListWidget* to)
{
    const int row = from->currentRow();
    // With no current item in from there is nothing to move.
    if (row < 0)
        return;
    QListWidgetItem* item = from->takeItem(row);
    // The item lands at the end of to, so a function moved into the loaded list comes last in the
    // call screen's order until it is moved up.
    to->addItem(item);
    to->setCurrentItem(item);
    saved = false;
}

void CallConfig::onButtonChecked()
{
    saved = false;
}

QStringList CallConfig::functions(const QDomElement& parent, bool& keyboard)
{
    QStringList names;
    for (QDomElement e = parent.firstChildElement(QStringLiteral("function")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("function"))) {
        const QString text = e.text();
        // A "Keyboard" entry only sets the flag and never becomes a list name; the flag is never
        // cleared here, so the caller has to start it at false.
        if (text == kKeyboard)
            keyboard = true;
        else
            names << text;
    }
    return names;
}

bool CallConfig::readCallConfig(const QString& path)
{
    // A damaged file must not empty the call screen: the page keeps what it
    // shows until a file has really been read.
    QDomDocument doc;
    // A missing file falls back to the template, while an existing file that fails to load returns
    // before anything is cleared.
    if (!loadXmlDocument(QFile::exists(path) ? path : kTemplate, &doc))
        return false;
    // Cleared only after a successful parse.
    funcUnloadList.clear();
    funcLoadList.clear();
    availableList->clear();
    selectedList->clear();

    const QDomElement root = doc.documentElement();
    // The keypad counts as shown only when "Keyboard" is among funcload's functions and not among
    // funcunload's; if both lists hold it, the box ends unchecked.
    bool keypad = false;
    const QDomElement load = root.firstChildElement(QStringLiteral("funcload"));
    if (!load.isNull()) {
        // When funcload is absent, these three keep the values of the previous read, and
        // funcLoadList stays empty.
        defaultTab = load.attribute(QStringLiteral("default"));
        forward = load.attribute(QStringLiteral("forward"));
        hideVideo = load.attribute(QStringLiteral("hidevideo"));
        funcLoadList = functions(load, keypad);
    }
    const QDomElement unload = root.firstChildElement(QStringLiteral("funcunload"));
    if (!unload.isNull()) {
        bool keyboardUnloaded = false;
        funcUnloadList = functions(unload, keyboardUnloaded);
        if (keyboardUnloaded)
            keypad = false;
    }

    // Makes one item per name, showing its translation and keeping the raw name as Qt::UserRole.
    const auto fill = [](QListWidget* list, const QStringList& names) {
        for (const QString& name : names) {
            // funcLoadList and funcUnloadList still hold empty names until the next write rebuilds
            // them from the items.
            if (name.isEmpty()) // an empty entry is dropped
                continue;
            auto* item = new QListWidgetItem(functionText(name), list);
            item->setData(Qt::UserRole, name);
        }
        // No item is current afterwards, so the arrow buttons do nothing until one is picked.
        list->setCurrentItem(nullptr);
    };
    fill(availableList, funcUnloadList);
    fill(selectedList, funcLoadList);
    keypadBox->setChecked(keypad);
    // Only the exact text "Keyboard" checks this box; "Functions" or an empty or missing attribute
    // leaves it clear.
    defaultTabBox->setChecked(defaultTab == kKeyboard);
    // Only "1" checks forward and hide video; any other value clears them.
    forwardBox->setChecked(forward == QLatin1String("1"));
    hideVideoBox->setChecked(hideVideo == QLatin1String("1"));
    saved = true;
    return true;
}

bool CallConfig::writeCallConfig(const QString& path)
{
    // Both lists are rebuilt from the items' stored names, in the order shown.
    funcUnloadList = functionNames(availableList);
    funcLoadList = functionNames(selectedList);
    // Neither list ever holds a "Keyboard" item, so this appends it exactly once: at the end of
    // the loaded list when the keypad is shown, and of the unloaded list otherwise. readCallConfig
    // reads that placement back as the box.
    QStringList& keypadList = keypadBox->isChecked() ? funcLoadList : funcUnloadList;
    if (!keypadList.contains(kKeyboard))
        keypadList << kKeyboard;
    // "Keyboard" is written only when both boxes are checked; keypad shown with the default tab
    // unchecked, or the default tab checked with the keypad hidden, both write "Functions".
    defaultTab = keypadBox->isChecked() && defaultTabBox->isChecked() ? kKeyboard : QStringLiteral("Functions");
    forward = forwardBox->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // Written too, so that a value a package brings survives the next save.
    hideVideo = hideVideoBox->isChecked() ? QStringLiteral("1") : QStringLiteral("0");

    const auto functionList = [](QXmlStreamWriter& xml, const QStringList& names) {
        for (const QString& name : names)
            xml.writeTextElement(QStringLiteral("function"), name);
    };
    // Writes call, then funcload with the three attributes and its functions, then funcunload with
    // its functions.
    const bool ok = writeXmlDocument(path, [&](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("call"));
        xml.writeStartElement(QStringLiteral("funcload"));
        xml.writeAttribute(QStringLiteral("default"), defaultTab);
        xml.writeAttribute(QStringLiteral("forward"), forward);
        xml.writeAttribute(QStringLiteral("hidevideo"), hideVideo);
        functionList(xml, funcLoadList);
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("funcunload"));
        functionList(xml, funcUnloadList);
        xml.writeEndElement();
        xml.writeEndElement();
    });
    // On failure saved stays as it was, while the lists and attribute members already hold the
    // page's values.
    if (ok)
        saved = true;
    return ok;
}
