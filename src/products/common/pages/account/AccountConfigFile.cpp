/*
 * Writes and reads account_config.xml: an acct-config root with one account element per account,
 * whose child text elements a format names. Writing walks the format's written list for each
 * account. Reading matches each child element's name against the read list and keys its text by
 * field, so callers map fields to their own storage. The forms without a format use the
 * ten-element one.
 */
#include "AccountConfigFile.h"

#include "PageXml.h"

#include <QDomDocument>
#include <QXmlStreamWriter>

namespace {
// Indexed by AccountField, so kTenNames[AuthPwd] is "auth-pwd".
const char* const kTenNames[AccountField::Count] = {"index",        "active",      "name",    "server",
                                                    "secondServer", "user-id",     "auth-id", "auth-pwd",
                                                    "void-mail-id", "display-name"};
} // namespace

AccountFormat AccountFormat::tenElements()
{
    AccountFormat format;
    for (int f = 0; f < AccountField::Count; ++f) {
        format.written << AccountElement{f, kTenNames[f]};
        // Index is written for every account but left out of the read list.
        if (f != AccountField::Index)
            format.read << AccountElement{f, kTenNames[f]};
    }
    return format;
}

AccountFormat AccountFormat::outboundProxy()
{
    using namespace AccountField;
    AccountFormat format;
    format.written = {{Index, "index"},     {Active, "active"},   {Name, "name"},       {Server, "server"},
                      {SecondServer, "outbound-proxy"}, {UserId, "user-id"}, {AuthId, "auth-id"},
                      {AuthPwd, "auth-pwd"}, {DisplayName, "display-name"}};
    // Two names fill SecondServer; when an account has both, the one later in the file wins,
    // because each match overwrites the map entry.
    format.read = {{Active, "active"},   {Name, "name"},         {Server, "server"},
                   {SecondServer, "secondServer"}, {SecondServer, "outbound-proxy"}, {UserId, "user-id"},
                   {AuthId, "auth-id"},  {AuthPwd, "auth-pwd"}, {VoiceMail, "void-mail-id"},
                   {DisplayName, "display-name"}};
    return format;
}

QString AccountConfigFile::elementName(int field)
{
    // A field outside the table gives an empty name.
    return field >= 0 && field < AccountField::Count ? QLatin1String(kTenNames[field]) : QString();
}

bool AccountConfigFile::write(const QString& path, const QList<AccountValues>& accounts, QString* error)
{
    return write(path, accounts, AccountFormat::tenElements(), error);
}

bool AccountConfigFile::write(const QString& path, const QList<AccountValues>& accounts,
                              const AccountFormat& format, QString* error)
{
    return PageXml::write(
        path,
        [&](QXmlStreamWriter& w) {
            w.writeStartElement(QStringLiteral("acct-config"));
            for (const AccountValues& account : accounts) {
                w.writeStartElement(QStringLiteral("account"));
                for (const AccountElement& e : format.written) {
                    // Entries outside the field range are skipped, so no element is written for
                    // them.
                    if (e.field >= 0 && e.field < AccountField::Count)
                        w.writeTextElement(QLatin1String(e.name), account[e.field]);
                }
                w.writeEndElement();
            }
            w.writeEndElement();
        },
        error);
}

AccountConfigRead AccountConfigFile::read(const QString& path, int maxAccounts)
{
    return read(path, maxAccounts, AccountFormat::tenElements());
}

AccountConfigRead AccountConfigFile::read(const QString& path, int maxAccounts, const AccountFormat& format)
{
    AccountConfigRead result;
    QDomDocument doc;
    // On a missing or unparsable file, ok stays false and accounts stays empty.
    if (PageXml::read(path, doc) != PageXml::ReadStatus::Ok)
        return result;
    result.ok = true;
    int position = 0;
    // position advances on every child node, not only on elements, and the loop stops after
    // maxAccounts of them.
    for (QDomNode n = doc.documentElement().firstChild(); !n.isNull() && position < maxAccounts;
         n = n.nextSibling(), ++position) {
        QMap<int, QString> values;
        for (QDomNode c = n.firstChild(); !c.isNull(); c = c.nextSibling()) {
            if (!c.isElement())
                continue;
            for (const AccountElement& e : format.read) {
                // Index is excluded here too, so it is never taken back even when a format lists
                // it.
                if (e.field > AccountField::Index && e.field < AccountField::Count &&
                    c.nodeName() == QLatin1String(e.name))
                    values.insert(e.field, c.toElement().text());
            }
        }
        // A node with no matching elements still adds an empty map, which keeps later accounts at
        // their positions.
        result.accounts << values;
    }
    return result;
}
