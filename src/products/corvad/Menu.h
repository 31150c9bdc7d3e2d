#pragma once
// The Corvad launcher menu editor: a tree of the model's applications,
// folders, applets and links (columns as MenuColumn 0 to 15) and a panel
// that edits the entry it shows. Check rules keep Corvad::flagApplet and
// Corvad::flagScreensaver equal to the ticked applets and picture sources.
// The implementation is split by concern: MenuFile.cpp (catalogue, reading
// and writing), MenuEntryPanel.cpp (the panel), MenuStructure.cpp (context
// menu, links, folders, drops), MenuRules.cpp (check rules and masks).

#include <QWidget>

class AppTreeWidget;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDomElement;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidgetItem;

class Menu : public QWidget
{
    Q_OBJECT
    friend class CorvadMenuReader;

public:
    explicit Menu(QWidget* parent = nullptr);

    bool isSaved() const { return saveFlag; }
    // Writes the tree as menu.xml; saved only when the file is in place.
    bool writeMenuFile(const QString& path);
    // ":/menuAll.xml" builds the catalogue into the tree; any other file is
    // applied over a fresh catalogue. False, with the tree as it was, when
    // the file cannot be read or is no menu file.
    bool readMenuFile(const QString& path);
    // Applies the file the tree would write over a fresh catalogue, in
    // memory: no file is written, no picture copied or removed.
    bool rereadOwnCopy();
    // Clears the tree and builds the catalogue alone.
    void resetToCatalogue();
    // The entry the panel shows and edits; null before the first selection.
    QTreeWidgetItem* shownItem() const { return m_shown; }

    QCheckBox* checkBoxSelectAll;
    AppTreeWidget* treeWidget;
    QTreeWidgetItem* contextItem = nullptr;

    QLabel* labelIconProperty;
    QCheckBox* checkBoxIcon;
    QLabel* labelIconPath;
    QLineEdit* lineEditIcon;
    QPushButton* pushButtonBrowse;
    QGroupBox* groupBoxIcon;
    QLabel* labelIconAnimationProperty;
    QCheckBox* checkBoxIconAnimation;
    QLabel* labelMode;
    QComboBox* comboBoxMode;
    QGroupBox* groupBoxIconAnimation;
    QLabel* labelDisplayNameProperty;
    QCheckBox* checkBoxDisplayName;
    QLabel* labelName;
    QLineEdit* lineEditDisplayName;
    QGroupBox* groupBoxDisplayName;
    QLabel* labelArg;
    QLineEdit* lineEditArg;
    QLabel* labelQuickLaunch;
    QCheckBox* checkBoxQuickLaunch;
    QLabel* labelType;
    QButtonGroup* buttonGroupType;
    QRadioButton* radioButtonNormal;
    QRadioButton* radioButtonZylapp;
    QLabel* labelConfigFile;
    QLineEdit* lineEditConfigFile;
    QLabel* labelLinkUrl;
    QLineEdit* lineEditLinkUrl;
    QGroupBox* groupBoxOther;

signals:
    void itemSelection(QTreeWidgetItem* item, int column);
    void appletStateChanged();

private slots:
    // A click, on the entry or on its check box, makes the entry current;
    // the panel then shows it (again, when its check state changed).
    void itemClicked_Slot(QTreeWidgetItem* item, int column);
    // Refills the panel from the current entry, however it became current.
    // Filling is no edit: it leaves the entries and the saved flag alone.
    void showCurrentEntry();
    void treeItemChanged(QTreeWidgetItem* item, int column);
    void openIconFile_Slot();
    void lineEditIconChange_Slot(const QString& text);
    void checkBoxIcon_Slot(bool checked);
    void comboBoxChange_Slot(const QString& text);
    void checkBoxIconAnimation_Slot(bool checked);
    void lineEditDisplayName_Slot(const QString& text);
    void lineEditArg_Slot(const QString& text);
    void lineEditConfigFile_Slot(const QString& text);
    void lineEditLinkUrl_Slot(const QString& text);
    void checkBoxDisplayName_Slot(bool checked);
    void checkBoxQuickLaunch_Slot(bool checked);
    void buttonGroupType_Slot(QAbstractButton* button);
    void customContextMenuRequested_Slot(const QPoint& pos);
    void addLink_Slot();
    void deleteItem_Slot();
    void addSubmenu_Slot();
    void setSaveFlag_Slot();
    void setItemCheckState(bool state);
    void treeItemSelectionChanged();
    void treeItemCollapsed(QTreeWidgetItem* item);
    void treeCurrentItemChanged();
    void treeItemEntered(QTreeWidgetItem* item, int column);
    void updateTreeWidgetSlot();

public slots:
    void setAppletCheckState(int flagApplet);
    void setScreensaverCheckState(unsigned char flagApplet);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildPanel();
    void connectPanel();
    void connectTree();
    void disconnectTree();

    // The catalogue builder: one entry from a catalogue element, as the last
    // row of parent, a folder's entries below it.
    void createTreeItem(const QDomElement& element, QTreeWidgetItem* parent);
    void buildCatalogue();
    void retranslateItem(QTreeWidgetItem* item);
    void retranslateUi();

    void setItemCheckStateRecursive(QTreeWidgetItem* item, bool state);
    void updateSelectAllState();
    // Both masks from the check states of the whole tree, then one
    // appletStateChanged(): after a read, whose writes bypass the rules.
    void updateMasksFromTree();
    // The first entry, in tree order, of the given func-name that is neither
    // a link nor a folder; null when there is none.
    QTreeWidgetItem* findEntry(const QString& funcName) const;
    void selectItem(QTreeWidgetItem* item);
    void setEntryIcon(QTreeWidgetItem* item, const QString& path);
    // The entry the panel's edits go to: the current one, which the panel
    // was filled from; null while the panel is being filled.
    QTreeWidgetItem* editedItem() const;
    void fillPanel(QTreeWidgetItem* item);
    void forgetShown(QTreeWidgetItem* removed);
    // Moves a row, intact, to the top of the tree.
    void moveToTop(QTreeWidgetItem* item);
    bool takeAppletsOut(QTreeWidgetItem* folder);

    static constexpr Qt::ItemFlags kEntryFlags =
        Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    static constexpr Qt::ItemFlags kFolderFlags =
        Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

    bool saveFlag = true;
    QTreeWidgetItem* m_shown = nullptr;
    bool m_treeConnected = false;
    bool m_reading = false; // a package file is being applied
    bool m_filling = false; // the panel is being filled: its updates are no edits
};
