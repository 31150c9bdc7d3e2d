#pragma once
// The Askel contacts page: how the phone downloads its phonebook (off, TFTP
// or HTTP, from a URL), whether it replaces duplicates and clears the old
// list, and how often it updates. The file is AskelPhonebookFile's.

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
struct AskelPhonebookValues;

class Askel_PhonebookWidget : public QWidget
{
    Q_OBJECT
public:
    explicit Askel_PhonebookWidget(QWidget* parent = nullptr);

    bool isSaved() const { return saved; }
    // True, and the page saved, only when the file is in place.
    bool writePhonebookFile(const QString& fileName);
    // A file that cannot be read or parsed leaves the page as it was.
    void readPhonebookFile(const QString& fileName);

    AskelPhonebookValues values() const;
    void setValues(const AskelPhonebookValues& values);

    QLabel* downloadModeLabel;
    QLabel* downloadUrlLabel;
    QLabel* rmRedupLabel;
    QLabel* clearOldLabel;
    QLabel* updateIntervalLabel;
    QRadioButton* offRadioButton;
    QRadioButton* tftpRadioButton;
    QRadioButton* httpRadioButton;
    QLineEdit* downloadUrlLineEdit;
    QCheckBox* rmRedupCheckBox;
    QCheckBox* clearOldCheckBox;
    QLineEdit* updateIntervalLineEdit;
    QGroupBox* downloadGroupBox;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_sth_changed();

private:
    void retranslateUi();

    bool saved = true;
};
