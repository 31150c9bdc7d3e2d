/*
 * Declares the contacts page: public controls for the automatic download (off, TFTP or HTTP, with
 * address, encoding and update interval) and for import or export (file name, type and encoding),
 * each with options to drop repeats and clear old entries. readConfig fills these controls from a
 * file and writeConfig stores them. Two private helpers each read one element. The two
 * on_sth_changed overloads take a bool or a string, matching toggle and text signals.
 */
#pragma once
// The Corvad contacts page: the phone book's automatic download and its
// import or export, kept in phonebook_config.xml (one Download and one
// ImportExport element).

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDomNode;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class PhonebookWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PhonebookWidget(QWidget* parent = nullptr);

    // saveFlag starts true, so a page nobody has edited counts as saved.
    bool isSaved() const { return saveFlag; }
    bool writeConfig(const QString& path);
    void readConfig(const QString& path);

    QRadioButton* offRadioButton;
    QRadioButton* tftpRadioButton;
    QRadioButton* httpRadioButton;
    QLineEdit* downloadUrlLineEdit;
    QCheckBox* downloadRmRedupCheckBox;
    QCheckBox* downloadClearOldCheckBox;
    QComboBox* downloadEncodingComboBox;
    QLineEdit* updateIntervalLineEdit;
    QComboBox* importExportComboBox;
    QCheckBox* importExportRmRedupCheckBox;
    QCheckBox* importExportClearOldCheckBox;
    QLineEdit* fileNameLineEdit;
    QComboBox* fileTypeComboBox;
    QComboBox* importExportEncodingComboBox;

private slots:
    void on_sth_changed(bool);
    void on_sth_changed(const QString&);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void readDownloadElement(const QDomNode& element);
    void readImportExportElement(const QDomNode& element);

    QGroupBox* downloadGroupBox;
    QGroupBox* importExportGroupBox;
    QLabel* m_labels[12];
    QStringList fileTypeList;
    bool saveFlag = true;
};
