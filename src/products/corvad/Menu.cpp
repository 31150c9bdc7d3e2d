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

namespace {

const QString kCatalogue = QStringLiteral(":/menuAll.xml");

constexpr Qt::ItemFlags kEntryFlags =
    Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
constexpr Qt::ItemFlags kFolderFlags =
    Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

// Typed text is a value even when empty; only a switched-off property has none.
QString edited(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

Menu::Menu(QWidget* parent) : QWidget(parent)
{
    resize(800, 480);
    setFont(QFont(QStringLiteral("Times"), 11));
    buildPanel();

    treeWidget = new AppTreeWidget(this);
    treeWidget->setWindowTitle(QStringLiteral("QTreeWidget"));
    treeWidget->setFont(QFont(QStringLiteral("Times"), 12, 75));
    treeWidget->setHeaderLabels({QStringLiteral("      ")});
    treeWidget->setDragDropMode(QAbstractItemView::InternalMove);
    treeWidget->setMaximumWidth(280);
    treeWidget->setIconSize(QSize(32, 32));
    treeWidget->setStyleSheet(QStringLiteral("QTreeView::item:hover{background-color:rgb(0,255,0,50)}"
                                             "QTreeView::item:selected{background-color:rgb(255,0,0,100)}"));
    treeWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
    treeWidget->setAlternatingRowColors(false);
    treeWidget->setContextMenuPolicy(Qt::CustomContextMenu);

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

    connectPanel();
    connect(treeWidget, &QTreeWidget::itemClicked, this, &Menu::itemClicked_Slot);
    connect(treeWidget, &QWidget::customContextMenuRequested, this, &Menu::customContextMenuRequested_Slot);

    buildCatalogue();
    updateMasksFromTree();
    updateSelectAllState();

    connectTree();
    connect(treeWidget, &QTreeWidget::itemCollapsed, this, &Menu::treeItemCollapsed);
    connect(this, &Menu::itemSelection, this, &Menu::itemClicked_Slot);
    connect(treeWidget, &QTreeWidget::itemSelectionChanged, this, &Menu::treeItemSelectionChanged);
    connect(treeWidget, &QTreeWidget::itemEntered, this, &Menu::treeItemEntered);
    connect(treeWidget, &QTreeWidget::currentItemChanged, this, &Menu::treeCurrentItemChanged);
    connect(treeWidget, &AppTreeWidget::afterDrop, this, &Menu::updateTreeWidgetSlot);
    // Moving entries changes the menu's order or folders.
    connect(treeWidget, &AppTreeWidget::rowsMoved, this, &Menu::setSaveFlag_Slot);
    selectItem(treeWidget->topLevelItem(0));
    saveFlag = true;
}

void Menu::buildPanel()
{
    labelIconProperty = new QLabel(tr("Property:"));
    checkBoxIcon = new QCheckBox;
    labelIconPath = new QLabel(tr("Path:"));
    lineEditIcon = new QLineEdit;
    pushButtonBrowse = new QPushButton(tr("Browse"));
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
    for (QWidget* w : {static_cast<QWidget*>(labelIconPath), static_cast<QWidget*>(lineEditIcon),
                       static_cast<QWidget*>(pushButtonBrowse)})
        connect(checkBoxIcon, &QCheckBox::toggled, w, &QWidget::setEnabled);
    for (QWidget* w : {static_cast<QWidget*>(labelMode), static_cast<QWidget*>(comboBoxMode)})
        connect(checkBoxIconAnimation, &QCheckBox::toggled, w, &QWidget::setEnabled);
    for (QWidget* w : {static_cast<QWidget*>(labelName), static_cast<QWidget*>(lineEditDisplayName)})
        connect(checkBoxDisplayName, &QCheckBox::toggled, w, &QWidget::setEnabled);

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
    connect(comboBoxMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { comboBoxChange_Slot(comboBoxMode->itemText(index)); });
    connect(buttonGroupType, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &Menu::buttonGroupType_Slot);

    for (QCheckBox* box : {checkBoxIcon, checkBoxIconAnimation, checkBoxDisplayName, checkBoxQuickLaunch})
        connect(box, &QCheckBox::clicked, this, &Menu::setSaveFlag_Slot);
    for (QLineEdit* edit : {lineEditIcon, lineEditDisplayName, lineEditArg, lineEditConfigFile, lineEditLinkUrl})
        connect(edit, &QLineEdit::textChanged, this, &Menu::setSaveFlag_Slot);
    connect(comboBoxMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Menu::setSaveFlag_Slot);
    connect(buttonGroupType, &QButtonGroup::idClicked, this, &Menu::setSaveFlag_Slot);
    connect(checkBoxSelectAll, &QCheckBox::clicked, this, &Menu::setSaveFlag_Slot);
    connect(checkBoxSelectAll, &QCheckBox::clicked, this, &Menu::setItemCheckState);
}

void Menu::connectTree()
{
    if (m_treeConnected)
        return;
    connect(treeWidget, &QTreeWidget::itemChanged, this, &Menu::treeItemChanged);
    m_treeConnected = true;
}

void Menu::disconnectTree()
{
    disconnect(treeWidget, &QTreeWidget::itemChanged, this, &Menu::treeItemChanged);
    m_treeConnected = false;
}

// ---- files -----------------------------------------------------------------

bool Menu::writeMenuFile(const QString& path)
{
    if (!CorvadMenuWriter::write(treeWidget, path))
        return false;
    saveFlag = true;
    return true;
}

bool Menu::readMenuFile(const QString& path)
{
    if (path == kCatalogue) {
        buildCatalogue();
        return true;
    }
    CorvadMenuReader reader(*this);
    return reader.read(path);
}

void Menu::buildCatalogue()
{
    QDomDocument doc;
    if (!loadXmlDocument(kCatalogue, &doc))
        return;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("menu")) {
        reportNotA(QStringLiteral("menu"));
        return;
    }
    for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement())
            createTreeItem(n.toElement(), treeWidget->invisibleRootItem());
    }
}

void Menu::resetToCatalogue()
{
    const bool wasConnected = m_treeConnected;
    disconnectTree();
    m_shown = nullptr;
    contextItem = nullptr;
    treeWidget->clear();
    buildCatalogue();
    selectItem(treeWidget->topLevelItem(0));
    if (wasConnected)
        connectTree();
    updateMasksFromTree();
    updateSelectAllState();
    // The tree no longer shows what the working tree's menu.xml holds.
    saveFlag = false;
}

// ---- catalogue -------------------------------------------------------------

void Menu::createTreeItem(const QDomElement& element, QTreeWidgetItem* parent)
{
    auto* item = new QTreeWidgetItem;
    parent->addChild(item);
    item->setCheckState(LabelColumn, Qt::Checked);
    const QString tag = element.tagName();
    MenuRow::setText(item, KindColumn, tag);
    if (tag == MenuKind::Submenu) {
        for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
            if (n.isElement())
                createTreeItem(n.toElement(), item);
        }
    } else {
        item->setFlags(kEntryFlags);
    }

    if (tag == MenuKind::Link) {
        const QString name = element.attribute(QStringLiteral("display-name"));
        item->setText(LabelColumn, name);
        MenuRow::setText(item, DisplayNameColumn, name);
        MenuRow::setText(item, LinkUrlColumn, element.firstChildElement().text());
        MenuRow::setText(item, FuncNameColumn, name);
        item->setIcon(LabelColumn, LazyIconEngine::icon(QStringLiteral(":/menuicon/") + name + QStringLiteral(".png")));
        MenuRow::setText(item, IconColumn, element.attribute(QStringLiteral("icon")));
        treeItemChanged(item, 0);
        return;
    }

    const QString func = element.attribute(QStringLiteral("func-name"));
    item->setText(LabelColumn, CorvadMenuNames::text(func));
    const bool topLevel = !item->parent();
    if (topLevel && (func == QLatin1String("callhistory") || func == QLatin1String("phonebook") ||
                     func == QLatin1String("settings"))) {
        treeWidget->takeTopLevelItem(treeWidget->indexOfTopLevelItem(item));
        treeWidget->insertTopLevelItem(0, item);
    }
    if (func == QLatin1String("phonebook")) {
        MenuRow::setText(item, ConfigFileColumn,
                         Corvad::phonebookConfigFile.isEmpty() ? QStringLiteral("phonebook_config.xml")
                                                               : Corvad::phonebookConfigFile);
    } else if (func == QLatin1String("settings")) {
        MenuRow::setText(item, ConfigFileColumn,
                         Corvad::settingsConfigFile.isEmpty() ? QStringLiteral("settings_config.xml")
                                                              : Corvad::settingsConfigFile);
    } else if (func == QLatin1String("tarvel_app")) {
        const QString arg = QStringLiteral("arg");
        MenuRow::setText(item, ArgColumn,
                         element.hasAttribute(arg) ? edited(element.attribute(arg)) : QString());
    }
    MenuRow::setText(item, FuncNameColumn, func);
    const QString icon = func == QLatin1String("tarvel_app") ? QStringLiteral("settings") : func;
    item->setIcon(LabelColumn, LazyIconEngine::icon(QStringLiteral(":/menuicon/") + icon + QStringLiteral(".png")));
    treeItemChanged(item, 0);
}

// ---- check rules -----------------------------------------------------------

void Menu::treeItemChanged(QTreeWidgetItem* item, int)
{
    saveFlag = false;
    const QString func = MenuRow::funcName(item);
    const bool checked = item->checkState(LabelColumn) == Qt::Checked;
    const bool entry = MenuRow::kind(item) != MenuKind::Link && !MenuRow::isFolder(item);
    if (entry) {
        if (const int bit = CorvadMenuNames::appletBit(func))
            Corvad::flagApplet = checked ? (Corvad::flagApplet | bit) : (Corvad::flagApplet & ~bit);
        if (const unsigned char bit = CorvadMenuNames::screensaverBit(func))
            Corvad::flagScreensaver = static_cast<unsigned char>(checked ? (Corvad::flagScreensaver | bit)
                                                                         : (Corvad::flagScreensaver & ~bit));
    }
    if (checked) {
        QTreeWidgetItem* parent = item->parent();
        if (parent && parent->checkState(LabelColumn) == Qt::Unchecked)
            parent->setCheckState(LabelColumn, Qt::Checked);
    } else {
        for (int i = 0; i < item->childCount(); ++i)
            item->child(i)->setCheckState(LabelColumn, Qt::Unchecked);
    }
    if (entry) {
        const QString applet = CorvadMenuNames::appletOfApplication(func);
        const QString application = CorvadMenuNames::applicationOfApplet(func);
        if (!applet.isNull() && !checked) {
            if (QTreeWidgetItem* partner = findEntry(applet))
                partner->setCheckState(LabelColumn, Qt::Unchecked);
        } else if (!application.isNull() && checked) {
            if (QTreeWidgetItem* partner = findEntry(application))
                partner->setCheckState(LabelColumn, Qt::Checked);
        }
    }
    emit appletStateChanged();
}

void Menu::setAppletCheckState(int flagApplet)
{
    const QString name = CorvadMenuNames::appletFuncName(flagApplet);
    if (QTreeWidgetItem* item = name.isNull() ? nullptr : findEntry(name))
        item->setCheckState(LabelColumn, Qt::Checked);
}

void Menu::setScreensaverCheckState(unsigned char flagApplet)
{
    const QString name = CorvadMenuNames::screensaverFuncName(flagApplet);
    if (QTreeWidgetItem* item = name.isNull() ? nullptr : findEntry(name))
        item->setCheckState(LabelColumn, Qt::Checked);
}

void Menu::setItemCheckState(bool state)
{
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i)
        setItemCheckStateRecursive(treeWidget->topLevelItem(i), state);
}

void Menu::setItemCheckStateRecursive(QTreeWidgetItem* item, bool state)
{
    if (MenuRow::isFolder(item)) {
        for (int i = 0; i < item->childCount(); ++i)
            setItemCheckStateRecursive(item->child(i), state);
    }
    item->setCheckState(LabelColumn, state ? Qt::Checked : Qt::Unchecked);
}

void Menu::updateSelectAllState()
{
    bool all = true;
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i)
        all = all && treeWidget->topLevelItem(i)->checkState(LabelColumn) != Qt::Unchecked;
    checkBoxSelectAll->setChecked(all);
}

void Menu::updateMasksFromTree()
{
    int applets = 0;
    unsigned char sources = 0;
    for (QTreeWidgetItem* item : MenuRow::preorder(treeWidget->invisibleRootItem())) {
        if (MenuRow::kind(item) == MenuKind::Link || MenuRow::isFolder(item) ||
            item->checkState(LabelColumn) != Qt::Checked)
            continue;
        applets |= CorvadMenuNames::appletBit(MenuRow::funcName(item));
        sources |= CorvadMenuNames::screensaverBit(MenuRow::funcName(item));
    }
    Corvad::flagApplet = applets;
    Corvad::flagScreensaver = sources;
    emit appletStateChanged();
}

QTreeWidgetItem* Menu::findEntry(const QString& funcName) const
{
    if (funcName.isEmpty())
        return nullptr;
    for (QTreeWidgetItem* item : MenuRow::preorder(treeWidget->invisibleRootItem())) {
        if (MenuRow::kind(item) != MenuKind::Link && !MenuRow::isFolder(item) &&
            MenuRow::funcName(item).compare(funcName, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

// ---- selection and the panel -----------------------------------------------

void Menu::selectItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    treeWidget->setCurrentItem(item, 0);
    emit itemSelection(treeWidget->currentItem(), 0);
}

void Menu::setEntryIcon(QTreeWidgetItem* item, const QString& path)
{
    item->setIcon(LabelColumn, path.startsWith(QLatin1String(":/")) ? QIcon(path) : readOutsideIcon(path));
}

QTreeWidgetItem* Menu::editedItem() const
{
    return m_shown;
}

void Menu::forgetShown(QTreeWidgetItem* removed)
{
    if (m_shown && (m_shown == removed || MenuRow::isInside(m_shown, removed)))
        m_shown = nullptr;
    if (contextItem && (contextItem == removed || MenuRow::isInside(contextItem, removed)))
        contextItem = nullptr;
}

void Menu::itemClicked_Slot(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    m_shown = item;
    const bool checked = item->checkState(LabelColumn) != Qt::Unchecked;
    for (QGroupBox* group : {groupBoxOther, groupBoxIcon, groupBoxIconAnimation, groupBoxDisplayName})
        group->setEnabled(checked);
    if (!checked)
        return;

    const QString icon = MenuRow::text(item, IconColumn);
    checkBoxIcon->setChecked(!icon.isNull());
    lineEditIcon->setText(icon);
    const QString name = MenuRow::text(item, DisplayNameColumn);
    checkBoxDisplayName->setChecked(!name.isNull());
    lineEditDisplayName->setText(name);
    const QString mode = MenuRow::text(item, IconAnimationColumn);
    if (mode.isNull()) {
        checkBoxIconAnimation->setChecked(false);
        comboBoxMode->setCurrentIndex(-1);
    } else {
        checkBoxIconAnimation->setChecked(true);
        if (mode == QLatin1String("zoomin"))
            comboBoxMode->setCurrentIndex(0);
        else if (mode == QLatin1String("zoomax"))
            comboBoxMode->setCurrentIndex(1);
    }
    lineEditConfigFile->clear();
    lineEditLinkUrl->clear();
    lineEditArg->clear();
    checkBoxDisplayName->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(labelType), static_cast<QWidget*>(radioButtonNormal),
                       static_cast<QWidget*>(radioButtonZylapp), static_cast<QWidget*>(labelQuickLaunch),
                       static_cast<QWidget*>(checkBoxQuickLaunch), static_cast<QWidget*>(labelLinkUrl),
                       static_cast<QWidget*>(lineEditLinkUrl), static_cast<QWidget*>(labelConfigFile),
                       static_cast<QWidget*>(lineEditConfigFile), static_cast<QWidget*>(labelArg),
                       static_cast<QWidget*>(lineEditArg)})
        w->setEnabled(false);

    const QString kind = MenuRow::kind(item);
    const QString func = MenuRow::funcName(item);
    if (kind == MenuKind::Item) {
        labelQuickLaunch->setEnabled(true);
        checkBoxQuickLaunch->setEnabled(true);
        labelArg->setEnabled(true);
        lineEditArg->setEnabled(func == QLatin1String("tarvel_app"));
        if (func == QLatin1String("phonebook") || func == QLatin1String("settings")) {
            labelConfigFile->setEnabled(true);
            lineEditConfigFile->setEnabled(true);
            lineEditConfigFile->setText(MenuRow::text(item, ConfigFileColumn));
        }
        checkBoxQuickLaunch->setChecked(MenuRow::text(item, QuickLaunchColumn) == QLatin1String("1"));
        if (MenuRow::isSet(item, ArgColumn))
            lineEditArg->setText(MenuRow::text(item, ArgColumn));
    } else if (kind == MenuKind::Applet) {
        labelArg->setEnabled(true);
        lineEditArg->setEnabled(true);
        // These four are found by their shown text when their application goes.
        static const QStringList kNamed = {QStringLiteral("phonebook_applet"), QStringLiteral("internetradio_applet"),
                                           QStringLiteral("news_videos_applet"), QStringLiteral("BLF_applet")};
        if (kNamed.contains(func))
            checkBoxDisplayName->setEnabled(false);
        if (MenuRow::isSet(item, ArgColumn))
            lineEditArg->setText(MenuRow::text(item, ArgColumn));
    } else if (kind == MenuKind::Link) {
        for (QWidget* w : {static_cast<QWidget*>(labelType), static_cast<QWidget*>(radioButtonNormal),
                           static_cast<QWidget*>(radioButtonZylapp), static_cast<QWidget*>(labelQuickLaunch),
                           static_cast<QWidget*>(checkBoxQuickLaunch), static_cast<QWidget*>(labelLinkUrl),
                           static_cast<QWidget*>(lineEditLinkUrl)})
            w->setEnabled(true);
        checkBoxQuickLaunch->setChecked(MenuRow::text(item, QuickLaunchColumn) == QLatin1String("1"));
        const QString type = MenuRow::text(item, TypeColumn);
        if (type == QLatin1String("normal"))
            radioButtonNormal->setChecked(true);
        else if (type == QLatin1String("zylapp"))
            radioButtonZylapp->setChecked(true);
        lineEditLinkUrl->setText(MenuRow::text(item, LinkUrlColumn));
    }
}

void Menu::treeCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem*)
{
    // Keys and type-ahead move the current entry without a click: the panel
    // follows, so that it always edits the entry it shows.
    if (current && current != m_shown && !m_reading)
        itemClicked_Slot(current, 0);
}

void Menu::openIconFile_Slot()
{
    QTreeWidgetItem* item = editedItem();
    const QString path = UserPrompt::instance()->openFileName(
        this, tr("Select an icon, recommended dimension: 64*64, recommended size: less than 500K."),
        tr("/home"), tr("Image File(*.png *.jpg *.bmp)"));
    if (path.isEmpty() || !item)
        return;
    lineEditIcon->setText(path);
    setEntryIcon(item, path);
    MenuRow::setText(item, IconColumn, path);
}

void Menu::lineEditIconChange_Slot(const QString& text)
{
    if (QTreeWidgetItem* item = editedItem())
        MenuRow::setText(item, IconColumn, edited(text));
}

// A property switched off keeps its value aside; switched on it comes back.
namespace {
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
    if (checked)
        lineEditIcon->setText(MenuRow::text(item, IconColumn));
}

void Menu::comboBoxChange_Slot(const QString& text)
{
    QTreeWidgetItem* item = editedItem();
    if (!item)
        return;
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
    saveFlag = false;
}

void Menu::treeItemSelectionChanged() {}

void Menu::treeItemCollapsed(QTreeWidgetItem*) {}

void Menu::treeItemEntered(QTreeWidgetItem*, int) {}

// ---- language --------------------------------------------------------------

void Menu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void Menu::retranslateItem(QTreeWidgetItem* item)
{
    if (MenuRow::kind(item) == MenuKind::Link)
        return;
    const QString func = MenuRow::funcName(item);
    if (CorvadMenuNames::isKnown(func))
        item->setText(LabelColumn, CorvadMenuNames::text(func));
    for (int i = 0; i < item->childCount(); ++i)
        retranslateItem(item->child(i));
}

void Menu::retranslateUi()
{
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

// ---- editing the tree ------------------------------------------------------

void Menu::customContextMenuRequested_Slot(const QPoint& pos)
{
    contextItem = treeWidget->itemAt(pos);
    QMenu menu(this);
    auto* addSubmenu = new QAction(tr("addSubmenu"), &menu);
    auto* addLink = new QAction(tr("addLink   "), &menu);
    connect(addSubmenu, &QAction::triggered, this, &Menu::addSubmenu_Slot);
    connect(addLink, &QAction::triggered, this, &Menu::addLink_Slot);
    menu.addAction(addSubmenu);
    menu.addAction(addLink);
    if (contextItem && (MenuRow::kind(contextItem) == MenuKind::Link || MenuRow::isFolder(contextItem))) {
        auto* remove = new QAction(tr("delete"), &menu);
        connect(remove, &QAction::triggered, this, &Menu::deleteItem_Slot);
        menu.addAction(remove);
    }
    menu.exec(QCursor::pos());
}

void Menu::addLink_Slot()
{
    QString name, icon;
    {
        AddLinkDialog dialog(this);
        if (!dialog.askFolder(QString(), dialog.windowTitle(), &name, &icon))
            return;
    }
    auto* item = new QTreeWidgetItem;
    QTreeWidgetItem* folder = nullptr;
    if (contextItem)
        folder = MenuRow::isFolder(contextItem) ? contextItem : contextItem->parent();
    if (folder)
        folder->addChild(item);
    else
        treeWidget->insertTopLevelItem(0, item);
    item->setFlags(kEntryFlags);
    item->setCheckState(LabelColumn, Qt::Checked);
    MenuRow::setText(item, KindColumn, MenuKind::Link);
    item->setText(LabelColumn, name);
    MenuRow::setText(item, IconColumn, icon);
    MenuRow::setText(item, DisplayNameColumn, name);
    setEntryIcon(item, icon);
    selectItem(item);
}

void Menu::addSubmenu_Slot()
{
    QString name, icon;
    {
        AddLinkDialog dialog(this);
        if (!dialog.askFolder(QStringLiteral("./config/file.png"), tr("AddSubmenu"), &name, &icon))
            return;
    }
    auto* item = new QTreeWidgetItem;
    treeWidget->insertTopLevelItem(0, item);
    item->setCheckState(LabelColumn, Qt::Checked);
    MenuRow::setText(item, KindColumn, MenuKind::Submenu);
    item->setText(LabelColumn, name);
    MenuRow::setText(item, FuncNameColumn, name);
    MenuRow::setText(item, IconColumn, icon);
    MenuRow::setText(item, DisplayNameColumn, name);
    setEntryIcon(item, icon);
    item->setFlags(kFolderFlags);
    selectItem(item);
}

void Menu::deleteItem_Slot()
{
    QTreeWidgetItem* item = contextItem;
    if (!item || !(MenuRow::kind(item) == MenuKind::Link || MenuRow::isFolder(item)))
        return;
    // A folder's entries stay, with everything they carry; the last one ends
    // topmost. The icon copy in the working tree stays too: the next save
    // removes the copies no entry names any more.
    while (item->childCount() > 0)
        moveToTop(item->child(0));
    forgetShown(item);
    delete item;
    saveFlag = false;
    selectItem(treeWidget->topLevelItem(0));
}

void Menu::moveToTop(QTreeWidgetItem* item)
{
    const bool expanded = item->isExpanded();
    MenuRow::detach(item);
    treeWidget->insertTopLevelItem(0, item);
    item->setExpanded(expanded);
}

bool Menu::takeAppletsOut(QTreeWidgetItem* folder)
{
    bool warned = false;
    for (int i = 0; i < folder->childCount(); ++i) {
        QTreeWidgetItem* child = folder->child(i);
        if (MenuRow::isFolder(child))
            continue;
        if (MenuRow::funcName(child).contains(QLatin1String("_applet"))) {
            // Moved out as it is: its tick, and so its bit and its places on
            // the home screens, stay.
            moveToTop(child);
            --i;
            selectItem(treeWidget->topLevelItem(0));
            warned = true;
        }
    }
    folder->setFlags(kFolderFlags);
    if (warned)
        UserPrompt::instance()->warning(nullptr, tr("Operation Error"),
                                        tr("Can not move applet in to Folder,Place on top."));
    for (int i = 0; i < folder->childCount(); ++i) {
        if (MenuRow::isFolder(folder->child(i)))
            takeAppletsOut(folder->child(i));
    }
    return warned;
}

void Menu::updateTreeWidgetSlot()
{
    // Taken first: applets moved out go to the top of this very list.
    QList<QTreeWidgetItem*> folders;
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        if (MenuRow::isFolder(treeWidget->topLevelItem(i)))
            folders << treeWidget->topLevelItem(i);
    }
    for (QTreeWidgetItem* folder : qAsConst(folders))
        takeAppletsOut(folder);
}
