#pragma once
// The contacts pages' ice file: the ICE contacts as one line of UTF-8 text,
// joined by "," with no quoting, no byte-order mark and no line end. So an
// entry can never hold a comma itself.

#include <QStringList>

struct ContactsIceRead
{
    enum Status
    {
        Ok,
        Missing,
        Unreadable
    } status = Unreadable;
    QStringList contacts; // empty for an empty first line
};

class ContactsIceFile
{
public:
    static bool write(const QString& path, const QStringList& contacts);
    // Only the first line counts; it is split at every ",", empty pieces kept.
    static ContactsIceRead read(const QString& path);
};
