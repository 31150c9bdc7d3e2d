#include "MenuEditor.h"

#include "AppGlobals.h"
#include "Log.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "MenuXmlWriter.h"
#include "ProductMenuData.h"
#include "RefusedPictures.h"
#include "SafeName.h"
#include "SettingsConfigFile.h"

#include <QCheckBox>
#include <QDomDocument>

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
        m_treeWidget->takeCheckChange(); // the read's, not the user's
        return true;
    }
    QDomDocument catalogue;
    if (!MenuXmlReader::load(m_data.catalogueResource, &catalogue))
        return false;
    disconnectRules();
    m_readingFile = true;
    // What an earlier package left unapplied must not reach this one.
    m_contactsConfigEmpty = false;
    m_contextItem = nullptr;
    m_treeWidget->clear();
    MenuXmlReader reader(m_data, root, this);
    reader.readCatalogue(catalogue.documentElement());
    m_reader = &reader;
    reader.readEntries(doc.documentElement());
    m_reader = nullptr;
    reader.restoreFileStates();
    m_contactsConfigEmpty = reader.contactsConfigEmpty();
    // A package whose Settings entry names no file has the usual one, never
    // the flags of the package open before.
    if (m_data.settingsConfigFile->isEmpty())
        *m_data.settingsConfigFile = m_data.settingsDefaultFile;
    showRow(m_treeWidget->topLevelItem(0));
    connectRules();
    m_readingFile = false;
    entriesRead();
    // Told once the package is open: the icons are not shown, and each
    // would stop the next save.
    RefusedPicturesAtOpen::note(MenuXmlWriter(m_data, 0xFF).refusedPictures(root));
    m_saved = true;
    updateSelectAllCheckBox();
    // Without a flags byte the file restores nothing.
    if (m_data.flags)
        readSettingsConfig();
    m_treeWidget->takeCheckChange(); // the read's, not the user's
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
    for (const QString& name : writer.iconCopied())
        m_iconList.insert(name);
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
