#pragma once
// The SIP account page shared by the products: six accounts listed on the
// left, the selected one's values in labelled fields on the right. Each
// account's values live in hidden columns of its list row, and every change in
// a field goes at once into the current row. Owns account_config.xml.

#include "AccountProfile.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class AccountPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int AccountCount = 6;
    enum Column
    {
        LabelColumn = 0,
        ActiveColumn = 1,
        NameColumn = 2,
        ServerColumn = 3,
        SecondServerColumn = 4,
        UserIdColumn = 5,
        AuthIdColumn = 6,
        AuthPwdColumn = 7,
        VoiceMailColumn = 8,
        IndexColumn = 10,
        DisplayNameColumn = 12
    };

    AccountPage(const AccountProfile& profile, const char* trContext, QWidget* parent = nullptr);

    bool getSaveFlag() const { return saveFlag; }
    // Writes the six accounts; false (page stays unsaved) when the file could
    // not be written.
    bool writeXml(const QString& path);
    // Fills the rows from the file and shows Account 1; a file that cannot be
    // read changes nothing.
    void readXml(const QString& path);

    QTreeWidgetItem* account(int row) const;

signals:
    void selectFirstItem(QTreeWidgetItem* item, int i);

public slots:
    void on_treeWidgetItem_clicked(QTreeWidgetItem* item, int column);
    void on_activeCheckBox_toggled(bool flag);
    void on_nameLineEdit_changed(const QString& str);
    void on_serverLineEdit_changed(const QString& str);
    void on_secondServerLineEdit_changed(const QString& str);
    void on_userIdLineEdit_changed(const QString& str);
    void on_authIdLineEdit_changed(const QString& str);
    void on_authPwdLineEdit_changed(const QString& str);
    void on_voiceMailLineEdit_changed(const QString& str);
    void on_displayNameLineEdit_changed(const QString& str);

protected:
    void changeEvent(QEvent* event) override;
    void retranslateUi(bool initial = false);

private:
    QString tr_(const char* text) const;
    void edit(int column, const QString& value);
    static int columnOf(int field);

    AccountProfile m_profile;
    const char* m_context;

    QTreeWidget* treeWidget = nullptr;
    QWidget* accountInfoWidget = nullptr;
    QLabel* activeLabel = nullptr;
    QLabel* nameLabel = nullptr;
    QLabel* serverLabel = nullptr;
    QLabel* secondServerLabel = nullptr;
    QLabel* userIdLabel = nullptr;
    QLabel* authIdLabel = nullptr;
    QLabel* authPwdLabel = nullptr;
    QLabel* voiceMailLabel = nullptr;
    QLabel* displayNameLabel = nullptr;
    QCheckBox* activeCheckBox = nullptr;
    QLineEdit* nameLineEdit = nullptr;
    QLineEdit* serverLineEdit = nullptr;
    QLineEdit* secondServerLineEdit = nullptr;
    QLineEdit* userIdLineEdit = nullptr;
    QLineEdit* authIdLineEdit = nullptr;
    QLineEdit* authPwdLineEdit = nullptr;
    QLineEdit* voiceMailLineEdit = nullptr;
    QLineEdit* displayNameLineEdit = nullptr;
    QTreeWidgetItem* accountItems[AccountCount] = {};
    bool saveFlag = true;
};
