#pragma once
// The Gorvid firmware and provisioning page's editor: the upgrade mode (TFTP,
// HTTP, HTTPS, with an account for the last two), when the phone checks for
// firmware, and the two servers, kept in other_config.xml. The product page
// never builds it.

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QXmlStreamReader;

class Gorvid_OtherSettingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit Gorvid_OtherSettingWidget(QWidget* parent = nullptr);

    bool getSaveFlag() const { return saveFlag; }
    // True only when the file is really written; only then is the page saved.
    bool writeConfigFile(const QString& path);
    // Every field starts from its default, so nothing of an earlier package
    // stays; a file that cannot be opened changes nothing.
    bool readConfigFile(const QString& path);

public slots:
    void setSaveFlag_Slot();
    void slotUpgradeMode(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void setHttpAccountVisible(bool visible);
    void resetFields();
    void readElement(QXmlStreamReader& r);

    bool saveFlag = true;
    QLabel* upgradeModeLabel = nullptr;
    QComboBox* upgradeModeComboBox = nullptr;
    QLabel* firmwareUpgradeLabel = nullptr;
    QComboBox* firmwareUpgradeComboBox = nullptr;
    QLabel* userNameLabel = nullptr;
    QLineEdit* userNameLineEdit = nullptr;
    QLabel* passwordLabel = nullptr;
    QLineEdit* passwordLineEdit = nullptr;
    QLabel* firmwareServerLabel = nullptr;
    QLineEdit* firmwareServerLineEdit = nullptr;
    QLabel* configureServerLabel = nullptr;
    QLineEdit* configureServerLineEdit = nullptr;
};
