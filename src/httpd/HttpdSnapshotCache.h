#pragma once
// Private copies of the served files, for sending them without copying them
// through memory. The system sends a file by lending the socket its cached
// pages, so a file cut short or rewritten in place while an answer is still
// on its way would change bytes already handed over; a copy that no one else
// can reach cannot change. Connections that send the same unchanged file
// share one copy.

#include <QHash>
#include <QMutex>
#include <QString>

#include <memory>

class HttpdSnapshotCache
{
public:
    struct Snapshot
    {
        Snapshot() = default;
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        ~Snapshot();
        // Up to count bytes from offset on, for a socket that cannot take the
        // file itself; the count, 0 at the end, -1 on failure.
        qint64 read(qint64 offset, char* data, qint64 count) const;

        int descriptor = -1; // an unnamed file, or a sealed memory file, open for reading
        qint64 size = 0;
        QByteArray stamp; // which version of the file it holds
    };

    // A frozen copy of the file open as fileDescriptor under name: the one
    // made before while the file is unchanged, else a new one. Null where
    // the system can make no private copy, or when the file changed while
    // it was copied; the caller then copies from the file itself.
    std::shared_ptr<const Snapshot> take(const QString& name, int fileDescriptor);

    // Lets go of the copies kept for later connections; one still being sent stays with its senders.
    void clear();

private:
    QMutex m_mutex;
    QHash<QString, std::shared_ptr<const Snapshot>> m_snapshots;
};
