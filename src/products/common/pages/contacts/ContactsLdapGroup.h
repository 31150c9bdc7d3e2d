#pragma once
// The "LDAP and CallLog" group of the contacts pages: LDAP contacts and the
// local call history shown or not, the call-log interval and the ICE
// contacts, which tarvox_config.xml and ice (always in the working tree)
// keep. The shared page shows it and Gorvid's keeps it out of sight; how an
// ICE contact is added or deleted is each page's own. The widgets stay the
// page's members: this is a view of them, made on the spot.

#include <QStringList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

struct ContactsLdapGroup
{
    // The texts, already translated in the page's own context.
    struct Texts
    {
        QString add;
        QString remove;
        QString yes;
        QString ldap;
        QString callLog;
        QString bsInterval;
        QString ice;
        QString title;
    };

    QGroupBox*& group;
    QLabel*& ldapLabel;
    QLabel*& callLogLabel;
    QLabel*& bsIntervalLabel;
    QLabel*& iceLabel;
    QCheckBox*& ldapCheckBox;
    QCheckBox*& callLogCheckBox;
    QLineEdit*& bsIntervalLineEdit;
    QListWidget*& iceListWidget;
    QLineEdit*& iceLineEdit;
    QPushButton*& iceAddButton;
    QPushButton*& iceDeleteButton;

    static QString icePath();
    static QString tarvoxPath();

    // Makes the group and its grid: both boxes ticked, the interval 1800,
    // no ICE contact; the buttons are made with page as their parent.
    void build(QWidget* page) const;
    void setTexts(const Texts& texts) const;
    // The rows of an ICE list, in order.
    static QStringList contactsIn(const QListWidget* list);
    bool writeIceFile() const;
    bool writeTarvoxConfig() const;
    void readTarvoxConfig() const;
};
