#pragma once
// The SIP account page of the older products (three accounts, each with a
// lock, an index and a position the form does not offer): the accounts on the
// left, the shown one's values on the right. Each account's values live in
// hidden columns of its row; an edit goes into the account the form shows.
// Owns account_config.xml (root acct-config, one "account" element each with
// the attribute lock). Texts are translated in the context the profile names.

#include <QString>
#include <QWidget>

class QCheckBox;
class QDomNode;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QXmlStreamWriter;

// Where the products' three-account pages differ.
struct ThreeAccountProfile
{
    static constexpr int CaptionCount = 11;
    const char* trContext; // the class in whose context the texts are translated
    QString iconPrefix;    // iconPrefix + "account<N>.png" is account N's icon
    // Row captions (lock, active, index, pos, name, server, outbound proxy,
    // auth id, auth pwd, user id, display name), as built and after a
    // language switch.
    const char* captions[CaptionCount];
    const char* retranslatedCaptions[CaptionCount];
    bool yesBoxes;          // the check boxes read "yes"
    bool accountsByElement; // only elements take an account's place, not comments or text
};

class ThreeAccountPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int AccountCount = 3;
    enum Column
    {
        LabelColumn = 0,
        ActiveColumn = 1,
        NameColumn = 2,
        ServerColumn = 3,
        OutboundProxyColumn = 4,
        AuthIdColumn = 5,
        AuthPwdColumn = 6,
        UserIdColumn = 7,
        DisplayNameColumn = 8,
        PosColumn = 9,
        IndexColumn = 10,
        LockColumn = 11
    };

    bool isSaved() const { return saveFlag; }
    // True only when the file is in place.
    bool writeConfigFile(const QString& path);
    // A file that cannot be read changes nothing.
    void readConfigFile(const QString& path);

    QTreeWidgetItem* account(int row) const { return accountItems[row]; }
    QTreeWidgetItem* shownAccount() const { return m_shown; }

    QTreeWidget* treeWidget;
    QCheckBox* lockCheckBox;
    QCheckBox* activeCheckBox;
    QLineEdit* indexLineEdit;
    QLineEdit* posLineEdit;
    QLineEdit* nameLineEdit;
    QLineEdit* serverLineEdit;
    QLineEdit* outboundProxyLineEdit;
    QLineEdit* authIdLineEdit;
    QLineEdit* authPwdLineEdit;
    QLineEdit* userIdLineEdit;
    QLineEdit* displayNameLineEdit;

signals:
    void selectFirstItem(QTreeWidgetItem* item, int i);

public slots:
    void on_treeWidgetItem_clicked(QTreeWidgetItem* item, int column);
    void on_activeCheckBox_toggled(bool flag);
    void on_nameLineEdit_changed(const QString& str);
    void on_serverLineEdit_changed(const QString& str);
    void on_outboundProxyLineEdit_changed(const QString& str);
    void on_authIdLineEdit_changed(const QString& str);
    void on_authPwdLineEdit_changed(const QString& str);
    void on_userIdLineEdit_changed(const QString& str);
    void on_displayNameLineEdit_changed(const QString& str);
    void on_posLineEdit_changed(const QString& str);
    void on_indexLineEdit_changed(const QString& str);
    void on_lockCheckBox_toggled(bool flag);

protected:
    // profile must outlive the page.
    ThreeAccountPage(const ThreeAccountProfile& profile, QWidget* parent);
    void changeEvent(QEvent* event) override;
    void retranslateUi(bool initial = false);

private:
    QString t(const char* text) const;
    void edit(int column, const QString& value);
    // Keeps a field's values apart: whoever had value gets the shown
    // account's previous one.
    void swapInto(int column, const QString& value);
    void writeAccount(QXmlStreamWriter& writer, QTreeWidgetItem* item);
    void readAccount(const QDomNode& node, int index);

    const ThreeAccountProfile& m_profile;
    QWidget* formPanel;
    QLabel* m_labels[ThreeAccountProfile::CaptionCount];
    QTreeWidgetItem* accountItems[AccountCount] = {};
    QTreeWidgetItem* m_shown = nullptr;
    bool saveFlag = true;
};
