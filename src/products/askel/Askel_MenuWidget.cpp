/*
 * Edits the launcher menu as a tree whose AskelColumn columns carry each entry's kind, function,
 * pictures, names, link and page-file settings. A panel beside the tree shows the current entry. A
 * file is read by building the default menu and laying the file over it, and AskelMenuWriter
 * writes the tree and records the picture names that removeUnusedIcons keeps. Panel edits reach
 * the tree through editedEntry, and m_filling tells the panel's own refills from user edits, so
 * only user edits clear saveFlag. Check-state changes cascade through treeItemChanged, which is
 * disconnected while the tree is rebuilt.
 */
#include "Askel_MenuWidget.h"

#include "AppGlobals.h"
#include "AskelMenuColumn.h"
#include "AskelMenuNames.h"
#include "AskelMenuPanel.h"
#include "AskelMenuReader.h"
#include "AskelMenuWriter.h"
#include "Askel_AddDialog.h"
#include "ChosenPicture.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "OutsidePicture.h"
#include "UserPrompt.h"
#include "XmlReport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCursor>
#include <QDomDocument>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include <memory>

using namespace AskelColumn;

namespace {

// The values of the Kind column.
const QString kLink = QStringLiteral("link");
const QString kSubmenu = QStringLiteral("submenu");
const QString kItem = QStringLiteral("item");

// Marked for translation only. The untranslated strings also name the actions in contextActionsFor
// and are translated through t() when shown.
const char* const kAddSubmenu = QT_TRANSLATE_NOOP("Askel_MenuWidget", "addSubmenu");
const char* const kAddLink = QT_TRANSLATE_NOOP("Askel_MenuWidget", "addLink   ");
const char* const kDelete = QT_TRANSLATE_NOOP("Askel_MenuWidget", "delete");

} // namespace

Askel_MenuWidget::Askel_MenuWidget(QWidget* parent)
    : QWidget(parent), m_icons(tmpDir + QStringLiteral("/icon"))
{
    // Picture copies live in the working tree's icon folder, scaled to 50 by 50.
    m_icons.setScaleSize(QSize(50, 50));
    resize(800, 480);
    setFont(QFont(QStringLiteral("Times"), 11, QFont::Normal));

    m_panel = new AskelMenuPanel(this);
    m_treeWidget = new MenuTreeWidget(this);
    m_treeWidget->setMenuLook();
    m_treeWidget->setMaximumWidth(280);

    // Over the tree's blank header, in no layout.
    m_selectCheckBox = new QCheckBox(tr("Select"), this);
    m_selectCheckBox->setMaximumWidth(200);
    m_selectCheckBox->setChecked(false);
    m_selectCheckBox->setFont(QFont(QStringLiteral("Times"), 11, QFont::Bold));
    // Placed by hand over the tree's header and raised after the layout is set, so the layout does
    // not cover it.
    m_selectCheckBox->move(32, 8);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_treeWidget);
    layout->addWidget(m_panel);
    m_selectCheckBox->raise();
    connectPanel();

    // The default tree is built and every entry checked before itemChanged is connected, so
    // neither step counts as an edit or cascades.
    readFile(AskelMenuNames::defaultMenu);
    m_selectCheckBox->setChecked(true);
    setItemCheckState(true);
    connectTree();
    connect(this, &Askel_MenuWidget::itemSelection, this, &Askel_MenuWidget::showCurrentEntry);
    connect(m_treeWidget, &QTreeWidget::currentItemChanged, this, &Askel_MenuWidget::showCurrentEntry);
    // Fills the panel for the first entry.
    selectFirst();
    // A fresh widget starts saved.
    saveFlag = true;
}

void Askel_MenuWidget::connectPanel()
{
    AskelMenuPanel* p = m_panel;
    struct Property
    {
        QCheckBox* box;
        QList<QWidget*> follows;
        QLineEdit* edit;
    };
    // Each property check box enables its path or name widgets, and a click or any text change
    // counts as an edit.
    for (const Property& property :
         {Property{
              p->iconCheckBox, {p->iconPathLabel, p->iconLineEdit, p->iconBrowseButton}, p->iconLineEdit},
          Property{p->dynamicIconCheckBox,
                   {p->dynamicIconPathLabel, p->dynamicIconLineEdit, p->dynamicIconBrowseButton},
                   p->dynamicIconLineEdit},
          Property{p->displayNameCheckBox,
                   {p->displayNameLabel, p->displayNameLineEdit},
                   p->displayNameLineEdit}}) {
        for (QWidget* w : property.follows)
            connect(property.box, &QCheckBox::toggled, w, &QWidget::setEnabled);
        connect(property.box, &QCheckBox::clicked, this, &Askel_MenuWidget::setSaveFlag_Slot);
        // textChanged also fires from fillPanel's setText; setSaveFlag_Slot ignores it while
        // m_filling is set.
        connect(property.edit, &QLineEdit::textChanged, this, &Askel_MenuWidget::setSaveFlag_Slot);
    }
    // textEdited fires only when the user types, so only the user's text is written back into the
    // entry.
    connect(p->iconLineEdit, &QLineEdit::textEdited, this, &Askel_MenuWidget::lineEditIconChange_Slot);
    connect(p->iconBrowseButton, &QPushButton::clicked, this, &Askel_MenuWidget::openIconFile_Slot);
    connect(p->iconCheckBox, &QCheckBox::clicked, this, &Askel_MenuWidget::checkBoxIcon_Slot);
    connect(p->dynamicIconLineEdit, &QLineEdit::textEdited, this,
            &Askel_MenuWidget::lineEditDynamicIconChange_Slot);
    connect(p->dynamicIconBrowseButton, &QPushButton::clicked, this,
            &Askel_MenuWidget::openDynamicIconFile_Slot);
    connect(p->dynamicIconCheckBox, &QCheckBox::clicked, this, &Askel_MenuWidget::checkBoxDynamicIcon_Slot);
    connect(p->displayNameLineEdit, &QLineEdit::textEdited, this,
            &Askel_MenuWidget::lineEditDisplayName_Slot);
    connect(p->displayNameCheckBox, &QCheckBox::clicked, this, &Askel_MenuWidget::checkBoxDisplayName_Slot);
    connect(p->hideCheckBox, &QCheckBox::clicked, this, &Askel_MenuWidget::checkBoxHide_Slot);
    connect(p->hideCheckBox, &QCheckBox::clicked, this, &Askel_MenuWidget::setSaveFlag_Slot);
    connect(p->configFileLineEdit, &QLineEdit::textEdited, this, &Askel_MenuWidget::lineEditConfigFile_Slot);
    connect(p->configFileLineEdit, &QLineEdit::textChanged, this, &Askel_MenuWidget::setSaveFlag_Slot);
    connect(p->linkUrlLineEdit, &QLineEdit::textEdited, this, &Askel_MenuWidget::lineEditLinkUrl_Slot);
    connect(p->linkUrlLineEdit, &QLineEdit::textChanged, this, &Askel_MenuWidget::setSaveFlag_Slot);
    connect(p->typeButtonGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &Askel_MenuWidget::buttonGroupType_Slot);
    connect(p->typeButtonGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &Askel_MenuWidget::setSaveFlag_Slot);
    connect(m_treeWidget, &QTreeWidget::itemClicked, this, &Askel_MenuWidget::itemClicked_Slot);
    connect(m_treeWidget, &QWidget::customContextMenuRequested, this,
            &Askel_MenuWidget::customContextMenuRequested_Slot);
    // A drop reorders what menu.xml receives: an edit.
    connect(m_treeWidget, &MenuTreeWidget::rowsMoved, this, &Askel_MenuWidget::setSaveFlag_Slot);
    connect(m_selectCheckBox, &QCheckBox::clicked, this, &Askel_MenuWidget::setSaveFlag_Slot);
    // The Select box checks or unchecks every entry at once.
    connect(m_selectCheckBox, &QCheckBox::clicked, this, &Askel_MenuWidget::setItemCheckState);
}

QString Askel_MenuWidget::t(const char* source) const
{
    // Translates under the same context that the QT_TRANSLATE_NOOP marks above use.
    return QCoreApplication::translate("Askel_MenuWidget", source);
}

void Askel_MenuWidget::connectTree()
{
    // m_itemChanged also serves as the connected flag, so repeated calls never connect twice.
    if (!m_itemChanged)
        m_itemChanged =
            connect(m_treeWidget, &QTreeWidget::itemChanged, this, &Askel_MenuWidget::treeItemChanged);
}

void Askel_MenuWidget::disconnectTree()
{
    disconnect(m_itemChanged);
    // Cleared so that bool(m_itemChanged) reads false until connectTree runs again.
    m_itemChanged = QMetaObject::Connection();
}

void Askel_MenuWidget::selectFirst()
{
    QTreeWidgetItem* first = m_treeWidget->topLevelItem(0);
    if (!first)
        return;
    m_treeWidget->setCurrentItem(first, 0);
    // Emitted as well as setCurrentItem, since currentItemChanged does not fire when the first
    // entry was already current.
    emit itemSelection(first, 0);
}

void Askel_MenuWidget::emitPageFlags()
{
    emit configFlagChanged(AskelMenuNames::pageFlags(m_treeWidget->invisibleRootItem()));
}

bool Askel_MenuWidget::readFile(const QString& fileName)
{
    QDomDocument doc;
    if (!loadXmlDocument(fileName, &doc))
        return false;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("menu")) {
        reportNotA(QStringLiteral("menu"));
        return false;
    }
    // The default menu is built directly. Any other file is merged onto a fresh default tree, and
    // merge reads the default through this same branch.
    if (fileName == AskelMenuNames::defaultMenu) {
        AskelMenuReader(m_treeWidget, tmpDir + QStringLiteral("/icon")).createTree(root);
        emitPageFlags();
    } else {
        merge(root);
        // Told once the package is open: the icons are not shown, and each
        // would stop the next save.
        RefusedPicturesAtOpen::note(
            AskelMenuWriter(nullptr).refusedPictures(m_treeWidget->invisibleRootItem()));
    }
    return true;
}

void Askel_MenuWidget::merge(const QDomElement& root)
{
    // The connection is dropped while rebuilding so the build marks no edits, and it is restored
    // only if it was there before.
    const bool wasConnected = bool(m_itemChanged);
    disconnectTree();
    // clear() deletes every item, so the remembered context entry must go too.
    contextItem = nullptr;
    m_treeWidget->clear();
    readFile(AskelMenuNames::defaultMenu);
    AskelMenuReader reader(m_treeWidget, tmpDir + QStringLiteral("/icon"));
    // The file's entries are laid over the default menu.
    reader.updateTree(root);
    selectFirst();
    if (wasConnected)
        connectTree();
    // A merged file counts as saved, and the page flags follow the new tree.
    saveFlag = true;
    emitPageFlags();
}

bool Askel_MenuWidget::rereadOwnCopy()
{
    // Without an icon store the writer copies no pictures, and the document stays in memory.
    AskelMenuWriter writer(nullptr);
    const QByteArray copy = writer.document(m_treeWidget->invisibleRootItem());
    // Told as every writing of the tree tells it.
    warnMoreThanTen(writer.manyAtTopLevel(), writer.manyInSubmenu());
    QDomDocument doc;
    XmlParseError error;
    // A copy that does not parse is reported, and the tree is left unchanged.
    if (!parseXmlDocument(copy, &doc, &error)) {
        reportParseError(error.line, error.column, error.message);
        return false;
    }
    merge(doc.documentElement());
    return true;
}

bool Askel_MenuWidget::writeFile(const QString& fileName)
{
    // This writer copies chosen pictures into the icon folder.
    AskelMenuWriter writer(&m_icons);
    // A failed write leaves saveFlag and the remembered picture names unchanged.
    if (!writer.writeFile(fileName, m_treeWidget->invisibleRootItem()))
        return false;
    // The names the written menu uses, kept for removeUnusedIcons.
    m_iconNames = writer.iconNames();
    saveFlag = true;
    warnMoreThanTen(writer.manyAtTopLevel(), writer.manyInSubmenu());
    return true;
}

void Askel_MenuWidget::warnMoreThanTen(bool topLevel, bool inSubmenu)
{
    const auto warn = [](const QString& text) {
        // An information box with a single Ok. When both flags are set, two boxes appear, the
        // top-level one first.
        UserPrompt::instance()->question(nullptr, QString(), text, QMessageBox::Ok, QMessageBox::Ok,
                                         {{QMessageBox::Ok, tr("Ok")}}, QMessageBox::Information);
    };
    if (topLevel)
        warn(tr("More than ten top-level menu items, more items will not be loaded."));
    if (inSubmenu)
        warn(tr("More than ten submenu items, more items will not be loaded."));
}

void Askel_MenuWidget::removeUnusedIcons()
{
    m_icons.keepOnly(m_iconNames);
    // A hidden entry, or a picture switched off, keeps its file for when it
    // comes back; the written menu names only the shown ones.
    QSet<QString> named(m_iconNames.cbegin(), m_iconNames.cend());
    // Every picture column of every entry, the saved columns included, adds the file name it
    // refers to in the icon folder; a null name is skipped.
    for (const QTreeWidgetItem* entry : MenuRow::preorder(m_treeWidget->invisibleRootItem())) {
        for (int column : {int(Icon), int(DynamicIcon), int(SavedIcon), int(SavedDynamicIcon)}) {
            const QString name = IconCopyStore::nameInFolder(m_icons.folder(), entry->text(column));
            if (!name.isNull())
                named.insert(name);
        }
    }
    // Files in the icon folder outside the set are removed.
    IconCopyStore::removeAllBut(m_icons.folder(), named);
}

void Askel_MenuWidget::resetToDefault()
{
    disconnectTree();
    contextItem = nullptr;
    m_treeWidget->clear();
    readFile(AskelMenuNames::defaultMenu);
    setItemCheckState(true);
    selectFirst();
    connectTree();
    // Unlike merge, this leaves the default menu unsaved, so the menu shown after a failed read
    // counts as an unsaved edit.
    saveFlag = false;
    emitPageFlags();
}

void Askel_MenuWidget::setSaveFlag_Slot()
{
    // Changes made while the panel is being filled from an entry are not edits.
    if (!m_filling)
        saveFlag = false;
}

void Askel_MenuWidget::treeItemChanged(QTreeWidgetItem* item, int)
{
    // Any item change is an edit, including the changes this method itself causes.
    saveFlag = false;
    // Checking an entry checks its parent, and that change comes back here and checks the
    // grandparent, and so on up. Unchecking unchecks each child, whose own change unchecks its
    // children in turn. Example: checking a link inside an unchecked submenu checks the submenu
    // but none of its other entries.
    if (item->checkState(Label) == Qt::Checked) {
        QTreeWidgetItem* parent = item->parent();
        if (parent && parent->checkState(Label) != Qt::Checked)
            parent->setCheckState(Label, Qt::Checked);
    } else {
        for (int i = 0; i < item->childCount(); ++i) {
            if (item->child(i)->checkState(Label) != Qt::Unchecked)
                item->child(i)->setCheckState(Label, Qt::Unchecked);
        }
    }
    // The page flag byte is re-emitted only when an item with a page function changes.
    if (item->text(Kind) == kItem && AskelMenuNames::pageFunctions().contains(item->text(FuncName)))
        emitPageFlags();
}

void Askel_MenuWidget::setItemCheckState(bool state)
{
    for (int i = 0; i < m_treeWidget->topLevelItemCount(); ++i)
        setSubtreeCheckState(m_treeWidget->topLevelItem(i), state);
}

void Askel_MenuWidget::setSubtreeCheckState(QTreeWidgetItem* item, bool state)
{
    item->setCheckState(Label, state ? Qt::Checked : Qt::Unchecked);
    // Only submenus have children to follow.
    if (item->text(Kind) != kSubmenu)
        return;
    for (int i = 0; i < item->childCount(); ++i)
        setSubtreeCheckState(item->child(i), state);
}

void Askel_MenuWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void Askel_MenuWidget::retranslateUi()
{
    // Labels are retranslated with the tree disconnected, so renaming is not an edit.
    const bool wasConnected = bool(m_itemChanged);
    disconnectTree();
    for (int i = 0; i < m_treeWidget->topLevelItemCount(); ++i)
        AskelMenuNames::retranslateItem(m_treeWidget->topLevelItem(i));
    if (wasConnected)
        connectTree();
    m_selectCheckBox->setText(tr("Select"));
    m_panel->retranslate();
}

// ---- the property panel

void Askel_MenuWidget::itemClicked_Slot(QTreeWidgetItem* item, int)
{
    // The panel is refilled only when the click made the row current.
    if (item && m_treeWidget->clickMakesCurrent(item))
        showCurrentEntry();
}

void Askel_MenuWidget::showCurrentEntry()
{
    // Restored rather than cleared, so a nested fill keeps the outer fill's guard.
    const bool wasFilling = m_filling;
    m_filling = true;
    fillPanel(m_treeWidget->currentItem());
    m_filling = wasFilling;
}

QTreeWidgetItem* Askel_MenuWidget::editedEntry() const
{
    QTreeWidgetItem* row = m_treeWidget->currentItem();
    // Null while filling, or when the current row is not the one the panel shows, so an edit never
    // lands on another entry.
    return !m_filling && row && row == m_shown ? row : nullptr;
}

void Askel_MenuWidget::fillPanel(QTreeWidgetItem* item)
{
    m_shown = item;
    AskelMenuPanel* p = m_panel;
    // A hidden entry shows its own values, greyed, never those of the entry
    // shown before; no entry shows an empty panel.
    const QTreeWidgetItem blank;
    // An empty item supplies empty texts when no entry is current.
    const QTreeWidgetItem* shown = item ? item : &blank;
    // Only a checked entry can be edited.
    const bool enabled = item && item->checkState(Label) == Qt::Checked;
    for (QGroupBox* g : {p->otherGroupBox, p->iconGroupBox, p->dynamicIconGroupBox, p->displayNameGroupBox})
        g->setEnabled(enabled);
    // A property's box is checked exactly when its column holds text.
    p->iconCheckBox->setChecked(!shown->text(Icon).isEmpty());
    p->iconLineEdit->setText(shown->text(Icon));
    p->dynamicIconCheckBox->setChecked(!shown->text(DynamicIcon).isEmpty());
    p->dynamicIconLineEdit->setText(shown->text(DynamicIcon));
    p->displayNameCheckBox->setChecked(!shown->text(DisplayName).isEmpty());
    p->displayNameLineEdit->setText(shown->text(DisplayName));
    // Every kind-specific field is cleared and greyed here, then enabled again below by kind. A
    // submenu, or an item without a page file, keeps them greyed.
    p->configFileLineEdit->clear();
    p->linkUrlLineEdit->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{
             p->typeLabel, p->normalRadioButton, p->zylappRadioButton, p->linkUrlLabel, p->linkUrlLineEdit,
             p->configFileLabel, p->configFileLineEdit, p->hideLabel, p->hideCheckBox})
        w->setEnabled(false);

    const QString kind = shown->text(Kind);
    if (kind == kItem && AskelMenuNames::hasPageFile(shown->text(FuncName))) {
        p->configFileLabel->setEnabled(true);
        p->configFileLineEdit->setEnabled(true);
        p->configFileLineEdit->setText(shown->text(ConfigFile));
        p->hideLabel->setEnabled(true);
        p->hideCheckBox->setEnabled(true);
        // Any non-empty Hide text reads as hidden; checkBoxHide_Slot writes "1".
        p->hideCheckBox->setChecked(!shown->text(Hide).isEmpty());
    } else if (kind == kLink) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{p->typeLabel, p->normalRadioButton, p->zylappRadioButton,
                                             p->linkUrlLabel, p->linkUrlLineEdit})
            w->setEnabled(true);
        // A link without a type shows none, never the type of the entry
        // shown before.
        p->typeButtonGroup->setExclusive(false);
        p->normalRadioButton->setChecked(shown->text(Type) == QLatin1String("normal"));
        p->zylappRadioButton->setChecked(shown->text(Type) == QLatin1String("zylapp"));
        // Exclusivity is restored so the user's clicks switch between the two buttons again.
        p->typeButtonGroup->setExclusive(true);
        p->linkUrlLineEdit->setText(shown->text(LinkUrl));
    }
}

void Askel_MenuWidget::setCurrentText(int column, const QString& text)
{
    if (QTreeWidgetItem* row = editedEntry())
        row->setText(column, text);
}

void Askel_MenuWidget::choosePicture(QLineEdit* edit, int column, bool showInTree)
{
    // The entry is taken before the dialog opens. A cancel, no edited entry or a refused picture
    // changes nothing.
    QTreeWidgetItem* row = editedEntry();
    const QString file = UserPrompt::instance()->openFileName(this, tr("select icon dialog"), tr("/home"),
                                                              tr("Image File(*.png *.jpg *.bmp)"));
    QImage picture;
    if (file.isEmpty() || !row || !ChosenPicture::accept(file, "ChosenPicture", &picture))
        return;
    edit->setText(file);
    // Only the main icon shows in the tree.
    if (showInTree)
        row->setIcon(Label, QIcon(QPixmap::fromImage(picture)));
    row->setText(column, file);
}

void Askel_MenuWidget::openIconFile_Slot()
{
    choosePicture(m_panel->iconLineEdit, Icon, true);
}

void Askel_MenuWidget::openDynamicIconFile_Slot()
{
    choosePicture(m_panel->dynamicIconLineEdit, DynamicIcon, false);
}

void Askel_MenuWidget::lineEditIconChange_Slot(QString text)
{
    setCurrentText(Icon, text);
}

void Askel_MenuWidget::lineEditDynamicIconChange_Slot(QString text)
{
    setCurrentText(DynamicIcon, text);
}

void Askel_MenuWidget::switchProperty(bool on, int column, int keptColumn, QLineEdit* edit)
{
    QTreeWidgetItem* row = editedEntry();
    if (!row)
        return;
    // Switching on restores the kept value into the column and the field, and switching off moves
    // it to keptColumn and clears the column. Example: Icon "a.png" switched off gives SavedIcon
    // "a.png" and an empty Icon, and switching on again gives Icon "a.png".
    if (on) {
        row->setText(column, row->text(keptColumn));
        // setText raises textChanged, so the restore also counts as an edit.
        edit->setText(row->text(column));
    } else {
        row->setText(keptColumn, row->text(column));
        row->setText(column, QString());
    }
}

void Askel_MenuWidget::checkBoxIcon_Slot(bool checked)
{
    switchProperty(checked, Icon, SavedIcon, m_panel->iconLineEdit);
}

void Askel_MenuWidget::checkBoxDynamicIcon_Slot(bool checked)
{
    switchProperty(checked, DynamicIcon, SavedDynamicIcon, m_panel->dynamicIconLineEdit);
}

void Askel_MenuWidget::checkBoxDisplayName_Slot(bool checked)
{
    switchProperty(checked, DisplayName, SavedDisplayName, m_panel->displayNameLineEdit);
}

void Askel_MenuWidget::lineEditDisplayName_Slot(QString text)
{
    QTreeWidgetItem* row = editedEntry();
    if (!row)
        return;
    row->setText(DisplayName, text);
    // A link's display name is also its function name and its tree label.
    if (row->text(Kind) == kLink) {
        row->setText(FuncName, text);
        row->setText(Label, text);
    }
}

void Askel_MenuWidget::lineEditConfigFile_Slot(QString text)
{
    setCurrentText(ConfigFile, text);
}

void Askel_MenuWidget::checkBoxHide_Slot(bool flag)
{
    setCurrentText(Hide, flag ? QStringLiteral("1") : QString());
}

void Askel_MenuWidget::lineEditLinkUrl_Slot(QString text)
{
    setCurrentText(LinkUrl, text);
}

void Askel_MenuWidget::buttonGroupType_Slot(QAbstractButton* button)
{
    // Any button other than normal means zylapp.
    setCurrentText(Type, button == m_panel->normalRadioButton ? QStringLiteral("normal")
                                                              : QStringLiteral("zylapp"));
}

// ---- the context menu: links and submenus

QStringList Askel_MenuWidget::contextActionsFor(const QTreeWidgetItem* entry)
{
    // Adding is always offered, and delete only for links and submenus, so items with built-in
    // functions cannot be removed here.
    QStringList actions = {QLatin1String(kAddSubmenu), QLatin1String(kAddLink)};
    if (entry && (entry->text(Kind) == kLink || entry->text(Kind) == kSubmenu))
        actions << QLatin1String(kDelete);
    return actions;
}

void Askel_MenuWidget::customContextMenuRequested_Slot(QPoint pos)
{
    // Null on blank space. It is kept for the action slots, which run during exec.
    contextItem = m_treeWidget->itemAt(pos);
    QMenu menu(this);
    const struct
    {
        const char* text;
        void (Askel_MenuWidget::*slot)();
    } kActions[] = {{kAddSubmenu, &Askel_MenuWidget::addSubmenu_Slot},
                    {kAddLink, &Askel_MenuWidget::addLink_Slot},
                    {kDelete, &Askel_MenuWidget::deleteItem_Slot}};
    const QStringList offered = contextActionsFor(contextItem);
    for (const auto& action : kActions) {
        // Actions appear in kActions order, each wired to its slot. The menu owns them and goes
        // away when this method returns.
        if (offered.contains(QLatin1String(action.text)))
            connect(menu.addAction(t(action.text)), &QAction::triggered, this, action.slot);
    }
    showContextMenu(&menu);
}

void Askel_MenuWidget::showContextMenu(QMenu* menu)
{
    menu->exec(QCursor::pos());
}

void Askel_MenuWidget::addLink_Slot()
{
    const std::unique_ptr<Askel_AddDialog> dialog(new Askel_AddDialog(this));
    if (dialog->exec() != QDialog::Accepted)
        return;
    auto* entry = new QTreeWidgetItem;
    // Placement: with no entry under the cursor, the link goes first at top level. A submenu takes
    // it as its last child, an entry inside a submenu gets it as its last sibling, and a top-level
    // entry puts it first at top level.
    if (!contextItem)
        m_treeWidget->insertTopLevelItem(0, entry);
    else if (contextItem->text(Kind) == kSubmenu)
        contextItem->addChild(entry);
    else if (contextItem->parent())
        contextItem->parent()->addChild(entry);
    else
        m_treeWidget->insertTopLevelItem(0, entry);
    entry->setFlags(AskelMenuLeafFlags);
    fillNewEntry(entry, kLink, *dialog);
}

void Askel_MenuWidget::addSubmenu_Slot()
{
    const std::unique_ptr<Askel_AddDialog> dialog(new Askel_AddDialog(this));
    // The dialog starts with a picture path already filled in.
    dialog->setIconPath(QStringLiteral("./config/file.png"));
    dialog->setWindowTitle(tr("AddSubmenu"));
    if (dialog->exec() != QDialog::Accepted)
        return;
    auto* entry = new QTreeWidgetItem;
    // Submenus are always created first at top level, whatever was clicked.
    m_treeWidget->insertTopLevelItem(0, entry);
    fillNewEntry(entry, kSubmenu, *dialog);
}

// A user's submenu carries its display name as its function name; a link
// gets its name from the file once read back.
void Askel_MenuWidget::fillNewEntry(QTreeWidgetItem* entry, const QString& kind,
                                    const Askel_AddDialog& dialog)
{
    // A new entry starts checked, with the dialog's name as its label and display name.
    entry->setCheckState(Label, Qt::Checked);
    entry->setText(Kind, kind);
    entry->setText(Label, dialog.displayName());
    if (kind == kSubmenu)
        entry->setText(FuncName, dialog.displayName());
    entry->setText(Icon, dialog.iconPath());
    entry->setText(DynamicIcon, dialog.dynamicIconPath());
    entry->setText(DisplayName, dialog.displayName());
    entry->setIcon(Label, readOutsideIcon(dialog.iconPath()));
    // Made current and shown in the panel through itemSelection.
    m_treeWidget->setCurrentItem(entry, 0);
    emit itemSelection(entry, 0);
}

// The entry's picture copy stays: a save removes the copies no written entry
// names, so another entry's picture and an undo keep theirs.
void Askel_MenuWidget::deleteItem_Slot()
{
    QTreeWidgetItem* entry = contextItem;
    // Cleared before the delete so that no slot keeps the removed entry.
    contextItem = nullptr;
    if (!entry)
        return;
    // A submenu's contents are copied to the top level before deleting the submenu also deletes
    // them.
    if (entry->text(Kind) == kSubmenu)
        restoreChildren(entry);
    delete entry;
    // Deleting an item emits no itemChanged, so the edit is marked here.
    saveFlag = false;
    selectFirst();
}

void Askel_MenuWidget::restoreChildren(QTreeWidgetItem* item)
{
    const int count = item->childCount();
    // The original children are only read; the copies go to the top level, and the originals are
    // destroyed with their submenu.
    for (int i = 0; i < count; ++i)
        restoreItem(item->child(i));
}

// A nested submenu leaves nothing of its own: it holds no function, and what
// it holds is restored.
void Askel_MenuWidget::restoreItem(QTreeWidgetItem* item)
{
    if (item->text(Kind) == kSubmenu) {
        restoreChildren(item);
        return;
    }
    // Each copy is inserted first and unchecked, so the functions stay in the tree but switched
    // off; children A then B come out with B above A.
    auto* copy = new QTreeWidgetItem;
    m_treeWidget->insertTopLevelItem(0, copy);
    copy->setCheckState(Label, Qt::Unchecked);
    copy->setText(Kind, item->text(Kind));
    copy->setFlags(AskelMenuLeafFlags);
    copy->setText(Label, item->text(Label));
    if (item->text(Kind) == kLink) {
        // A link's display name is taken from its label.
        copy->setText(DisplayName, item->text(Label));
        copy->setText(LinkUrl, item->text(LinkUrl));
        copy->setText(FuncName, item->text(FuncName));
        copy->setText(Icon, item->text(Icon));
    } else {
        copy->setText(ConfigFile, item->text(ConfigFile));
        copy->setText(FuncName, item->text(FuncName));
    }
    // The tree picture comes from the built-in set by function name, not from the Icon column.
    copy->setIcon(Label, AskelMenuNames::builtInIcon(copy->text(FuncName)));
}
