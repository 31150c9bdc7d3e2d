#pragma once
// The Delmor contacts page's editor: the phone's phonebook download (TFTP or
// HTTP), import and export, kept in phonebook_config.xml alone; no ICE list,
// no LDAP or call-log settings.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
struct ContactsDownloadFields;
struct ContactsTransferGroups;

class Delmor_PhonebookWidget : public QWidget
{
    Q_OBJECT
public:
    explicit Delmor_PhonebookWidget(QWidget* parent = nullptr);

    bool isSaved() const { return saveFlag; }
    // True only when the file is really written; only then is the page saved.
    bool writeConfigFile(const QString& path);
    // A file that cannot be read changes nothing; a value the page does not
    // offer keeps the current choice.
    void readConfigFile(const QString& path);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_sth_changed(bool);
    void on_sth_changed(const QString&);

private:
    void retranslateUi();
    ContactsDownloadFields downloadFields();
    ContactsTransferGroups importExportGroups();

    QLabel* downloadModeLabel = nullptr;
    QLabel* downloadServerLabel = nullptr;
    QLabel* downloadRmRedupLabel = nullptr;
    QLabel* downloadClearOldLabel = nullptr;
    QLabel* downloadEncodingLabel = nullptr;
    QLabel* intervalLabel = nullptr;
    QLabel* importRmRedupLabel = nullptr;
    QLabel* importClearOldLabel = nullptr;
    QLabel* importFileTypeLabel = nullptr;
    QLabel* importEncodingLabel = nullptr;
    QLabel* exportFileTypeLabel = nullptr;
    QLabel* exportEncodingLabel = nullptr;
    QRadioButton* tftpRadioButton = nullptr;
    QRadioButton* httpRadioButton = nullptr;
    QLineEdit* serverLineEdit = nullptr;
    QCheckBox* downloadRmRedupCheckBox = nullptr;
    QCheckBox* downloadClearOldCheckBox = nullptr;
    QComboBox* downloadEncodingComboBox = nullptr;
    QComboBox* intervalComboBox = nullptr;
    QCheckBox* importRmRedupCheckBox = nullptr;
    QCheckBox* importClearOldCheckBox = nullptr;
    QComboBox* importFileTypeComboBox = nullptr;
    QComboBox* importEncodingComboBox = nullptr;
    QComboBox* exportFileTypeComboBox = nullptr;
    QComboBox* exportEncodingComboBox = nullptr;
    QGroupBox* importGroupBox = nullptr;
    QGroupBox* exportGroupBox = nullptr;
    QGroupBox* downloadGroupBox = nullptr;
    bool saveFlag = true;
};
