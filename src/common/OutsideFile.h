#pragma once
// The one way a file from outside (a package's page file, a file unpacked
// from an application) is read into memory: whole, but never more than a
// bound, however large the file is or grows while it is read. OutsideXml
// reads through it, and so does every reader of a package's files that are
// no XML.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct OutsideFile
{
    enum class Status
    {
        Ok,
        Missing,    // no file at the path
        CannotOpen, // a folder, a special file, or no permission to read it
        TooLarge,   // more than the bound: bytes holds the first bound bytes
        ReadFailed  // opened, but reading failed part way
    };

    Status status = Status::CannotOpen;
    QByteArray bytes;
    QString error; // why it was not read whole, for a log or an error line

    bool ok() const { return status == Status::Ok; }

    // Reads the file at path, at most maxBytes of it; text opens it in text
    // mode (line ends as the platform writes them). A file that is there but
    // not read whole is noted with the watch.
    static OutsideFile read(const QString& path, qint64 maxBytes, bool text = false);
};

// While one lives, every outside file found on this thread but not usable
// (present, yet unreadable, past its bound, or refused by its reader) is
// noted, so that opening a package can refuse it whole, whichever page read
// the file.
class OutsideFileWatch
{
public:
    OutsideFileWatch();
    ~OutsideFileWatch();
    OutsideFileWatch(const OutsideFileWatch&) = delete;
    OutsideFileWatch& operator=(const OutsideFileWatch&) = delete;

    // "path: reason", once per file, in the order they failed.
    const QStringList& failures() const { return m_failures; }
    // Notes path as refused, for reason; nothing while no watch lives.
    static void note(const QString& path, const QString& reason);

private:
    OutsideFileWatch* m_outer;
    QStringList m_failures;
};
