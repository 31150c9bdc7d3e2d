#pragma once
// The Askel launcher menu editor: a checkable tree of the phone's menu
// functions, grouped into submenus, with the user's links and submenus; a
// property panel for the entry shown; the page flag byte that the check
// states of five page functions give. Reads the default menu and menu.xml
// (AskelMenuReader), writes menu.xml (AskelMenuWriter) and keeps the copies
// of the pictures it ships (IconCopyStore).

#include "IconCopyStore.h"

#include <QStringList>
#include <QWidget>

class AskelMenuPanel;
class Askel_AddDialog;
class MenuTreeWidget;
class QAbstractButton;
class QCheckBox;
class QDomElement;
class QLineEdit;
class QMenu;
class QTreeWidgetItem;

class Askel_MenuWidget : public QWidget
{
    Q_OBJECT
public:
    explicit Askel_MenuWidget(QWidget* parent = nullptr);

    bool isSaved() const { return saveFlag; }
    // The default menu alone, or a menu file laid over a fresh default menu.
    // False, with the tree, the saved flag and the tabs as they were, when
    // the file cannot be read or is no menu file.
    bool readFile(const QString& fileName);
    // Writes every checked entry, and tells the user when the menu or a
    // submenu holds more than ten; the editor is saved only when the file is
    // in place.
    bool writeFile(const QString& fileName);
    // Lays the file the tree would write over a fresh default menu, in
    // memory: no file is written, no picture copied; more than ten entries
    // are told as at every writing of the menu.
    bool rereadOwnCopy();
    // After the package's menu.xml was written: removes the picture copies
    // this editor made that no written entry names any more.
    void removeUnusedIcons();
    // The default menu, every entry checked, not saved: what an opened
    // package whose menu cannot be read leaves.
    void resetToDefault();

    // The context menu's entries over entry (nullptr: empty space), as source texts.
    static QStringList contextActionsFor(const QTreeWidgetItem* entry);

    MenuTreeWidget* treeWidget() const { return m_treeWidget; }
    AskelMenuPanel* panel() const { return m_panel; }
    QCheckBox* selectCheckBox() const { return m_selectCheckBox; }

signals:
    void itemSelection(QTreeWidgetItem* item, int column);
    void configFlagChanged(unsigned char configFlag);

private slots:
    // A click, on the entry or on its check box, makes the entry current;
    // the panel then shows it (again, when its check state changed).
    void itemClicked_Slot(QTreeWidgetItem* item, int column);
    // Refills the panel from the current entry, however it became current.
    void showCurrentEntry();
    void treeItemChanged(QTreeWidgetItem* item, int column);
    void openIconFile_Slot();
    void openDynamicIconFile_Slot();
    void lineEditIconChange_Slot(QString text);
    void checkBoxIcon_Slot(bool checked);
    void lineEditDynamicIconChange_Slot(QString text);
    void checkBoxDynamicIcon_Slot(bool checked);
    void lineEditDisplayName_Slot(QString text);
    void lineEditConfigFile_Slot(QString text);
    void checkBoxHide_Slot(bool flag);
    void lineEditLinkUrl_Slot(QString text);
    void checkBoxDisplayName_Slot(bool checked);
    void buttonGroupType_Slot(QAbstractButton* button);
    void customContextMenuRequested_Slot(QPoint pos);
    void addLink_Slot();
    void deleteItem_Slot();
    void addSubmenu_Slot();
    void setSaveFlag_Slot();
    void setItemCheckState(bool state);

protected:
    // Runs the context menu at the pointer.
    virtual void showContextMenu(QMenu* menu);
    void changeEvent(QEvent* event) override;

private:
    void connectPanel();
    void retranslateUi();
    void connectTree();
    void disconnectTree();
    void selectFirst();
    void setSubtreeCheckState(QTreeWidgetItem* item, bool state);
    void restoreItem(QTreeWidgetItem* item);
    void restoreChildren(QTreeWidgetItem* item);
    // A link or submenu just placed in the tree takes the dialog's values,
    // checked, and becomes the entry shown.
    void fillNewEntry(QTreeWidgetItem* entry, const QString& kind, const Askel_AddDialog& dialog);
    // Moves a value between its column and its keeping column as the
    // property's box is switched, and shows it again when switched on.
    void switchProperty(bool on, int column, int keptColumn, QLineEdit* edit);
    void choosePicture(QLineEdit* edit, int column, bool showInTree);
    void fillPanel(QTreeWidgetItem* item);
    // The entry the panel's edits go to: the current one, which the panel
    // was filled from; null while the panel is being filled.
    QTreeWidgetItem* editedEntry() const;
    void setCurrentText(int column, const QString& text);
    void emitPageFlags();
    // The default menu with root laid over it.
    void merge(const QDomElement& root);
    // Tells the user that the menu holds more than ten checked entries, or
    // a submenu more than ten: one box each, however many submenus do.
    void warnMoreThanTen(bool topLevel, bool inSubmenu);
    QString t(const char* source) const;

    QCheckBox* m_selectCheckBox;
    MenuTreeWidget* m_treeWidget;
    AskelMenuPanel* m_panel;
    QTreeWidgetItem* contextItem = nullptr; // not owned
    bool saveFlag = true;
    bool m_filling = false; // the panel shows an entry: its updates are no edits
    QTreeWidgetItem* m_shown = nullptr; // compared only, never followed
    QMetaObject::Connection m_itemChanged;
    IconCopyStore m_icons;
    QStringList m_iconNames; // pictures the last menu.xml named
};
