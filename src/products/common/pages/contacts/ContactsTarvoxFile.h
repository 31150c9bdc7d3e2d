#pragma once
// tarvox_config.xml of the contacts pages: LDAP contacts and local call
// history shown or not, and the call-log interval.

#include <QString>
#include <optional>

struct ContactsTarvox
{
    QString bsInterval;
    bool ldapVisible = true;
    bool callLogVisible = true;
};

struct ContactsTarvoxRead
{
    bool ok = false;
    std::optional<QString> bsInterval;
    std::optional<bool> ldapVisible; // only "0" and "1" count
    std::optional<bool> callLogVisible;
};

class ContactsTarvoxFile
{
public:
    static bool write(const QString& path, const ContactsTarvox& values);
    // A root other than "config" is read as holding nothing.
    static ContactsTarvoxRead read(const QString& path);
};
