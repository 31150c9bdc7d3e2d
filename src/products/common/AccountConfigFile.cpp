/*
 * Reads and writes the account list XML, an acct-config root holding one account element per
 * account. elementName gives the element name for each field index, and both directions use it, so
 * they stay in step.
 */
#include "AccountConfigFile.h"

#include "PageXml.h"

#include <QDomDocument>
#include <QXmlStreamWriter>

QString AccountConfigFile::elementName(int field)
{
    static const char* const names[AccountField::Count] = {
        "index",   "active",  "name",     "server",       "secondServer",
        "user-id", "auth-id", "auth-pwd", "void-mail-id", "display-name"};
    // An index outside 0 to Count-1 gives an empty name.
    return field >= 0 && field < AccountField::Count ? QLatin1String(names[field]) : QString();
}

bool AccountConfigFile::write(const QString& path, const QList<AccountValues>& accounts, QString* error)
{
    return PageXml::write(
        path,
        [&](QXmlStreamWriter& w) {
            w.writeStartElement(QStringLiteral("acct-config"));
            for (const AccountValues& account : accounts) {
                w.writeStartElement(QStringLiteral("account"));
                // Every field is written, even an empty one, so each account has Count children.
                for (int f = 0; f < AccountField::Count; ++f)
                    w.writeTextElement(elementName(f), account[f]);
                w.writeEndElement();
            }
            w.writeEndElement();
        },
        error);
}

AccountConfigRead AccountConfigFile::read(const QString& path, int maxAccounts)
{
    AccountConfigRead result;
    QDomDocument doc;
    if (PageXml::read(path, doc) != PageXml::ReadStatus::Ok)
        return result;
    // ok means only that the file parsed; it holds even when no account is found.
    result.ok = true;
    int position = 0;
    // position counts every child node of the root, whatever its name, so maxAccounts caps the
    // number of nodes read, not only account elements.
    for (QDomNode n = doc.documentElement().firstChild(); !n.isNull() && position < maxAccounts;
         n = n.nextSibling(), ++position) {
        QMap<int, QString> values;
        for (QDomNode c = n.firstChild(); !c.isNull(); c = c.nextSibling()) {
            if (!c.isElement())
                continue;
            // Fields below AccountField::Active are never read back. When an element repeats,
            // insert keeps the last one's text.
            for (int f = AccountField::Active; f < AccountField::Count; ++f) {
                if (c.nodeName() == elementName(f))
                    values.insert(f, c.toElement().text());
            }
        }
        // A node with no matching element still adds an empty map, so each position in the list
        // matches a child node of the root.
        result.accounts << values;
    }
    return result;
}
