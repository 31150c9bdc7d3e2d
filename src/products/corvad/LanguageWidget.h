#pragma once
// A Corvad language page: the language code with a download mode, URL and
// update interval, in a file with the root language-config. No Corvad page
// builds it; the maintenance page writes the package's language file.

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class LanguageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LanguageWidget(QWidget* parent = nullptr);

    bool isSaved() const { return saveFlag; }
    bool writeConfig(const QString& path);
    void readConfig(const QString& path);

    QComboBox* languageComboBox;
    QRadioButton* offRadioButton;
    QRadioButton* tftpRadioButton;
    QRadioButton* httpRadioButton;
    QLineEdit* downloadUrlLineEdit;
    QLineEdit* updateIntervalLineEdit;

public slots:
    void on_sth_changed(bool);
    void on_sth_changed(const QString&);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QLabel* languageLabel;
    QLabel* downloadModeLabel;
    QLabel* downloadUrlLabel;
    QLabel* updateIntervalLabel;
    QStringList languageNames;
    bool saveFlag = true;
};
