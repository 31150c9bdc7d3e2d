/*
 * Builds and drives the property panel that edits one menu entry at a time. fillPanel copies the
 * current entry's columns into the widgets with m_filling set, and m_shown records which entry
 * that was. Edit slots write back only through editedItem(), which gives the current entry only
 * when it is the shown one and no fill is under way; this keeps stray signals from writing one
 * entry's values into another. Property check boxes move a value between its column and a column
 * set aside, so switching a property off and on keeps it. Edits clear saveFlag through
 * setSaveFlag_Slot, which ignores changes made while filling.
 */
#include "Menu.h"

#include "AppTreeWidget.h"
#include "ChosenPicture.h"
#include "MenuRow.h"
#include "OutsidePicture.h"
#include "UserPrompt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Typed text is a value even when empty; only a switched-off property has none.
QString edited(const QString& text)
{
    // A null column means the property is unset, and fillPanel unticks its box. Turning empty
    // typed text into an empty non-null string keeps the property on.
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

void Menu::buildPanel()
{
    labelIconProperty = new QLabel(tr("Property:"));
    checkBoxIcon = new QCheckBox;
    labelIconPath = new QLabel(tr("Path:"));
    lineEditIcon = new QLineEdit;
    pushButtonBrowse = new QPushButton(tr("Browse"));
    // The icon path controls start disabled; connectPanel ties them to the icon check box.
    for (QWidget* w : {static_cast<QWidget*>(labelIconPath), static_cast<QWidget*>(lineEditIcon),
                       static_cast<QWidget*>(pushButtonBrowse)})
        w->setEnabled(false);
    auto* iconGrid = new QGridLayout;
    iconGrid->addWidget(labelIconProperty, 0, 0);
    iconGrid->addWidget(checkBoxIcon, 0, 1);
    iconGrid->addWidget(labelIconPath, 1, 0);
    iconGrid->addWidget(lineEditIcon, 1, 1);
    iconGrid->addWidget(pushButtonBrowse, 1, 2);
    groupBoxIcon = new QGroupBox(tr("icon:"));
    groupBoxIcon->setLayout(iconGrid);

    // Built, filled and written like the rest, but never placed: the
    // animation travels through reading and writing unchanged.
    labelIconAnimationProperty = new QLabel(tr("Property:"));
    // The widgets are parented to the page only so that they are owned; the group is hidden, so
    // they never appear.
    checkBoxIconAnimation = new QCheckBox;
    checkBoxIconAnimation->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    labelMode = new QLabel(tr("Mode:"));
    comboBoxMode = new QComboBox;
    comboBoxMode->addItems({tr("zoomin"), tr("zoomax")});
    comboBoxMode->setMinimumWidth(80);
    comboBoxMode->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    labelMode->setEnabled(false);
    comboBoxMode->setEnabled(false);
    auto* animationGrid = new QGridLayout;
    animationGrid->addWidget(labelIconAnimationProperty, 0, 0);
    animationGrid->addWidget(checkBoxIconAnimation, 0, 1);
    animationGrid->addWidget(labelMode, 1, 0);
    animationGrid->addWidget(comboBoxMode, 1, 1);
    groupBoxIconAnimation = new QGroupBox(tr("icon-animation:"), this);
    groupBoxIconAnimation->setLayout(animationGrid);
    groupBoxIconAnimation->hide();

    labelDisplayNameProperty = new QLabel(tr("Property:"));
    checkBoxDisplayName = new QCheckBox;
    labelName = new QLabel(tr("name:"));
    lineEditDisplayName = new QLineEdit;
    labelName->setEnabled(false);
    lineEditDisplayName->setEnabled(false);
    auto* nameGrid = new QGridLayout;
    nameGrid->addWidget(labelDisplayNameProperty, 0, 0);
    nameGrid->addWidget(checkBoxDisplayName, 0, 1);
    nameGrid->addWidget(labelName, 1, 0);
    nameGrid->addWidget(lineEditDisplayName, 1, 1);
    groupBoxDisplayName = new QGroupBox(tr("display-name:"));
    groupBoxDisplayName->setLayout(nameGrid);

    labelArg = new QLabel(tr("arg:"));
    lineEditArg = new QLineEdit;
    // The config file is kept per entry but offered nowhere.
    labelConfigFile = new QLabel(tr("config-file:"), this);
    // Parented directly and hidden rather than laid out, so the value never appears while
    // fillPanel and the slot still use it.
    lineEditConfigFile = new QLineEdit(this);
    labelConfigFile->hide();
    lineEditConfigFile->hide();
    labelLinkUrl = new QLabel(tr("link-url:"));
    lineEditLinkUrl = new QLineEdit;
    labelQuickLaunch = new QLabel(tr("quick-launch:"));
    checkBoxQuickLaunch = new QCheckBox;
    labelType = new QLabel(tr("type:"));
    buttonGroupType = new QButtonGroup(this);
    radioButtonNormal = new QRadioButton(tr("normal"));
    radioButtonZylapp = new QRadioButton(tr("zylapp"));
    // Normal is the starting type; fillPanel sets both buttons for each link it shows.
    radioButtonNormal->setChecked(true);
    buttonGroupType->addButton(radioButtonNormal);
    buttonGroupType->addButton(radioButtonZylapp);
    auto* otherGrid = new QGridLayout;
    otherGrid->addWidget(labelQuickLaunch, 0, 0);
    otherGrid->addWidget(checkBoxQuickLaunch, 0, 1);
    otherGrid->addWidget(labelType, 1, 0);
    otherGrid->addWidget(radioButtonNormal, 1, 1);
    otherGrid->addWidget(radioButtonZylapp, 1, 2);
    otherGrid->addWidget(labelArg, 2, 0);
    otherGrid->addWidget(lineEditArg, 2, 1, 1, 2);
    otherGrid->addWidget(labelLinkUrl, 3, 0);
    otherGrid->addWidget(lineEditLinkUrl, 3, 1, 1, 2);
    groupBoxOther = new QGroupBox(tr("other:"));
    groupBoxOther->setLayout(otherGrid);
}

void Menu::connectPanel()
{
    // toggled fires on programmatic setChecked too, so the dependent controls follow fillPanel as
    // well as clicks.
    for (QWidget* w : {static_cast<QWidget*>(labelIconPath), static_cast<QWidget*>(lineEditIcon),
                       static_cast<QWidget*>(pushButtonBrowse)})
        connect(checkBoxIcon, &QCheckBox::toggled, w, &QWidget::setEnabled);
    for (QWidget* w : {static_cast<QWidget*>(labelMode), static_cast<QWidget*>(comboBoxMode)})
        connect(checkBoxIconAnimation, &QCheckBox::toggled, w, &QWidget::setEnabled);
    for (QWidget* w : {static_cast<QWidget*>(labelName), static_cast<QWidget*>(lineEditDisplayName)})
        connect(checkBoxDisplayName, &QCheckBox::toggled, w, &QWidget::setEnabled);

    // clicked fires only for user clicks, so fillPanel's setChecked calls never reach these slots.
    connect(checkBoxIcon, &QCheckBox::clicked, this, &Menu::checkBoxIcon_Slot);
    connect(checkBoxIconAnimation, &QCheckBox::clicked, this, &Menu::checkBoxIconAnimation_Slot);
    connect(checkBoxDisplayName, &QCheckBox::clicked, this, &Menu::checkBoxDisplayName_Slot);
    connect(checkBoxQuickLaunch, &QCheckBox::clicked, this, &Menu::checkBoxQuickLaunch_Slot);
    connect(lineEditIcon, &QLineEdit::textEdited, this, &Menu::lineEditIconChange_Slot);
    connect(lineEditDisplayName, &QLineEdit::textEdited, this, &Menu::lineEditDisplayName_Slot);
    connect(lineEditArg, &QLineEdit::textEdited, this, &Menu::lineEditArg_Slot);
    connect(lineEditConfigFile, &QLineEdit::textEdited, this, &Menu::lineEditConfigFile_Slot);
    connect(lineEditLinkUrl, &QLineEdit::textEdited, this, &Menu::lineEditLinkUrl_Slot);
    connect(pushButtonBrowse, &QPushButton::clicked, this, &Menu::openIconFile_Slot);
    // The index becomes the item's shown text. Index -1 gives an empty text that matches neither
    // mode in comboBoxChange_Slot.
    connect(comboBoxMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { comboBoxChange_Slot(comboBoxMode->itemText(index)); });
    connect(buttonGroupType, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &Menu::buttonGroupType_Slot);

    for (QCheckBox* box : {checkBoxIcon, checkBoxIconAnimation, checkBoxDisplayName, checkBoxQuickLaunch})
        connect(box, &QCheckBox::clicked, this, &Menu::setSaveFlag_Slot);
    // textChanged, unlike textEdited, also fires on setText, so fillPanel would clear the flag if
    // setSaveFlag_Slot did not check m_filling.
    for (QLineEdit* edit : {lineEditIcon, lineEditDisplayName, lineEditArg, lineEditConfigFile, lineEditLinkUrl})
        connect(edit, &QLineEdit::textChanged, this, &Menu::setSaveFlag_Slot);
    connect(comboBoxMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Menu::setSaveFlag_Slot);
    connect(buttonGroupType, &QButtonGroup::idClicked, this, &Menu::setSaveFlag_Slot);
    connect(checkBoxSelectAll, &QCheckBox::clicked, this, &Menu::setSaveFlag_Slot);
    // Both slots hang on the same click, so ticking select-all marks the page unsaved and then
    // applies the state to the tree.
    connect(checkBoxSelectAll, &QCheckBox::clicked, this, &Menu::setItemCheckState);
}

// ---- selection and the panel -----------------------------------------------

void Menu::selectItem(QTreeWidgetItem* item)
{
    // A null item is ignored, so an empty tree is left without a selection.
    if (!item)
        return;
    treeWidget->setCurrentItem(item, 0);
    // The panel refills through the itemSelection connection. setCurrentItem may already have
    // refilled it through currentItemChanged, so a fill can happen twice, which is harmless.
    emit itemSelection(treeWidget->currentItem(), 0);
}

void Menu::setEntryIcon(QTreeWidgetItem* item, const QString& path)
{
    // Resource paths beginning with ":/" load directly; any other path goes through
    // readOutsideIcon.
    item->setIcon(LabelColumn, path.startsWith(QLatin1String(":/")) ? QIcon(path) : readOutsideIcon(path));
}

QTreeWidgetItem* Menu::editedItem() const
{
    QTreeWidgetItem* current = treeWidget->currentItem();
    // Null while filling, with no current item, or when the current entry differs from the one
    // last filled. The last case arises when reading moves the current entry without a refill.
    return !m_filling && current && current == m_shown ? current : nullptr;
}

void Menu::forgetShown(QTreeWidgetItem* removed)
{
    // Clears either pointer when the removed row is that entry or contains it, so neither is left
    // pointing into deleted rows.
    if (m_shown && (m_shown == removed || MenuRow::isInside(m_shown, removed)))
        m_shown = nullptr;
    if (contextItem && (contextItem == removed || MenuRow::isInside(contextItem, removed)))
        contextItem = nullptr;
}

void Menu::itemClicked_Slot(QTreeWidgetItem* item, int)
{
    // The panel refills only when clickMakesCurrent(item) reports true.
    if (item && treeWidget->clickMakesCurrent(item))
        showCurrentEntry();
}

void Menu::showCurrentEntry()
{
    // Filling triggers textChanged and index signals; restoring the flag keeps a plain selection
    // from counting as an edit.
    const bool saved = saveFlag;
    m_filling = true;
    fillPanel(treeWidget->currentItem());
    m_filling = false;
    saveFlag = saved;
}

void Menu::fillPanel(QTreeWidgetItem* item)
{
    m_shown = item;
    // A hidden entry shows its own values, greyed, never those of the entry
    // shown before; no entry shows an empty panel.
    const QTreeWidgetItem blank;
    const QTreeWidgetItem* shown = item ? item : &blank;
    // A partially checked folder counts as checked and keeps the panel enabled.
    const bool checked = item && item->checkState(LabelColumn) != Qt::Unchecked;
    for (QGroupBox* group : {groupBoxOther, groupBoxIcon, groupBoxIconAnimation, groupBoxDisplayName})
        group->setEnabled(checked);

    const QString icon = MenuRow::text(shown, IconColumn);
    // An empty but non-null icon ticks the box with an empty path; only a null value unticks it.
    checkBoxIcon->setChecked(!icon.isNull());
    lineEditIcon->setText(icon);
    const QString name = MenuRow::text(shown, DisplayNameColumn);
    checkBoxDisplayName->setChecked(!name.isNull());
    lineEditDisplayName->setText(name);
    const QString mode = MenuRow::text(shown, IconAnimationColumn);
    if (mode.isNull()) {
        checkBoxIconAnimation->setChecked(false);
        comboBoxMode->setCurrentIndex(-1);
    } else {
        checkBoxIconAnimation->setChecked(true);
        // A mode other than these two leaves the combo at its previous index while the box is
        // ticked.
        if (mode == QLatin1String("zoomin"))
            comboBoxMode->setCurrentIndex(0);
        else if (mode == QLatin1String("zoomax"))
            comboBoxMode->setCurrentIndex(1);
    }
    // Cleared on every fill so that the previous entry's values never linger; kinds that use these
    // fields set them again below.
    lineEditConfigFile->clear();
    lineEditLinkUrl->clear();
    lineEditArg->clear();
    // Re-enabled on every fill, because one of the named applets below disables it.
    checkBoxDisplayName->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(labelType), static_cast<QWidget*>(radioButtonNormal),
                       static_cast<QWidget*>(radioButtonZylapp), static_cast<QWidget*>(labelQuickLaunch),
                       static_cast<QWidget*>(checkBoxQuickLaunch), static_cast<QWidget*>(labelLinkUrl),
                       static_cast<QWidget*>(lineEditLinkUrl), static_cast<QWidget*>(labelConfigFile),
                       static_cast<QWidget*>(lineEditConfigFile), static_cast<QWidget*>(labelArg),
                       static_cast<QWidget*>(lineEditArg)})
        w->setEnabled(false);

    const QString kind = MenuRow::kind(shown);
    const QString func = MenuRow::funcName(shown);
    if (kind == MenuKind::Item) {
        labelQuickLaunch->setEnabled(true);
        checkBoxQuickLaunch->setEnabled(true);
        labelArg->setEnabled(true);
        // Any item shows the arg field, but only tarvel_app can edit it.
        lineEditArg->setEnabled(func == QLatin1String("tarvel_app"));
        if (func == QLatin1String("phonebook") || func == QLatin1String("settings")) {
            labelConfigFile->setEnabled(true);
            lineEditConfigFile->setEnabled(true);
            lineEditConfigFile->setText(MenuRow::text(shown, ConfigFileColumn));
        }
        checkBoxQuickLaunch->setChecked(MenuRow::text(shown, QuickLaunchColumn) == QLatin1String("1"));
        // An unset arg leaves the cleared field empty.
        if (MenuRow::isSet(shown, ArgColumn))
            lineEditArg->setText(MenuRow::text(shown, ArgColumn));
    } else if (kind == MenuKind::Applet) {
        labelArg->setEnabled(true);
        lineEditArg->setEnabled(true);
        // These four are found by their shown text when their application goes.
        static const QStringList kNamed = {QStringLiteral("phonebook_applet"), QStringLiteral("internetradio_applet"),
                                           QStringLiteral("news_videos_applet"), QStringLiteral("BLF_applet")};
        // Disabling the box keeps the shown text of these applets from being switched off.
        if (kNamed.contains(func))
            checkBoxDisplayName->setEnabled(false);
        if (MenuRow::isSet(shown, ArgColumn))
            lineEditArg->setText(MenuRow::text(shown, ArgColumn));
    } else if (kind == MenuKind::Link) {
        for (QWidget* w : {static_cast<QWidget*>(labelType), static_cast<QWidget*>(radioButtonNormal),
                           static_cast<QWidget*>(radioButtonZylapp), static_cast<QWidget*>(labelQuickLaunch),
                           static_cast<QWidget*>(checkBoxQuickLaunch), static_cast<QWidget*>(labelLinkUrl),
                           static_cast<QWidget*>(lineEditLinkUrl)})
            w->setEnabled(true);
        checkBoxQuickLaunch->setChecked(MenuRow::text(shown, QuickLaunchColumn) == QLatin1String("1"));
        // A link without a type, as a new one, shows none, never the type
        // of the link shown before.
        const QString type = MenuRow::text(shown, TypeColumn);
        // With exclusivity off, both buttons can be unchecked when the type is neither "normal"
        // nor "zylapp".
        buttonGroupType->setExclusive(false);
        radioButtonNormal->setChecked(type == QLatin1String("normal"));
        radioButtonZylapp->setChecked(type == QLatin1String("zylapp"));
        buttonGroupType->setExclusive(true);
        lineEditLinkUrl->setText(MenuRow::text(shown, LinkUrlColumn));
    }
}

void Menu::treeCurrentItemChanged()
{
    // Keys, a right click or a drop move the current entry without a click
    // on it: the panel follows, so that it always edits the entry it shows.
    if (!m_reading)
        showCurrentEntry();
}

void Menu::openIconFile_Slot()
{
    // The target entry is taken before the dialog opens. The method returns on cancel, on no
    // edited entry, or when ChosenPicture rejects the file.
    QTreeWidgetItem* item = editedItem();
    const QString path = UserPrompt::instance()->openFileName(
        this, tr("Select an icon, recommended dimension: 64*64, recommended size: less than 500K."),
        tr("/home"), tr("Image File(*.png *.jpg *.bmp)"));
    QImage picture;
    if (path.isEmpty() || !item || !ChosenPicture::accept(path, "ChosenPicture", &picture))
        return;
    lineEditIcon->setText(path);
    // The tree icon comes from the picture already decoded and checked, not from reading the path
    // again.
    item->setIcon(LabelColumn, QIcon(QPixmap::fromImage(picture)));
    MenuRow::setText(item, IconColumn, path);
}

void Menu::lineEditIconChange_Slot(const QString& text)
{
    if (QTreeWidgetItem* item = editedItem())
        MenuRow::setText(item, IconColumn, edited(text));
}

// A property switched off keeps its value aside; switched on it comes back.
namespace {
// Example: with icon "a.png", switching off stores "a.png" aside and nulls the column; switching
// on copies "a.png" back. The aside copy is kept afterwards.
void switchProperty(QTreeWidgetItem* item, int column, int aside, bool on)
{
    if (on) {
        MenuRow::setText(item, column, MenuRow::text(item, aside));
    } else {
        MenuRow::setText(item, aside, MenuRow::text(item, column));
        MenuRow::setText(item, column, QString());
    }
}
} // namespace

void Menu::checkBoxIcon_Slot(bool checked)
{
    QTreeWidgetItem* item = editedItem();
    if (!item)
        return;
    switchProperty(item, IconColumn, SavedIconColumn, checked);
    // setText emits textChanged, not textEdited, so only the flag slot runs and the restored value
    // is not written again.
    if (checked)
        lineEditIcon->setText(MenuRow::text(item, IconColumn));
}

void Menu::comboBoxChange_Slot(const QString& text)
{
    QTreeWidgetItem* item = editedItem();
    if (!item)
        return;
    // The combo shows translated texts, so they are matched in translation, but the value stored
    // in the column is always the untranslated mode name.
    if (text == tr("zoomin"))
        MenuRow::setText(item, IconAnimationColumn, QStringLiteral("zoomin"));
    else if (text == tr("zoomax"))
        MenuRow::setText(item, IconAnimationColumn, QStringLiteral("zoomax"));
}

void Menu::checkBoxIconAnimation_Slot(bool checked)
{
    QTreeWidgetItem* item = editedItem();
    if (!item)
        return;
    switchProperty(item, IconAnimationColumn, SavedIconAnimationColumn, checked);
    if (!checked)
        return;
    // Shows the restored mode. The combo's index signal reaches this slot again and stores the
    // same value.
    const QString mode = MenuRow::text(item, IconAnimationColumn);
    if (mode == QLatin1String("zoomin"))
        comboBoxMode->setCurrentIndex(0);
    else if (mode == QLatin1String("zoomax"))
        comboBoxMode->setCurrentIndex(1);
}

void Menu::lineEditDisplayName_Slot(const QString& text)
{
    QTreeWidgetItem* item = editedItem();
    if (!item)
        return;
    const QString value = edited(text);
    MenuRow::setText(item, DisplayNameColumn, value);
    // A link's shown name, func-name and display name are one value.
    if (MenuRow::kind(item) == MenuKind::Link) {
        // The func-name and tree label track the display name only for links.
        MenuRow::setText(item, FuncNameColumn, value);
        item->setText(LabelColumn, value);
    }
}

void Menu::lineEditArg_Slot(const QString& text)
{
    if (QTreeWidgetItem* item = editedItem())
        MenuRow::setText(item, ArgColumn, edited(text));
}

void Menu::lineEditConfigFile_Slot(const QString& text)
{
    if (QTreeWidgetItem* item = editedItem())
        MenuRow::setText(item, ConfigFileColumn, edited(text));
}

void Menu::lineEditLinkUrl_Slot(const QString& text)
{
    if (QTreeWidgetItem* item = editedItem())
        MenuRow::setText(item, LinkUrlColumn, edited(text));
}

void Menu::checkBoxDisplayName_Slot(bool checked)
{
    QTreeWidgetItem* item = editedItem();
    if (!item)
        return;
    switchProperty(item, DisplayNameColumn, SavedDisplayNameColumn, checked);
    if (checked)
        lineEditDisplayName->setText(MenuRow::text(item, DisplayNameColumn));
}

void Menu::checkBoxQuickLaunch_Slot(bool checked)
{
    if (QTreeWidgetItem* item = editedItem())
        MenuRow::setText(item, QuickLaunchColumn, checked ? QStringLiteral("1") : QString());
}

void Menu::buttonGroupType_Slot(QAbstractButton* button)
{
    if (QTreeWidgetItem* item = editedItem())
        MenuRow::setText(item, TypeColumn,
                         button == radioButtonNormal ? QStringLiteral("normal") : QStringLiteral("zylapp"));
}

void Menu::setSaveFlag_Slot()
{
    // Changes made during a fill are not edits; every panel signal reaches this guard.
    if (!m_filling)
        saveFlag = false;
}

// These slots are connected in the constructor but do nothing.
void Menu::treeItemSelectionChanged() {}

void Menu::treeItemCollapsed(QTreeWidgetItem*) {}

void Menu::treeItemEntered(QTreeWidgetItem*, int) {}
