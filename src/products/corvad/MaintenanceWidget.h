#pragma once
// The Corvad maintenance page: the upload server and period in
// maintenance_config.xml, and the phone's language in language_config.xml,
// which the package leaves out while the language is not enabled.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDomElement;
class QLabel;
class QLineEdit;
class QRadioButton;

class MaintenanceWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MaintenanceWidget(QWidget* parent = nullptr);

    bool isSaved() const { return saveFlag; }
    bool writeConfig(const QString& path);
    bool readConfig(const QString& path);
    bool writeLanguageConfig(const QString& path);
    void readLanguageConfig(const QString& path);
    // Whether the package carries the language file: the language is enabled.
    bool shipsLanguage() const;
    // The language file in the working tree: the bare name an opened package
    // gave, else language_config.xml.
    static QString languageFile();

    QComboBox* languageComboBox;
    QCheckBox* enableCheckBox;
    QRadioButton* customizedServerRadioButton;
    QRadioButton* defaultServerRadioButton;
    QLineEdit* serverUrlLineEdit;
    QComboBox* uploadCycleComboBox;

private slots:
    void setSaveFlag_Slot();
    void enableLanguage_slot();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void readMaintenanceElement(const QDomElement& root);

    QLabel* languageLabel;
    QLabel* serverLabel;
    QLabel* serverUrlLabel;
    QLabel* uploadCycleLabel;
    bool saveFlag = true;
};
