#pragma once
// The Askel maintenance page: the phone's language and language download
// (language_config.xml in the working tree) and the lock and hide options of
// factory reset and firmware configuration (the page's maintenance.xml).

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
struct AskelLanguageValues;
struct AskelMaintenanceValues;

class Askel_MaintenanceWidget : public QWidget
{
    Q_OBJECT
public:
    explicit Askel_MaintenanceWidget(QWidget* parent = nullptr);
    ~Askel_MaintenanceWidget() override;

    bool isSaved() const { return saved; }
    // language_config.xml, then maintenance.xml at fileName; true, and the
    // page saved, only when both are in place.
    bool writeMaintenanceFile(const QString& fileName);
    // language_config.xml, then maintenance.xml; true when maintenance.xml was read.
    bool readMaintenanceFile(const QString& fileName);
    void retranslateUi();

    AskelLanguageValues languageValues() const;
    void setLanguageValues(const AskelLanguageValues& values);
    AskelMaintenanceValues maintenanceValues() const;
    void setMaintenanceValues(const AskelMaintenanceValues& values);

    QLabel* languageLabel;
    QComboBox* languageComboBox;
    QLabel* downloadModeLabel;
    QRadioButton* offRadioButton;
    QRadioButton* tftpRadioButton;
    QRadioButton* httpRadioButton;
    QLabel* serverLabel;
    QLineEdit* serverLineEdit;
    QLabel* factoryResetLabel;
    QCheckBox* factoryResetLockCheckBox;
    QCheckBox* factoryResetHideCheckBox;
    QLabel* firmwareConfigLabel;
    QCheckBox* firmwareConfigLockCheckBox;
    QCheckBox* firmwareConfigHideCheckBox;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void setSaveFlag_Slot();
    void off_slot(bool checked);

private:
    static QString languageFilePath();

    bool saved = true;
};
