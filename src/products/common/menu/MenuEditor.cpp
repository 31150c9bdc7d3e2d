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
const QString kZoomIn = QStringLiteral("zoomin");
const QString kZoomMax = QStringLiteral("zoomax");
} // namespace

MenuEditor::MenuEditor(const ProductMenuData& menuData, MenuTreeWidget* tree, QWidget* parent)
    : QWidget(parent), m_data(menuData), m_names(menuData), m_treeWidget(tree), m_panel(menuData.trContext)
{
    resize(m_data.editorSize);
    if (m_data.fixedEditorSize)
        setFixedSize(m_data.editorSize);
    setFont(QFont(QStringLiteral("Times"), 11));

    // The boot choices are in the box before its signals are connected.
    for (const char* text : kBootTexts)
        m_bootList << t(text);
    m_panel.comboBoxBootUp->addItems(m_bootList);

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
    if (m_data.showsPropertyPanel) {
        m_side->addWidget(m_panel.groupBoxOther);
    } else {
        m_panel.groupBoxOther->setParent(this);
        m_panel.groupBoxOther->hide();
    }
    layout->addLayout(m_side);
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
    connect(p.checkBoxIcon, &QCheckBox::toggled, p.iconPathLabel, &QWidget::setEnabled);
    connect(p.checkBoxIcon, &QCheckBox::toggled, p.lineEditIcon, &QWidget::setEnabled);
    connect(p.checkBoxIcon, &QCheckBox::toggled, p.pushButtonBrowse, &QWidget::setEnabled);
    connect(p.checkBoxIcon, &QCheckBox::clicked, this, &MenuEditor::checkBoxIcon_Slot);
    connect(p.checkBoxIcon, &QCheckBox::clicked, this, &MenuEditor::setSaveFlag_Slot);
    connect(p.lineEditIcon, &QLineEdit::textChanged, this, &MenuEditor::setSaveFlag_Slot);
    connect(p.comboBoxIconAnimation, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { comboBoxChange_Slot(m_panel.comboBoxIconAnimation->itemText(index)); });
    connect(p.checkBoxIconAnimation, &QCheckBox::toggled, p.animationModeLabel, &QWidget::setEnabled);
    connect(p.checkBoxIconAnimation, &QCheckBox::toggled, p.comboBoxIconAnimation, &QWidget::setEnabled);
    connect(p.checkBoxIconAnimation, &QCheckBox::clicked, this, &MenuEditor::checkBoxIconAnimation_Slot);
    connect(p.checkBoxIconAnimation, &QCheckBox::clicked, this, &MenuEditor::setSaveFlag_Slot);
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
    connect(p.buttonGroupType, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &MenuEditor::buttonGroupType_Slot);
    connect(p.buttonGroupType, &QButtonGroup::idClicked, this, &MenuEditor::setSaveFlag_Slot);
    connect(m_treeWidget, &QTreeWidget::itemClicked, this, &MenuEditor::itemClicked_Slot);
    connect(m_treeWidget, &QWidget::customContextMenuRequested, this,
            &MenuEditor::customContextMenuRequested_Slot);
    connect(m_treeWidget, &MenuTreeWidget::afterDrop, this, &MenuEditor::updateTreeWidgetSlot);
    connect(m_treeWidget, &MenuTreeWidget::rowsMoved, this, &MenuEditor::setSaveFlag_Slot);
    connect(m_selectAllCheckBox, &QCheckBox::clicked, this, &MenuEditor::setSaveFlag_Slot);
    connect(m_selectAllCheckBox, &QCheckBox::clicked, this, &MenuEditor::setItemCheckState);

    m_saved = true;
    readFile(m_data.catalogueResource);
    connectRules();
    connect(this, &MenuEditor::itemSelection, this, &MenuEditor::itemClicked_Slot);
    showRow(m_treeWidget->topLevelItem(0));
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
    if (m_data.rulesOnItemChanged)
        m_rulesConnection =
            connect(m_treeWidget, &QTreeWidget::itemChanged, this, &MenuEditor::treeItemChanged);
    else
        m_rulesConnection =
            connect(m_treeWidget, &QTreeWidget::itemClicked, this, &MenuEditor::treeItemChanged);
}

void MenuEditor::setCheckedByRule(QTreeWidgetItem* row, bool checked)
{
    MenuRow::setChecked(row, checked);
    if (!m_data.rulesOnItemChanged)
        treeItemChanged(row, 0);
}

QString MenuEditor::layoutNameOf(const QTreeWidgetItem* row) const
{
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
    if (!row)
        return;
    m_treeWidget->setCurrentItem(row, 0);
    emit itemSelection(row, 0);
}

// --- reading and writing ---------------------------------------------------

bool MenuEditor::readFile(const QString& fileName)
{
    QDomDocument doc;
    if (!MenuXmlReader::load(fileName, &doc))
        return false;
    QTreeWidgetItem* root = m_treeWidget->invisibleRootItem();
    if (fileName == m_data.catalogueResource) {
        // The catalogue names no settings file: there is nothing more to read.
        MenuXmlReader(m_data, root, this).readCatalogue(doc.documentElement());
        updateSelectAllCheckBox();
        return true;
    }
    QDomDocument catalogue;
    if (!MenuXmlReader::load(m_data.catalogueResource, &catalogue))
        return false;
    disconnectRules();
    // What an earlier package left unapplied must not reach this one.
    m_contactsConfigEmpty = false;
    m_contextItem = nullptr;
    m_treeWidget->clear();
    MenuXmlReader reader(m_data, root, this);
    reader.readCatalogue(catalogue.documentElement());
    reader.readEntries(doc.documentElement());
    reader.restoreFileStates();
    m_contactsConfigEmpty = reader.contactsConfigEmpty();
    // A package whose Settings entry names no file has the usual one, never
    // the flags of the package open before.
    if (m_data.settingsConfigFile->isEmpty())
        *m_data.settingsConfigFile = m_data.settingsDefaultFile;
    showRow(m_treeWidget->topLevelItem(0));
    connectRules();
    entriesRead();
    m_saved = true;
    updateSelectAllCheckBox();
    // Without a flags byte the file restores nothing.
    if (m_data.flags)
        readSettingsConfig();
    return true;
}

QString MenuEditor::settingsFileName()
{
    // The Settings entry names the file the phone reads: write that one, and
    // let the entry name what was written when its name is not a plain one.
    QTreeWidgetItem* row =
        MenuRow::findByKey(m_treeWidget->invisibleRootItem(), MenuKind::Item, m_data.settingsFuncName);
    const QString named = row ? MenuRow::text(row, ConfigFileColumn) : *m_data.settingsConfigFile;
    const QString name =
        named.isEmpty() ? m_data.settingsDefaultFile : safeFileName(named, m_data.settingsDefaultFile);
    if (row && MenuRow::text(row, ConfigFileColumn) != name)
        MenuRow::setText(row, ConfigFileColumn, name);
    return name;
}

bool MenuEditor::writeFile(const QString& fileName)
{
    const QString settingsName = tmpDir + QLatin1Char('/') + settingsFileName();
    const bool settingsOk = writeSettingsConfig(settingsName);

    MenuXmlWriter writer(m_data, m_data.flags ? *m_data.flags : 0xFF);
    writer.setIconFolder(tmpDir + QStringLiteral("/icon"));
    writer.setClosingElements([this](QXmlStreamWriter& xml) { writeClosingElements(xml); });
    const bool menuOk = writer.writeFile(fileName, m_treeWidget->invisibleRootItem());
    m_apkInUseList = writer.apkInUse();
    m_iconInUseList = writer.iconInUse();
    // A picture this save shipped goes again once no entry uses it.
    for (const QString& name : writer.iconCopied()) {
        if (!m_iconList.contains(name))
            m_iconList.append(name);
    }
    if (!menuOk)
        return false;
    const bool companionsOk = writeCompanionFiles();
    if (!settingsOk || !companionsOk)
        return false;
    moveUnusedApks();
    removeUnusedIcons();
    m_saved = true;
    return true;
}

bool MenuEditor::writeSettingsConfig(const QString& fileName)
{
    std::optional<bool> disHome;
    if (m_data.writesDisHomeButton)
        disHome = m_panel.checkBoxDisableHomeButton->isChecked();
    return SettingsConfigFile::write(fileName, m_data.settingsSections, m_data.flags ? *m_data.flags : 0xFF,
                                     disHome);
}

bool MenuEditor::readSettingsConfig()
{
    QString& stored = *m_data.settingsConfigFile;
    qCDebug(lcProducts) << "settings file name is" << stored;
    QString fileName;
    if (!stored.isEmpty()) {
        fileName = tmpDir + QLatin1Char('/') + safeFileName(stored, m_data.settingsDefaultFile);
        stored.clear();
    }
    qCDebug(lcProducts) << "fileName is" << fileName;
    if (fileName.isEmpty())
        return false; // no package named a settings file: nothing to read
    const unsigned char start =
        m_contactsConfigEmpty ? static_cast<unsigned char>(0xFF & ~m_data.contactsMask) : 0xFF;
    SettingsConfigRead result;
    if (!SettingsConfigFile::read(fileName, m_data.settingsSections, start, &result))
        return false;
    m_contactsConfigEmpty = false;
    *m_data.flags = result.flags;
    if (result.disHomeButton && m_data.writesDisHomeButton)
        m_panel.checkBoxDisableHomeButton->setChecked(*result.disHomeButton);
    emit signal_parse_config();
    m_saved = true;
    return true;
}

void MenuEditor::rowApplied(QTreeWidgetItem* row)
{
    treeItemChanged(row, 0);
}

void MenuEditor::otherElementRead(const QDomElement& element)
{
    readOtherElement(element);
}

void MenuEditor::thirdAppRead(QTreeWidgetItem* row)
{
    // Known by its APK's name, an application was announced at its import.
    if (!m_data.importsKnownByApkName)
        emit addFinished(MenuRow::text(row, DisplayNameColumn), MenuRow::text(row, PackageNameColumn),
                         MenuRow::text(row, ClassNameColumn), QSize(1, 1));
    if (MenuRow::isSet(row, ApkNameColumn)) {
        QString apk = MenuRow::text(row, ApkNameColumn);
        restoreThirdApk(apk);
    }
}

// --- further applications ------------------------------------------------------

bool MenuEditor::isApkUsedByOtherRow(const QString& fileName, const QTreeWidgetItem* except) const
{
    for (const QTreeWidgetItem* row : MenuRow::preorder(m_treeWidget->invisibleRootItem())) {
        if (row != except && MenuRow::kind(row) == MenuKind::ThirdApp && MenuRow::isSet(row, ApkNameColumn) &&
            ThirdAppStore::fileNameOf(MenuRow::text(row, ApkNameColumn)) == fileName)
            return true;
    }
    return false;
}

void MenuEditor::deleteThirdApk(QString& apkName)
{
    apkName = ThirdAppStore::fileNameOf(apkName);
    const QTreeWidgetItem* row = m_contextItem;
    // Two entries made from one file share it: the other one still needs it.
    const bool stillUsed = isApkUsedByOtherRow(apkName, row);
    if (!stillUsed)
        ThirdAppStore::park(apkName);
    if (m_apkList.contains(apkName)) {
        if (!stillUsed)
            m_apkList.removeAll(apkName);
        if (row)
            emit signalDelThirdApp(MenuRow::text(row, DisplayNameColumn),
                                   MenuRow::text(row, PackageNameColumn),
                                   MenuRow::text(row, ClassNameColumn));
    }
    m_saved = false;
}

void MenuEditor::restoreThirdApk(QString& apkName)
{
    apkName = ThirdAppStore::fileNameOf(apkName);
    if (!isSafeFileName(apkName))
        return;
    ThirdAppStore::restore(apkName);
    if (!m_apkList.contains(apkName))
        m_apkList.append(apkName);
}

void MenuEditor::moveUnusedApks()
{
    const QStringList listed = m_apkList;
    for (const QString& name : listed) {
        if (m_apkInUseList.contains(name))
            continue;
        ThirdAppStore::park(name);
        m_apkList.removeAll(name);
    }
}

void MenuEditor::removeApkTmp()
{
    ThirdAppStore::removeParked();
}

bool MenuEditor::isImportingApk() const
{
    return m_apkImport->isRunning();
}

bool MenuEditor::refuseWhileImporting()
{
    if (!isImportingApk())
        return false;
    UserPrompt::instance()->warning(nullptr, t("Add Third Party Application"),
                                    t("An application is being added. Please wait until it has been added."));
    return true;
}

bool MenuEditor::startApkProbe(const QString& apkPath)
{
    if (refuseWhileImporting())
        return false;
    return m_apkImport->start(apkPath, t("the import of an application"), m_data.apkRules);
}

void MenuEditor::apkInspected(const ApkProbe&)
{
    finishApkImport();
}

void MenuEditor::finishApkImport()
{
    m_apkImport->finish();
}

QTreeWidgetItem* MenuEditor::insertThirdAppRow(const QString& displayName, const QString& iconPath,
                                               const QString& entryName, const QString& packageName,
                                               const QString& className)
{
    // Filled before it joins the tree: the rules see it whole or not at all.
    auto* row = new QTreeWidgetItem;
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    MenuRow::setChecked(row, true);
    MenuRow::setText(row, KindColumn, MenuKind::ThirdApp);
    row->setText(LabelColumn, displayName);
    MenuRow::setText(row, FuncNameColumn, entryName);
    MenuRow::setText(row, IconColumn, iconPath);
    MenuRow::setText(row, DisplayNameColumn, displayName);
    row->setIcon(LabelColumn, readOutsideIcon(iconPath));
    MenuRow::setText(row, ApkNameColumn, entryName);
    MenuRow::setText(row, PackageNameColumn, packageName);
    MenuRow::setText(row, ClassNameColumn, className);
    m_treeWidget->insertTopLevelItem(0, row);
    entryShownChanged(row, true);
    showRow(row);
    const QString icon = QFileInfo(iconPath).fileName();
    if (!m_iconList.contains(icon))
        m_iconList.append(icon);
    m_saved = false;
    return row;
}

void MenuEditor::removeUnusedIcons()
{
    const QStringList added = m_iconList;
    for (const QString& name : added) {
        if (m_iconInUseList.contains(name))
            continue;
        if (isSafeFileName(name))
            QFile::remove(tmpDir + QStringLiteral("/icon/") + name);
        m_iconList.removeAll(name);
    }
}

void MenuEditor::updateSelectAllCheckBox()
{
    bool all = true;
    for (int i = 0; i < m_treeWidget->topLevelItemCount() && all; ++i) {
        QTreeWidgetItem* row = m_treeWidget->topLevelItem(i);
        all = !(MenuRow::hasCheckState(row) && row->checkState(LabelColumn) == Qt::Unchecked);
    }
    m_selectAllCheckBox->setChecked(all);
}

// --- check rules -------------------------------------------------------------

void MenuEditor::treeItemChanged(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    m_saved = false;
    const QString func = MenuRow::funcName(item);
    const bool checked = MenuRow::isChecked(item);
    // A hidden entry does not start with the phone. The box's handler writes
    // into the current entry, which need not be the one being hidden.
    if (m_data.usesBoot && !checked && MenuRow::text(item, BootColumn) != QLatin1String("0")) {
        m_bootAppSet = false;
        if (item == currentRow()) {
            const QSignalBlocker blocker(m_panel.comboBoxBootUp);
            m_panel.comboBoxBootUp->setCurrentIndex(0);
        }
        // Part of this change, not one of its own.
        const QSignalBlocker quiet(m_treeWidget);
        MenuRow::setText(item, BootColumn, QStringLiteral("0"));
    }
    const QString widget = MenuRow::text(item, AppletNameColumn);
    if (m_data.reportsAppletName && !widget.isEmpty())
        emit menuCheckStateChanged(widget, checked);
    emit menuCheckStateChanged(layoutNameOf(item), checked);
    if (checked) {
        QTreeWidgetItem* folder = item->parent();
        if (folder && !MenuRow::isChecked(folder))
            applyLinkedChecks(folder, true);
    } else {
        // A folder's entries go with it, at any depth, each as if hidden on
        // its own: the layout takes their icons off the home screens.
        for (int i = 0; i < item->childCount(); ++i) {
            QTreeWidgetItem* entry = item->child(i);
            if (!MenuRow::isChecked(entry))
                continue;
            setCheckedByRule(entry, false);
        }
    }
    applyLinkedChecks(item, checked);
}

void MenuEditor::applyLinkedChecks(QTreeWidgetItem* item, bool checked)
{
    if (const CheckRule* rule = m_data.checkRules.ruleFor(MenuRow::funcName(item), checked)) {
        for (const QString& target : rule->targets)
            findItemToCheck(target, checked);
        if (rule->warn && !checked)
            warnHideMainApp();
    }
    entryShownChanged(item, checked);
    MenuRow::setChecked(item, checked);
}

void MenuEditor::findItemToCheck(const QString& funcName, bool state)
{
    QTreeWidgetItem* root = m_treeWidget->invisibleRootItem();
    QTreeWidgetItem* row = MenuRow::findByKey(root, MenuKind::Item, funcName);
    if (!row)
        row = MenuRow::findByKey(root, MenuKind::Applet, funcName);
    if (!row)
        return;
    MenuRow::setChecked(row, state);
    // Change-driven rules report the entry as its own change.
    if (!m_data.rulesOnItemChanged)
        emit menuCheckStateChanged(MenuRow::funcName(row), state);
}

void MenuEditor::warnHideMainApp()
{
    UserPrompt::instance()->warning(nullptr, t("Hide main app"),
                                    t("Hide main app may cause system instability"));
}

void MenuEditor::setItemCheckState(bool state)
{
    QList<QTreeWidgetItem*> top;
    for (int i = 0; i < m_treeWidget->topLevelItemCount(); ++i)
        top << m_treeWidget->topLevelItem(i);
    for (QTreeWidgetItem* row : top)
        setSubtreeCheckState(row, state);
}

void MenuEditor::setSubtreeCheckState(QTreeWidgetItem* item, bool state)
{
    if (MenuRow::isFolder(item)) {
        for (int i = 0; i < item->childCount(); ++i)
            setSubtreeCheckState(item->child(i), state);
    }
    setCheckedByRule(item, state);
}

void MenuEditor::setAppletCheckState(QString funcName, bool checked)
{
    // The layout names a built-in entry by its func-name, a link by its name
    // and a further application by its display name.
    QTreeWidgetItem* root = m_treeWidget->invisibleRootItem();
    QTreeWidgetItem* row = MenuRow::findByKey(root, MenuKind::Item, funcName);
    if (!row)
        row = MenuRow::findByKey(root, MenuKind::Applet, funcName);
    if (!row)
        row = MenuRow::findByKey(root, MenuKind::Link, funcName);
    if (!row)
        row = MenuRow::findByKey(root, MenuKind::MarketApp, funcName);
    if (!row)
        row = MenuRow::findByKey(root, MenuKind::ThirdApp, funcName,
                                 m_data.importsKnownByApkName ? FuncNameColumn : DisplayNameColumn);
    // A widget an application carries stands for the application.
    if (!row)
        row = MenuRow::findByKey(root, MenuKind::Item, funcName, AppletNameColumn);
    if (row)
        MenuRow::setChecked(row, checked);
}

void MenuEditor::setScreensaverCheckState(unsigned char flagApplet)
{
    for (const MenuScreensaverChoice& choice : m_data.screensaverChoices) {
        if (choice.value != flagApplet)
            continue;
        const QString func = QLatin1String(choice.funcName);
        QTreeWidgetItem* root = m_treeWidget->invisibleRootItem();
        QTreeWidgetItem* row = MenuRow::findByKey(root, MenuKind::Item, func);
        if (!row)
            row = MenuRow::findByKey(root, MenuKind::Applet, func);
        if (row)
            MenuRow::setChecked(row, true);
        return;
    }
}

// --- property panel ----------------------------------------------------------

void MenuEditor::itemClicked_Slot(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    MenuPanel& p = m_panel;
    if (!MenuRow::isChecked(item)) {
        // Only the panel changes; the check rules reset the entry's value.
        const QSignalBlocker blocker(p.comboBoxBootUp);
        p.comboBoxBootUp->setCurrentIndex(0);
    }
    const bool enabled = !(MenuRow::hasCheckState(item) && item->checkState(LabelColumn) == Qt::Unchecked);
    p.groupBoxOther->setEnabled(enabled);
    p.groupBoxIcon->setEnabled(enabled);
    p.groupBoxIconAnimation->setEnabled(enabled);
    p.groupBoxDisplayName->setEnabled(enabled);
    if (!enabled)
        return;

    p.checkBoxIcon->setChecked(MenuRow::isSet(item, IconColumn));
    p.lineEditIcon->setText(MenuRow::text(item, IconColumn));
    p.checkBoxDisplayName->setChecked(MenuRow::isSet(item, DisplayNameColumn));
    p.lineEditDisplayName->setText(MenuRow::text(item, DisplayNameColumn));
    if (!MenuRow::isSet(item, IconAnimationColumn)) {
        p.checkBoxIconAnimation->setChecked(false);
        p.comboBoxIconAnimation->setCurrentIndex(-1);
    } else {
        p.checkBoxIconAnimation->setChecked(true);
        const QString mode = MenuRow::text(item, IconAnimationColumn);
        if (mode == kZoomIn)
            p.comboBoxIconAnimation->setCurrentIndex(0);
        else if (mode == kZoomMax)
            p.comboBoxIconAnimation->setCurrentIndex(1);
    }
    p.lineEditConfigFile->clear();
    p.lineEditArg->clear();
    m_bootSlotBlocked = true;
    p.comboBoxBootUp->setCurrentIndex(0);
    m_bootSlotBlocked = false;

    p.checkBoxDisplayName->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(p.typeLabel), static_cast<QWidget*>(p.radioButtonNormal),
                       static_cast<QWidget*>(p.radioButtonZylapp), static_cast<QWidget*>(p.configFileLabel),
                       static_cast<QWidget*>(p.lineEditConfigFile), static_cast<QWidget*>(p.argLabel),
                       static_cast<QWidget*>(p.lineEditArg), static_cast<QWidget*>(p.bootLabel),
                       static_cast<QWidget*>(p.comboBoxBootUp)})
        w->setEnabled(false);

    const QString kind = MenuRow::kind(item);
    const QString func = MenuRow::funcName(item);
    if (kind == MenuKind::Item || kind == MenuKind::ThirdApp) {
        p.argLabel->setEnabled(true);
        p.lineEditArg->setEnabled(true);
        if (func == m_data.contactsFuncName || func == m_data.settingsFuncName) {
            p.configFileLabel->setEnabled(true);
            p.lineEditConfigFile->setEnabled(true);
            p.lineEditConfigFile->setText(MenuRow::text(item, ConfigFileColumn));
        }
        if (MenuRow::isSet(item, ArgColumn))
            p.lineEditArg->setText(MenuRow::text(item, ArgColumn));
        if (kind != MenuKind::ThirdApp)
            return;
        // At most one further application starts with the phone.
        if (!m_bootAppSet) {
            p.bootLabel->setEnabled(true);
            p.comboBoxBootUp->setEnabled(true);
        }
        const QString boot = MenuRow::text(item, BootColumn);
        // An application without a boot value shows "Not boot" and keeps none.
        if (boot.isNull() || boot == QLatin1String("0"))
            return;
        p.bootLabel->setEnabled(true);
        p.comboBoxBootUp->setEnabled(true);
        p.comboBoxBootUp->setCurrentIndex(boot == QLatin1String("1") ? 1 : 2);
    } else if (kind == MenuKind::Applet) {
        p.argLabel->setEnabled(true);
        p.lineEditArg->setEnabled(true);
        if (m_data.appletsWithoutDisplayName.contains(func))
            p.checkBoxDisplayName->setEnabled(false);
        if (MenuRow::isSet(item, ArgColumn))
            p.lineEditArg->setText(MenuRow::text(item, ArgColumn));
    } else if (kind == MenuKind::Link || kind == MenuKind::MarketApp) {
        p.typeLabel->setEnabled(true);
        p.radioButtonNormal->setEnabled(true);
        p.radioButtonZylapp->setEnabled(true);
        const QString type = MenuRow::text(item, TypeColumn);
        if (type == QLatin1String("normal"))
            p.radioButtonNormal->setChecked(true);
        else if (type == QLatin1String("zylapp"))
            p.radioButtonZylapp->setChecked(true);
    }
}

void MenuEditor::buttonGroupType_Slot(QAbstractButton* button)
{
    if (QTreeWidgetItem* row = currentRow())
        MenuRow::setText(row, TypeColumn,
                         button == m_panel.radioButtonNormal ? QStringLiteral("normal")
                                                             : QStringLiteral("zylapp"));
}

void MenuEditor::lineEditArg_Slot(QString text)
{
    if (QTreeWidgetItem* row = currentRow())
        MenuRow::setText(row, ArgColumn, text.isNull() ? QStringLiteral("") : text);
}

void MenuEditor::comboBoxBootUp_slot(QString text)
{
    QTreeWidgetItem* row = currentRow();
    if (m_bootSlotBlocked || !row)
        return;
    const int index = m_bootList.indexOf(text);
    if (index < 0 || text.isEmpty())
        return;
    MenuRow::setText(row, BootColumn, QString::number(index));
    m_bootAppSet = index != 0;
}

void MenuEditor::lineEditIconChange_Slot(QString text)
{
    if (QTreeWidgetItem* row = currentRow())
        MenuRow::setText(row, IconColumn, text.isNull() ? QStringLiteral("") : text);
}

void MenuEditor::openIconFile_Slot()
{
    QTreeWidgetItem* row = currentRow();
    if (!row)
        return;
    const QString file = UserPrompt::instance()->openFileName(this, t("select icon dialog"), t("/home"),
                                                              t("Image File(*.png *.jpg *.bmp)"));
    if (file.isEmpty())
        return;
    m_panel.lineEditIcon->setText(file);
    row->setIcon(LabelColumn, readOutsideIcon(file));
    MenuRow::setText(row, IconColumn, file);
}

void MenuEditor::checkBoxIcon_Slot(bool checked)
{
    QTreeWidgetItem* row = currentRow();
    if (!row)
        return;
    if (!checked) {
        MenuRow::setText(row, SavedIconColumn, MenuRow::text(row, IconColumn));
        MenuRow::setText(row, IconColumn, QString());
    } else {
        MenuRow::setText(row, IconColumn, MenuRow::text(row, SavedIconColumn));
        m_panel.lineEditIcon->setText(MenuRow::text(row, IconColumn));
    }
}

void MenuEditor::comboBoxChange_Slot(QString text)
{
    QTreeWidgetItem* row = currentRow();
    if (!row || text.isEmpty())
        return;
    if (text == t("zoomin"))
        MenuRow::setText(row, IconAnimationColumn, kZoomIn);
    else if (text == t("zoomax"))
        MenuRow::setText(row, IconAnimationColumn, kZoomMax);
}

void MenuEditor::checkBoxIconAnimation_Slot(bool checked)
{
    QTreeWidgetItem* row = currentRow();
    if (!row)
        return;
    if (!checked) {
        MenuRow::setText(row, SavedIconAnimationColumn, MenuRow::text(row, IconAnimationColumn));
        MenuRow::setText(row, IconAnimationColumn, QString());
    } else {
        MenuRow::setText(row, IconAnimationColumn, MenuRow::text(row, SavedIconAnimationColumn));
        const QString mode = MenuRow::text(row, IconAnimationColumn);
        if (mode == kZoomIn)
            m_panel.comboBoxIconAnimation->setCurrentIndex(0);
        else if (mode == kZoomMax)
            m_panel.comboBoxIconAnimation->setCurrentIndex(1);
    }
}

void MenuEditor::lineEditDisplayName_Slot(QString text)
{
    QTreeWidgetItem* row = currentRow();
    if (!row)
        return;
    const QString value = text.isNull() ? QStringLiteral("") : text;
    MenuRow::setText(row, DisplayNameColumn, value);
    if (MenuRow::kind(row) == MenuKind::Link) {
        MenuRow::setText(row, FuncNameColumn, value);
        row->setText(LabelColumn, value);
    }
}

void MenuEditor::checkBoxDisplayName_Slot(bool checked)
{
    QTreeWidgetItem* row = currentRow();
    if (!row)
        return;
    if (!checked) {
        MenuRow::setText(row, SavedDisplayNameColumn, MenuRow::text(row, DisplayNameColumn));
        MenuRow::setText(row, DisplayNameColumn, QString());
    } else {
        MenuRow::setText(row, DisplayNameColumn, MenuRow::text(row, SavedDisplayNameColumn));
        m_panel.lineEditDisplayName->setText(MenuRow::text(row, DisplayNameColumn));
    }
}

void MenuEditor::lineEditConfigFile_Slot(QString text)
{
    if (QTreeWidgetItem* row = currentRow())
        MenuRow::setText(row, ConfigFileColumn, text.isNull() ? QStringLiteral("") : text);
}

void MenuEditor::setSaveFlag_Slot()
{
    m_saved = false;
}

// --- context menu, folders, drops ------------------------------------------------

QStringList MenuEditor::contextActionsFor(const QTreeWidgetItem* row) const
{
    QStringList actions;
    if (m_data.offersAddFolder)
        actions << m_data.addFolderAction;
    actions << QStringLiteral("add3rdApp");
    const QString kind = row ? MenuRow::kind(row) : QString();
    if (kind == MenuKind::Link || kind == MenuKind::Submenu || kind == MenuKind::ThirdApp)
        actions << QStringLiteral("delete");
    return actions;
}

void MenuEditor::customContextMenuRequested_Slot(QPoint pos)
{
    // The overlay covers the tree, but the keyboard still reaches it.
    if (refuseWhileImporting())
        return;
    m_contextItem = m_treeWidget->itemAt(pos);
    QMenu menu(this);
    for (const QString& name : contextActionsFor(m_contextItem)) {
        QAction* action = menu.addAction(t(name.toLatin1().constData()));
        if (name == m_data.addFolderAction)
            connect(action, &QAction::triggered, this, &MenuEditor::addSubmenu_Slot);
        else if (name == QLatin1String("add3rdApp"))
            connect(action, &QAction::triggered, this, &MenuEditor::addThirdParty_Slot);
        else
            connect(action, &QAction::triggered, this, &MenuEditor::deleteItem_Slot);
    }
    showContextMenu(&menu);
}

void MenuEditor::showContextMenu(QMenu* menu)
{
    menu->exec(QCursor::pos());
}

void MenuEditor::deleteItem_Slot()
{
    QTreeWidgetItem* row = m_contextItem;
    if (!row)
        return;
    const QString kind = MenuRow::kind(row);
    if (kind == MenuKind::ThirdApp && !MenuRow::text(row, ApkNameColumn).isEmpty()) {
        QString apk = MenuRow::text(row, ApkNameColumn);
        deleteThirdApk(apk);
    }
    m_contextItem = nullptr;
    entryShownChanged(row, false);
    if (kind == MenuKind::Submenu) {
        // The folder's entries return to the top level whole, every column
        // and their own entries kept, in their order where the folder (or
        // the top-level folder holding it) stood.
        QTreeWidgetItem* top = row;
        while (top->parent())
            top = top->parent();
        int at = m_treeWidget->indexOfTopLevelItem(top);
        while (row->childCount() > 0)
            m_treeWidget->insertTopLevelItem(at++, row->takeChild(0));
    }
    delete row;
    m_saved = false;
    showRow(m_treeWidget->topLevelItem(0));
}

void MenuEditor::addSubmenu_Slot()
{
    QString name;
    QString icon;
    if (!askNewFolder(&name, &icon))
        return;
    auto* row = new QTreeWidgetItem;
    m_treeWidget->insertTopLevelItem(0, row);
    MenuRow::setChecked(row, true);
    MenuRow::setText(row, KindColumn, MenuKind::Submenu);
    row->setText(LabelColumn, name);
    MenuRow::setText(row, FuncNameColumn, name);
    MenuRow::setText(row, DisplayNameColumn, name);
    MenuRow::setText(row, IconColumn, icon);
    row->setIcon(LabelColumn, readOutsideIcon(icon));
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    showRow(row);
    const QString file = QFileInfo(icon).fileName();
    if (!m_iconList.contains(file))
        m_iconList.append(file);
}

void MenuEditor::updateTreeWidgetSlot()
{
    // Applets cannot stand in a folder: each goes back to the top whole.
    const QList<QTreeWidgetItem*> rows = MenuRow::preorder(m_treeWidget->invisibleRootItem());
    for (QTreeWidgetItem* folder : rows) {
        if (!MenuRow::isFolder(folder))
            continue;
        bool moved = false;
        for (int i = 0; i < folder->childCount();) {
            QTreeWidgetItem* child = folder->child(i);
            const bool applet = m_data.appletRowsByFuncName
                                    ? MenuRow::funcName(child).contains(QLatin1String("_applet"))
                                    : MenuRow::kind(child).contains(QLatin1String("applet"));
            if (!applet) {
                ++i;
                continue;
            }
            folder->takeChild(i);
            m_treeWidget->insertTopLevelItem(0, child);
            showRow(child);
            moved = true;
        }
        if (moved)
            showAppletInFolderWarning();
    }
}

void MenuEditor::showAppletInFolderWarning()
{
    UserPrompt::instance()->warning(nullptr, t("Operation Error"),
                                    t("Can not move applet in to Folder,Place on top."));
}

// --- language ------------------------------------------------------------------

void MenuEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void MenuEditor::retranslateUi()
{
    // New labels are no edit of the entries.
    disconnectRules();
    for (int i = 0; i < m_treeWidget->topLevelItemCount(); ++i)
        retranslateItem(m_treeWidget->topLevelItem(i));
    connectRules();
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
    m_selectAllCheckBox->adjustSize();
    m_panel.retranslate();
}
