#pragma once
// account_config.xml of the account pages: the SIP accounts, one "account"
// element each, ten text elements per account in a fixed order.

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

// Per account, by position in the file: the values of the elements it holds.
struct AccountConfigRead
{
    bool ok = false;
    QList<QMap<int, QString>> accounts;
};

class AccountConfigFile
{
public:
    // "index", "active", "name", ... as the file names them.
    static QString elementName(int field);
    static bool write(const QString& path, const QList<AccountValues>& accounts, QString* error = nullptr);
    // Any root element is accepted. Every child node of the root, of whatever
    // kind, takes the next account position (a comment too); nodes past
    // maxAccounts are ignored. "index" is never read; a later element of the
    // same name wins.
    static AccountConfigRead read(const QString& path, int maxAccounts);
};
