#pragma once
// The contacts pages' ice file: the ICE contacts as one line of UTF-8 text,
// joined by "," with no quoting, no byte-order mark and no line end. So an
// entry can never hold a comma itself.

#include <QStringList>

// The bound of an ICE list, in the editor and in a package: thousands of
// numbers cost the page a few megabytes, while a forged list of millions of
// commas would cost gigabytes. A list past it is refused whole, never cut.
constexpr int MaxIceContacts = 10000;
constexpr qint64 MaxIceFileBytes = 1024 * 1024;

struct ContactsIceRead
{
    enum Status
    {
        Ok,
        Missing,
        Unreadable // not read, or past the bound: noted for the Open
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
    // A file of more than MaxIceFileBytes, or a line of more than
    // MaxIceContacts contacts, is refused whole.
    static ContactsIceRead read(const QString& path);
};
