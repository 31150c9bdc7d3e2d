#pragma once
// The Gorvid contacts page's editor: the phone's own phonebook download,
// import and export, kept in phonebook_config.xml. An "LDAP and CallLog"
// group with the ICE contacts list is built and owned by the page but never
// shown, and no file of the product carries it.

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct ContactsDownloadFields;
struct ContactsLdapGroup;
struct ContactsTransferGroups;

class Gorvid_PhonebookWidget : public QWidget
{
    Q_OBJECT
public:
    explicit Gorvid_PhonebookWidget(QWidget* parent = nullptr);

    bool isSaved() const { return savedFlag; }
    // True only when the file is really written; only then is the page saved.
    bool writeConfigFile(const QString& path);
    // A file that cannot be read changes nothing.
    void readConfigFile(const QString& path);
    // tarvox_config.xml and ice in the working tree, for the hidden group;
    // nothing in the product calls them.
    bool writeTarvoxConfig();
    void readTarvoxConfig();
    bool writeIceList();
    void readIceList();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_sth_changed(bool);
    void on_sth_changed(const QString&);
    void slot_ice_changed(const QString&);
    void slot_ice_add();
    void slot_ice_del();

private:
    void retranslateUi();
    void buildGroups();
    void buildHiddenGroup();
    static void chooseText(QComboBox* box, const QString& text);
    ContactsDownloadFields downloadFields();
    ContactsTransferGroups importExportGroups();
    ContactsLdapGroup ldapCallLogGroup();

    QLabel* downloadModeLabel = nullptr;
    QLabel* downloadServerLabel = nullptr;
    QLabel* downloadRmRedupLabel = nullptr;
    QLabel* downloadClearOldLabel = nullptr;
    QLabel* downloadEncodingLabel = nullptr;
    QLabel* updateIntervalLabel = nullptr;
    QLabel* importRmRedupLabel = nullptr;
    QLabel* importClearOldLabel = nullptr;
    QLabel* importFileTypeLabel = nullptr;
    QLabel* importEncodingLabel = nullptr;
    QLabel* exportFileTypeLabel = nullptr;
    QLabel* exportEncodingLabel = nullptr;
    QComboBox* downloadModeComboBox = nullptr;
    QLineEdit* downloadServerLineEdit = nullptr;
    QCheckBox* downloadRmRedupCheckBox = nullptr;
    QCheckBox* downloadClearOldCheckBox = nullptr;
    QComboBox* downloadEncodingComboBox = nullptr;
    QComboBox* updateIntervalComboBox = nullptr;
    QCheckBox* importRmRedupCheckBox = nullptr;
    QCheckBox* importClearOldCheckBox = nullptr;
    QComboBox* importFileTypeComboBox = nullptr;
    QComboBox* importEncodingComboBox = nullptr;
    QComboBox* exportFileTypeComboBox = nullptr;
    QComboBox* exportEncodingComboBox = nullptr;
    QGroupBox* importGroupBox = nullptr;
    QGroupBox* exportGroupBox = nullptr;
    QGroupBox* downloadGroupBox = nullptr;

    QGroupBox* ldapCallLogGroupBox = nullptr;
    QLabel* ldapLabel = nullptr;
    QLabel* callLogLabel = nullptr;
    QLabel* bsIntervalLabel = nullptr;
    QLabel* iceLabel = nullptr;
    QCheckBox* ldapCheckBox = nullptr;
    QCheckBox* callLogCheckBox = nullptr;
    QLineEdit* bsIntervalLineEdit = nullptr;
    QListWidget* iceListWidget = nullptr;
    QLineEdit* iceLineEdit = nullptr;
    QPushButton* iceAddButton = nullptr;
    QPushButton* iceDeleteButton = nullptr;
    bool iceChanged = false;
    bool savedFlag = true;
};
