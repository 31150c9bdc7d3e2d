/*
 * Saves and loads the ICE contacts as one comma-separated UTF-8 line; fits checks the same
 * contact-count and byte limits that read applies.
 */
#include "ContactsIceFile.h"

#include "Log.h"
#include "OutsideFile.h"

#include <QSaveFile>

bool ContactsIceFile::write(const QString& path, const QStringList& contacts)
{
    // QSaveFile replaces path only on commit, so when any step fails the old file stays and false
    // is returned.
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
    if (!file.ok()) {
        qCDebug(lcProducts) << "Can't open:" << path << file.error;
        if (file.status == OutsideFile::Status::Missing)
            r.status = ContactsIceRead::Missing;
        return r;
    }
    // Only the first line is read; anything after a newline is ignored.
    const int end = file.bytes.indexOf('\n');
    const QByteArray line = end < 0 ? file.bytes : file.bytes.left(end);
    // Counted before anything is split: each contact costs the list a row.
    if (line.count(',') >= MaxIceContacts) {
        const QString reason = QStringLiteral("More than %1 contacts").arg(MaxIceContacts);
        qCDebug(lcProducts) << "Can't open:" << path << reason;
        OutsideFileWatch::note(path, reason);
        return r;
    }
    r.status = ContactsIceRead::Ok;
    const QString text = QString::fromUtf8(line);
    // An empty line gives Ok with no contacts rather than a single empty contact.
    if (!text.isEmpty())
        r.contacts = text.split(QLatin1Char(','));
    return r;
}
