#pragma once
// The launcher menu editor shared by the Android products: the menu tree with
// its check box per entry, folders, drag and drop and context menu, the
// property panel, the linked-entry rules, and the reading and writing of
// menu.xml and settings_config.xml through the shared reader and writers.
// Everything a product differs in comes from its ProductMenuData; its editor
// class (Fenzic_Menu, ...) derives from this one and supplies the dialogs.
// Texts are translated in the product's context. The implementation is split
// by concern: MenuEditorFile.cpp (reading and writing), MenuEditorPanel.cpp
// (the property panel), MenuEditorStructure.cpp (context menu, folders,
// drops), MenuEditorRules.cpp (check rules), MenuEditorApps.cpp (further
// applications and their files).

#include "ApkProbe.h"
#include "MenuNames.h"
#include "MenuPanel.h"
#include "MenuXmlReader.h"

#include <QSet>
#include <QSize>
#include <QStringList>
#include <QWidget>

class ApkImportTask;
class MenuTreeWidget;
class QAbstractButton;
class QCheckBox;
class QMenu;
class QDomElement;
class QTreeWidgetItem;
class QVBoxLayout;
class QXmlStreamWriter;
struct ProductMenuData;

class MenuEditor : public QWidget, private MenuXmlReader::Hooks
{
    Q_OBJECT
public:
    // tree: the product's tree class; the editor adopts it.
    MenuEditor(const ProductMenuData& menuData, MenuTreeWidget* tree, QWidget* parent = nullptr);
    ~MenuEditor() override;

    // The catalogue alone (its resource name), or a menu.xml laid over a
    // fresh catalogue and then the settings_config.xml its Settings entry
    // names (the usual name when it names none). False, with the tree as it
    // was, when the file cannot be read.
    bool readFile(const QString& fileName);
    // settings_config.xml first, under the name the Settings entry gives
    // (which then names the file written), then menu.xml. True, and the
    // editor saved, only when both were written; the housekeeping of unused
    // files runs only then.
    bool writeFile(const QString& fileName);
    bool isSaved() const { return m_saved; }
    // A change of the package's page choice is an edit of this page: its
    // settings_config.xml (and the contacts entry) follow the flags byte.
    void pageChoiceChanged() { setSaveFlag_Slot(); }

    QString displayNameOf(const QString& funcName) const;
    void retranslateItem(QTreeWidgetItem* item);
    void updateSelectAllCheckBox();
    // After a save: removes the pictures of the icon folder that no entry
    // names.
    void removeUnusedIcons();
    // Discards the APK files of deleted applications (they wait in apkTmp).
    void removeApkTmp();
    bool isImportingApk() const;

    // The context-menu entries for row (nullptr: empty space), as source texts.
    QStringList contextActionsFor(const QTreeWidgetItem* row) const;

    MenuTreeWidget* treeWidget() const { return m_treeWidget; }
    QCheckBox* selectAllCheckBox() const { return m_selectAllCheckBox; }
    MenuPanel& panel() { return m_panel; }

signals:
    void itemSelection(QTreeWidgetItem* item, int column);
    void addFinished(QString name, QString packageName, QString className, QSize size);
    void menuCheckStateChanged(QString funcName, bool checked);
    void signal_parse_config();
    void signalDelThirdApp(QString displayName, QString packageName, QString className);

public slots:
    // An icon of that name was placed on a home screen.
    void setAppletCheckState(QString funcName, bool checked);
    void setScreensaverCheckState(unsigned char flagApplet);

protected slots:
    // A click, on the entry or on its check box, makes the entry current;
    // the panel then shows it (again, when its check state changed).
    void itemClicked_Slot(QTreeWidgetItem* item, int column);
    // Refills the panel from the current entry, however it became current.
    // Filling is no edit: it leaves the entries and the saved mark alone.
    void showCurrentEntry();
    void treeItemChanged(QTreeWidgetItem* item, int column);
    // With click-driven rules: runs them when the click changed item's box.
    void checkBoxClicked(QTreeWidgetItem* item, int column);
    void openIconFile_Slot();
    void lineEditIconChange_Slot(QString text);
    void checkBoxIcon_Slot(bool checked);
    void comboBoxChange_Slot(QString text);
    void checkBoxIconAnimation_Slot(bool checked);
    void lineEditDisplayName_Slot(QString text);
    void lineEditArg_Slot(QString text);
    void comboBoxBootUp_slot(QString text);
    void lineEditConfigFile_Slot(QString text);
    void checkBoxDisplayName_Slot(bool checked);
    void buttonGroupType_Slot(QAbstractButton* button);
    void customContextMenuRequested_Slot(QPoint pos);
    void deleteItem_Slot();
    void addSubmenu_Slot();
    virtual void addThirdParty_Slot() = 0;
    void setSaveFlag_Slot();
    void setItemCheckState(bool state);
    void updateTreeWidgetSlot();

protected:
    // Asks for a new folder's name and icon; false when cancelled.
    virtual bool askNewFolder(QString* name, QString* iconPath) = 0;
    // Runs the context menu at the pointer.
    virtual void showContextMenu(QMenu* menu);
    // The APK files of further applications (ThirdAppStore): parked when an
    // entry is deleted, unless another entry uses the same file; brought back
    // when menu.xml names them again; the listed ones no entry uses moved out
    // at a successful save. apkName gets ".apk" appended when it lacks it.
    virtual void deleteThirdApk(QString& apkName);
    virtual void restoreThirdApk(QString& apkName);
    virtual void moveUnusedApks();

    // Starts inspecting the APK at apkPath on a pool thread behind the
    // loading overlay; apkInspected() receives the result in the GUI thread.
    // False, after a message, while another import runs.
    bool startApkProbe(const QString& apkPath);
    // The product adds the entry (or says why not) and then calls
    // finishApkImport(); until then the main window refuses to save, open or
    // leave the page.
    virtual void apkInspected(const ApkProbe& result);
    void finishApkImport();
    // Tells the user an import is running; true when one is.
    bool refuseWhileImporting();
    // A checked further application as the first row, made current and shown
    // in the panel; its icon file joins the icons added in this editor.
    QTreeWidgetItem* insertThirdAppRow(const QString& displayName, const QString& iconPath,
                                       const QString& entryName, const QString& packageName,
                                       const QString& className);

    // What a product adds to the shared behaviour, all empty by default.
    // An entry became shown or hidden through the check rules, was added by
    // an import (shown) or is about to be deleted (hidden).
    virtual void entryShownChanged(QTreeWidgetItem* row, bool shown);
    // A menu.xml was read into the tree, the file's own states restored.
    virtual void entriesRead();
    // True while a menu.xml is being read into the tree, up to entriesRead:
    // what the read changes one entry at a time is settled once there.
    bool readingFile() const { return m_readingFile; }
    // A child of menu.xml's root that is no entry.
    virtual void readOtherElement(const QDomElement& element);
    // What the product's menu.xml carries after the entries.
    virtual void writeClosingElements(QXmlStreamWriter& xml);
    // Files the product writes beside menu.xml, after it; false when one
    // could not be written, which leaves the page unsaved.
    virtual bool writeCompanionFiles();
    // Puts a group of the product's own beside the tree, below the panel.
    void addSideWidget(QWidget* widget);

    void changeEvent(QEvent* event) override;
    void retranslateUi();
    QString t(const char* source) const;

    const ProductMenuData& m_data;
    // Sets, not lists: a package holds tens of thousands of imports, and each
    // save looks every one of them up.
    QSet<QString> m_apkInUseList;  // APK files the last write named
    QSet<QString> m_iconInUseList; // icon files the last write named
    QSet<QString> m_apkList;       // APK files this editor brought into the package
    QSet<QString> m_iconList;      // icon files entries added in this editor use, or a save shipped

private:
    void rowApplied(QTreeWidgetItem* row) override;
    void thirdAppRead(QTreeWidgetItem* row) override;
    void otherElementRead(const QDomElement& element) override;
    // Sets a state the rules give; with click-driven rules the entry's own
    // rules run at once, otherwise the change notification runs them.
    void setCheckedByRule(QTreeWidgetItem* row, bool checked);
    // The name under which the layout knows row.
    QString layoutNameOf(const QTreeWidgetItem* row) const;

    // The settings_config.xml name the next write uses (a plain file name).
    QString settingsFileName();
    bool writeSettingsConfig(const QString& fileName);
    bool readSettingsConfig();
    void applyLinkedChecks(QTreeWidgetItem* item, bool checked);
    // Sets a hidden entry's boot value to "0" (and the panel's boot choice
    // with it, when it is the current entry).
    void stopBootOfHidden(QTreeWidgetItem* item);
    void findItemToCheck(const QString& funcName, bool state);
    void warnHideMainApp();
    void setSubtreeCheckState(QTreeWidgetItem* item, bool state);
    void showAppletInFolderWarning();
    void showRow(QTreeWidgetItem* row);
    void connectRules();
    void disconnectRules();
    QTreeWidgetItem* currentRow() const;
    // The entry the panel's edits go to: the current one, which the panel
    // was filled from; null while the panel is being filled.
    QTreeWidgetItem* editedRow() const;
    void fillPanel(QTreeWidgetItem* item);
    bool isApkUsedByOtherRow(const QString& fileName, const QTreeWidgetItem* except) const;
    // The catalogue's application of that func-name, else its widget.
    QTreeWidgetItem* builtInRow(const QString& funcName) const;

    MenuNames m_names;
    bool m_contactsConfigEmpty = false;
    QCheckBox* m_selectAllCheckBox = nullptr;
    MenuTreeWidget* m_treeWidget = nullptr;
    QTreeWidgetItem* m_contextItem = nullptr;
    MenuPanel m_panel;
    QVBoxLayout* m_side = nullptr;
    QStringList m_bootList;
    bool m_bootAppSet = false;
    bool m_filling = false;
    QTreeWidgetItem* m_shown = nullptr; // compared only, never followed
    bool m_saved = true;
    bool m_readingFile = false;
    const MenuXmlReader* m_reader = nullptr; // while it reads a file into the tree
    QMetaObject::Connection m_rulesConnection;
    ApkImportTask* m_apkImport = nullptr;
};
