/*
 * Assembles the launcher menu editor: a draggable, checkable tree of entries beside the property
 * panel, with a select-all box laid over the tree. The constructor builds the panel, wires it,
 * fills the tree from the catalogue and derives the masks and select-all state. Only after that
 * does it connect itemChanged, so building the tree never reaches treeItemChanged. connectTree and
 * disconnectTree track that single connection in m_treeConnected so that it can be paused without
 * being doubled. Retranslation relabels catalogue entries by func-name while that connection is
 * paused.
 */
#include "Menu.h"

#include "AddLinkDialog.h"
#include "AppTreeWidget.h"
#include "CorvadMenuNames.h"
#include "CorvadMenuReader.h"
#include "CorvadMenuWriter.h"
#include "CorvadModule.h"
#include "LazyIconEngine.h"
#include "MenuRow.h"
#include "OutsidePicture.h"
#include "UserPrompt.h"
#include "XmlReport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QCursor>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Menu::Menu(QWidget* parent) : QWidget(parent)
{
    resize(800, 480);
    setFont(QFont(QStringLiteral("Times"), 11));
    // The panel's group boxes must exist before the right-hand layout adds them.
    buildPanel();

    treeWidget = new AppTreeWidget(this);
    treeWidget->setWindowTitle(QStringLiteral("QTreeWidget"));
    treeWidget->setFont(QFont(QStringLiteral("Times"), 12, 75));
    treeWidget->setHeaderLabels({QStringLiteral("      ")});
    treeWidget->setDragDropMode(QAbstractItemView::InternalMove);
    treeWidget->setMaximumWidth(280);
    treeWidget->setIconSize(QSize(32, 32));
    treeWidget->setStyleSheet(QStringLiteral("QTreeView::item:hover{background-color:rgba(0,255,0,50)}"
                                             "QTreeView::item:selected{background-color:rgba(255,0,0,100)}"));
    treeWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
    treeWidget->setAlternatingRowColors(false);
    treeWidget->setContextMenuPolicy(Qt::CustomContextMenu);

    // Placed by hand at a fixed spot over the tree. Calling raise() after the layout is set up
    // keeps it drawn on top of the tree it overlaps.
    checkBoxSelectAll = new QCheckBox(tr("Select All"), this);
    checkBoxSelectAll->setMaximumWidth(200);
    checkBoxSelectAll->setFont(QFont(QStringLiteral("Times"), 11, 75));
    checkBoxSelectAll->move(32, 8);
    checkBoxSelectAll->adjustSize(); // it stands outside the layout

    auto* right = new QVBoxLayout;
    right->addWidget(groupBoxDisplayName);
    right->addWidget(groupBoxIcon);
    right->addWidget(groupBoxOther);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(treeWidget);
    layout->addLayout(right);
    checkBoxSelectAll->raise();

    // connectPanel wires checkBoxSelectAll, so it has to follow that box's creation.
    connectPanel();
    connect(treeWidget, &QTreeWidget::itemClicked, this, &Menu::itemClicked_Slot);
    connect(treeWidget, &QWidget::customContextMenuRequested, this, &Menu::customContextMenuRequested_Slot);

    // Filling the tree before connectTree keeps catalogue construction from running
    // treeItemChanged or the check rules.
    buildCatalogue();
    updateMasksFromTree();
    updateSelectAllState();

    connectTree();
    connect(treeWidget, &QTreeWidget::itemCollapsed, this, &Menu::treeItemCollapsed);
    connect(this, &Menu::itemSelection, this, &Menu::showCurrentEntry);
    connect(treeWidget, &QTreeWidget::itemSelectionChanged, this, &Menu::treeItemSelectionChanged);
    connect(treeWidget, &QTreeWidget::itemEntered, this, &Menu::treeItemEntered);
    connect(treeWidget, &QTreeWidget::currentItemChanged, this, &Menu::treeCurrentItemChanged);
    connect(treeWidget, &AppTreeWidget::afterDrop, this, &Menu::updateTreeWidgetSlot);
    // Moving entries changes the menu's order or folders.
    connect(treeWidget, &AppTreeWidget::rowsMoved, this, &Menu::setSaveFlag_Slot);
    // Selecting the first entry fills the panel. The flag is then forced to saved, because the
    // setup signals may have cleared it.
    selectItem(treeWidget->topLevelItem(0));
    saveFlag = true;
}

void Menu::connectTree()
{
    // Without this guard a second connect would run treeItemChanged twice for each change.
    if (m_treeConnected)
        return;
    connect(treeWidget, &QTreeWidget::itemChanged, this, &Menu::treeItemChanged);
    m_treeConnected = true;
}

void Menu::disconnectTree()
{
    // Disconnecting when no connection exists is harmless; the flag is cleared either way.
    disconnect(treeWidget, &QTreeWidget::itemChanged, this, &Menu::treeItemChanged);
    m_treeConnected = false;
}

// ---- language --------------------------------------------------------------

void Menu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void Menu::retranslateItem(QTreeWidgetItem* item)
{
    // A link's label is the user's own display name, so it is never replaced. Children of a link
    // are not visited either.
    if (MenuRow::kind(item) == MenuKind::Link)
        return;
    const QString func = MenuRow::funcName(item);
    // Unknown func-names keep their text, but their children are still relabelled below.
    if (CorvadMenuNames::isKnown(func))
        item->setText(LabelColumn, CorvadMenuNames::text(func));
    for (int i = 0; i < item->childCount(); ++i)
        retranslateItem(item->child(i));
}

void Menu::retranslateUi()
{
    // Label changes would otherwise reach treeItemChanged. The connection is restored only if it
    // existed before, so a caller that had paused it keeps it paused.
    const bool wasConnected = m_treeConnected;
    disconnectTree();
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i)
        retranslateItem(treeWidget->topLevelItem(i));
    if (wasConnected)
        connectTree();

    checkBoxSelectAll->setText(tr("Select All"));
    checkBoxSelectAll->adjustSize();
    labelIconProperty->setText(tr("Property:"));
    labelIconPath->setText(tr("Path:"));
    pushButtonBrowse->setText(tr("Browse"));
    groupBoxIcon->setTitle(tr("icon:"));
    labelIconAnimationProperty->setText(tr("Property:"));
    labelMode->setText(tr("Mode:"));
    // Relabelling the entries must not reach the mode slot or the saved flag.
    const QSignalBlocker blockMode(comboBoxMode);
    comboBoxMode->setItemText(0, tr("zoomin"));
    comboBoxMode->setItemText(1, tr("zoomax"));
    groupBoxIconAnimation->setTitle(tr("icon-animation:"));
    labelDisplayNameProperty->setText(tr("Property:"));
    labelName->setText(tr("name:"));
    groupBoxDisplayName->setTitle(tr("display-name:"));
    labelArg->setText(tr("arg:"));
    labelQuickLaunch->setText(tr("quick-launch:"));
    labelType->setText(tr("type:"));
    labelLinkUrl->setText(tr("link-url:"));
    radioButtonNormal->setText(tr("normal"));
    radioButtonZylapp->setText(tr("zylapp"));
    groupBoxOther->setTitle(tr("other:"));
}
