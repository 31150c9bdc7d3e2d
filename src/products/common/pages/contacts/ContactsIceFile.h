#pragma once
// The contacts pages' ice file: the ICE contacts as one line of UTF-8 text,
// joined by "," with no quoting, no byte-order mark and no line end. So an
// entry can never hold a comma itself.

#include <QStringList>

// The most ICE contacts read from a package: far more than anyone keeps for
// emergencies, so that a forged list of millions of commas costs nothing.
constexpr int MaxIceContacts = 100;
// What is read of the file: a hundred contacts of a few hundred characters.
constexpr qint64 MaxIceFileBytes = 64 * 1024;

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
    // True when read() gives back every contact that write() stores: the
    // editor takes no contact past this, so nothing typed is lost on Open.
    static bool fits(const QStringList& contacts);
    // Only the first line counts; it is split at every ",", empty pieces kept.
    // At most MaxIceFileBytes are read and MaxIceContacts kept; a contact
    // cut off at the end of what was read is left out.
    static ContactsIceRead read(const QString& path);
};
