#pragma once
// The contacts page shared by the products with the full contacts options:
// phonebook download, import and export, LDAP and call-log display and the
// ICE contacts. Owns phonebook_config.xml (its path comes from the page),
// tarvox_config.xml and ice (always in the working tree). In the extended
// format the page is larger: HTTPS and "off" downloads, the download
// account, a mode row under each replace and clear box (shown while it is
// ticked), more encodings, and no call-log interval row (its value still
// travels).

#include "PhonebookConfigFile.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
struct ContactsDownloadFields;
struct ContactsLdapGroup;
struct ContactsTransferGroups;

class PhonebookPage : public QWidget
{
    Q_OBJECT
public:
    PhonebookPage(const char* trContext, QWidget* parent = nullptr,
                  PhonebookFormat format = PhonebookFormat::Standard);

    bool isSaved() const { return saveFlag; }
    // Writes all three files; false (the page stays unsaved) when any of
    // them could not be written. Nothing is written when the first fails.
    bool writeConfig(const QString& path);
    // A phonebook file that cannot be read changes nothing, and then the
    // other two are not read either.
    void readConfig(const QString& path);

    QStringList iceContacts() const;

public slots:
    void on_sth_changed(bool);
    void on_sth_changed(const QString&);
    void slot_ice_add();
    void slot_ice_del();
    // The extended page's mode rows follow their boxes.
    void slotDclearOld(bool on);
    void slotDrmRedup(bool on);
    void slotIclearOld(bool on);
    void slotIrmRedup(bool on);

protected:
    void changeEvent(QEvent* event) override;
    void retranslateUi();

private:
    QString tr_(const char* text) const;
    bool extended() const { return m_format == PhonebookFormat::Extended; }
    void createExtendedControls();
    void layOutStandard();
    void layOutExtended();
    void setExtendedTexts();
    void fillModes();
    static void showModeRow(QLabel* label, QComboBox* box, bool on);
    int downloadMode() const;
    void selectDownloadMode(int mode);
    void readIceFile();
    ContactsDownloadFields downloadFields();
    ContactsTransferGroups importExportGroups();
    ContactsLdapGroup ldapCallLogGroup();
    void fillTypes(QComboBox* box);
    void fillIntervals();
    static void selectText(QComboBox* box, const QString& text);
    static void selectIndex(QComboBox* box, int index);

    const char* m_context;
    PhonebookFormat m_format;

    QLabel* downloadModeLabel = nullptr;
    QLabel* downloadServerLabel = nullptr;
    QLabel* downloadReplaceLabel = nullptr;
    QLabel* downloadClearLabel = nullptr;
    QLabel* downloadEncodingLabel = nullptr;
    QLabel* intervalLabel = nullptr;
    QLabel* importReplaceLabel = nullptr;
    QLabel* importClearLabel = nullptr;
    QLabel* importTypeLabel = nullptr;
    QLabel* importEncodingLabel = nullptr;
    QLabel* exportTypeLabel = nullptr;
    QLabel* exportEncodingLabel = nullptr;
    QRadioButton* tftpRadioButton = nullptr;
    QRadioButton* httpRadioButton = nullptr;
    QLineEdit* downloadServerLineEdit = nullptr;
    QCheckBox* downloadReplaceCheckBox = nullptr;
    QCheckBox* downloadClearCheckBox = nullptr;
    QComboBox* downloadEncodingComboBox = nullptr;
    QComboBox* intervalComboBox = nullptr;
    QCheckBox* importReplaceCheckBox = nullptr;
    QCheckBox* importClearCheckBox = nullptr;
    QComboBox* importTypeComboBox = nullptr;
    QComboBox* importEncodingComboBox = nullptr;
    QComboBox* exportTypeComboBox = nullptr;
    QComboBox* exportEncodingComboBox = nullptr;
    QGroupBox* importGroupBox = nullptr;
    QGroupBox* exportGroupBox = nullptr;
    QGroupBox* downloadGroupBox = nullptr;
    QGroupBox* ldapGroupBox = nullptr;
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
    // The extended page only.
    QRadioButton* httpsRadioButton = nullptr;
    QRadioButton* offRadioButton = nullptr;
    QLabel* downloadUsernameLabel = nullptr;
    QLineEdit* downloadUsernameLineEdit = nullptr;
    QLabel* downloadPasswordLabel = nullptr;
    QLineEdit* downloadPasswordLineEdit = nullptr;
    QLabel* downloadReplaceModeLabel = nullptr;
    QComboBox* downloadReplaceModeComboBox = nullptr;
    QLabel* downloadClearModeLabel = nullptr;
    QComboBox* downloadClearModeComboBox = nullptr;
    QLabel* importReplaceModeLabel = nullptr;
    QComboBox* importReplaceModeComboBox = nullptr;
    QLabel* importClearModeLabel = nullptr;
    QComboBox* importClearModeComboBox = nullptr;
    bool saveFlag = true;
};
