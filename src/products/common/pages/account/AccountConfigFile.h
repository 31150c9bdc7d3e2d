#pragma once
// account_config.xml of the account pages: the SIP accounts, one "account"
// element each, text elements per account in a fixed order. The products
// name some of the elements differently, so the names come in a format.

#include <QList>
#include <QMap>
#include <QString>
#include <array>

namespace AccountField {
enum Field
{
    Index,
    Active,
    Name,
    Server,
    SecondServer,
    UserId,
    AuthId,
    AuthPwd,
    VoiceMail,
    DisplayName,
    Count
};
}

using AccountValues = std::array<QString, AccountField::Count>;

struct AccountElement
{
    int field;        // AccountField
    const char* name; // the element's name in the file
};

// Which elements a product writes, in file order, and which it takes back.
struct AccountFormat
{
    QList<AccountElement> written;
    // Several names may fill one field; "index" is never taken back.
    QList<AccountElement> read;

    // Ten elements, each field under one name, all but "index" read back.
    static AccountFormat tenElements();
    // Eight elements: the secondary server as outbound-proxy, no voice-mail
    // ID; everything written comes back, and the ten-element names are
    // taken too.
    static AccountFormat outboundProxy();
};

// Per account, by position in the file: the values of the elements it holds.
struct AccountConfigRead
{
    bool ok = false;
    QList<QMap<int, QString>> accounts;
};

class AccountConfigFile
{
public:
    // "index", "active", "name", ... as the ten-element format names them.
    static QString elementName(int field);
    static bool write(const QString& path, const QList<AccountValues>& accounts, QString* error = nullptr);
    static bool write(const QString& path, const QList<AccountValues>& accounts, const AccountFormat& format,
                      QString* error = nullptr);
    // Any root element is accepted. Every child node of the root, of whatever
    // kind, takes the next account position (a comment too); nodes past
    // maxAccounts are ignored. Within an account a later element that fills
    // the same field wins.
    static AccountConfigRead read(const QString& path, int maxAccounts);
    static AccountConfigRead read(const QString& path, int maxAccounts, const AccountFormat& format);
};
