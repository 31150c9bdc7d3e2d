/*
 * Builds the editor window and holds the small shared pieces of MenuEditor. The constructor lays
 * out the tree, the select-all box and the property panel, wires each panel control both to its
 * edit slot and to setSaveFlag_Slot, reads the catalogue, and shows the first row. The check rules
 * hang on one connection, to itemChanged or to itemClicked as rulesOnItemChanged picks.
 * connectRules and disconnectRules toggle it, so that relabelling in retranslateUi does not run
 * them. The virtual hooks here do nothing by default.
 */
#include "MenuEditor.h"

#include "ApkImportTask.h"
#include "AppGlobals.h"
#include "Log.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "MenuXmlWriter.h"
#include "OutsidePicture.h"
#include "ProductMenuData.h"
#include "SafeName.h"
#include "SettingsConfigFile.h"
#include "ThirdAppStore.h"
#include "UserPrompt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDomDocument>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// Index i of the boot choice stores the boot value i.
const char* const kBootTexts[] = {"Not boot", "Boot", "Boot after network connection"};
} // namespace

MenuEditor::MenuEditor(const ProductMenuData& menuData, MenuTreeWidget* tree, QWidget* parent)
    : QWidget(parent), m_data(menuData), m_names(menuData), m_treeWidget(tree), m_panel(menuData.trContext)
{
    resize(m_data.editorSize);
    // The initial size always comes from editorSize; the window is locked to that size only when
    // fixedEditorSize is set.
    if (m_data.fixedEditorSize)
        setFixedSize(m_data.editorSize);
    setFont(QFont(QStringLiteral("Times"), 11));

    // The boot choices are in the box before its signals are connected.
    for (const char* text : kBootTexts)
        m_bootList << t(text);
    m_panel.comboBoxBootUp->addItems(m_bootList);

    // Reparenting hands ownership of the tree to the editor.
    m_treeWidget->setParent(this);
    m_treeWidget->setMenuLook();
    if (m_data.treeMinimumWidth > 0)
        m_treeWidget->setMinimumWidth(m_data.treeMinimumWidth);

    m_selectAllCheckBox = new QCheckBox(t("Select All"), this);
    m_selectAllCheckBox->setMaximumWidth(200);
    m_selectAllCheckBox->setChecked(false);
    m_selectAllCheckBox->setFont(QFont(QStringLiteral("Times"), 11, QFont::Bold));
    m_selectAllCheckBox->move(32, 8);
    m_selectAllCheckBox->adjustSize(); // it stands outside the layout

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_treeWidget, 0);
    m_side = new QVBoxLayout;
    // Without the panel, its group box is still parented to the editor and only hidden. The
    // connections below and the code that fills it therefore still work on live widgets.
    if (m_data.showsPropertyPanel) {
        m_side->addWidget(m_panel.groupBoxOther);
    } else {
        m_panel.groupBoxOther->setParent(this);
        m_panel.groupBoxOther->hide();
    }
    layout->addLayout(m_side);
    // Raised after the layout is filled, so no sibling parented to the editor later, such as a
    // hidden group box, sits above the box.
    m_selectAllCheckBox->raise();
    if (!m_data.usesBoot) {
        for (QWidget* w : {static_cast<QWidget*>(m_panel.bootLabel), static_cast<QWidget*>(m_panel.comboBoxBootUp),
                           static_cast<QWidget*>(m_panel.disableHomeLabel),
                           static_cast<QWidget*>(m_panel.checkBoxDisableHomeButton)})
            w->hide();
    }

    MenuPanel& p = m_panel;
    connect(p.lineEditIcon, &QLineEdit::textEdited, this, &MenuEditor::lineEditIconChange_Slot);
    connect(p.pushButtonBrowse, &QPushButton::clicked, this, &MenuEditor::openIconFile_Slot);
    // toggled also fires when code calls setChecked, so enabled states follow every change.
    // clicked fires only for the user, so the row edit and the save flag follow user clicks alone.
    connect(p.checkBoxIcon, &QCheckBox::toggled, p.iconPathLabel, &QWidget::setEnabled);
    connect(p.checkBoxIcon, &QCheckBox::toggled, p.lineEditIcon, &QWidget::setEnabled);
    connect(p.checkBoxIcon, &QCheckBox::toggled, p.pushButtonBrowse, &QWidget::setEnabled);
    connect(p.checkBoxIcon, &QCheckBox::clicked, this, &MenuEditor::checkBoxIcon_Slot);
    connect(p.checkBoxIcon, &QCheckBox::clicked, this, &MenuEditor::setSaveFlag_Slot);
    // The row changes on textEdited, which only typing emits. The save flag listens to
    // textChanged, which setText emits as well.
    connect(p.lineEditIcon, &QLineEdit::textChanged, this, &MenuEditor::setSaveFlag_Slot);
    // The slot takes the item's text, so the index is turned into text here.
    connect(p.comboBoxIconAnimation, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { comboBoxChange_Slot(m_panel.comboBoxIconAnimation->itemText(index)); });
    connect(p.checkBoxIconAnimation, &QCheckBox::toggled, p.animationModeLabel, &QWidget::setEnabled);
    connect(p.checkBoxIconAnimation, &QCheckBox::toggled, p.comboBoxIconAnimation, &QWidget::setEnabled);
    connect(p.checkBoxIconAnimation, &QCheckBox::clicked, this, &MenuEditor::checkBoxIconAnimation_Slot);
    connect(p.checkBoxIconAnimation, &QCheckBox::clicked, this, &MenuEditor::setSaveFlag_Slot);
    // Qt runs slots in connection order, so the row is updated before the save flag on each index
    // change.
    connect(p.comboBoxIconAnimation, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MenuEditor::setSaveFlag_Slot);
    connect(p.lineEditDisplayName, &QLineEdit::textEdited, this, &MenuEditor::lineEditDisplayName_Slot);
    connect(p.checkBoxDisplayName, &QCheckBox::toggled, p.displayNameLabel, &QWidget::setEnabled);
    connect(p.checkBoxDisplayName, &QCheckBox::toggled, p.lineEditDisplayName, &QWidget::setEnabled);
    connect(p.checkBoxDisplayName, &QCheckBox::clicked, this, &MenuEditor::checkBoxDisplayName_Slot);
    connect(p.checkBoxDisplayName, &QCheckBox::clicked, this, &MenuEditor::setSaveFlag_Slot);
    connect(p.lineEditDisplayName, &QLineEdit::textChanged, this, &MenuEditor::setSaveFlag_Slot);
    connect(p.lineEditArg, &QLineEdit::textEdited, this, &MenuEditor::lineEditArg_Slot);
    connect(p.lineEditArg, &QLineEdit::textChanged, this, &MenuEditor::setSaveFlag_Slot);
    connect(p.comboBoxBootUp, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MenuEditor::setSaveFlag_Slot);
    connect(p.comboBoxBootUp, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { comboBoxBootUp_slot(m_panel.comboBoxBootUp->itemText(index)); });
    connect(p.checkBoxDisableHomeButton, &QCheckBox::clicked, this, &MenuEditor::setSaveFlag_Slot);
    connect(p.lineEditConfigFile, &QLineEdit::textEdited, this, &MenuEditor::lineEditConfigFile_Slot);
    connect(p.lineEditConfigFile, &QLineEdit::textChanged, this, &MenuEditor::setSaveFlag_Slot);
    // The type slot needs the clicked button, while the save flag only needs to know a click
    // happened.
    connect(p.buttonGroupType, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &MenuEditor::buttonGroupType_Slot);
    connect(p.buttonGroupType, &QButtonGroup::idClicked, this, &MenuEditor::setSaveFlag_Slot);
    connect(m_treeWidget, &QTreeWidget::itemClicked, this, &MenuEditor::itemClicked_Slot);
    // This connection covers an entry that becomes current by keyboard or code; clicks are handled
    // by itemClicked_Slot.
    connect(m_treeWidget, &QTreeWidget::currentItemChanged, this, &MenuEditor::showCurrentEntry);
    connect(m_treeWidget, &QWidget::customContextMenuRequested, this,
            &MenuEditor::customContextMenuRequested_Slot);
    connect(m_treeWidget, &MenuTreeWidget::afterDrop, this, &MenuEditor::updateTreeWidgetSlot);
    connect(m_treeWidget, &MenuTreeWidget::rowsMoved, this, &MenuEditor::setSaveFlag_Slot);
    connect(m_selectAllCheckBox, &QCheckBox::clicked, this, &MenuEditor::setSaveFlag_Slot);
    connect(m_selectAllCheckBox, &QCheckBox::clicked, this, &MenuEditor::setItemCheckState);

    m_saved = true;
    // The catalogue is read before the rules are connected, so filling the tree does not run them.
    readFile(m_data.catalogueResource);
    connectRules();
    // Connected after the read. showRow emits itemSelection, so the first row fills the panel even
    // when it is already current.
    connect(this, &MenuEditor::itemSelection, this, &MenuEditor::showCurrentEntry);
    showRow(m_treeWidget->topLevelItem(0));
    // Whatever the read and the first showing did to the saved mark, the page starts saved.
    m_saved = true;
    m_contactsConfigEmpty = false;

    m_apkImport = new ApkImportTask(this);
    connect(m_apkImport, &ApkImportTask::inspected, this, &MenuEditor::apkInspected);
}

MenuEditor::~MenuEditor() = default;

QString MenuEditor::t(const char* source) const
{
    return QCoreApplication::translate(m_data.trContext, source);
}

QString MenuEditor::displayNameOf(const QString& funcName) const
{
    return m_names.displayNameOf(funcName);
}

void MenuEditor::retranslateItem(QTreeWidgetItem* item)
{
    m_names.retranslateItem(item);
}

void MenuEditor::connectRules()
{
    // With rulesOnItemChanged, every change of an item, including a text change, reaches
    // treeItemChanged. Otherwise only clicks reach it, filtered by checkBoxClicked.
    if (m_data.rulesOnItemChanged)
        m_rulesConnection =
            connect(m_treeWidget, &QTreeWidget::itemChanged, this, &MenuEditor::treeItemChanged);
    else
        m_rulesConnection =
            connect(m_treeWidget, &QTreeWidget::itemClicked, this, &MenuEditor::checkBoxClicked);
}

void MenuEditor::checkBoxClicked(QTreeWidgetItem* item, int column)
{
    // A click that only showed the entry is no edit: the rules run for a
    // box the click (or a key) changed.
    if (item && m_treeWidget->takeCheckChange() == item)
        treeItemChanged(item, column);
}

void MenuEditor::setCheckedByRule(QTreeWidgetItem* row, bool checked)
{
    MenuRow::setChecked(row, checked);
    // With itemChanged rules, setChecked already reaches treeItemChanged through the connection. A
    // change made by code emits no click, so click-driven mode calls the rules directly.
    if (!m_data.rulesOnItemChanged)
        treeItemChanged(row, 0);
}

QString MenuEditor::layoutNameOf(const QTreeWidgetItem* row) const
{
    // For example, a thirdApp row in a product whose imports are not known by APK name is known by
    // its display name; every other row is known by its func name.
    if (MenuRow::kind(row) == MenuKind::ThirdApp && !m_data.importsKnownByApkName)
        return MenuRow::text(row, DisplayNameColumn);
    return MenuRow::funcName(row);
}

void MenuEditor::addSideWidget(QWidget* widget)
{
    m_side->addWidget(widget);
}

void MenuEditor::entryShownChanged(QTreeWidgetItem*, bool) {}

void MenuEditor::entriesRead() {}

void MenuEditor::readOtherElement(const QDomElement&) {}

void MenuEditor::writeClosingElements(QXmlStreamWriter&) {}

bool MenuEditor::writeCompanionFiles()
{
    // The default reports success, so a product that writes no companion files never leaves the
    // page unsaved.
    return true;
}

void MenuEditor::disconnectRules()
{
    disconnect(m_rulesConnection);
}

QTreeWidgetItem* MenuEditor::currentRow() const
{
    return m_treeWidget->currentItem();
}

void MenuEditor::showRow(QTreeWidgetItem* row)
{
    // An empty tree yields a null first row, and nothing is shown.
    if (!row)
        return;
    m_treeWidget->setCurrentItem(row, 0);
    // Emitting itemSelection refills the panel even when row was already current and
    // currentItemChanged stays silent.
    emit itemSelection(row, 0);
}

// --- language ------------------------------------------------------------------

void MenuEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // The base class still gets every event, including LanguageChange.
    QWidget::changeEvent(event);
}

void MenuEditor::retranslateUi()
{
    // New labels are no edit of the entries.
    disconnectRules();
    for (int i = 0; i < m_treeWidget->topLevelItemCount(); ++i)
        retranslateItem(m_treeWidget->topLevelItem(i));
    connectRules();
    // The boot texts are rebuilt in the same order, so index i still stores boot value i and
    // restoring the old index keeps the same choice.
    m_bootList.clear();
    for (const char* text : kBootTexts)
        m_bootList << t(text);
    {
        // Rebuilding the choices is no edit of the current entry.
        const QSignalBlocker blocker(m_panel.comboBoxBootUp);
        const int index = m_panel.comboBoxBootUp->currentIndex();
        m_panel.comboBoxBootUp->clear();
        m_panel.comboBoxBootUp->addItems(m_bootList);
        m_panel.comboBoxBootUp->setCurrentIndex(index);
    }
    m_selectAllCheckBox->setText(t("Select All"));
    // The box stands outside any layout, so its size must be recomputed for the new text length.
    m_selectAllCheckBox->adjustSize();
    m_panel.retranslate();
}
