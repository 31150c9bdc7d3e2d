#include "ContactsIceFile.h"

#include "Log.h"

#include <QFile>
#include <QFileInfo>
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

ContactsIceRead ContactsIceFile::read(const QString& path)
{
    ContactsIceRead r;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcProducts) << "Can't open:" << path;
        r.status = QFileInfo::exists(path) ? ContactsIceRead::Unreadable : ContactsIceRead::Missing;
        return r;
    }
    QByteArray line = file.readLine();
    if (line.endsWith('\n'))
        line.chop(1);
    r.status = ContactsIceRead::Ok;
    const QString text = QString::fromUtf8(line);
    if (!text.isEmpty())
        r.contacts = text.split(QLatin1Char(','));
    return r;
}
