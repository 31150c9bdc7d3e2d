#include "ContactsIceFile.h"

#include "Log.h"
#include "OutsideFile.h"

#include <QSaveFile>

bool ContactsIceFile::write(const QString& path, const QStringList& contacts)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contacts.join(QLatin1Char(',')).toUtf8()) < 0 ||
        !file.commit()) {
        qCDebug(lcProducts) << "can't open file" << path << file.errorString();
        return false;
    }
    return true;
}

bool ContactsIceFile::fits(const QStringList& contacts)
{
    return contacts.size() <= MaxIceContacts &&
           contacts.join(QLatin1Char(',')).toUtf8().size() <= MaxIceFileBytes;
}

ContactsIceRead ContactsIceFile::read(const QString& path)
{
    ContactsIceRead r;
    const OutsideFile file = OutsideFile::read(path, MaxIceFileBytes, true);
    if (file.status != OutsideFile::Status::Ok && file.status != OutsideFile::Status::TooLarge) {
        qCDebug(lcProducts) << "Can't open:" << path;
        r.status = file.status == OutsideFile::Status::Missing ? ContactsIceRead::Missing
                                                               : ContactsIceRead::Unreadable;
        return r;
    }
    r.status = ContactsIceRead::Ok;
    const int end = file.bytes.indexOf('\n');
    // A line that goes on past what was read ends in a cut contact.
    const bool cut = end < 0 && file.status == OutsideFile::Status::TooLarge;
    const QString text = QString::fromUtf8(end < 0 ? file.bytes : file.bytes.left(end));
    if (text.isEmpty())
        return r;
    int from = 0; // where the next contact starts; -1 past the last
    while (from >= 0 && r.contacts.size() < MaxIceContacts) {
        const int comma = text.indexOf(QLatin1Char(','), from);
        if (comma >= 0 || !cut)
            r.contacts << text.mid(from, comma < 0 ? -1 : comma - from);
        from = comma < 0 ? -1 : comma + 1;
    }
    if (from >= 0 || cut)
        qCDebug(lcProducts) << "ICE contacts past" << r.contacts.size() << "left out:" << path;
    return r;
}
